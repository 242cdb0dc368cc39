// List box input: clicks and their events, check boxes, disclosure triangles,
// multiple selection, keys, and the in-place editor's round trip.
#include "ListboxTestWindow.h"
#include "framework/gui/DragItem.h"
#include "framework/gui/TextField.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWheelEvent>

#include <QLineEdit>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace fw;
using listtest::Click;
using listtest::Key;

namespace {

// A press at `from`, moves to each of `path`, and the release at the last.
void DragAlong(Listbox* l, QPoint from, const std::vector<QPoint>& path) {
    // Mouse events go to the list's viewport, in viewport coordinates, with global positions
    // derived through mapToGlobal.
    QWidget* vp = listtest::Viewport(l);
    QMouseEvent press(QEvent::MouseButtonPress, from, vp->mapToGlobal(QPointF(from)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &press);
    for (const QPoint& p : path) {
        // A move has no button of its own but carries LeftButton as held, so the list sees it as a
        // drag.
        QMouseEvent move(QEvent::MouseMove, p, vp->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
    }
    // With an empty path, the release happens where the press was.
    const QPoint last = path.empty() ? from : path.back();
    QMouseEvent release(QEvent::MouseButtonRelease, last, vp->mapToGlobal(QPointF(last)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &release);
}

} // namespace

namespace {

class ListboxInputTest : public ::testing::Test, protected listtest::ListTestBase {
protected:
    void SetUp() override {
        w = OpenWindow();
        list = w->list;
        // Rows are 20 px tall, so row r covers y 20r to 20r+19. Column 0 is 100 px wide, and
        // column 1 starts at x 100.
        list->DefaultRowHeight(20);
        list->ColumnCount(2);
        list->ColumnWidths("100,*");
        for (int i = 0; i < 5; ++i)
            list->AddRow(std::vector<String>{"row " + std::to_string(i), "cell " + std::to_string(i)});
        // The three handlers write to one log, so the tests can check the order of events.
        list->Change = [this] { log.push_back("Change " + std::to_string(list->ListIndex())); };
        list->CellAction = [this](Integer r, Integer c) {
            log.push_back("CellAction " + std::to_string(r) + "," + std::to_string(c));
        };
        list->CellLostFocus = [this](Integer r, Integer c) {
            log.push_back("CellLostFocus " + std::to_string(r) + "," + std::to_string(c));
        };
    }
    void TearDown() override { CloseAll(); }

    listtest::ListWindow* w = nullptr;
    Listbox* list = nullptr;
    std::vector<std::string> log;
};

TEST_F(ListboxInputTest, ClicksSelectUnlessAHandlerClaimsThem) {
    std::vector<std::string> clicks;
    list->CellClick = [&](Integer r, Integer c, Integer x, Integer y) {
        clicks.push_back(std::to_string(r) + "," + std::to_string(c) + " at " + std::to_string(x) + "," +
                         std::to_string(y));
        // Returning true claims the click, so clicking row 3 leaves the selection on row 1.
        return r == 3; // the owner keeps row 3 for itself
    };
    // For (130,25): row 25/20 = 1, column 1 because x >= 100, and 30,5 inside the cell (130-100,
    // 25-20). CellClick gets cell coordinates.
    Click(list, 130, 25); // row 1, column 1, 30 px into the cell, 5 down
    Click(list, 130, 25); // same row again: no change of selection
    Click(list, 10, 65);  // row 3: handled by the owner
    EXPECT_EQ(clicks, (std::vector<std::string>{"1,1 at 30,5", "1,1 at 30,5", "3,0 at 10,5"}));
    EXPECT_EQ(list->ListIndex(), 1);

    list->MouseDown = [&](Integer x, Integer y) {
        log.push_back("MouseDown " + std::to_string(x) + "," + std::to_string(y));
        // Returning true claims the press, so row 0 is not selected. MouseUp is logged only after
        // the claimed press at 5,5.
        return y < 20; // claims presses on row 0
    };
    list->MouseUp = [&](Integer x, Integer y) {
        log.push_back("MouseUp " + std::to_string(x) + "," + std::to_string(y));
    };
    Click(list, 5, 5);
    EXPECT_EQ(list->ListIndex(), 1);
    // The five rows end at y 99, so y 190 hits the empty area.
    Click(list, 5, 190); // the empty area below the rows clears the selection
    EXPECT_EQ(list->ListIndex(), -1);
    // With RequiresSelection set, the later click on the empty area keeps row 2 selected and logs
    // no Change.
    list->RequiresSelection(true);
    Click(list, 5, 45);
    Click(list, 5, 190);
    EXPECT_EQ(list->ListIndex(), 2);
    // Only one "Change 1" appears for the two clicks on row 1, because the second click changes
    // nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"Change 1", "MouseDown 5,5", "MouseUp 5,5", "MouseDown 5,190",
                                             "Change -1", "MouseDown 5,45", "Change 2", "MouseDown 5,190"}));
}

TEST_F(ListboxInputTest, MultipleSelectionExtendsWithShiftAndControl) {
    list->SelectionType(Listbox::SelectionMultiple);
    Click(list, 10, 25);                    // row 1
    // Shift extends the selection from row 1, the first click, to row 3, giving three rows.
    Click(list, 10, 65, Qt::ShiftModifier); // rows 1-3
    EXPECT_EQ(list->SelCount(), 3);
    Click(list, 10, 45, Qt::ControlModifier); // toggles row 2 off
    EXPECT_EQ(list->SelCount(), 2);
    EXPECT_FALSE(list->Selected(2));
    Click(list, 10, 65); // a plain click on a row of the selection keeps only that row on release
    EXPECT_EQ(list->SelCount(), 1);
    EXPECT_EQ(list->ListIndex(), 3);
    // Change logs ListIndex, which stays 1 through the Shift and Control clicks even though the
    // selection changes.
    EXPECT_EQ(log, (std::vector<std::string>{"Change 1", "Change 1", "Change 1", "Change 3"}));
}

TEST_F(ListboxInputTest, CheckBoxesToggleAndReportCellAction) {
    list->ColumnType(0, Listbox::TypeCheckbox);
    list->CellState(2, 0, Listbox::Indeterminate);
    // (8,10) falls on row 0's box in column 0, and clicking it twice leaves the box unchecked. The
    // box of row 2 goes from Indeterminate to Checked.
    Click(list, 8, 10);  // the box of row 0
    Click(list, 8, 10);  // again
    Click(list, 8, 50);  // the indeterminate box of row 2
    // A click on the text, away from the box, selects row 4 and logs no CellAction.
    Click(list, 60, 90); // row 4's text, not its box: selects
    EXPECT_FALSE(list->CellCheck(0, 0));
    EXPECT_EQ(list->CellState(2, 0), Listbox::Checked);
    EXPECT_EQ(log,
              (std::vector<std::string>{"CellAction 0,0", "CellAction 0,0", "CellAction 2,0", "Change 4"}));
    // With cell 1,0 set back to a normal type, a click where its box would be does not check
    // anything.
    list->CellType(1, 0, Listbox::TypeNormal); // a cell can opt out of its column's type
    Click(list, 8, 30);
    EXPECT_FALSE(list->CellCheck(1, 0));
}

TEST_F(ListboxInputTest, TheTriangleExpandsAFolderAndDoubleClickIsReported) {
    list->DeleteAllRows();
    list->Hierarchical(true);
    list->AddFolder("group");
    list->ExpandRow = [&](Integer) { list->AddRow("child"); };
    int doubles = 0;
    list->DoubleClick = [&] { ++doubles; };
    // ExpandRow adds the child, which makes row 1, so the count rises to 2 while nothing is
    // selected.
    Click(list, 7, 10); // the triangle: expands without selecting
    EXPECT_EQ(list->ListCount(), 2);
    EXPECT_EQ(list->ListIndex(), -1);
    // The double-click at y 30 falls on the child (row 1) and also selects it.
    listtest::DoubleClick(list, 60, 30);
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(list->ListIndex(), 1);
    Click(list, 7, 10); // collapses
    EXPECT_EQ(list->ListCount(), 1);
}

TEST_F(ListboxInputTest, ArrowKeysMoveTheSelectionUnlessTheOwnerTakesThem) {
    QWidget* keys = list->Widget();
    // Down from no selection goes to row 0, Down again to row 1, and Up back to row 0. Up at the
    // top logs no Change.
    Key(keys, Qt::Key_Down);
    Key(keys, Qt::Key_Down);
    Key(keys, Qt::Key_Up);
    EXPECT_EQ(list->ListIndex(), 0);
    Key(keys, Qt::Key_Up); // at the top: nothing
    // KeyDown gets the key as a string. Returning true for Chr(31) keeps the next Down key from
    // moving the selection.
    list->KeyDown = [&](const String& key) { return key == Chr(31); };
    Key(keys, Qt::Key_Down);
    EXPECT_EQ(list->ListIndex(), 0);
    list->KeyDown = nullptr;
    // Typing "r" then "o" matches "row 0" in column 0. Row 0 was already selected, so no Change is
    // logged.
    Key(keys, Qt::Key_R, "r"); // type-to-select on column 0
    Key(keys, Qt::Key_O, "o");
    EXPECT_EQ(list->ListIndex(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"Change 0", "Change 1", "Change 0"}));
}

