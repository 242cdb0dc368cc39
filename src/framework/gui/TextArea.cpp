/*
 * Wraps a QTextEdit as a plain-input control with styled text. Positions count characters in the
 * document; styles are read from the selection and merged into it. StyledText converts between Qt
 * blocks and fragments and the framework's list of runs. On textChanged, text over the limit is
 * trimmed first, then TextChange is raised; m_enforcing stops the trim's own change from
 * re-entering. Cursor moves raise SelChange, and Edit menu commands act on the editor directly.
 * Scroll positions and line numbers count layout lines, so a wrapped paragraph counts as several.
 */
#include "TextArea.h"

#include "Font.h"
#include "framework/core/Unhandled.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>

namespace fw {

// Conversions between framework strings and QString go through std::string.
static QString Q(const String& s) {
    return QString::fromStdString(s.str());
}
static String S(const QString& s) {
    return String(s.toStdString());
}

TextArea::TextArea(ControlParent parent) : TextControl(parent, new QTextEdit) {
    // Rich-text pastes are refused, and Tab moves focus until AcceptTabs turns that off.
    Editor()->setAcceptRichText(false);
    Editor()->setTabChangesFocus(true);
    // The viewport is the widget watched because mouse events land on it, not on the QTextEdit
    // itself.
    WatchWidget(Editor()->viewport());
    SetBounds(0, 0, 200, 100);
    // Runs before the signals are connected, so this formatting raises no TextChange.
    ApplyFont();
    QObject::connect(Editor(), &QTextEdit::textChanged, Editor(), [this] {
        // Text removed by EnforceLimit raises textChanged again; this skips that nested call, so
        // the trim runs once and TextChange fires once.
        if (m_enforcing) return;
        EnforceLimit();
        Guarded([this] { Event_TextChange(); });
    });
    QObject::connect(Editor(), &QTextEdit::cursorPositionChanged, Editor(),
                     [this] { Guarded([this] { Event_SelChange(); }); });
    QTextEdit* e = Editor();
    // The comma expression runs the editor call first and then yields true as the handler's
    // result.
    AddMenuHandler("EditUndo", [e] { return e->undo(), true; });
    AddMenuHandler("EditRedo", [e] { return e->redo(), true; });
    AddMenuHandler("EditCut", [e] { return e->cut(), true; });
    AddMenuHandler("EditCopy", [e] { return e->copy(), true; });
    AddMenuHandler("EditPaste", [e] { return e->paste(), true; });
    AddMenuHandler("EditClear", [e] { return e->textCursor().removeSelectedText(), true; });
    AddMenuHandler("EditSelectAll", [e] { return e->selectAll(), true; });
}

QTextEdit* TextArea::Editor() const {
    return static_cast<QTextEdit*>(Widget());
}
QWidget* TextArea::InputWidget() const {
    return Widget();
}

// Text calls this after replacing the content, so new text takes the control's font.
void TextArea::ApplyFont() {
    if (!Widget()) return;
    const QFont f = CurrentFont();
    Editor()->setFont(f);
    Editor()->document()->setDefaultFont(f);
    // The whole text takes the font; colours and other run styles stay.
    QTextCursor c(Editor()->document());
    c.select(QTextCursor::Document);
    QTextCharFormat fmt;
    fmt.setFont(f, QTextCharFormat::FontPropertiesAll);
    fmt.setForeground(QColor::fromRgb(TextColor().Value()));
    c.mergeCharFormat(fmt);
    // Sets the format used when typing at the caret, which the merge over existing text does not
    // reach.
    Editor()->setCurrentFont(f);
}

String TextArea::Text() const {
    // toPlainText gives paragraph breaks as "\n".
    return S(Editor()->toPlainText());
}

void TextArea::Text(const String& text) {
    Editor()->setPlainText(Q(text));
    ApplyFont();
}

Integer TextArea::SelStart() const {
    return Editor()->textCursor().selectionStart();
}

// characterCount includes the final paragraph separator, so len is the last valid caret position.
// For example, "abc" has a count of 4 and len 3, so SelStart(10) lands at 3. Setting the position
// also collapses any selection.
void TextArea::SelStart(Integer v) {
    QTextCursor c = Editor()->textCursor();
    const int len = Editor()->document()->characterCount() - 1;
    c.setPosition(std::clamp<int>(v, 0, len));
    Editor()->setTextCursor(c);
}

Integer TextArea::SelLength() const {
    QTextCursor c = Editor()->textCursor();
    // The result is never negative, whichever way the selection was dragged, because start and end
    // are ordered.
    return c.selectionEnd() - c.selectionStart();
}

// Keeps the start and extends forward from it; a negative length becomes 0 and the end is clamped
// to the text. For example, start 2 with length 5 in "abcd" selects "cd".
void TextArea::SelLength(Integer v) {
    QTextCursor c = Editor()->textCursor();
    const int start = c.selectionStart();
    const int len = Editor()->document()->characterCount() - 1;
    c.setPosition(start);
    c.setPosition(std::clamp<int>(start + std::max<Integer>(v, 0), start, len), QTextCursor::KeepAnchor);
    Editor()->setTextCursor(c);
}

String TextArea::SelText() const {
    // QTextCursor marks paragraph ends with U+2029; the framework's line end is LF.
    return S(Editor()->textCursor().selectedText().replace(QChar(0x2029), QChar('\n')));
}

// Replaces the selection, or inserts at the caret, using the probed style. A cursor's charFormat
// is the format of the character just before its position, so start + 1 reads the first selected
// character.
void TextArea::SelText(const String& text) {
    QTextCursor c = Editor()->textCursor();
    const int start = c.selectionStart();
    // The style of the first replaced character (or of the one before the caret).
    QTextCursor probe(Editor()->document());
    probe.setPosition(c.hasSelection() ? start + 1 : start);
    const QTextCharFormat fmt = probe.charFormat();
    c.insertText(Q(text), fmt);
    // insertText removes the selected text first; putting the cursor back leaves the caret after
    // the inserted text.
    Editor()->setTextCursor(c);
}

// Uses the same probe as SelText, so a selection with mixed styles reports the style of its first
// character.
QTextCharFormat TextArea::SelectionFormat() const {
    QTextCursor c = Editor()->textCursor();
    if (!c.hasSelection()) return c.charFormat();
    QTextCursor probe(Editor()->document());
    probe.setPosition(c.selectionStart() + 1);
    return probe.charFormat();
}

// Merges into the selected text and also into the typing format, so with no selection the next
// typed characters take the style.
void TextArea::MergeSelection(const QTextCharFormat& f) {
    QTextCursor c = Editor()->textCursor();
    c.mergeCharFormat(f);
    Editor()->mergeCurrentCharFormat(f);
}

Boolean TextArea::SelBold() const {
    // Any weight from Bold upward counts as bold.
    return SelectionFormat().fontWeight() >= QFont::Bold;
}
void TextArea::SelBold(Boolean v) {
    QTextCharFormat f;
    f.setFontWeight(v ? QFont::Bold : QFont::Normal);
    MergeSelection(f);
}
Boolean TextArea::SelItalic() const {
    return SelectionFormat().fontItalic();
}
void TextArea::SelItalic(Boolean v) {
    QTextCharFormat f;
    f.setFontItalic(v);
    MergeSelection(f);
}
Boolean TextArea::SelUnderline() const {
    return SelectionFormat().fontUnderline();
}
void TextArea::SelUnderline(Boolean v) {
    QTextCharFormat f;
    f.setFontUnderline(v);
    MergeSelection(f);
}
// Walks blocks, then their fragments. Each fragment becomes one run: bold, italic and underline
// are always set, while font, size and colour are set only where the fragment carries them
// explicitly. Alignments are collected during the walk and written once all runs have been
// appended.
fw::StyledText TextArea::StyledText() const {
    fw::StyledText out;
    QTextDocument* doc = Editor()->document();
    std::vector<Integer> alignments;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const Qt::Alignment a = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        // A block with no explicit alignment stays AlignDefault and is not written. Otherwise
        // HCenter maps to center and Right to right; anything else, justify included, maps to
        // left.
        alignments.push_back(!b.blockFormat().hasProperty(QTextFormat::BlockAlignment)
                                 ? fw::StyledText::AlignDefault
                             : a & Qt::AlignHCenter ? fw::StyledText::AlignCenter
                             : a & Qt::AlignRight   ? fw::StyledText::AlignRight
                                                    : fw::StyledText::AlignLeft);
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid()) continue;
            const QTextCharFormat f = frag.charFormat();
            StyleRun run;
            run.Text = S(frag.text());
            if (f.hasProperty(QTextFormat::FontFamilies)) run.Font = S(f.font().family());
            // Only a pixel size is read; a size given in points leaves run.Size unset.
            if (f.hasProperty(QTextFormat::FontPixelSize))
                run.Size = f.intProperty(QTextFormat::FontPixelSize);
            run.Bold = f.fontWeight() >= QFont::Bold;
            run.Italic = f.fontItalic();
            run.Underline = f.fontUnderline();
            if (f.hasProperty(QTextFormat::ForegroundBrush))
                run.TextColor = Color(f.foreground().color().rgb());
            out.AppendStyleRun(run);
        }
        // There is no break after the last block, so n blocks give n - 1 newline runs.
        if (b.next().isValid()) {
            // The paragraph break carries the style of the text before it.
            StyleRun br = out.StyleRunCount() > 0 ? out.StyleRun(out.StyleRunCount() - 1) : StyleRun();
            br.Text = "\n";
            out.AppendStyleRun(br);
        }
    }
    for (size_t i = 0; i < alignments.size(); ++i)
        if (alignments[i] != fw::StyledText::AlignDefault)
            out.ParagraphAlignment(static_cast<Integer>(i), alignments[i]);
    return out;
}

