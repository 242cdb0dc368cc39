#pragma once
// fw::MenuItem: one item of the menu model (a menu is an item with children).
// Items are identified by Name; Text "-" makes a separator and "&" marks the
// access key. KeyboardShortcut is written as the framework writes it
// ("Cmd+Shift+N", "Cmd+Option+E", "command-option-T", "Cmd+?"): Cmd, Command
// and Control read the Ctrl key; Option and Alt the Alt key.
//
// Shortcuts are never registered with Qt: MenuDispatcher matches key presses
// itself, after an enable pass, so that items sharing a shortcut stay usable.
#include "framework/core/String.h"

#include <QKeyCombination>
#include <functional>
#include <memory>
#include <vector>

namespace fw {

class MenuItem : public std::enable_shared_from_this<MenuItem> {
public:
    using Ptr = std::shared_ptr<MenuItem>;

    explicit MenuItem(const String& text = String(), const String& tag = String());
    virtual ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    String Name() const { return m_name; }
    void Name(const String& v) { m_name = v; }
    String Text() const { return m_text; }
    void Text(const String& v);
    String Tag() const { return m_tag; }
    void Tag(const String& v) { m_tag = v; }
    String KeyboardShortcut() const { return m_shortcut; }
    void KeyboardShortcut(const String& v);
    Boolean AutoEnable() const { return m_autoEnable; }
    void AutoEnable(Boolean v) { m_autoEnable = v; }
    Boolean Enabled() const { return m_enabled; }
    void Enabled(Boolean v) { m_enabled = v; }
    Boolean Checked() const { return m_checked; }
    void Checked(Boolean v) { m_checked = v; }
    Boolean Visible() const { return m_visible; }
    void Visible(Boolean v);
    Boolean IsSeparator() const { return m_text.ExactEquals("-"); }

    // Children.
    Integer Count() const { return static_cast<Integer>(m_children.size()); }
    Ptr Item(Integer index) const; // OutOfBoundsException when out of range
    void Append(Ptr child);
    void Insert(Integer index, Ptr child);
    void Remove(Integer index);
    void Remove(const Ptr& child);
    // Removes this item from its menu.
    void Close();
    MenuItem* Parent() const { return m_parent; }
    // A direct child by name; nullptr when there is none.
    Ptr Child(const String& name) const;
    // This item or any descendant by name (case-insensitive); nullptr when missing.
    Ptr FindItem(const String& name);

    // Shows the children as a pop-up menu at the pointer (or at global x, y) and
    // answers the chosen item, nullptr when none was chosen. Modal.
    Ptr PopUp();
    Ptr PopUp(Integer x, Integer y);
    // What shows pop-up menus: given the menu and the global position, answers
    // the chosen item (tests install a chooser). nullptr restores QMenu::exec.
    using PopUpChooser = std::function<Ptr(const Ptr& menu, Integer x, Integer y)>;
    static PopUpChooser SetPopUpChooser(PopUpChooser chooser);
    // Counts pop-up menus shown (a modal menu swallows the press's release).
    static UInt64 PopUpCount();

    // The key the shortcut stands for; empty when there is none or it cannot be read.
    QKeyCombination ShortcutKey() const;
    static QKeyCombination ParseShortcut(const String& text);
    // The shortcut as the menu shows it ("Ctrl+Shift+N").
    String ShortcutDisplayText() const;

    // Events.
    std::function<void()> EnableMenu;
    std::function<Boolean()> Action;
    void RaiseEnableMenu();
    Boolean RaiseAction();
    // True when choosing the item acts even without a handler bound to its
    // name: a bound Action, or a class that carries its own command.
    virtual Boolean HandlesItself() const { return static_cast<bool>(Action); }

    // Bumped on every change of any menu's structure or texts.
    static UInt64 Revision();

protected:
    virtual void Event_EnableMenu();
    virtual Boolean Event_Action();
    static void Changed();

private:
    String m_name, m_text, m_tag, m_shortcut;
    Boolean m_autoEnable = true, m_enabled = true, m_checked = false, m_visible = true;
    MenuItem* m_parent = nullptr;
    std::vector<Ptr> m_children;
};

} // namespace fw
