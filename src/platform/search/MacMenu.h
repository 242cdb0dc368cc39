#pragma once
// MacMenu: holds one native menu and owns one count on it, given back when the
// object goes. Items are numbered from 1 and offered as indexed properties:
// text, check mark, enabled state, bold, italic and underline, indent, a
// system icon and a submenu; plus the menu's font and size, a pop-up at a
// point and a search of the submenus by menu id. Native failures are reported
// through MacOSError and the neutral value, never as exceptions.
//
// Make objects with New(...), which runs the matching Constructor; bind the
// events first when they are wanted from the start (use Create() and then
// Constructor(...)).
#include "framework/core/String.h"
#include "framework/core/Types.h"

#include <functional>
#include <memory>

class MacMenu : public std::enable_shared_from_this<MacMenu> {
public:
    using Integer = fw::Integer;
    using Boolean = fw::Boolean;
    using String = fw::String;
    using Ptr = std::shared_ptr<MacMenu>;

    static Ptr Create() { return Ptr(new MacMenu()); }
    // A new empty menu (menu id 37).
    static Ptr New();
    // Takes hold of an existing menu (nothing for 0).
    static Ptr New(Integer menuRef);
    // A copy of the other's menu.
    static Ptr New(const Ptr& other);

    virtual ~MacMenu();
    MacMenu(const MacMenu&) = delete;
    MacMenu& operator=(const MacMenu&) = delete;

    virtual void Constructor();
    virtual void Constructor(Integer menuRef);
    virtual void Constructor(const Ptr& other);

    virtual String Text(Integer index);
    virtual void Text(Integer index, const String& text);
    virtual Integer Count();
    virtual void Append(const String& text);
    virtual void Insert(Integer index, const String& text);
    virtual void Remove(Integer index);
    virtual String TextFont();
    virtual void TextFont(const String& name);
    virtual Integer TextSize();
    virtual void TextSize(Integer size);
    virtual Ptr Submenu(Integer index);
    virtual void Submenu(Integer index, const Ptr& menu);
    virtual Boolean Checked(Integer index);
    virtual void Checked(Integer index, Boolean value);
    virtual Boolean Enabled(Integer index);
    virtual void Enabled(Integer index, Boolean value);
    virtual Boolean Bold(Integer index);
    virtual void Bold(Integer index, Boolean value);
    virtual Boolean Italic(Integer index);
    virtual void Italic(Integer index, Boolean value);
    virtual Boolean Underline(Integer index);
    virtual void Underline(Integer index, Boolean value);
    virtual Integer Indent(Integer index);
    virtual void Indent(Integer index, Integer level);
    // A system icon named by a four-character code.
    virtual void Icon(Integer index, const String& code);
    // Pops the menu up with item 1 at (x, y); raises Action for a choice.
    virtual void Show(Integer x, Integer y);
    // The native menu reference held (0 when none).
    virtual Integer Operator_Convert() const { return Ref; }
    // The first item whose text equals `text` (case ignored); 0 when none.
    virtual Integer GetMenuIndexWithText(const String& text);

    // Events.
    std::function<void(const Ptr& menu, Integer index)> Action;
    std::function<void()> Open;
    std::function<void(const String& operation, const String& function, Integer status)> MacOSError;

protected:
    MacMenu() = default;
    virtual void Event_Action(const Ptr& menu, Integer index);
    virtual void Event_Open();
    virtual void Event_MacOSError(const String& operation, const String& function, Integer status);

private:
    Ptr FindMenu(const Ptr& menu, Integer menuID);
    void SetTextStyle(Integer index, Integer bit, Boolean value);
    Integer TextStyle(Integer index);
    void TakeHold(Integer menuRef);

    Integer Ref = 0;
    Integer LastMenuIDAssigned = 0;
};
