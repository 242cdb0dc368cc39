/*
 * Lets the user pick a symbol from a modal grid dialog, or from a chooser installed through
 * SetChooser, and inserts it into a text field. Show fixes the target field before anything opens
 * and watches it through a QPointer, so a field destroyed while the dialog is up is simply
 * skipped. Insertion succeeds only for editable line, text and plain-text edits. In every other
 * case, including no choice, Show answers an empty string.
 */
#include "macos/CharacterPicker.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QToolButton>

namespace macos {

namespace {

// Empty by default, which makes Show run the real dialog.
CharacterPicker::Chooser& CurrentChooser() {
    static CharacterPicker::Chooser chooser;
    return chooser;
}

const char* const kSymbols[] = {"©", "®", "™", "€", "£", "¥", "¢", "§", "¶", "†", "‡", "•", "…", "–",
                                "—", "‘", "’", "“", "”", "«", "»", "°", "±", "×", "÷", "≠", "≤", "≥",
                                "∞", "µ", "½", "¼", "¾", "←", "→", "↑", "↓", "✓", "★", "♥"};

fw::String RunDialog() {
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QObject::tr("Special Characters"));
    auto* grid = new QGridLayout(&dialog);
    fw::String chosen;
    int i = 0;
    for (const char* s : kSymbols) {
        auto* b = new QToolButton(&dialog);
        b->setText(QString::fromUtf8(s));
        b->setMinimumSize(28, 28);
        // A click records the symbol and closes the dialog. Closing the dialog any other way
        // leaves chosen empty.
        QObject::connect(b, &QToolButton::clicked, &dialog, [&, s] {
            chosen = fw::String(s);
            dialog.accept();
        });
        // Eight symbols per row, so the tenth symbol (i = 9) lands at row 1, column 1.
        grid->addWidget(b, i / 8, i % 8);
        ++i;
    }
    dialog.exec();
    return chosen;
}

} // namespace

// Hands back the previous chooser so a caller can put it back later.
CharacterPicker::Chooser CharacterPicker::SetChooser(Chooser chooser) {
    std::swap(CurrentChooser(), chooser);
    return chooser;
}

bool CharacterPicker::InsertInto(QWidget* target, const fw::String& text) {
    const QString t = QString::fromStdString(text.str());
    if (auto* line = qobject_cast<QLineEdit*>(target)) {
        if (line->isReadOnly()) return false;
        line->insert(t);
        return true;
    }
    if (auto* edit = qobject_cast<QTextEdit*>(target)) {
        if (edit->isReadOnly()) return false;
        edit->insertPlainText(t);
        return true;
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(target)) {
        if (plain->isReadOnly()) return false;
        plain->insertPlainText(t);
        return true;
    }
    return false;
}

fw::String CharacterPicker::Show(QWidget* target) {
    QPointer<QWidget> field = target ? target : QApplication::focusWidget();
    const fw::String chosen = CurrentChooser() ? CurrentChooser()() : RunDialog();
    if (chosen.empty() || !field) return fw::String();
    return InsertInto(field, chosen) ? chosen : fw::String();
}

} // namespace macos
