// MegaListbox: drop feedback, row and column geometry, column dragging and
// saved column widths.
#include "controls/lists/MegaListbox.h"

#include "framework/core/Numbers.h"
#include "framework/gui/DragItem.h"
#include "framework/gui/ListColumn.h"
#include "framework/gui/Picture.h"
#include "framework/gui/Window.h"
#include "pluginkit/ScreenshotRectMBS.h"
#include "support/StringFunctions.h"

using namespace fw;

// Invalidates the whole row (column -1) and ignores a negative row, so the -1 "no row" value of
// the drag fields can be passed in without a check.
void MegaListbox::InvalidateRowIfAny(Integer row) {
    if (row >= 0) InvalidateCell(row, -1);
}

// --- Drop feedback ---

Boolean MegaListbox::Event_DragOver(Integer, Integer y, const Ref<DragItem>& obj, Integer) {
    // With drag feedback off, the list returns False at once: the marks stay as they are and
    // neither PreventHighlightOnDragOver nor DraggingOverRow is raised.
    if (!mEnableDragFeedback) return false;
    const Integer h = GetRowHeight();
    Integer row = GetRowFromY(y);
    // A position outside the rows clears both marks and carries row -1 into the steps below; e.g.
    // with 5 rows, a y that maps to row 7 becomes -1.
    if (row < 0 || row > ListCount() - 1) {
        mDroppedOnRow = -1;
        mDragOverRow = -1;
        InvalidateRowIfAny(row);
        row = -1;
    }
    // An owner answering True drops the mark and repaints the old one; returning True here also
    // skips the scrolling and DraggingOverRow.
    if (Event_PreventHighlightOnDragOver(row, obj)) {
        mDroppedOnRow = -1;
        InvalidateCell(row, -1); // every row when there is none
        InvalidateRowIfAny(mDragOverRow);
        mDragOverRow = -1;
        return true;
    }
    mDroppedOnRow = row;
    // The old mark is repainted only when the mark moves, so its outline is erased before the new
    // row gets one.
    if (row != mDragOverRow) InvalidateRowIfAny(mDragOverRow);
    // The distance in pixels is added to a row count: the list scrolls by
    // that many rows at once (clamped by the list).
    if (y > Height() - h)
        ScrollPosition(ScrollPosition() + (y + h - Height()));
    else if (y < HeaderHeight())
        ScrollPosition(ScrollPosition() + (y - HeaderHeight()));
    // The owner hears the new row before it is repainted and before mDragOverRow changes, so
    // during the event dragOverRow still gives the previous mark.
    Event_DraggingOverRow(row);
    InvalidateRowIfAny(row);
    mDragOverRow = row;
    return false;
}

// The mark is cleared before the repaint so that the paint finds no row to outline.
void MegaListbox::Event_DragExit(const Ref<DragItem>&, Integer) {
    const Integer row = mDragOverRow;
    mDragOverRow = -1;
    Refresh();
    InvalidateRowIfAny(row);
}

void MegaListbox::Event_DropObject(const Ref<DragItem>& obj, Integer) {
    // Raised once for the first item and once more for each item NextItem advances to, all with
    // the same row; the marks are cleared only afterwards, so droppedOnRow still holds the row
    // during these events.
    Event_DroppedOnRow(mDroppedOnRow, obj);
    while (obj && obj->NextItem())
        Event_DroppedOnRow(mDroppedOnRow, obj);
    const Integer marked = mDragOverRow;
    mDroppedOnRow = -1;
    mDragOverRow = -1;
    InvalidateRowIfAny(marked);
}

// --- Geometry ---

Integer MegaListbox::GetRowFromY(Integer y) {
    // Row = (y − heading) / row height + first visible row; e.g. with a heading, height 18, y 57
    // and scroll 10: (57 − 21) / 18 = 2, giving row 12. A row height of 0 gives the scroll
    // position itself.
    if (HasHeading()) y -= 21; // the heading's height as the list measures it here
    const Integer h = GetRowHeight();
    return (h == 0 ? 0 : y / h) + ScrollPosition();
}

// Sums the actual widths of the columns before it, with no horizontal scroll; e.g. widths 100, 80
// and 60 give 180 for column 2.
Integer MegaListbox::ColumnLeft(Integer column) {
    if (column < 0 || column >= ColumnCount()) return 0;
    Integer left = 0;
    for (Integer i = 0; i < column; ++i)
        left += Column(i)->WidthActual();
    return left;
}

Integer MegaListbox::GetActualColumnWidths() {
    Integer total = 0;
    for (Integer i = 0; i < ColumnCount(); ++i)
        total += Column(i)->WidthActual();
    return total;
}