TEST_F(ListboxInputTest, TypingSelectsOnlyWhileTypeToSelectIsOn) {
    QWidget* keys = list->Widget();
    list->TypeToSelect(false);
    Key(keys, Qt::Key_R, "r");
    EXPECT_EQ(list->ListIndex(), -1);
    Key(keys, Qt::Key_Down); // the list's own keys still work
    EXPECT_EQ(list->ListIndex(), 0);
    list->TypeToSelect(true);
    // The selection is cleared first so that the effect of "r" can be seen.
    list->ListIndex(-1);
    Key(keys, Qt::Key_R, "r");
    EXPECT_EQ(list->ListIndex(), 0);
}

TEST_F(ListboxInputTest, EditingStoresOnReturnAndDropsOnEscape) {
    list->EditCell(1, 1);
    TextField* ed = list->ActiveCell();
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(ed->Text().str(), "cell 1");
    // The editor opens with all six characters of "cell 1" selected.
    EXPECT_EQ(ed->SelLength(), 6); // the whole text is selected
    ed->SelStart(0);
    ed->SelLength(10000);
    ed->Text("changed");
    // Return stores the text and closes the editor, logging CellAction and then CellLostFocus.
    // Escape below discards the text and logs only CellLostFocus.
    Key(ed->Widget(), Qt::Key_Return);
    EXPECT_EQ(list->ActiveCell(), nullptr);
    EXPECT_EQ(list->Cell(1, 1).str(), "changed");

    list->EditCell(2, 0);
    list->ActiveCell()->Text("never");
    Key(list->ActiveCell()->Widget(), Qt::Key_Escape);
    EXPECT_EQ(list->ActiveCell(), nullptr);
    EXPECT_EQ(list->Cell(2, 0).str(), "row 2");
    EXPECT_EQ(log, (std::vector<std::string>{"CellAction 1,1", "CellLostFocus 1,1", "CellLostFocus 2,0"}));
}

