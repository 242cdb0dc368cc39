/*
 * Builds a grouped list on MegaListbox. Header rows are marked by the string "header" in their
 * first-cell tag, and every insertion helper sets the first-cell alignment offset that the text
 * painter uses as the indent. Event_Change moves a selection that lands on a header back to the
 * last item selected, or to no selection. Mouse-down on a header never reaches the base, and
 * double-click ignores headers. Items are reported to the owner through ItemClicked and
 * ItemDoubleClicked. Every unselected row gets the header background fill, and the text painter
 * draws every cell.
 */
#include "graphs/cLSTLibraryList.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/ListColumn.h"
#include "graphs/ListCheckbox.h"

using fw::Boolean;
using fw::Integer;
using fw::String;

namespace {
// Indents are in pixels from the cell's left edge; the colours are 0xRRGGBB values.
constexpr Integer kHeaderIndent = 10;
constexpr Integer kItemIndent = 20;
constexpr fw::Color kHeaderBackground{0xE6EDF7};
constexpr fw::Color kHeaderText{0x634351};
constexpr fw::Color kWhite{0xFFFFFF};
constexpr fw::Color kBlack{0x000000};
} // namespace

cLSTLibraryList::cLSTLibraryList(fw::ControlParent parent) : MegaListbox(parent) {
    SelectionGradientEnd(kSelectionGradientEnd);
    SelectionGradientStart(kSelectionGradientStart);
    SelectionGradientTop(kSelectionGradientTop);
}

void cLSTLibraryList::Event_Open() {
    // Font and row height are set before the base Open runs, so it sees them.
    TextSize(0);
    TextFont("smallSystem");
    DefaultRowHeight(22);
    MegaListbox::Event_Open();
}

// ---- rows ----

void cLSTLibraryList::addItem(const String& text, Boolean intoTopGroup) {
    // By default the item is appended. With intoTopGroup, the search starts at row 1 because row 0
    // is taken as the top group's header. For example, with rows H, a, b, H2, c, the item goes to
    // row 3, just before H2.
    Integer at = ListCount();
    if (intoTopGroup) {
        for (Integer row = 1; row < ListCount(); ++row)
            if (IsHeader(row)) {
                at = row;
                break;
            }
    }
    // When no second header is found, at is still ListCount, so the row is appended and at becomes
    // its index.
    if (at >= ListCount()) {
        AddRow(text);
        at = ListCount() - 1;
    } else {
        InsertRow(at, text);
    }
    CellAlignmentOffset(at, 0, kItemIndent);
}

void cLSTLibraryList::removeItem(Integer row) {
    // An out-of-range row is ignored.
    if (row >= 0 && row < ListCount()) RemoveRow(row);
}

void cLSTLibraryList::AddHeader(const String& text) {
    AddRow(fw::Uppercase(text));
    const Integer row = ListCount() - 1;
    CellAlignmentOffset(row, 0, kHeaderIndent);
    // TypeNormal keeps a header free of a check box even in a check-box column.
    CellType(row, 0, TypeNormal);
    CellTag(row, 0, fw::Variant(String("header")));
}

Boolean cLSTLibraryList::IsHeader(Integer row) {
    if (row < 0 || row >= ListCount()) return false;
    const fw::Variant tag = CellTag(row, 0);
    // Only a string tag counts as a header mark; any other tag type returns false.
    return tag.Type() == fw::Variant::TypeString && tag.StringValue() == "header";
}

Integer cLSTLibraryList::FindHeader(const String& header) {
    const Integer count = ListCount();
    // This returns the first header whose text matches the given text.
    for (Integer row = 0; row < count; ++row)
        if (IsHeader(row) && Cell(row, 0) == header) return row;
    return -1;
}

void cLSTLibraryList::AddToHeader(const String& header, const String& item) {
    const Integer at = FindHeader(header);
    if (at < 0) return;
    // The item goes directly below the header, so each single add lands at the top of its group.
    InsertRow(at + 1, item);
    CellAlignmentOffset(at + 1, 0, kItemIndent);
}

void cLSTLibraryList::AddToHeader(const String& header, const std::vector<String>& items) {
    const Integer at = FindHeader(header);
    if (at < 0) return;
    for (size_t i = 0; i < items.size(); ++i) {
        // Items keep their given order. For example, with a header at row 4, items x and y land at
        // rows 5 and 6, above the group's older items.
        const Integer row = at + 1 + static_cast<Integer>(i);
        InsertRow(row, items[i]);
        CellAlignmentOffset(row, 0, kItemIndent);
    }
}

void cLSTLibraryList::RemoveSingleRow(Integer row) {
    MegaListbox::RemoveSingleRow(row);
}

void cLSTLibraryList::doEditCell(Integer row, Integer column) {
    MegaListbox::doEditCell(row, column);
}

