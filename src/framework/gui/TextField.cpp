/*
 * A one-line text field built on a QLineEdit, which the constructor creates and which Edit() reads
 * back. Most properties read and write that widget directly. Only the mask, the limit and the
 * alignment are also kept as fields, so they can be read back as set. The widget's change signals
 * go through Guarded into the virtual Event_ methods, and those call the public TextChange and
 * SelChange callbacks. Mask turns its pattern into a regular-expression validator on the widget.
 */
#include "TextField.h"

#include "framework/core/Unhandled.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace fw {

static QString Q(const String& s) {
    return QString::fromStdString(s.str());
}
static String S(const QString& s) {
    return String(s.toStdString());
}

TextField::TextField(ControlParent parent) : TextControl(parent, new QLineEdit) {
    SetBounds(0, 0, 80, 22);
    // textChanged also fires for setText, so changes made by code raise TextChange too.
    QObject::connect(Edit(), &QLineEdit::textChanged, Edit(),
                     [this] { Guarded([this] { Event_TextChange(); }); });
    QObject::connect(Edit(), &QLineEdit::selectionChanged, Edit(),
                     [this] { Guarded([this] { Event_SelChange(); }); });
    // Moving the caret with nothing selected emits no selectionChanged, so that case raises
    // SelChange here. The check on hasSelectedText keeps selection moves from raising it twice.
    QObject::connect(Edit(), &QLineEdit::cursorPositionChanged, Edit(), [this] {
        if (!Edit()->hasSelectedText()) Guarded([this] { Event_SelChange(); });
    });
    // The standard editing commands, while the field has the focus.
    QLineEdit* e = Edit();
    // Each handler runs the edit command, and the comma expression then returns true, reporting
    // the menu command as handled.
    AddMenuHandler("EditUndo", [e] { return e->undo(), true; });
    AddMenuHandler("EditRedo", [e] { return e->redo(), true; });
    AddMenuHandler("EditCut", [e] { return e->cut(), true; });
    AddMenuHandler("EditCopy", [e] { return e->copy(), true; });
    AddMenuHandler("EditPaste", [e] { return e->paste(), true; });
    AddMenuHandler("EditClear", [e] { return e->del(), true; });
    AddMenuHandler("EditSelectAll", [e] { return e->selectAll(), true; });
}

QLineEdit* TextField::Edit() const {
    return static_cast<QLineEdit*>(Widget());
}

String TextField::Text() const {
    return S(Edit()->text());
}
void TextField::Text(const String& text) {
    Edit()->setText(Q(text));
}

Integer TextField::SelStart() const {
    // With no selection the caret position is the start; for example, a caret after "ab" gives 2.
    return Edit()->hasSelectedText() ? Edit()->selectionStart() : Edit()->cursorPosition();
}

void TextField::SelStart(Integer v) {
    // Out-of-range values are clamped: in "abc", 10 becomes 3 and -1 becomes 0. setCursorPosition
    // drops any selection.
    v = std::clamp<Integer>(v, 0, Edit()->text().size());
    Edit()->setCursorPosition(v);
}

Integer TextField::SelLength() const {
    return Edit()->hasSelectedText() ? Edit()->selectionLength() : 0;
}

void TextField::SelLength(Integer v) {
    const int start = SelStart();
    // The length runs from the current start and is cut at the end of the text. In "hello" with
    // start 2, a length of 10 becomes 3 and selects "llo". A length of 0 collapses to a caret.
    v = std::clamp<Integer>(v, 0, Edit()->text().size() - start);
    if (v == 0)
        Edit()->setCursorPosition(start);
    else
        Edit()->setSelection(start, v);
}

String TextField::SelText() const {
    return S(Edit()->selectedText());
}

void TextField::SelText(const String& text) {
    const int start = SelStart();
    QString t = Edit()->text();
    // With no selection, SelLength is 0 and the text is inserted at the caret; otherwise it
    // replaces the selection.
    t.replace(start, SelLength(), Q(text));
    Edit()->setText(t);
    // The caret lands right after the inserted text, with nothing selected.
    Edit()->setCursorPosition(start + Q(text).size());
}

void TextField::LimitText(Integer v) {
    m_limit = v;
    // 0 or a negative value restores Qt's default maximum length, 32767.
    Edit()->setMaxLength(v > 0 ? v : 32767);
}

void TextField::Mask(const String& mask) {
    m_mask = mask;
    if (mask.empty()) {
        Edit()->setValidator(nullptr);
        return;
    }
    // Each mask character may be the last one typed: ^(a(b(c)?)?)?$
    QString pattern;
    int open = 0;
    for (QChar c : Q(mask)) {
        QString piece;
        switch (c.unicode()) {
        case '#':
            piece = "[0-9]";
            break;
        case '?':
            piece = "\\p{L}";
            break;
        case 'A':
            piece = "[\\p{L}0-9]";
            break;
        case '&':
        case 'C':
            piece = ".";
            break;
        default:
            // Any other character is escaped, so it matches only itself, even a regex meta
            // character.
            piece = QRegularExpression::escape(QString(c));
            break;
        }
        pattern += "(?:" + piece;
        ++open;
    }
    for (int i = 0; i < open; ++i)
        pattern += ")?";
    // The validator is a child of the line edit and is destroyed with it.
    auto* v = new QRegularExpressionValidator(QRegularExpression("^" + pattern + "$"), Edit());
    Edit()->setValidator(v);
}

Boolean TextField::Password() const {
    return Edit()->echoMode() == QLineEdit::Password;
}
void TextField::Password(Boolean v) {
    Edit()->setEchoMode(v ? QLineEdit::Password : QLineEdit::Normal);
}
Boolean TextField::ReadOnly() const {
    return Edit()->isReadOnly();
}
void TextField::ReadOnly(Boolean v) {
    Edit()->setReadOnly(v);
}

void TextField::Alignment(Integer v) {
    m_alignment = v;
    // AlignDefault and AlignLeft both end up left-aligned.
    Edit()->setAlignment(v == AlignCenter ? Qt::AlignHCenter
                                          : (v == AlignRight ? Qt::AlignRight : Qt::AlignLeft));
}

Boolean TextField::Border() const {
    return Edit()->hasFrame();
}
void TextField::Border(Boolean v) {
    Edit()->setFrame(v);
}

void TextField::BackColor(Color c) {
    QPalette pal = Edit()->palette();
    // Base is the palette role for the edit area's background.
    pal.setColor(QPalette::Base, QColor::fromRgb(c.Value()));
    Edit()->setPalette(pal);
}

void TextField::SelectAll() {
    Edit()->selectAll();
}
void TextField::Copy() {
    Edit()->copy();
}
void TextField::Cut() {
    Edit()->cut();
}
void TextField::Paste() {
    Edit()->paste();
}

void TextField::Event_TextChange() {
    if (TextChange) TextChange();
}
void TextField::Event_SelChange() {
    if (SelChange) SelChange();
}

} // namespace fw