TEST_F(ListboxInputTest, CellKeyDownCanMoveTheEditToTheNextCell) {
    list->ColumnType(1, Listbox::TypeEditable);
    list->CellKeyDown = [&](Integer r, Integer c, const String& key) {
        // Chr(9) is Tab. Returning true consumes the key after the edit has moved down.
        if (key != Chr(9)) return false;
        list->EditCell(r + 1, c); // Tab goes to the row below
        return true;
    };
    list->EditCell(0, 1);
    list->ActiveCell()->Text("first");
    Key(list->ActiveCell()->Widget(), Qt::Key_Tab);
    ASSERT_NE(list->ActiveCell(), nullptr);
    EXPECT_EQ(list->ActiveCell()->Text().str(), "cell 1");
    // Row 0's text was stored before the editor moved to row 1.
    EXPECT_EQ(list->Cell(0, 1).str(), "first");

    // A press elsewhere in the list ends the edit and stores it.
    list->ActiveCell()->Text("second");
    // (10,90) is row 4, so this press also selects it and logs Change 4.
    Click(list, 10, 90);
    EXPECT_EQ(list->ActiveCell(), nullptr);
    EXPECT_EQ(list->Cell(1, 1).str(), "second");

    // A click on an editable cell of the selected row opens the editor.
    Click(list, 150, 90);
    ASSERT_NE(list->ActiveCell(), nullptr);
    EXPECT_EQ(list->ActiveCell()->Text().str(), "cell 4");
    EXPECT_EQ(log, (std::vector<std::string>{"CellAction 0,1", "CellLostFocus 0,1", "CellAction 1,1",
                                             "CellLostFocus 1,1", "Change 4"}));

    // Removing the edited row drops the editor without storing.
    list->RemoveRow(4);
    EXPECT_EQ(list->ActiveCell(), nullptr);
}

