/*
 * An in-process menu model: a process-wide Store maps MenuRef numbers, counting up from 0x1000, to
 * MenuData holding an id, a retain count, a font and an ordered list of items. Item accessors go
 * through FindItem, which checks the 1-based item number and sets the status they return. Submenu
 * links carry a count: setting a link retains the new menu and releases the old one, while
 * deleting an item or disposing of a menu releases its submenus, and duplicating a menu retains
 * them. PopUpMenuSelect builds a framework MenuItem tree tagged "id:position" and decodes the
 * chosen tag into the packed result.
 */
#include "macos/MenuManager.h"

#include "framework/gui/MenuItem.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <string>

#include <map>
#include <memory>
#include <vector>

namespace macos {

namespace {

constexpr Integer noErr = 0;

struct ItemData {
    fw::String text;
    Integer mark = 0;
    fw::UInt32 attributes = 0;
    Integer style = 0;
    Integer indent = 0;
    fw::UInt32 icon = 0;
    MenuRef submenu = 0;
};

struct MenuData {
    Integer id = 0;
    // Starts at 1, which is the creator's count; ReleaseMenu disposes of the menu when the count
    // reaches 0.
    Integer retainCount = 1;
    Integer fontFamily = 0;
    Integer fontSize = 0;
    std::vector<ItemData> items = {};
};

struct Store {
    std::map<MenuRef, MenuData> menus;
    MenuRef next = 0x1000;
    // Family numbers are positions in this list. Entries are only ever appended, so a family
    // number stays valid once it has been given out.
    std::vector<fw::String> families{"System"}; // family 0 is the system font
};

Store& S() {
    static Store store;
    return store;
}

MenuData* Find(MenuRef ref) {
    auto it = S().menus.find(ref);
    return it == S().menus.end() ? nullptr : &it->second;
}

// `err` is set on every path, and callers return it unchanged as their status.
ItemData* FindItem(MenuRef ref, Integer item, Integer& err) {
    MenuData* m = Find(ref);
    if (!m) {
        err = menuNotFoundErr;
        return nullptr;
    }
    // Item numbers are 1-based: with 3 items, 1 to 3 are found, while 0 and 4 give
    // menuItemNotFoundErr.
    if (item < 1 || item > static_cast<Integer>(m->items.size())) {
        err = menuItemNotFoundErr;
        return nullptr;
    }
    err = noErr;
    return &m->items[static_cast<size_t>(item - 1)];
}

void BuildPopUp(MenuRef ref, const fw::MenuItem::Ptr& into, int depth) {
    MenuData* m = Find(ref);
    // The depth limit of 16 stops the recursion when a menu is, directly or indirectly, its own
    // submenu.
    if (!m || depth > 16) return;
    for (size_t i = 0; i < m->items.size(); ++i) {
        const ItemData& d = m->items[i];
        fw::String text = d.text;
        // Indentation is shown as four spaces per level, so an indent of 2 adds eight leading
        // spaces.
        for (Integer n = 0; n < d.indent; ++n)
            text = "    " + text;
        auto item = std::make_shared<fw::MenuItem>(
            text, fw::String(std::to_string(m->id) + ":" + std::to_string(i + 1)));
        item->Enabled(!(d.attributes & kMenuItemAttrDisabled));
        item->Checked(d.mark == checkMark);
        // The submenu's items are appended under this item, which gives it children;
        // PopUpMenuSelect rejects a choice that has children.
        if (d.submenu) BuildPopUp(d.submenu, item, depth + 1);
        into->Append(item);
    }
}

} // namespace

Integer CreateNewMenu(Integer menuID, fw::UInt32 /*attributes*/, MenuRef& menu) {
    // Refs come from a counter that only grows, so a disposed ref is never reused.
    menu = S().next++;
    // The id is truncated to int16_t, so for example 70000 is stored as 4464.
    S().menus[menu] = MenuData{.id = static_cast<int16_t>(menuID)};
    return noErr;
}

Integer RetainMenu(MenuRef menu) {
    MenuData* m = Find(menu);
    if (!m) return menuNotFoundErr;
    ++m->retainCount;
    return noErr;
}

Integer ReleaseMenu(MenuRef menu) {
    MenuData* m = Find(menu);
    if (!m) return menuNotFoundErr;
    if (--m->retainCount > 0) return noErr;
    // Submenus are collected before the erase because `m` dangles afterwards. They are released
    // only after this menu has left the map.
    std::vector<MenuRef> subs;
    for (const ItemData& d : m->items)
        if (d.submenu) subs.push_back(d.submenu);
    S().menus.erase(menu);
    for (MenuRef s : subs)
        ReleaseMenu(s);
    return noErr;
}

Integer GetMenuRetainCount(MenuRef menu) {
    MenuData* m = Find(menu);
    return m ? m->retainCount : 0;
}

fw::Boolean IsValidMenu(MenuRef menu) {
    return Find(menu) != nullptr;
}

Integer DuplicateMenu(MenuRef source, MenuRef& copy) {
    MenuData* m = Find(source);
    copy = 0;
    if (!m) return menuNotFoundErr;
    // The copy shares its submenus with the source, and each one is retained once more, so
    // releasing either menu leaves the other's submenus alive.
    MenuData dup = *m;
    dup.retainCount = 1;
    for (ItemData& d : dup.items)
        if (d.submenu) RetainMenu(d.submenu);
    copy = S().next++;
    S().menus[copy] = std::move(dup);
    return noErr;
}

Integer CountMenuItems(MenuRef menu) {
    MenuData* m = Find(menu);
    return m ? static_cast<Integer>(m->items.size()) : 0;
}

Integer CopyMenuItemText(MenuRef menu, Integer item, fw::String& text) {
    Integer err;
    ItemData* d = FindItem(menu, item, err);
    if (d) text = d->text;
    return err;
}

Integer SetMenuItemText(MenuRef menu, Integer item, const fw::String& text) {
    Integer err;
    if (ItemData* d = FindItem(menu, item, err)) d->text = text;
    return err;
}

Integer AppendMenuItemText(MenuRef menu, const fw::String& text) {
    MenuData* m = Find(menu);
    if (!m) return menuNotFoundErr;
    // Only the text is given; every other item field keeps its default value.
    m->items.push_back(ItemData{text});
    return noErr;
}

Integer InsertMenuItemText(MenuRef menu, const fw::String& text, Integer afterItem) {
    MenuData* m = Find(menu);
    if (!m) return menuNotFoundErr;
    // The index is clamped: a negative `afterItem` inserts first, and one beyond the count
    // appends. Inserting at index `afterItem` puts the new item right after the 1-based item
    // `afterItem`.
    const Integer at = std::clamp<Integer>(afterItem, 0, static_cast<Integer>(m->items.size()));
    m->items.insert(m->items.begin() + at, ItemData{text});
    return noErr;
}

Integer DeleteMenuItem(MenuRef menu, Integer item) {
    Integer err;
    // FindItem checks both the menu and the item number, so the indexing below stays in range.
    if (!FindItem(menu, item, err)) return err;
    MenuData* m = Find(menu);
    const MenuRef sub = m->items[static_cast<size_t>(item - 1)].submenu;
    m->items.erase(m->items.begin() + (item - 1));
    // The submenu is released after the erase, so the item no longer refers to a menu that may
    // already be disposed of.
    if (sub) ReleaseMenu(sub);
    return noErr;
}

Integer GetItemMark(MenuRef menu, Integer item, Integer& mark) {
    Integer err;
    ItemData* d = FindItem(menu, item, err);
    mark = d ? d->mark : 0;
    return err;
}

Integer CheckMenuItem(MenuRef menu, Integer item, fw::Boolean checked) {
    Integer err;
    // Unchecking writes 0, which also clears any mark other than a check.
    if (ItemData* d = FindItem(menu, item, err)) d->mark = checked ? checkMark : 0;
    return err;
}

Integer GetMenuItemAttributes(MenuRef menu, Integer item, fw::UInt32& attributes) {
    Integer err;
    ItemData* d = FindItem(menu, item, err);
    attributes = d ? d->attributes : 0;
    return err;
}

Integer ChangeMenuItemAttributes(MenuRef menu, Integer item, fw::UInt32 set, fw::UInt32 clear) {
    Integer err;
    // `clear` is applied after `set`, so a bit that is in both masks ends up cleared.
    if (ItemData* d = FindItem(menu, item, err)) d->attributes = (d->attributes | set) & ~clear;
    return err;
}

Integer GetItemStyle(MenuRef menu, Integer item, Integer& style) {
    Integer err;
    ItemData* d = FindItem(menu, item, err);
    style = d ? d->style : 0;
    return err;
}

Integer SetItemStyle(MenuRef menu, Integer item, Integer style) {
    Integer err;
    // Only the low 8 bits of the style are kept.
    if (ItemData* d = FindItem(menu, item, err)) d->style = style & 0xFF;
    return err;
}

Integer GetMenuItemIndent(MenuRef menu, Integer item, Integer& indent) {
    Integer err;
    ItemData* d = FindItem(menu, item, err);
    indent = d ? d->indent : 0;
    return err;
}

Integer SetMenuItemIndent(MenuRef menu, Integer item, Integer indent) {
    Integer err;
    // A negative indent is stored as 0.
    if (ItemData* d = FindItem(menu, item, err)) d->indent = std::max<Integer>(0, indent);
    return err;
}

Integer SetMenuItemIconHandle(MenuRef menu, Integer item, Integer /*iconType*/, fw::UInt32 iconCode) {
    Integer err;
    if (ItemData* d = FindItem(menu, item, err)) d->icon = iconCode;
    return err;
}

fw::UInt32 MenuItemIcon(MenuRef menu, Integer item) {
    Integer err;
    ItemData* d = FindItem(menu, item, err);
    return d ? d->icon : 0;
}

Integer GetMenuItemHierarchicalMenu(MenuRef menu, Integer item, MenuRef& submenu) {
    Integer err;
    ItemData* d = FindItem(menu, item, err);
    submenu = d ? d->submenu : 0;
    return err;
}

Integer SetMenuItemHierarchicalMenu(MenuRef menu, Integer item, MenuRef submenu) {
    Integer err;
    ItemData* d = FindItem(menu, item, err);
    if (!d) return err;
    // The submenu is checked first, so an unknown submenu leaves the item unchanged.
    if (submenu && !Find(submenu)) return menuNotFoundErr;
    // The new submenu is retained before the old one is released, so setting the same submenu
    // again cannot drop its count to zero.
    if (submenu) RetainMenu(submenu);
    const MenuRef old = d->submenu;
    d->submenu = submenu;
    if (old) ReleaseMenu(old);
    return noErr;
}

Integer GetMenuID(MenuRef menu) {
    MenuData* m = Find(menu);
    return m ? m->id : 0;
}

Integer SetMenuID(MenuRef menu, Integer menuID) {
    MenuData* m = Find(menu);
    if (!m) return menuNotFoundErr;
    m->id = static_cast<int16_t>(menuID);
    return noErr;
}

Integer GetMenuFont(MenuRef menu, Integer& family, Integer& size) {
    MenuData* m = Find(menu);
    family = m ? m->fontFamily : 0;
    size = m ? m->fontSize : 0;
    return m ? noErr : menuNotFoundErr;
}

Integer SetMenuFont(MenuRef menu, Integer family, Integer size) {
    MenuData* m = Find(menu);
    if (!m) return menuNotFoundErr;
    // The family must already be in the list, either the system font 0 or a family that
    // FMGetFontFamilyFromName has added.
    if (family < 0 || family >= static_cast<Integer>(S().families.size())) return fontFamilyNotFoundErr;
    m->fontFamily = family;
    // Only the low 16 bits of the size are kept.
    m->fontSize = size & 0xFFFF;
    return noErr;
}

Integer FMGetFontFamilyName(Integer family, fw::String& name) {
    if (family < 0 || family >= static_cast<Integer>(S().families.size())) return fontFamilyNotFoundErr;
    name = S().families[static_cast<size_t>(family)];
    return noErr;
}

// Looks for an exact match among the known families first. Failing that, it does a
// case-insensitive search of Qt's font database and appends the database's spelling of the name,
// whose position becomes the new family number.
Integer FMGetFontFamilyFromName(const fw::String& name) {
    auto& fams = S().families;
    for (size_t i = 0; i < fams.size(); ++i)
        if (fams[i] == name) return static_cast<Integer>(i);
    const QString wanted = QString::fromUtf8(name.c_str());
    for (const QString& f : QFontDatabase::families())
        if (f.compare(wanted, Qt::CaseInsensitive) == 0) {
            fams.emplace_back(f.toStdString());
            return static_cast<Integer>(fams.size() - 1);
        }
    return kInvalidFontFamily;
}

Integer PopUpMenuSelect(MenuRef menu, Integer top, Integer left, Integer /*popUpItem*/) {
    if (!Find(menu)) return 0;
    auto root = std::make_shared<fw::MenuItem>();
    BuildPopUp(menu, root, 0);
    const fw::MenuItem::Ptr chosen = root->PopUp(left, top);
    // Answers 0 when the menu was dismissed, when the chosen item is disabled, or when the chosen
    // item has a submenu.
    if (!chosen || !chosen->Enabled() || chosen->Count() > 0) return 0;
    const std::string tag = chosen->Tag().str();
    const size_t colon = tag.find(':');
    if (colon == std::string::npos) return 0;
    const Integer id = std::stoi(tag.substr(0, colon)), item = std::stoi(tag.substr(colon + 1));
    // Packs the low 16 bits of id and item. For example, id 128 and item 3 give 0x00800003.
    return static_cast<Integer>((static_cast<fw::UInt32>(id & 0xFFFF) << 16) |
                                static_cast<fw::UInt32>(item & 0xFFFF));
}

} // namespace macos