// Clears the editor and inserts every run in order with its own format; any property left empty or
// zero is not set, so the run shows the document default. Paragraph alignments are then applied
// block by block.
void TextArea::StyledText(const fw::StyledText& text) {
    QTextEdit* e = Editor();
    e->clear();
    QTextCursor c(e->document());
    for (Integer i = 0; i < text.StyleRunCount(); ++i) {
        const StyleRun run = text.StyleRun(i);
        QTextCharFormat f;
        if (!run.Font.empty()) f.setFontFamilies({Font::FamilyFor(run.Font)});
        if (run.Size > 0) f.setProperty(QTextFormat::FontPixelSize, static_cast<int>(run.Size));
        f.setFontWeight(run.Bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(run.Italic);
        f.setFontUnderline(run.Underline);
        // A colour Value of 0 counts as unset, so such runs keep the default foreground.
        if (run.TextColor.Value() != 0) f.setForeground(QColor::fromRgb(run.TextColor.Value()));
        // Paragraph breaks become blocks; a bare "\r" ends a paragraph too.
        QString t = Q(run.Text);
        // The order matters: "\r\n" is folded first so it gives one break, not two. For example,
        // "a\r\nb\rc" becomes three paragraphs.
        t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QChar('\r'), QChar('\n'));
        c.insertText(t, f);
    }
    Integer paragraph = 0;
    // Blocks and paragraphs are walked in step and the walk stops at the shorter of the two; any
    // blocks past ParagraphCount keep their alignment.
    for (QTextBlock b = e->document()->begin(); b.isValid() && paragraph < text.ParagraphCount();
         b = b.next(), ++paragraph) {
        Qt::Alignment a;
        switch (text.ParagraphAlignment(paragraph)) {
        case fw::StyledText::AlignLeft:
            a = Qt::AlignLeft;
            break;
        case fw::StyledText::AlignCenter:
            a = Qt::AlignHCenter;
            break;
        case fw::StyledText::AlignRight:
            a = Qt::AlignRight;
            break;
        default:
            // Default alignment leaves the block untouched; continue still advances paragraph
            // through the loop's increment.
            continue;
        }
        QTextCursor bc(b);
        // The block keeps its other format properties; only the alignment changes.
        QTextBlockFormat bf = b.blockFormat();
        bf.setAlignment(a);
        bc.setBlockFormat(bf);
    }
    EnforceLimit();
}