TEST_F(ListboxInputTest, ClaimedPressesDragToTheOwnerAndRowDragsAskDragRow) {
    // Presses on y >= 80 (row 4) belong to the owner, and moves after such a press go to MouseDrag
    // in list coordinates, even past the rows.
    list->MouseDown = [](Integer, Integer y) { return y >= 80; }; // row 4 is the owner's
    list->MouseDrag = [&](Integer x, Integer y) {
        log.push_back("MouseDrag " + std::to_string(x) + "," + std::to_string(y));
    };
    DragAlong(list, {10, 85}, {{10, 120}});
    list->MouseDown = nullptr;

    std::vector<Integer> dragged;
    list->DragRow = [&](const Ref<DragItem>& drag, Integer row) {
        dragged.push_back(row);
        // 20 is the top of row 1.
        EXPECT_EQ(drag->DropTop(), 20); // the row's place in the list
        return false;                   // no drag after all
    };
    // This press selects row 1 (Change 1). Without EnableDrag, DragRow is not called.
    DragAlong(list, {10, 25}, {{10, 50}}); // not enabled: nothing
    list->EnableDrag(true);
    // The second press hits row 1, which is already selected, so it logs no Change. DragRow runs
    // once, and returning false ends the drag.
    DragAlong(list, {10, 25}, {{10, 27}, {10, 50}});
    EXPECT_EQ(dragged, (std::vector<Integer>{1}));
    EXPECT_EQ(log, (std::vector<std::string>{"MouseDrag 10,120", "Change 1"}));
}

TEST_F(ListboxInputTest, ReorderingMovesTheRowUnlessTheOwnerRefuses) {
    list->EnableDragReorder(true);
    std::vector<std::string> asked;
    bool refuse = true;
    list->DragReorderRows = [&](Integer position, Integer parent) {
        asked.push_back(std::to_string(position) + " under " + std::to_string(parent));
        return refuse;
    };
    // Ending at y 62, just below the boundary between rows 2 and 3 at y 60, gives position 2 under
    // parent -1, the top level. Returning true refuses the move.
    DragAlong(list, {10, 5}, {{10, 30}, {10, 62}}); // row 0 to between rows 2 and 3
    EXPECT_EQ(list->List(0).str(), "row 0");
    refuse = false;
    DragAlong(list, {10, 5}, {{10, 30}, {10, 62}});
    // Cell(-1,0) joins every row's column 0 with '\n'.
    EXPECT_EQ(list->Cell(-1, 0).str(), "row 1\nrow 2\nrow 0\nrow 3\nrow 4");
    EXPECT_EQ(asked, (std::vector<std::string>{"2 under -1", "2 under -1"}));
    // The moved row is selected at its new index, 2.
    EXPECT_TRUE(list->Selected(2)); // the selection went with it
}

