/*
 * Keeps the chosen row in m_index and the row tags in m_tags, parallel to the combo's items; the
 * combo's current index only mirrors m_index. Every edit to the items runs under a QSignalBlocker
 * and then pushes m_index back into the combo, so Qt's own index shifts never reach the events.
 * Change is raised when m_index moves to another row or the chosen row goes away, and the
 * activated handler adds UserSelected before it for picks made in the list.
 */
#include "PopupMenu.h"

#include "PopupListCombo.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/Unhandled.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace fw {

PopupMenu::PopupMenu(ControlParent parent) : TextControl(parent, new PopupListCombo) {
    SetBounds(0, 0, 100, 20);
    // activated = the user picked a row (Qt says so only for user picks).
    QObject::connect(Combo(), &QComboBox::activated, Combo(), [this](int row) {
        // Picking the row that is already chosen raises nothing.
        if (row == m_index) return;
        m_index = row;
        Guarded([this] { Event_UserSelected(); });
        Guarded([this] { Event_Change(); });
    });
}

QComboBox* PopupMenu::Combo() const {
    return static_cast<QComboBox*>(Widget());
}

void PopupMenu::CheckRow(Integer row) const {
    if (row < 0 || row >= ListCount()) throw OutOfBoundsException("PopupMenu row out of range");
}

static QString Q(const String& s) {
    return QString::fromStdString(s.str());
}

void PopupMenu::AddRow(const String& text) {
    AddRow(text, Variant());
}

void PopupMenu::AddRow(const String& text, const Variant& tag) {
    QSignalBlocker block(Combo());
    Combo()->addItem(Q(text));
    m_tags.push_back(tag);
    // Qt makes the first item added to an empty combo current; resetting to m_index keeps the menu
    // showing no choice while ListIndex is -1.
    Combo()->setCurrentIndex(m_index);
}

void PopupMenu::AddRows(const std::vector<String>& texts) {
    for (const String& t : texts)
        AddRow(t);
}

void PopupMenu::AddSeparator() {
    QSignalBlocker block(Combo());
    Combo()->insertSeparator(Combo()->count());
    // Qt's separator takes a row of its own, so an empty tag keeps m_tags aligned with the combo's
    // rows.
    m_tags.emplace_back();
    Combo()->setCurrentIndex(m_index);
}

void PopupMenu::InsertRow(Integer row, const String& text) {
    // row may equal ListCount, which appends.
    if (row < 0 || row > ListCount()) throw OutOfBoundsException("PopupMenu.InsertRow out of range");
    {
        QSignalBlocker block(Combo());
        Combo()->insertItem(row, Q(text));
        m_tags.emplace(m_tags.begin() + row);
    }
    // Example: with row 2 chosen, inserting at 1 makes the chosen row 3, inserting at 3 leaves it
    // at 2; with no choice (-1) nothing moves.
    if (m_index >= row) ++m_index; // the chosen row moved down
    SyncIndex();
}

void PopupMenu::RemoveRow(Integer row) {
    CheckRow(row);
    {
        QSignalBlocker block(Combo());
        Combo()->removeItem(row);
        m_tags.erase(m_tags.begin() + row);
    }
    // Removing the chosen row clears the choice and raises Change, since the chosen text is gone.
    if (m_index == row) {
        m_index = -1;
        SyncIndex();
        Guarded([this] { Event_Change(); });
        return;
    }
    // A removal above the chosen row shifts it up by one with no event, as the choice is still the
    // same row.
    if (m_index > row) --m_index;
    SyncIndex();
}

void PopupMenu::DeleteAllRows() {
    const bool hadSelection = m_index >= 0;
    {
        QSignalBlocker block(Combo());
        Combo()->clear();
        m_tags.clear();
    }
    m_index = -1;
    // Change is raised only when a row had been chosen; clearing a menu with no choice raises
    // nothing.
    if (hadSelection) Guarded([this] { Event_Change(); });
}

Integer PopupMenu::ListCount() const {
    return Combo()->count();
}

String PopupMenu::List(Integer row) const {
    CheckRow(row);
    return String(Combo()->itemText(row).toStdString());
}

void PopupMenu::List(Integer row, const String& text) {
    CheckRow(row);
    // Renaming a row raises no event, even for the chosen row.
    Combo()->setItemText(row, Q(text));
}

Variant PopupMenu::RowTag(Integer row) const {
    CheckRow(row);
    return m_tags[row];
}

void PopupMenu::RowTag(Integer row, const Variant& tag) {
    CheckRow(row);
    m_tags[row] = tag;
}

void PopupMenu::ListIndex(Integer row) {
    // -1 is accepted and clears the choice.
    if (row < -1 || row >= ListCount()) throw OutOfBoundsException("PopupMenu.ListIndex out of range");
    if (row == m_index) return;
    m_index = row;
    SyncIndex();
    Guarded([this] { Event_Change(); });
}

void PopupMenu::SyncIndex() {
    // Blocked so that setting Qt's index emits none of the combo's signals.
    QSignalBlocker block(Combo());
    Combo()->setCurrentIndex(m_index);
}

String PopupMenu::Text() const {
    return m_index >= 0 ? String(Combo()->itemText(m_index).toStdString()) : String();
}

void PopupMenu::Event_Change() {
    if (Change) Change();
}

void PopupMenu::Event_UserSelected() {
    if (UserSelected) UserSelected();
}

} // namespace fw