Double TextArea::SelTextSize() const {
    const QFont f = SelectionFormat().font();
    // A pixel size of 0 or less means the font was sized in points, so the point size is answered.
    return f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF();
}
void TextArea::SelTextSize(Double v) {
    QTextCharFormat f;
    QFont font = SelectionFormat().font();
    // A size of 0 or less falls back to the default size for TextFont, and at least 1 pixel is
    // always set. For example, 0.5 truncates to 0 and becomes 1.
    font.setPixelSize(std::max(1, static_cast<int>(v > 0 ? v : Font::DefaultSize(TextFont()))));
    f.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
    MergeSelection(f);
}
String TextArea::SelTextFont() const {
    return S(SelectionFormat().font().family());
}
void TextArea::SelTextFont(const String& name) {
    QTextCharFormat f;
    f.setFontFamilies({Font::FamilyFor(name)});
    MergeSelection(f);
}
Color TextArea::SelTextColor() const {
    // Alpha is masked off, leaving 0xRRGGBB.
    return Color(SelectionFormat().foreground().color().rgb() & 0xFFFFFF);
}
void TextArea::SelTextColor(Color c) {
    QTextCharFormat f;
    f.setForeground(QColor::fromRgb(c.Value()));
    MergeSelection(f);
}

void TextArea::LimitText(Integer v) {
    // A new limit applies at once to the text already present.
    m_limit = v;
    EnforceLimit();
}

