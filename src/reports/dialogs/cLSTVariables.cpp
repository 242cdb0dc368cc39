/*
 * Lists report variables under group header rows and controls which rows can be edited. Column 0's
 * cell tag marks each row's kind: header rows and custom-token rows get tags as they are added,
 * and every other row has none. Clicks, edits and painting all check that kind through IsHeader
 * and IsCustomVariable.
 */
#include "reports/dialogs/cLSTVariables.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/ListColumn.h"
#include "framework/gui/TextField.h"

namespace {

// Tags held on column 0 cells; RowKind compares against them.
const char* const kHeaderTag = "<h>";
const char* const kCustomTag = "<v>";
const char* const kCustomPrefix = "(%-";

} // namespace

cLSTVariables::cLSTVariables(fw::ControlParent parent) : MegaListbox(parent) {}

void cLSTVariables::Event_Open() {
    MegaListbox::Event_Open();
    DefaultRowHeight(20);
    ColumnCount(2);
    // The order matters to AddToHeader: "Built In" rows are inserted before the "Custom" header,
    // while "Custom" rows are added at the end.
    AddHeader("Built In");
    AddHeader("Custom");
}

void cLSTVariables::AddHeader(const fw::String& name) {
    AddRow(name);
    CellTag(LastIndex(), 0, fw::Variant(kHeaderTag));
}

// Example with rows [Built In, X, Custom, Y]: header "Built In" matches row 0 and the next header
// is row 2, so the new row is inserted at 2. Header "Custom" has no header after it, so the row is
// appended at index 4.
void cLSTVariables::AddToHeader(const fw::String& header, const fw::String& name, const fw::String& value) {
    bool found = false;
    fw::Integer insertAt = -1;
    for (fw::Integer row = 0; row < ListCount(); ++row) {
        if (!IsHeader(row)) continue;
        if (found) {
            insertAt = row;
            break;
        }
        if (List(row) == header) found = true;
    }
    fw::Integer row;
    if (insertAt >= 0) {
        InsertRow(insertAt, name, 0);
        row = insertAt;
    } else {
        AddRow(name);
        row = ListCount() - 1;
    }
    Cell(row, 1, value);
    // Only this tag makes a row editable and saved; a row whose token has the prefix gets it.
    if (fw::Left(name, 3) == kCustomPrefix) CellTag(row, 0, fw::Variant(kCustomTag));
}

fw::String cLSTVariables::RowKind(fw::Integer row) const {
    const fw::Variant tag = CellTag(row, 0);
    // An untagged cell gives an empty string, which matches neither tag.
    return tag.IsNull() ? fw::String() : tag.StringValue();
}

fw::Boolean cLSTVariables::IsCustomVariable(fw::Integer row) const {
    return RowKind(row) == kCustomTag;
}

fw::Boolean cLSTVariables::IsHeader(fw::Integer row) const {
    return RowKind(row) == kHeaderTag;
}

fw::String cLSTVariables::VariableName(fw::Integer row) const {
    return Cell(row, 0);
}

fw::String cLSTVariables::VariableValue(fw::Integer row) const {
    return Cell(row, 1);
}

fw::Boolean cLSTVariables::Event_CellClick(fw::Integer row, fw::Integer column, fw::Integer x,
                                           fw::Integer y) {
    MegaListbox::Event_CellClick(row, column, x, y);
    // The base handler runs first for every click; on rows that are not custom, no editor opens.
    // The method returns false in both cases.
    if (!IsCustomVariable(row)) return false;
    EditCell(row, column);
    if (fw::TextField* editor = ActiveCell()) {
        editor->TextSize(10);
        editor->LimitText(column == 0 ? 20 : 200);
    }
    return false;
}

void cLSTVariables::Event_CellAction(fw::Integer row, fw::Integer column) {
    if (column == 0) {
        fw::String name = Cell(row, 0);
        // Completing an edited token: "DATE" becomes "(%-DATE" and then "(%-DATE%)", while
        // "(%-X%)" is left as it is. In the value column, "a(%b" becomes "ab".
        if (fw::Left(name, 3) != kCustomPrefix) name = fw::String(kCustomPrefix) + name;
        if (fw::Right(name, 2) != "%)") name = name + "%)";
        Cell(row, 0, name);
    } else {
        Cell(row, 1, fw::ReplaceAll(Cell(row, 1), "(%", ""));
    }
    // The base handler runs only after the cell text has been rewritten.
    MegaListbox::Event_CellAction(row, column);
}

fw::Boolean cLSTVariables::Event_CellBackgroundPaint(fw::Graphics& g, fw::Integer row, fw::Integer column) {
    const fw::Boolean handled = MegaListbox::Event_CellBackgroundPaint(g, row, column);
    // Rows at or past ListCount skip the header test. A selected header keeps the base class's
    // painting.
    if (row < ListCount() && IsHeader(row) && !Selected(row)) {
        // Answering True keeps the header's fill: the list would paint its
        // white background over it.
        g.ForeColor(fw::RGB(241, 245, 250));
        g.FillRect(0, 0, g.Width(), g.Height());
        return true;
    }
    return handled;
}

fw::Boolean cLSTVariables::Event_CellTextPaint(fw::Graphics& g, fw::Integer row, fw::Integer column,
                                               fw::Integer x, fw::Integer y) {
    MegaListbox::Event_CellTextPaint(g, row, column, x, y);
    g.TextSize(10);
    if (IsHeader(row) && column == 0) {
        const bool selected = Selected(row);
        g.Bold(true);
        // The caption's highlight, one pixel under the list's own drawing of
        // the caption at x.
        g.ForeColor(selected ? fw::RGB(34, 34, 34) : fw::RGB(255, 255, 255));
        // Centres the text in the row: with row height 20, text height 12 and ascent 9, the
        // baseline is 4 + 9 + 1 = 14, and the highlight is drawn at 15. The colour left set
        // afterwards is the opposite of the highlight's.
        const fw::Integer baseline = (DefaultRowHeight() - g.TextHeight()) / 2 + g.TextAscent() + 1;
        g.DrawString(List(row), x, baseline + 1, Column(0)->WidthActual() - x - 2, true);
        g.ForeColor(selected ? fw::RGB(255, 255, 255) : fw::RGB(34, 34, 34));
    }
    return false;
}