// ---- selection and mouse ----

void cLSTLibraryList::Event_Change() {
    MegaListbox::Event_Change(); // the owner's Change first
    // Only a single selection is checked; multi-selections pass through untouched.
    if (SelCount() != 1) return;
    const Integer row = ListIndex();
    if (IsHeader(row)) {
        // Never on a header: back to the last item, or nothing.
        if (LastSelectedIndex == row) return;
        // The stored index can fall outside the list after rows are removed, so an invalid index
        // clears the selection instead.
        if (LastSelectedIndex < 0 || LastSelectedIndex >= ListCount())
            ListIndex(-1);
        else
            ListIndex(LastSelectedIndex);
        return;
    }
    // Only item rows are remembered here, and only they are reported through ItemClicked.
    LastSelectedIndex = row;
    if (ItemClicked) ItemClicked(row);
}

void cLSTLibraryList::Event_DoubleClick(Integer) {
    // The selection is used rather than the event's row argument, and a header or empty selection
    // is ignored.
    const Integer row = ListIndex();
    if (row < 0 || IsHeader(row)) return;
    if (ItemDoubleClicked) ItemDoubleClicked(row);
}

Boolean cLSTLibraryList::Event_MouseDown(Integer x, Integer y) {
    // For a row under a header, the base handler is not called.
    if (IsHeader(RowFromXY(x, y))) return true;
    return MegaListbox::Event_MouseDown(x, y);
}

// ---- painting ----

void cLSTLibraryList::Event_PreBackGroundPaint(fw::Graphics& g, Integer row, Integer) {
    // Selected rows are left for the selection gradient. Unselected rows and filler rows past the
    // count get the header background, and the pen colour is restored afterward.
    if (row < ListCount() && Selected(row)) return;
    const fw::Color saved = g.ForeColor();
    g.ForeColor(kHeaderBackground);
    g.FillRect(0, 0, g.Width(), g.Height());
    g.ForeColor(saved);
}

Boolean cLSTLibraryList::Event_CellBackgroundPaint(fw::Graphics& g, Integer row, Integer column) {
    MegaListbox::Event_CellBackgroundPaint(g, row, column); // raises the pre-paint above
    // This returns true only for a selected header, so that row gets no further background paint.
    return row < ListCount() && Selected(row) && IsHeader(row);
}

Boolean cLSTLibraryList::Event_CellTextPaint(fw::Graphics& g, Integer row, Integer column, Integer, Integer) {
    if (row < 0 || row >= ListCount()) return true;
    // The list draws no check box for a cell whose text its owner draws.
    Integer box = 0;
    // A default cell type falls back to the column's type. A check box pushes the text right by
    // its width.
    const Integer type = CellType(row, column) == TypeDefault ? ColumnType(column) : CellType(row, column);
    if (type == TypeCheckbox) {
        ListCheckbox::Draw(g, GetRowHeight(), CellCheck(row, column));
        box = ListCheckbox::kWidth;
    }
    // Every column shows the row's first-cell text.
    const String text = Cell(row, 0);
    const Integer indent = CellAlignmentOffset(row, 0);
    const Integer left = indent + box;
    const Integer columnWidth = Column(column)->WidthActual();
    const Integer rowHeight = GetRowHeight();
    if (IsHeader(row)) {
        const Integer width = columnWidth - indent - 10;
        // Bold is set before y is computed, so the centring uses bold metrics. The white copy one
        // pixel lower serves as a shadow under the header colour.
        g.Bold(true);
        const Integer y = (g.Height() - g.TextHeight()) / 2 + g.TextAscent() + 1;
        if (width <= 0) return true;
        g.ForeColor(kWhite);
        g.DrawString(text, left, y, width, true);
        g.ForeColor(kHeaderText);
        g.DrawString(text, left, y - 1, width, true);
        return true;
    }
    // Items keep 42 pixels clear at the right. For example, a 200-pixel column with indent 20
    // leaves 138 pixels.
    const Integer width = columnWidth - indent - 42;
    if (Selected(row)) {
        g.Bold(true);
        const Integer y = (rowHeight - g.TextHeight()) / 2 + g.TextAscent() + 1;
        if (width <= 0) return true;
        // A selected item is drawn in black one pixel lower, then in white, which gives a shadow
        // on the gradient.
        g.ForeColor(kBlack);
        g.DrawString(text, left, y, width, true);
        g.ForeColor(kWhite);
        g.DrawString(text, left, y - 1, width, true);
        return true;
    }
    if (width <= 0) return true;
    // An unselected item is drawn once, in whatever pen colour the list already set.
    g.DrawString(text, left, (rowHeight - g.TextHeight()) / 2 + g.TextAscent(), width, true);
    return true;
}
