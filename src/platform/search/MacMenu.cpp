/*
 * Wraps one native menu reference and keeps one retain count on it for the object's lifetime. Each
 * New goes through Create and one Constructor; a Constructor that succeeds ends in TakeHold, which
 * retains the reference, stores it in Ref and raises Open. The destructor gives that count back.
 * Item accessors pass their 1-based index straight to the native calls; failures are reported
 * through Event_MacOSError, and the method returns a neutral value. Show pops the menu up, decodes
 * the menu id and item from the result, and finds the matching menu by a recursive search through
 * submenus that yields to other threads between items.
 */
#include "platform/search/MacMenu.h"

#include "framework/threads/Thread.h"
#include "macos/MenuManager.h"

namespace {
// The menu id given to each menu made by New().
constexpr fw::Integer kNewMenuID = 37;
// Icon type passed with the code in Icon.
constexpr fw::Integer kSystemIconType = 8;
} // namespace

MacMenu::Ptr MacMenu::New() {
    Ptr m = Create();
    m->Constructor();
    return m;
}

MacMenu::Ptr MacMenu::New(Integer menuRef) {
    Ptr m = Create();
    m->Constructor(menuRef);
    return m;
}

MacMenu::Ptr MacMenu::New(const Ptr& other) {
    Ptr m = Create();
    m->Constructor(other);
    return m;
}

MacMenu::~MacMenu() {
    // Objects whose construction failed hold 0 and release nothing.
    if (Ref == 0) return;
    const Integer err = macos::ReleaseMenu(Ref);
    if (err != 0 && MacOSError) MacOSError("Destructor", "ReleaseMenu", err);
}

void MacMenu::TakeHold(Integer menuRef) {
    // 0 is ignored: Ref stays 0 and Open is not raised.
    if (menuRef == 0) return;
    const Integer err = macos::RetainMenu(menuRef);
    // On a failed retain, Ref stays 0, so the destructor releases nothing.
    if (err != 0) {
        Event_MacOSError("Constructor", "RetainMenu", err);
        return;
    }
    Ref = menuRef;
    Event_Open();
}

// CreateNewMenu hands over one count and TakeHold adds a second; the guard gives back the first
// when this returns, so the object ends up owning exactly one count, or none if TakeHold failed.
void MacMenu::Constructor() {
    macos::MenuRef created = 0;
    const Integer err = macos::CreateNewMenu(kNewMenuID, 0, created);
    if (err != 0) {
        Event_MacOSError("Constructor", "CreateNewMenu", err);
        return;
    }
    // Runs at scope exit after TakeHold, whether or not TakeHold succeeded.
    struct Release {
        MacMenu* self;
        macos::MenuRef ref;
        ~Release() {
            const Integer e = macos::ReleaseMenu(ref);
            if (e != 0) self->Event_MacOSError("Constructor", "ReleaseMenu", e);
        }
    } release{this, created}; // the creation count goes whatever happens
    TakeHold(created);
}

void MacMenu::Constructor(Integer menuRef) {
    TakeHold(menuRef);
}

void MacMenu::Constructor(const Ptr& other) {
    // Leaves the object holding 0 when there is nothing to copy.
    if (!other || other->Ref == 0) return;
    macos::MenuRef copy = 0;
    const Integer err = macos::DuplicateMenu(other->Ref, copy);
    if (err != 0) {
        Event_MacOSError("Constructor", "DuplicateMenu", err);
        return;
    }
    TakeHold(copy);
    // Gives back the count that came with the duplicate, leaving only the one TakeHold took.
    macos::ReleaseMenu(copy);
}

fw::String MacMenu::Text(Integer index) {
    String text;
    const Integer err = macos::CopyMenuItemText(Ref, index, text);
    if (err != 0) {
        Event_MacOSError("GetText", "CopyMenuItemTextAsCFString", err);
        return String();
    }
    return text;
}

void MacMenu::Text(Integer index, const String& text) {
    const Integer err = macos::SetMenuItemText(Ref, index, text);
    if (err != 0) Event_MacOSError("SetText", "SetMenuItemTextWithCFString", err);
}

fw::Integer MacMenu::Count() {
    return macos::CountMenuItems(Ref);
}

void MacMenu::Append(const String& text) {
    if (Ref == 0) return;
    const Integer err = macos::AppendMenuItemText(Ref, text);
    if (err != 0) Event_MacOSError("Append", "AppendMenuItemTextWithCFString", err);
}

