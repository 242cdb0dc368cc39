/*
 * Tests for tables. A table is a grid of rows and cells whose row heights default to 20 and column
 * widths to 100, with one border line per row edge and per column edge. The rows take the table's
 * column widths, and each cell's content is translated into its column and clipped to its cell.
 * The borders are drawn after all rows. Resizing keeps the rows, heights, widths and interior
 * borders that remain, and out-of-range indexes throw.
 */
#include "pdf/content/PDFTable.h"
#include "ContentStub.h"
#include "pdf/content/PDFLine.h"
#include "pdf/content/PDFTableCell.h"
#include "pdf/content/PDFTableRow.h"
#include "pdf/page/PDFGraphicsState.h"
#include "pdf/page/PDFResourcesDictionary.h"
#include "pdf/util/PDFVector.h"

#include <gtest/gtest.h>

namespace {

// Both passes, as a page runs them.
fw::String Write(PDFPageContentObject& o, fw::Double pageHeight) {
    o._AddObjects(PDFObjectList(), fw::New<PDFResourcesDictionary>(), false);
    return o._GetPDFCode(PDFXObjectList(), pageHeight, fw::New<PDFGraphicsState>());
}

TEST(PDFTable, WorkedExampleLaysOutRowsCellsAndBorders) {
    // The arguments are left 10, top 100, then two rows and two columns.
    auto t = fw::New<PDFTable>(10, 100, 2, 2);
    t->RowHeight(0, 25);
    t->ColumnWidth(1, 150);
    t->Cell(0, 0)->Append(fw::New<ContentStub>("c"));
    // Width is 100 + 150 and height 25 + 20; the sizes left untouched keep their defaults.
    EXPECT_EQ(t->GetWidth(), 250);
    EXPECT_EQ(t->GetHeight(), 45);
    // The table moves down to 752 - 100 = 652. The cell's content is clipped to column 0's 100 by
    // row 0's 25. The borders run at y 0, -25 and -45 and at x 0, 100 and 250, in black with a
    // solid 1-pt stroke.
    EXPECT_EQ(Write(*t, 752), "q 1 0 0 1 10 652 cm \n"
                              "q \nq 0 0 100 -25 re W n\nc@0\nQ\nQ\n"
                              "0 0 0 RG [ ] 0 d 1 w 0 J 0 j 0 0 m 250 0 l S\n"
                              "0 -25 m 250 -25 l S\n"
                              "0 -45 m 250 -45 l S\n"
                              "0 0 m 0 -45 l S\n"
                              "100 0 m 100 -45 l S\n"
                              "250 0 m 250 -45 l S\n"
                              "Q\n");
    auto br = t->GetBottomRightPoint();
    // Corners are in top-down page units: 10 + 250 across and 100 + 45 down. The centre adds half
    // of each extent to Left and Top.
    EXPECT_EQ(br->X, 260);
    EXPECT_EQ(br->Y, 145);
    auto c = t->GetCenterPoint();
    EXPECT_EQ(c->X, 135);
    EXPECT_EQ(c->Y, 122.5);
}

TEST(PDFTable, RowsFurtherDownAreTranslatedAndEmptyRowsWriteNothing) {
    auto t = fw::New<PDFTable>(0, 0, 3, 2);
    t->RowHeight(0, 25);
    t->ColumnWidth(0, 40);
    t->Cell(2, 1)->Append(fw::New<ContentStub>("x"));
    // Every border is removed and the column border list is emptied, so only the cell content is
    // written.
    t->RowBorder(0) = nullptr;
    t->RowBorder(1) = nullptr;
    t->RowBorder(2) = nullptr;
    t->RowBorder(3) = nullptr;
    t->ColumnBorder.Redim(-1);
    // Empty rows 0 and 1 write nothing. Row 2 is translated down by 25 + 20, and its cell is moved
    // right by column 0's 40, then clipped to 100 by 20.
    EXPECT_EQ(Write(*t, 0), "q \nq 1 0 0 1 0 -45 cm \nq 1 0 0 1 40 0 cm 0 0 100 -20 re W n\nx@0\nQ\nQ\nQ\n");
}

TEST(PDFTable, DegenerateGridsWriteOnlyTheirFrame) {
    auto empty = fw::New<PDFTable>(10, 100, 0, 0);
    // A 0 × 0 table still holds one row border and one column border, both nil, so it writes only
    // its frame. With no cells, its colour-space query gives -1.
    ASSERT_EQ(empty->RowBorder.Count(), 1);
    ASSERT_EQ(empty->ColumnBorder.Count(), 1);
    EXPECT_TRUE(empty->RowBorder(0).IsNil());
    EXPECT_TRUE(empty->ColumnBorder(0).IsNil());
    EXPECT_EQ(Write(*empty, 752), "q 1 0 0 1 10 652 cm \nQ\n");
    EXPECT_EQ(empty->ColorSpace(), -1);

    auto noColumns = fw::New<PDFTable>(0, 0, 2, 0);
    // Without columns, each row border still draws as a zero-length line at 0, -20 and -40.
    EXPECT_EQ(Write(*noColumns, 0), "q \n0 0 0 RG [ ] 0 d 1 w 0 J 0 j 0 0 m 0 0 l S\n0 -20 m 0 -20 l S\n"
                                    "0 -40 m 0 -40 l S\nQ\n");
    EXPECT_THROW(noColumns->Cell(0, 0), fw::OutOfBoundsException);

    auto negative = fw::New<PDFTable>(0, 0, -3, -1);
    // Negative counts become 0.
    EXPECT_EQ(negative->RowCount(), 0);
    EXPECT_EQ(negative->ColumnCount(), 0);
}

TEST(PDFTable, GrowingAndShrinkingKeepWhatStays) {
    auto t = fw::New<PDFTable>(0, 0, 2, 2);
    t->RowHeight(1, 30);
    t->Cell(1, 0)->Append(fw::New<ContentStub>("kept"));
    auto top1 = t->RowBorder(1);
    auto bottom = t->RowBorder(2);

    // Growing adds rows of height 20 and replaces the old bottom border with a new line at index
    // 2. The interior border at index 1, the earlier heights and the earlier contents stay.
    t->RowCount(4);
    ASSERT_EQ(t->RowBorder.Count(), 5);
    EXPECT_EQ(t->RowBorder(1).get(), top1.get());
    EXPECT_NE(t->RowBorder(2).get(), bottom.get());
    EXPECT_FALSE(t->RowBorder(4).IsNil());
    EXPECT_EQ(t->RowHeight(1), 30);
    EXPECT_EQ(t->RowHeight(3), 20);
    EXPECT_EQ(t->Cell(1, 0)->Count(), 1);
    EXPECT_EQ(t->Cell(3, 1)->Count(), 0);

    auto newBottom = t->RowBorder(2);
    // Shrinking keeps the border that now closes the last row, and setting the same count again
    // changes nothing.
    t->RowCount(2);
    ASSERT_EQ(t->RowBorder.Count(), 3);
    EXPECT_EQ(t->RowBorder(2).get(), newBottom.get());
    t->RowCount(2);
    EXPECT_EQ(t->RowBorder(2).get(), newBottom.get());
    t->RowCount(1);
    // Dropping a row and adding it back gives a new empty row, so its content is lost.
    t->RowCount(2);
    EXPECT_EQ(t->Cell(1, 0)->Count(), 0);

    t->ColumnWidth(0, 40);
    // New columns take the 100 default, making the table 40 + 100 + 100 = 240 wide, with one more
    // border than columns.
    t->ColumnCount(3);
    EXPECT_EQ(t->ColumnWidth(0), 40);
    EXPECT_EQ(t->ColumnWidth(2), 100);
    EXPECT_EQ(t->Cell(1, 2)->Count(), 0);
    EXPECT_EQ(t->ColumnBorder.Count(), 4);
    EXPECT_EQ(t->GetWidth(), 240);
    t->ColumnCount(1);
    EXPECT_THROW(t->Cell(0, 1), fw::OutOfBoundsException);
    EXPECT_THROW(t->ColumnWidth(1), fw::OutOfBoundsException);
    // A negative index throws just like one past the end.
    EXPECT_THROW(t->RowHeight(-1), fw::OutOfBoundsException);
}

TEST(PDFTable, WidthsAreSharedWithTheRowsAndBordersKeepTheirStyle) {
    auto t = fw::New<PDFTable>(0, 0, 1, 2);
    t->Cell(0, 1)->Append(fw::New<ContentStub>("s"));
    auto own = fw::New<PDFLine>(fw::Ref<PDFVector>(), fw::Ref<PDFVector>());
    own->StrokeColor(fw::RGB(255, 255, 255));
    // The caller's own border line keeps its white stroke, and the table sets its end point so it
    // spans 70 + 100.
    t->RowBorder(0) = own;
    t->RowBorder(1) = nullptr;
    t->ColumnBorder.Redim(-1);
    // A width set after the rows exist reaches them at once.
    t->ColumnWidth(0, 70);
    EXPECT_EQ(Write(*t, 0), "q \nq \nq 1 0 0 1 70 0 cm 0 0 100 -20 re W n\ns@0\nQ\nQ\n"
                            "1 1 1 RG [ ] 0 d 1 w 0 J 0 j 0 0 m 170 0 l S\nQ\n");
    EXPECT_EQ(own->X2(), 170);
}

TEST(PDFTable, ColourSpaceMovementAndRows) {
    auto t = fw::New<PDFTable>(10, 100, 1, 1);
    auto stub = fw::New<ContentStub>("s");
    t->Cell(0, 0)->Append(stub);
    // The colour space reaches the cell content but not the border lines, which stay at 0.
    t->ColorSpace(1);
    EXPECT_EQ(stub->ColorSpace(), 1);
    EXPECT_EQ(t->ColorSpace(), 1);
    EXPECT_EQ(t->RowBorder(0)->ColorSpace(), 0);

    t->AdjustLeft(2.7);
    t->AdjustTop(-0.5);
    // Moves land on whole points: 12.7 becomes 12 and 99.5 becomes 99.
    EXPECT_EQ(t->Left, 12);
    EXPECT_EQ(t->Top, 99);

    auto row = fw::New<PDFTableRow>();
    // A lone row has the default height 20, no top-left point and no scale.
    EXPECT_EQ(row->Height, 20);
    EXPECT_TRUE(row->GetTopLeftPoint().IsNil());
    EXPECT_TRUE(row->Scale().IsNil());
    row->UpdateColumnCount(2);
    auto first = row->Cell(0);
    // Updating to the same column count keeps the existing cells.
    row->UpdateColumnCount(2);
    EXPECT_EQ(row->Cell(0).get(), first.get());
    row->AdjustLeft(5);
    row->AdjustTop(5);
    // AdjustTop leaves the lone row's Top at 0, and the row reports a width of 0.
    EXPECT_EQ(row->Top, 0);
    EXPECT_EQ(row->GetWidth(), 0);
    // The row's width list is shorter than its cells.
    EXPECT_THROW(row->_AddObjects(PDFObjectList(), fw::New<PDFResourcesDictionary>(), false),
                 fw::OutOfBoundsException);
}

} // namespace
