// Enhanced list geometry and drag feedback: the row under a position, column
// edges and halves, swapping columns there and back, saved widths, drop
// feedback with a three-item drag, autoscroll and the column picture.
#include "MegaListTestSupport.h"
#include "framework/gui/DragItem.h"
#include "framework/gui/ListColumn.h"
#include "framework/gui/Picture.h"
#include "support/StringFunctions.h"

#include <gtest/gtest.h>

using namespace fw;

namespace {

// Three columns of 100, 50 and 80 pixels under a heading, with text drops accepted, so column 1
// spans x 100 to 150.
class MegaListboxColumnsTest : public ::testing::Test {
protected:
    void SetUp() override {
        w = megatest::OpenWindow();
        list = w->list;
        list->DefaultRowHeight(18);
        list->HasHeading(true);
        list->ColumnCount(3);
        list->ColumnWidths("100,50,80");
        list->Heading(0, "Keyword");
        list->Heading(1, "Rank");
        list->Heading(2, "Change");
        list->AcceptTextDrop();
        list->RaiseOpen();
    }
    void TearDown() override { megatest::CloseAll(); }

    void Fill(int rows) {
        for (int i = 0; i < rows; ++i)
            list->AddRow("k" + std::to_string(i), std::to_string(i), {"+" + std::to_string(i)});
    }