void MacMenu::Insert(Integer index, const String& text) {
    if (Ref == 0) return;
    // Passes the item before the target position, e.g. Insert(3, ...) passes 2.
    const Integer err = macos::InsertMenuItemText(Ref, text, index - 1);
    if (err != 0) Event_MacOSError("Insert", "InsertMenuItemTextWithCFString", err);
}

void MacMenu::Remove(Integer index) {
    if (Ref == 0) return;
    // The native result is not checked.
    macos::DeleteMenuItem(Ref, index);
}

fw::Boolean MacMenu::Checked(Integer index) {
    if (Ref == 0) return false;
    Integer mark = 0;
    macos::GetItemMark(Ref, index, mark);
    return mark == macos::checkMark;
}

void MacMenu::Checked(Integer index, Boolean value) {
    if (Ref == 0) return;
    macos::CheckMenuItem(Ref, index, value);
}

fw::Boolean MacMenu::Enabled(Integer index) {
    fw::UInt32 attributes = 0;
    const Integer err = macos::GetMenuItemAttributes(Ref, index, attributes);
    if (err != 0) {
        Event_MacOSError("GetEnabled", "GetMenuItemAttributes", err);
        return false;
    }
    // An item counts as enabled when its disabled bit is clear.
    return !(attributes & macos::kMenuItemAttrDisabled);
}

void MacMenu::Enabled(Integer index, Boolean value) {
    // Enabling clears the disabled bit; disabling sets it.
    const Integer err = value ? macos::ChangeMenuItemAttributes(Ref, index, 0, macos::kMenuItemAttrDisabled)
                              : macos::ChangeMenuItemAttributes(Ref, index, macos::kMenuItemAttrDisabled, 0);
    if (err != 0) Event_MacOSError("SetEnabled", "ChangeMenuItemAttributes", err);
}

fw::Integer MacMenu::TextStyle(Integer index) {
    if (Ref == 0) return 0;
    Integer style = 0;
    macos::GetItemStyle(Ref, index, style);
    // Only the low byte of the style is kept.
    return style & 0xFF;
}

void MacMenu::SetTextStyle(Integer index, Integer bit, Boolean value) {
    if (Ref == 0) return;
    // Read, modify, write: style 1 with bit 2 set gives 3; style 3 with bit 1 cleared gives 2.
    const Integer style = TextStyle(index);
    macos::SetItemStyle(Ref, index, value ? (style | bit) : (style & ~bit));
}

// Bits 1, 2 and 4 carry bold, italic and underline.
fw::Boolean MacMenu::Bold(Integer index) {
    return TextStyle(index) & 1;
}
void MacMenu::Bold(Integer index, Boolean value) {
    SetTextStyle(index, 1, value);
}
fw::Boolean MacMenu::Italic(Integer index) {
    return TextStyle(index) & 2;
}
void MacMenu::Italic(Integer index, Boolean value) {
    SetTextStyle(index, 2, value);
}
fw::Boolean MacMenu::Underline(Integer index) {
    return TextStyle(index) & 4;
}
void MacMenu::Underline(Integer index, Boolean value) {
    SetTextStyle(index, 4, value);
}

fw::Integer MacMenu::Indent(Integer index) {
    Integer indent = 0;
    const Integer err = macos::GetMenuItemIndent(Ref, index, indent);
    if (err != 0) {
        Event_MacOSError("GetIndent", "GetMenuItemIndent", err);
        return 0;
    }
    return indent;
}

void MacMenu::Indent(Integer index, Integer level) {
    if (Ref == 0) return;
    const Integer err = macos::SetMenuItemIndent(Ref, index, level);
    if (err != 0) Event_MacOSError("SetIndent", "SetMenuItemIndent", err);
}

void MacMenu::Icon(Integer index, const String& code) {
    fw::UInt32 c = 0;
    // Packs the first four characters high byte first, padding a shorter code with spaces; e.g.
    // "ab" becomes 0x61622020, and characters past the fourth are dropped.
    const std::string& s = code.str();
    for (size_t i = 0; i < 4; ++i)
        c = (c << 8) | (i < s.size() ? static_cast<unsigned char>(s[i]) : ' ');
    const Integer err = macos::SetMenuItemIconHandle(Ref, index, kSystemIconType, c);
    if (err != 0) Event_MacOSError("SetIcon", "SetMenuItemIconHandle", err);
}

MacMenu::Ptr MacMenu::Submenu(Integer index) {
    macos::MenuRef sub = 0;
    const Integer err = macos::GetMenuItemHierarchicalMenu(Ref, index, sub);
    if (err != 0) {
        Event_MacOSError("GetSubmenu", "GetMenuItemHierarchicalMenu", err);
        return nullptr;
    }
    // A null submenu gives null; otherwise a new wrapper that retains it.
    return sub ? New(sub) : nullptr;
}

