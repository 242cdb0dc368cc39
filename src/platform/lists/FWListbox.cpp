/*
 * Paints the list in a dark theme and handles a Backspace key. The constructor wires the base
 * list's CellBackgroundPaint, CellTextPaint and KeyDown hooks to private handlers. Same-named
 * events are then offered to the owner. PaintRow draws the row and raises the owner's
 * CellBackgroundPaint afterwards, so the owner draws on top. PaintText lets the owner's
 * CellTextPaint take over first, and otherwise draws shadowed text. Subclasses can override either
 * Raise method to change what the owner sees.
 */
#include "platform/lists/FWListbox.h"

#include "controls/mGraphics.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/ListColumn.h"
#include "framework/gui/TextField.h"

namespace {
const fw::Color kRowFill = fw::Color(0x2B2B2B);
const fw::Color kRowLine = fw::Color(0x535353);
const fw::Color kSelectedTop = fw::Color(0x1A527F);
const fw::Color kSelectedBottom = fw::Color(0x194673);
const fw::Color kSelectedLine = fw::Color(0x1C6DBA);
const fw::Color kShadow = fw::Color(0x000000);
const fw::Color kText = fw::Color(0xFFFFFF);
const fw::Color kEditorBack = fw::Color(0x2B2B2B);
const fw::Color kEditorText = fw::Color(0xEFEFEF);
} // namespace

FWListbox::FWListbox(fw::ControlParent parent) : MegaListbox(parent) {
    // The list's own events arrive here; ours go on to the owner.
    fw::Listbox::CellBackgroundPaint = [this](fw::Graphics& g, Integer row, Integer column) {
        return PaintRow(g, row, column);
    };
    fw::Listbox::CellTextPaint = [this](fw::Graphics& g, Integer row, Integer column, Integer x, Integer y) {
        return PaintText(g, row, column, x, y);
    };
    fw::RectControl::KeyDown = [this](const String& key) { return HandleKey(key); };
}

fw::Boolean FWListbox::PaintRow(fw::Graphics& g, Integer row, Integer column) {
    const Integer W = g.Width(), H = g.Height();
    // Rows below the last one are also painted, and they get the unselected fill.
    if (row < ListCount() && Selected(row)) {
        mGraphics::gradient(g, 0, H, kSelectedTop, kSelectedBottom);
        g.ForeColor(kSelectedLine);
        g.PenHeight(1);
        g.DrawLine(0, 0, W, 0);
    } else {
        g.ForeColor(kRowFill);
        g.FillRect(0, 0, W, H);
        g.ForeColor(kRowLine);
    }
    // The bottom separator uses whichever fore colour the branch left: the highlight line for a
    // selected row, the separator otherwise.
    g.DrawLine(0, H - 1, W, H - 1);
    // The owner's answer becomes this handler's answer.
    return RaiseCellBackgroundPaint(g, row, column);
}

fw::Boolean FWListbox::RaiseCellBackgroundPaint(fw::Graphics& g, Integer row, Integer column) {
    return CellBackgroundPaint ? CellBackgroundPaint(g, row, column) : false;
}

fw::Boolean FWListbox::RaiseCellTextPaint(fw::Graphics& g, Integer row, Integer column, Integer x,
                                          Integer y) {
    return CellTextPaint ? CellTextPaint(g, row, column, x, y) : false;
}

fw::Boolean FWListbox::PaintText(fw::Graphics& g, Integer row, Integer column, Integer x, Integer y) {
    // A true answer from the owner skips the default drawing entirely.
    if (RaiseCellTextPaint(g, row, column, x, y)) return true;
    if (row >= ListCount()) return false;
    const Integer offset = ColumnAlignmentOffset(column);
    const Integer width = Column(column)->WidthActual() - offset;
    const Integer rowHeight = DefaultRowHeight() > 0 ? DefaultRowHeight() : GetRowHeight();
    // Centres the text in the row: a row of 20, text height 14 and ascent 11 give a baseline at 3
    // + 11 = 14.
    const Integer baseline = (rowHeight - g.TextHeight()) / 2 + g.TextAscent();
    const String text = Cell(row, column);
    // The dark copy goes one pixel lower first, and the light text is drawn over it.
    g.ForeColor(kShadow);
    g.DrawString(text, offset + 1, baseline + 1, width, true);
    g.ForeColor(kText);
    g.DrawString(text, offset + 1, baseline, width, true);
    return true;
}

fw::Boolean FWListbox::HandleKey(const String& key) {
    // Only with exactly one row selected does "\x08" remove it. Returning false lets the base list
    // still handle the key.
    if (SelCount() == 1 && key.str() == std::string(1, '\x08')) RemoveSingleRow(ListIndex());
    return false;
}

void FWListbox::Event_CellGotFocus(Integer, Integer) {
    fw::TextField* editor = ActiveCell();
    if (!editor) return;
    editor->SelStart(0);
    // The very large length covers the whole text of any realistic cell.
    editor->SelLength(1000000);
    editor->BackColor(kEditorBack);
    editor->TextColor(kEditorText);
}
