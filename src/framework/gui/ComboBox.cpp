/*
 * Wraps an editable QComboBox whose edit text is the control's value and whose items are the list.
 * ListIndex is derived from the text rather than stored, and every change of the edit text raises
 * Change.
 */
#include "ComboBox.h"

#include "framework/core/RuntimeException.h"
#include "framework/core/Unhandled.h"

#include <QComboBox>
#include <QLineEdit>

namespace fw {

ComboBox::ComboBox(ControlParent parent) : TextControl(parent, new QComboBox) {
    Combo()->setEditable(true);
    // NoInsert keeps Enter from adding the typed text as a new row.
    Combo()->setInsertPolicy(QComboBox::NoInsert);
    WatchWidget(Combo()->lineEdit());
    SetBounds(0, 0, 120, 22);
    QObject::connect(Combo(), &QComboBox::editTextChanged, Combo(),
                     [this] { Guarded([this] { Event_Change(); }); });
}

QComboBox* ComboBox::Combo() const {
    return static_cast<QComboBox*>(Widget());
}

void ComboBox::AddRow(const String& text) {
    const QString keep = Combo()->currentText();
    Combo()->addItem(QString::fromStdString(text.str()));
    // Adding to an empty list makes the new item current and replaces the text. For example, with
    // text "abc", adding row "x" would show "x", so "abc" is put back.
    if (Combo()->currentText() != keep) Combo()->setEditText(keep);
}

void ComboBox::DeleteAllRows() {
    const QString keep = Combo()->currentText();
    Combo()->clear();
    // Clearing also empties the edit text, so it is restored.
    Combo()->setEditText(keep);
}

Integer ComboBox::ListCount() const {
    return Combo()->count();
}

String ComboBox::List(Integer row) const {
    if (row < 0 || row >= ListCount()) throw OutOfBoundsException("ComboBox.List out of range");
    return String(Combo()->itemText(row).toStdString());
}

Integer ComboBox::ListIndex() const {
    // With duplicate rows, the first match answers.
    return Combo()->findText(Combo()->currentText(), Qt::MatchExactly);
}

void ComboBox::ListIndex(Integer row) {
    if (row < -1 || row >= ListCount()) throw OutOfBoundsException("ComboBox.ListIndex out of range");
    if (row < 0)
        Combo()->setEditText(QString());
    else
        Combo()->setCurrentIndex(row);
}

String ComboBox::Text() const {
    return String(Combo()->currentText().toStdString());
}
void ComboBox::Text(const String& text) {
    Combo()->setEditText(QString::fromStdString(text.str()));
}

void ComboBox::Event_Change() {
    if (Change) Change();
}

} // namespace fw