TEST_F(ListboxInputTest, DropsReachTheListInItsCoordinates) {
    std::vector<std::string> drops;
    // DragOver gets list coordinates: (10,45) falls on row 2. Its return value of false lets the
    // drop go on.
    list->DragOver = [&](Integer x, Integer y, const Ref<DragItem>&, Integer) {
        drops.push_back("over " + std::to_string(list->RowFromXY(x, y)));
        return false;
    };
    list->DropObject = [&](const Ref<DragItem>& obj, Integer) {
        drops.push_back("drop " + obj->Text().str());
    };
    // Without AcceptTextDrop, the text drag would be refused on entering.
    list->AcceptTextDrop();
    DragItem drag(nullptr, 0, 0, 5, 5);
    drag.Text("www.example.com");
    std::unique_ptr<QMimeData> data(drag.ToMimeData());
    QWidget* vp = listtest::Viewport(list);
    QDragEnterEvent enter(QPoint(10, 45), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &enter);
    QDragMoveEvent move(QPoint(10, 45), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    QDropEvent drop(QPointF(10, 45), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &drop);
    EXPECT_EQ(drops, (std::vector<std::string>{"over 2", "drop www.example.com"}));
}

TEST_F(ListboxInputTest, FocusStaysWithTheListWhileItsCellIsEdited) {
    std::vector<std::string> focus;
    // Activation and focus arrive asynchronously, so WaitFor polls for them.
    list->GotFocus = [&] { focus.push_back("GotFocus"); };
    list->LostFocus = [&] { focus.push_back("LostFocus"); };
    list->Widget()->activateWindow();
    ASSERT_TRUE(guitest::WaitFor([&] { return list->Widget()->isActiveWindow(); }));
    list->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return list->HasFocus(); }));
    focus.clear();
    list->EditCell(0, 0);
    ASSERT_TRUE(guitest::WaitFor([&] { return list->ActiveCell() && list->ActiveCell()->HasFocus(); }));
    Key(list->ActiveCell()->Widget(), Qt::Key_Return);
    EXPECT_TRUE(guitest::WaitFor([&] { return list->HasFocus(); }));
    // Moving focus into the cell editor and back raised neither LostFocus nor GotFocus on the
    // list.
    EXPECT_EQ(focus, std::vector<std::string>{}); // neither lost nor gained: it stayed inside the list
}

TEST_F(ListboxInputTest, WheelContextMenusAndCellHelpTags) {
    // The 45 rows are enough for the list to scroll.
    for (int i = 0; i < 40; ++i)
        list->AddRow("more");
    QWidget* vp = listtest::Viewport(list);
    auto wheel = [&](int angle) {
        QWheelEvent e(QPointF(10, 10), vp->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, angle),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(vp, &e);
    };
    // -240 is two wheel steps of 120, and each step scrolls three rows, so the position is 6.
    wheel(-240); // two steps down
    EXPECT_EQ(list->ScrollPosition(), 6);
    std::vector<Integer> steps;
    list->MouseWheel = [&](Integer, Integer, Integer, Integer dy) {
        steps.push_back(dy);
        return true;
    };
    wheel(120);
    // +120 reaches MouseWheel as dy -1: one step, with the opposite sign. Returning true keeps the
    // list from scrolling.
    EXPECT_EQ(steps, (std::vector<Integer>{-1}));
    EXPECT_EQ(list->ScrollPosition(), 6);

    std::vector<std::string> menus;
    // The handler gets an empty base menu and viewport coordinates. Returning false shows no menu.
    list->ConstructContextualMenu = [&](const MenuItem::Ptr& base, Integer x, Integer y) {
        menus.push_back(std::to_string(x) + "," + std::to_string(y) + " items " +
                        std::to_string(base->Count()));
        return false; // nothing to show
    };
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(30, 50), vp->mapToGlobal(QPoint(30, 50)));
    QApplication::sendEvent(vp, &menu);
    EXPECT_EQ(menus, (std::vector<std::string>{"30,50 items 0"}));

    // Hovering a cell with a help tag shows it, as plain text.
    list->ScrollPosition(0);
    list->CellHelpTag(1, 1, "<b>full text</b>");
    auto hover = [&](int x, int y) {
        QMouseEvent e(QEvent::MouseMove, QPointF(x, y), vp->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &e);
    };
    hover(150, 25);
    // The tag is shown as escaped text, so its markup appears literally. Hovering row 1 in column
    // 0, which has no tag, clears the tooltip.
    EXPECT_TRUE(vp->toolTip().contains("&lt;b&gt;full text"));
    hover(10, 25);
    EXPECT_TRUE(vp->toolTip().isEmpty());
}

} // namespace
