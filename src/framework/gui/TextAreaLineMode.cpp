/*
 * A per-editor filter gives a QTextEdit its one-line behaviour. SetSingleLine installs the filter
 * the first time it is called for an editor. After that it only flips the "fw.singleLine"
 * property, which the filter reads on every key press and text change, so turning the mode off
 * leaves the filter in place but inert. Return and Enter are handed to the editor's window. Any
 * line breaks that reach the text are turned into blanks after the fact.
 */
#include "framework/gui/TextAreaLineMode.h"

#include "framework/gui/TextArea.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextEdit>

namespace fw {

namespace {

const char* const kProperty = "fw.singleLine";

class LineFilter : public QObject {
public:
    // The filter is a child of the editor, so it is destroyed with it. It watches textChanged so
    // that pasted or programmatic text is joined too, not only typed text.
    explicit LineFilter(QTextEdit* edit) : QObject(edit), m_edit(edit) {
        QObject::connect(edit, &QTextEdit::textChanged, this, [this] { JoinLines(); });
    }
    bool eventFilter(QObject*, QEvent* e) override {
        // Returning false lets every other event, and every key press in multi-line mode, reach
        // the editor unchanged.
        if (!m_edit->property(kProperty).toBool() || e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        // A fresh copy of the key event is sent to the top-level window. Returning true swallows
        // the original, so the editor never inserts the line break.
        QKeyEvent copy(k->type(), k->key(), k->modifiers(), k->text());
        QApplication::sendEvent(m_edit->window(), &copy); // the window's default button
        return true;
    }

private:
    void JoinLines() {
        // insertText below raises textChanged again; m_joining stops that nested call from running
        // a second join.
        if (m_joining || !m_edit->property(kProperty).toBool()) return;
        const QString text = m_edit->toPlainText();
        if (!text.contains(QLatin1Char('\n'))) return;
        m_joining = true;
        QTextCursor c = m_edit->textCursor();
        const int pos = c.position();
        QTextCursor all(m_edit->document());
        all.select(QTextCursor::Document);
        // Replacing each '\n' with ' ' keeps the length, so a caret at 7 stays at 7. The min()
        // still clamps it to the new text length.
        all.insertText(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        c.setPosition(std::min(pos, static_cast<int>(m_edit->toPlainText().size())));
        m_edit->setTextCursor(c);
        m_joining = false;
    }
    QTextEdit* m_edit;
    bool m_joining = false;
};

} // namespace

void SetSingleLine(TextArea& area, Boolean singleLine) {
    QTextEdit* edit = area.Editor();
    if (!edit) return;
    // A separate marker property makes sure one editor never gets two filters, however often the
    // mode is toggled.
    if (!edit->property("fw.singleLineFilter").toBool()) {
        edit->setProperty("fw.singleLineFilter", true);
        edit->installEventFilter(new LineFilter(edit));
    }
    edit->setProperty(kProperty, singleLine);
    // Keeps the area's own MultiLine flag opposite to the one-line property, so both report the
    // same mode.
    area.MultiLine(!singleLine);
    // One line scrolls sideways with the caret; a scroll bar would cover it.
    edit->setHorizontalScrollBarPolicy(singleLine ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

Boolean IsSingleLine(const TextArea& area) {
    QTextEdit* edit = area.Editor();
    return edit && edit->property(kProperty).toBool();
}

} // namespace fw