// True only when the horizontal bar is switched on and the last column's right edge passes the
// list's width.
Boolean MegaListbox::HorizontalScrollBarVisible() {
    if (!ScrollBarHorizontal() || ColumnCount() == 0) return false;
    const Integer last = ColumnCount() - 1;
    return Width() < ColumnLeft(last) + Column(last)->WidthActual();
}

void MegaListbox::DraggingColumn(Integer column) {
    mDraggingColumn = column;
    // Only that column is invalidated, then Refresh makes the grey dragged-column painting show at
    // once.
    InvalidateCell(-1, column);
    Refresh();
}

// Bounds are strict, so an x exactly on an edge or a middle matches nothing, and y is not used;
// e.g. widths 100 and 80 with x 120: column 1's left half is 100 to 140, so leftHalf gives 1 and
// the right half gives -1.
Integer MegaListbox::isWithinColumn(Integer x, Integer, Boolean leftHalf) {
    Integer left = 0;
    for (Integer i = 0; i < ColumnCount(); ++i) {
        const Integer w = Column(i)->WidthActual();
        const double middle = left + w / 2.0;
        if (leftHalf ? (left < x && x < middle) : (middle < x && x < left + w)) return i;
        left += w;
    }
    return -1;
}

void MegaListbox::SwapColumn(Integer first, Integer second) {
    const Ref<ListColumn> a = Column(first), b = Column(second);
    const Integer widthA = a->WidthActual(), widthB = b->WidthActual();
    a->WidthActual(widthB);
    b->WidthActual(widthA);
    const String headingA = Heading(first);
    Heading(first, Heading(second));
    Heading(second, headingA);
    // The drag marker moves with the swapped content, so the column being dragged stays marked at
    // its new index.
    if (mDraggingColumn == first)
        mDraggingColumn = second;
    else if (mDraggingColumn == second)
        mDraggingColumn = first;
    for (Integer row = 0; row < ListCount(); ++row) {
        const String text = Cell(row, first);
        Cell(row, first, Cell(row, second));
        Cell(row, second, text);
        const Variant tag = CellTag(row, first);
        CellTag(row, first, CellTag(row, second));
        CellTag(row, second, tag);
    }
    // The sort state follows the column content: the other index becomes the sorted column with
    // the same direction, and the heading mark moves with it.
    const Integer sorted = SortedColumn();
    if (sorted >= 0 && (sorted == first || sorted == second)) {
        const Integer other = sorted == first ? second : first;
        const Integer direction = ColumnSortDirection(sorted);
        SortedColumn(other);
        ColumnSortDirection(other, direction);
        if (HeadingIndex() == sorted) HeadingIndex(other);
    }
    InvalidateCell(-1, -1);
}

Ref<Picture> MegaListbox::GetColumnAsPicture(Integer column, Integer above) {
    const Ref<ListColumn> col = Column(column);
    const Integer wl = Window() ? Window()->Left() : 0;
    const Integer wt = Window() ? Window()->Top() : 0;
    const Integer left = wl + Left() + ColumnLeft(column) - ScrollPositionX();
    const Integer top = wt + Top() - above;
    // The screen position is the window origin plus the list's place plus the column's left edge,
    // less the horizontal scroll; 14 pixels are taken off the height when the horizontal bar
    // shows.
    const Integer height = above + (HorizontalScrollBarVisible() ? Height() - 14 : Height());
    return pluginkit::ScreenshotRectMBS(left, top, col->WidthActual(), height);
}

void MegaListbox::ColumnWidthsSave() {
    // Widths are keyed by heading text, so columns with equal headings share one entry; a width of
    // 0 is not stored, which keeps any earlier value.
    if (!savedColumnWidths) savedColumnWidths.emplace();
    for (Integer i = 0; i < ColumnCount(); ++i) {
        const Integer w = Column(i)->WidthActual();
        if (w > 0) savedColumnWidths->Value(Variant(Heading(i)), Variant(w));
    }
}

// Does nothing before the first save. A heading absent from the saved widths gets defaultWidth,
// and a width below 1 falls back to the heading's text width; all widths then go to ColumnWidths
// as one comma-separated text.
void MegaListbox::ColumnWidthsApply(Integer defaultWidth) {
    if (!savedColumnWidths) return;
    std::vector<String> widths;
    for (Integer i = 0; i < ColumnCount(); ++i) {
        Integer w = savedColumnWidths->Lookup(Variant(Heading(i)), Variant(defaultWidth)).IntegerValue();
        if (w < 1)
            w = static_cast<Integer>(
                StringFunctions::GetStringWidth(Heading(i), TextFont(), static_cast<Integer>(TextSize())));
        Column(i)->WidthActual(w);
        widths.push_back(Str(w));
    }
    ColumnWidths(Join(widths, ","));
}