    megatest::ListWindow* w = nullptr;
    MegaListbox* list = nullptr;
};

TEST_F(MegaListboxColumnsTest, RowAndColumnGeometry) {
    Fill(30);
    list->ScrollPosition(3);
    // The position is read back instead of assuming 3, in case the list adjusts it.
    const Integer s = list->ScrollPosition();
    struct Case {
        Integer y, row;
    };
    // With a 21-pixel heading and 18-pixel rows, y 21 to 38 is the first visible row and 39 the
    // next; y 10, inside the heading, still gives that first row.
    for (const Case c : {Case{21, s}, Case{38, s}, Case{39, s + 1}, Case{10, s}})
        EXPECT_EQ(list->GetRowFromY(c.y), c.row) << c.y;
    list->DefaultRowHeight(0); // no division by zero
    // With a row height of 0 the lookup answers the scroll position instead of dividing.
    EXPECT_EQ(list->GetRowFromY(100), s);
    list->DefaultRowHeight(18);

    // 100 + 50 = 150, and indexes outside 0..2 give 0; the total width is 100 + 50 + 80 = 230.
    EXPECT_EQ(list->ColumnLeft(2), 150);
    EXPECT_EQ(list->ColumnLeft(3), 0);
    EXPECT_EQ(list->ColumnLeft(-1), 0);
    EXPECT_EQ(list->GetActualColumnWidths(), 230);
    struct Half {
        Integer x;
        bool left;
        Integer column;
    };
    // Column 1 is split at x 125: 120 counts only for the left half, 130 only for the right, and
    // 125 and the edge at 100 count for neither; x 10 lies in column 0's left half.
    for (const Half h : {Half{120, true, 1}, Half{120, false, -1}, Half{130, false, 1}, Half{125, true, -1},
                         Half{125, false, -1}, Half{100, true, -1}, Half{10, true, 0}})
        EXPECT_EQ(list->isWithinColumn(h.x, 0, h.left), h.column) << h.x << " " << h.left;
}

TEST_F(MegaListboxColumnsTest, SwappingTwiceGivesTheListBack) {
    Fill(3);
    // Tags, sort state and the dragging column are set so that a swap has to carry each of them.
    list->CellTag(1, 0, Variant(Integer(7)));
    list->CellTag(1, 2, Variant(String("tag")));
    list->SortedColumn(2);
    list->ColumnSortDirection(2, -1);
    list->DraggingColumn(0);
    auto snapshot = [&] {
        std::string s;
        for (Integer c = 0; c < 3; ++c)
            s += list->Heading(c).str() + ":" + std::to_string(list->Column(c)->WidthActual()) + ";";
        for (Integer r = 0; r < 3; ++r)
            for (Integer c = 0; c < 3; ++c)
                s += list->Cell(r, c).str() + "/" + list->CellTag(r, c).StringValue().str() + ";";
        return s + "sorted " + std::to_string(list->SortedColumn()) + " " +
               std::to_string(list->ColumnSortDirection(list->SortedColumn()));
    };
    const std::string before = snapshot();
    // Swapping columns 0 and 2 moves the heading, the 80-pixel width, the cells and their tags,
    // and renumbers the sorted column (2 to 0) and the dragging column (0 to 2).
    list->SwapColumn(0, 2);
    EXPECT_EQ(list->Heading(0).str(), "Change");
    EXPECT_EQ(list->Column(0)->WidthActual(), 80);
    EXPECT_EQ(list->Cell(1, 2).str(), "k1");
    EXPECT_EQ(list->CellTag(1, 2).IntegerValue(), 7);
    EXPECT_EQ(list->SortedColumn(), 0);
    EXPECT_EQ(list->ColumnSortDirection(0), -1);
    EXPECT_EQ(list->DraggingColumn(), 2);
    list->SwapColumn(0, 2);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(list->DraggingColumn(), 0);
    // Column 3 does not exist with three columns, so the swap throws.
    EXPECT_THROW(list->SwapColumn(0, 3), OutOfBoundsException);
}

TEST_F(MegaListboxColumnsTest, SavedWidthsFollowTheHeadings) {
    list->ColumnWidthsApply(0); // nothing saved: nothing happens
    EXPECT_EQ(list->Column(1)->WidthActual(), 50);
    // Widths are saved under each column's heading text, so renaming column 1 leaves it without a
    // saved width.
    list->ColumnWidthsSave();
    list->Column(0)->WidthActual(60);
    list->Heading(1, "Position"); // no saved width under this heading
    // Column 0 goes back to its saved 100 despite being set to 60, column 1 takes the default 33,
    // and column 2 keeps 80.
    list->ColumnWidthsApply(33);
    EXPECT_EQ(list->Column(0)->WidthActual(), 100);
    EXPECT_EQ(list->Column(1)->WidthActual(), 33);
    EXPECT_EQ(list->ColumnWidths().str(), "100,33,80");
    // A default below 1 gives the width of the heading text in the list's own font and size.
    list->ColumnWidthsApply(0); // below 1: the heading text's width
    const Integer textWidth = static_cast<Integer>(StringFunctions::GetStringWidth(
        "Position", list->TextFont(), static_cast<Integer>(list->TextSize())));
    EXPECT_EQ(list->Column(1)->WidthActual(), textWidth);
}

TEST_F(MegaListboxColumnsTest, DropFeedbackTracksRowsScrollsAndReportsEveryItem) {
    Fill(40);
    list->EnableDragFeedback(true);
    std::vector<std::string> log;
    bool prevent = false;
    list->PreventHighlightOnDragOver = [&](Integer row, const Ref<DragItem>&) {
        log.push_back("prevent? " + std::to_string(row));
        return prevent;
    };
    list->DraggingOverRow = [&](Integer row) { log.push_back("over " + std::to_string(row)); };
    list->DroppedOnRow = [&](Integer row, const Ref<DragItem>& item) {
        log.push_back("dropped " + std::to_string(row) + " " + item->Text().str());
    };
    // Three texts are added as items, and Rewind moves back to the first, so a drop reports "one",
    // "two" and "three" in that order.
    auto drag = std::make_shared<DragItem>();
    drag->Text("one");
    drag->AddItem(0, 0, 10, 10);
    drag->Text("two");
    drag->AddItem(0, 0, 10, 10);
    drag->Text("three");
    drag->Rewind();
    const Ref<DragItem> item(drag);

    // Over row 1 (y 39...56 with the heading's 21 pixels).
    EXPECT_FALSE(megatest::DragOverAt(list, 40, item));
    EXPECT_EQ(list->dragOverRow(), 1);
    EXPECT_EQ(list->droppedOnRow(), 1);
    megatest::DropAt(list, 40, item);
    // After the drop, both the hover row and the drop row go back to -1.
    EXPECT_EQ(list->dragOverRow(), -1);
    EXPECT_EQ(list->droppedOnRow(), -1);
    EXPECT_EQ(log, (std::vector<std::string>{"prevent? 1", "over 1", "dropped 1 one", "dropped 1 two",
                                             "dropped 1 three"}));
    log.clear();

    // The owner prevents the highlight: nothing marked, the drop goes to -1.
    prevent = true;
    // The drop walked through every item, so the drag has to be rewound before it is used again.
    drag->Rewind();
    EXPECT_TRUE(megatest::DragOverAt(list, 40, item));
    EXPECT_EQ(list->dragOverRow(), -1);
    megatest::DropAt(list, 40, item);
    EXPECT_EQ(log.front(), "prevent? 1");
    EXPECT_EQ(log[1], "dropped -1 one");
    prevent = false;

    // Five pixels into the bottom band scrolls by five rows at once; far past
    // the bottom the list clamps its position; over the heading it scrolls up.
    list->ScrollPosition(0);
    // Five pixels into the bottom 18-pixel band scrolls five rows in one step.
    megatest::DragOverAt(list, list->Height() - 18 + 5, item);
    EXPECT_EQ(list->ScrollPosition(), 5);
    // Far below the list, the position grows but never passes the 40 rows there are.
    megatest::DragOverAt(list, 100000, item);
    EXPECT_GT(list->ScrollPosition(), 5);
    EXPECT_LE(list->ScrollPosition(), 40);
    const Integer bottom = list->ScrollPosition();
    megatest::DragOverAt(list, 10, item); // 12 pixels above the heading's bottom edge
    EXPECT_EQ(list->ScrollPosition(), bottom - 12);
    megatest::DragExitFrom(list, item);
    EXPECT_EQ(list->dragOverRow(), -1);

    // Below the last row: nothing marked, the drop reports -1.
    list->ScrollPosition(0);
    list->DeleteAllRows();
    Fill(2);
    log.clear();
    // Two rows end at y 57 (21 + 2 × 18), so y 150 is past the last row, and both callbacks still
    // run, with -1.
    megatest::DragOverAt(list, 150, item);
    EXPECT_EQ(list->dragOverRow(), -1);
    EXPECT_EQ(log, (std::vector<std::string>{"prevent? -1", "over -1"}));

    // Off: the list ignores drags.
    list->EnableDragFeedback(false);
    log.clear();
    // With feedback off the move is not refused and no callback runs.
    EXPECT_FALSE(megatest::DragOverAt(list, 40, item));
    EXPECT_TRUE(log.empty());
}

TEST_F(MegaListboxColumnsTest, ColumnPictureShowsTheColumnAsPainted) {
    Fill(3);
    // Showing and flushing first means the column has really been painted before it is captured.
    w->Show();
    megatest::Flush();
    list->DraggingColumn(1); // a plain grey column is easy to recognise
    megatest::Flush();
    Ref<Picture> pic = list->GetColumnAsPicture(1, 0);
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->Width(), 50);
    // The picture is as wide as column 1 (50 pixels) and as tall as the whole list, and it is grey
    // at a point near the top and one near the bottom.
    EXPECT_EQ(pic->Height(), list->Height());
    EXPECT_EQ(pic->Image().pixel(25, 30) & 0xFFFFFF, 0xB0B0B0u);
    EXPECT_EQ(pic->Image().pixel(25, 150) & 0xFFFFFF, 0xB0B0B0u);
}

} // namespace