// Trims the document to m_limit characters; a limit of 0 or less means no limit. The excess is cut
// from just before the caret, where typing or pasting put it. If fewer characters than that lie
// before the caret, the cut comes from the end instead. For example, with limit 5, "abcdefg" with
// the caret at 7 loses "fg"; with the caret at 1 it loses the last two characters.
void TextArea::EnforceLimit() {
    if (m_limit <= 0) return;
    const int len = Editor()->document()->characterCount() - 1;
    if (len <= m_limit) return;
    // Drop what went over the limit, just before the caret (the typed or pasted part).
    m_enforcing = true;
    QTextCursor c = Editor()->textCursor();
    const int excess = len - m_limit;
    const int end = c.position();
    c.setPosition(std::max(0, end - excess));
    c.setPosition(end, QTextCursor::KeepAnchor);
    if (c.selectedText().size() < excess) {
        c.movePosition(QTextCursor::End);
        c.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, excess);
    }
    c.removeSelectedText();
    m_enforcing = false;
}

Boolean TextArea::ReadOnly() const {
    return Editor()->isReadOnly();
}
void TextArea::ReadOnly(Boolean v) {
    Editor()->setReadOnly(v);
}

void TextArea::AcceptTabs(Boolean v) {
    m_acceptTabs = v;
    // Tab goes into the text only when Tab no longer switches focus.
    Editor()->setTabChangesFocus(!v);
}

void TextArea::MultiLine(Boolean v) {
    m_multiLine = v;
    // Off means no wrapping: each paragraph stays one layout line and the view scrolls sideways.
    Editor()->setLineWrapMode(v ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

Boolean TextArea::ScrollBarVertical() const {
    // As-needed counts as on; only AlwaysOff reads false.
    return Editor()->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}
void TextArea::ScrollBarVertical(Boolean v) {
    Editor()->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

Integer TextArea::ScrollPosition() const {
    // The first line at least half in view.
    QTextDocument* doc = Editor()->document();
    const double top = Editor()->verticalScrollBar()->value();
    Integer line = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QRectF br = doc->documentLayout()->blockBoundingRect(b);
        QTextLayout* layout = b.layout();
        const int lines = layout ? layout->lineCount() : 0;
        // A block with no laid-out lines counts as one line, judged by the centre of its bounding
        // rectangle.
        if (lines == 0) {
            if (br.center().y() >= top) return line;
            ++line;
            continue;
        }
        for (int i = 0; i < lines; ++i, ++line) {
            const QTextLine l = layout->lineAt(i);
            if (br.top() + l.y() + l.height() / 2 >= top) return line;
        }
    }
    // When every centre is above the offset, this answers the last line, or 0 when there are no
    // lines.
    return std::max<Integer>(0, line - 1);
}

// The inverse of the getter. It counts lines block by block, counting a block with no layout as
// one line, and scrolls so the wanted line's top sits at the top of the view.
void TextArea::ScrollPosition(Integer line) {
    QTextDocument* doc = Editor()->document();
    int y = 0;
    int seen = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QTextLayout* layout = b.layout();
        const int lines = layout ? std::max(1, layout->lineCount()) : 1;
        if (seen + lines > line) {
            const QRectF br = doc->documentLayout()->blockBoundingRect(b);
            y = static_cast<int>(br.top());
            if (layout && line - seen < layout->lineCount())
                y += static_cast<int>(layout->lineAt(line - seen).y());
            break;
        }
        seen += lines;
        // Keeps the bottom of the last counted block, which is where the view scrolls when line
        // lies beyond the text; the scroll bar clamps the value.
        y = static_cast<int>(doc->documentLayout()->blockBoundingRect(b).bottom());
    }
    Editor()->verticalScrollBar()->setValue(y);
}

Integer TextArea::LineNumAtCharPos(Integer pos) const {
    QTextDocument* doc = Editor()->document();
    QTextBlock target = doc->findBlock(std::max<Integer>(pos, 0));
    int line = 0;
    for (QTextBlock b = doc->begin(); b.isValid() && b != target; b = b.next())
        line += b.layout() ? std::max(1, b.layout()->lineCount()) : 1;
    if (target.isValid() && target.layout() && target.layout()->lineCount() > 0)
        line += target.layout()->lineForTextPosition(pos - target.position()).lineNumber();
    return line;
}

void TextArea::BackColor(Color c) {
    QPalette pal = Editor()->palette();
    // Base is the palette role painted behind the text, so this colours the page, not the frame.
    pal.setColor(QPalette::Base, QColor::fromRgb(c.Value()));
    Editor()->setPalette(pal);
}

void TextArea::SelectAll() {
    Editor()->selectAll();
}
void TextArea::Copy() {
    Editor()->copy();
}
void TextArea::Paste() {
    Editor()->paste();
}

void TextArea::Event_TextChange() {
    if (TextChange) TextChange();
}
void TextArea::Event_SelChange() {
    if (SelChange) SelChange();
}

} // namespace fw
