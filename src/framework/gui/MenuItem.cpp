/*
 * Implements the menu model: an item holds its children by shared pointer and its parent by plain
 * pointer. Changes to structure, text, shortcut or visibility go through Changed, which bumps one
 * process-wide revision and notifies MenuBarView. PopUp shows an item's children in a QMenu, or
 * passes the menu to an installed chooser, and maps the chosen action back to its item.
 */
#include "MenuItem.h"

#include "MenuBarView.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/Unhandled.h"

#include <QCursor>
#include <QKeySequence>
#include <QMenu>
#include <algorithm>

namespace fw {

namespace {
// Shared by every item; it starts at 1 and only grows, so a view can compare it with the last
// revision it saw.
UInt64 g_revision = 1;
MenuItem::PopUpChooser g_popUpChooser;
UInt64 g_popUpCount = 0;
} // namespace

MenuItem::MenuItem(const String& text, const String& tag) : m_text(text), m_tag(tag) {}

// Children may outlive this item through other shared pointers, so their parent pointers are
// cleared instead of being left dangling.
MenuItem::~MenuItem() {
    for (auto& c : m_children)
        c->m_parent = nullptr;
}

UInt64 MenuItem::Revision() {
    return g_revision;
}

// The Name, Tag, AutoEnable, Enabled and Checked setters do not call this, so changing them leaves
// the revision as it was.
void MenuItem::Changed() {
    ++g_revision;
    MenuBarView::ModelChanged();
}

void MenuItem::Text(const String& v) {
    m_text = v;
    Changed();
}

void MenuItem::KeyboardShortcut(const String& v) {
    m_shortcut = v;
    Changed();
}

void MenuItem::Visible(Boolean v) {
    m_visible = v;
    Changed();
}

MenuItem::Ptr MenuItem::Item(Integer index) const {
    if (index < 0 || index >= Count()) throw OutOfBoundsException("MenuItem.Item index out of range");
    return m_children[index];
}

void MenuItem::Append(Ptr child) {
    Insert(Count(), std::move(child));
}

void MenuItem::Insert(Integer index, Ptr child) {
    if (!child) throw NilObjectException("MenuItem.Insert of nil");
    // An item lives in one menu at a time, so one already in a menu is taken out first; this also
    // covers inserting it again into this same menu.
    if (child->m_parent) child->Close();
    // Out-of-range indexes are clamped: Insert(9, c) on a menu with 3 children appends at 3, and
    // Insert(-2, c) puts c first.
    index = std::clamp<Integer>(index, 0, Count());
    child->m_parent = this;
    m_children.insert(m_children.begin() + index, std::move(child));
    Changed();
}

void MenuItem::Remove(Integer index) {
    if (index < 0 || index >= Count()) throw OutOfBoundsException("MenuItem.Remove index out of range");
    Ptr keep = m_children[index]; // lives until this call returns
    keep->m_parent = nullptr;
    m_children.erase(m_children.begin() + index);
    Changed();
}

void MenuItem::Remove(const Ptr& child) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end()) Remove(static_cast<Integer>(it - m_children.begin()));
}

void MenuItem::Close() {
    if (!m_parent) return;
    // Holding self keeps this item alive while the parent erases its pointer to it;
    // shared_from_this requires that the item is already owned by a shared_ptr.
    Ptr self = shared_from_this();
    m_parent->Remove(self);
}

MenuItem::Ptr MenuItem::Child(const String& name) const {
    for (auto& c : m_children)
        if (c->m_name == name) return c;
    return nullptr;
}

MenuItem::Ptr MenuItem::FindItem(const String& name) {
    // An unnamed item never matches, even when the search is for an empty name; the search runs
    // depth-first in child order and answers the first match.
    if (m_name == name && !m_name.empty()) return shared_from_this();
    for (auto& c : m_children)
        if (auto found = c->FindItem(name)) return found;
    return nullptr;
}

MenuItem::Ptr MenuItem::PopUp() {
    return PopUp(QCursor::pos().x(), QCursor::pos().y());
}

MenuItem::PopUpChooser MenuItem::SetPopUpChooser(PopUpChooser chooser) {
    std::swap(g_popUpChooser, chooser);
    return chooser;
}

UInt64 MenuItem::PopUpCount() {
    return g_popUpCount;
}

MenuItem::Ptr MenuItem::PopUp(Integer x, Integer y) {
    ++g_popUpCount;
    // The count grows before either path is taken, so pop-ups answered by a chooser are counted
    // too.
    if (g_popUpChooser) return g_popUpChooser(shared_from_this(), x, y);
    QMenu menu;
    MenuBarView::Fill(&menu, this, /*dispatch=*/false);
    QAction* chosen = menu.exec(QPoint(x, y));
    if (!chosen) return nullptr;
    // Nil when the chosen item was removed while the menu was open.
    return chosen->data().value<std::weak_ptr<MenuItem>>().lock();
}

// --- Shortcuts ---

QKeyCombination MenuItem::ParseShortcut(const String& text) {
    std::string s = text.str();
    if (s.empty()) return QKeyCombination();
    // Modifiers are words before the last separator; the key is what follows.
    Qt::KeyboardModifiers mods;
    std::string key;
    // Trace of "command-option-T": "command" adds Ctrl, "option" adds Alt, no separator follows
    // position 15, and "T" becomes the key.
    size_t pos = 0;
    while (pos < s.size()) {
        size_t sep = s.find_first_of("+-", pos);
        // A separator as the very last character is the key itself ("Cmd+-").
        if (sep == std::string::npos || sep == s.size() - 1 || sep == pos) {
            key = s.substr(pos);
            break;
        }
        String word = String(s.substr(pos, sep - pos));
        if (word == "cmd" || word == "command" || word == "ctrl" || word == "control")
            mods |= Qt::ControlModifier;
        else if (word == "option" || word == "opt" || word == "alt")
            mods |= Qt::AltModifier;
        else if (word == "shift")
            mods |= Qt::ShiftModifier;
        else
            return QKeyCombination(); // unknown modifier word
        pos = sep + 1;
    }
    if (key.empty()) return QKeyCombination();
    // The key text is read with Qt's portable key names; text Qt cannot read gives an empty
    // sequence and so an empty combination.
    QKeySequence seq = QKeySequence::fromString(QString::fromStdString(key), QKeySequence::PortableText);
    if (seq.isEmpty()) return QKeyCombination();
    Qt::Key k = seq[0].key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) {
        // Letters are the same key in either case.
    }
    return QKeyCombination(mods | seq[0].keyboardModifiers(), k);
}

QKeyCombination MenuItem::ShortcutKey() const {
    return ParseShortcut(m_shortcut);
}

String MenuItem::ShortcutDisplayText() const {
    QKeyCombination k = ShortcutKey();
    if (k.key() == Qt::Key_unknown || k.toCombined() == 0) return String();
    // NativeText gives the platform's own spelling, so the shown text can differ from the shortcut
    // as written.
    return String(QKeySequence(k).toString(QKeySequence::NativeText).toStdString());
}

// --- Events ---

void MenuItem::RaiseEnableMenu() {
    Guarded([this] { Event_EnableMenu(); });
}

Boolean MenuItem::RaiseAction() {
    bool handled = false;
    Guarded([&] { handled = Event_Action(); });
    return handled;
}

void MenuItem::Event_EnableMenu() {
    if (EnableMenu) EnableMenu();
}

Boolean MenuItem::Event_Action() {
    // With no Action bound the item answers False, so the command counts as unhandled.
    return Action ? Action() : false;
}

} // namespace fw