void MacMenu::Submenu(Integer index, const Ptr& menu) {
    if (!menu || menu->Ref == 0) return;
    const Integer err = macos::SetMenuItemHierarchicalMenu(Ref, index, menu->Ref);
    if (err != 0) {
        Event_MacOSError("SetSubmenu", "SetMenuItemHierarchicalMenu", err);
        return;
    }
    // The submenu takes the next id from this object's counter, starting at 1; FindMenu matches on
    // this id when Show decodes a choice.
    ++LastMenuIDAssigned;
    macos::SetMenuID(menu->Ref, LastMenuIDAssigned);
}

fw::String MacMenu::TextFont() {
    Integer family = 0, size = 0;
    Integer err = macos::GetMenuFont(Ref, family, size);
    if (err != 0) {
        Event_MacOSError("GetTextFont", "GetMenuFont", err);
        return String();
    }
    String name;
    err = macos::FMGetFontFamilyName(family, name);
    if (err != 0) {
        Event_MacOSError("GetTextFont", "FMGetFontFamilyName", err);
        return String();
    }
    return name;
}

void MacMenu::TextFont(const String& name) {
    // An empty name passes family 0; the current size is kept.
    const Integer family = name.str().empty() ? 0 : macos::FMGetFontFamilyFromName(name);
    const Integer err = macos::SetMenuFont(Ref, family, TextSize());
    if (err != 0) Event_MacOSError("SetTextFont", "SetMenuFont", err);
}

fw::Integer MacMenu::TextSize() {
    Integer family = 0, size = 0;
    const Integer err = macos::GetMenuFont(Ref, family, size);
    if (err != 0) {
        Event_MacOSError("GetTextSize", "GetMenuFont", err);
        return 0;
    }
    // Only the low 16 bits of the size are kept.
    return size & 0xFFFF;
}

void MacMenu::TextSize(Integer size) {
    if (Ref == 0) return;
    // Only 0 or a size from 9 to 24 is applied; other sizes are ignored without a report.
    if (size != 0 && (size < 9 || size > 24)) return;
    Integer family = 0, current = 0;
    Integer err = macos::GetMenuFont(Ref, family, current);
    if (err != 0) {
        Event_MacOSError("SetTextSize", "GetMenuFont", err);
        return;
    }
    err = macos::SetMenuFont(Ref, family, size);
    if (err != 0) Event_MacOSError("SetTextSize", "SetMenuFont", err);
}

void MacMenu::Show(Integer x, Integer y) {
    // The native call takes the vertical coordinate first.
    const Integer result = macos::PopUpMenuSelect(Ref, y, x, 1);
    // The high 16 bits carry the menu id and the low 16 the item; e.g. 0x00250003 gives menu 37,
    // item 3.
    const Integer menuID = static_cast<Integer>(static_cast<fw::UInt32>(result) / 65536);
    const Integer item = static_cast<Integer>(static_cast<fw::UInt32>(result) % 65536);
    Ptr found = FindMenu(shared_from_this(), menuID);
    if (found) Event_Action(found, item);
}

// Depth first: the menu itself, then each item's submenu in item order; the first match wins.
MacMenu::Ptr MacMenu::FindMenu(const Ptr& menu, Integer menuID) {
    if (!menu || menu->Ref == 0) return nullptr;
    if (macos::GetMenuID(menu->Ref) == menuID) return menu;
    const Integer count = menu->Count();
    for (Integer i = 1; i <= count; ++i) {
        // Each Submenu call makes a wrapper that retains the submenu and releases it when dropped.
        if (Ptr sub = menu->Submenu(i))
            if (Ptr found = FindMenu(sub, menuID)) return found;
        fw::Thread::YieldToNext();
    }
    return nullptr;
}

fw::Integer MacMenu::GetMenuIndexWithText(const String& text) {
    const Integer count = Count();
    // Items are numbered from 1, so 0 is free to mean "no match".
    for (Integer i = 1; i <= count; ++i) {
        if (Text(i) == text) return i; // the framework's "=" ignores case
        fw::Thread::YieldToNext();
    }
    return 0;
}

void MacMenu::Event_Action(const Ptr& menu, Integer index) {
    // Overriding these Event_ methods changes the dispatch; by default they only call the bound
    // function, if any.
    if (Action) Action(menu, index);
}

void MacMenu::Event_Open() {
    if (Open) Open();
}

void MacMenu::Event_MacOSError(const String& operation, const String& function, Integer status) {
    if (MacOSError) MacOSError(operation, function, status);
}
