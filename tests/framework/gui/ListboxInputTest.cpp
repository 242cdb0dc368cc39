// List box input: clicks and their events, check boxes, disclosure triangles,
// multiple selection, keys, and the in-place editor's round trip.
#include "ListboxTestWindow.h"
#include "framework/gui/TextField.h"

#include <QLineEdit>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace fw;
using listtest::Click;
using listtest::Key;

namespace {

class ListboxInputTest : public ::testing::Test, protected listtest::ListTestBase {
protected:
    void SetUp() override {
        w = OpenWindow();
        list = w->list;
        list->DefaultRowHeight(20);
        list->ColumnCount(2);
        list->ColumnWidths("100,*");
        for (int i = 0; i < 5; ++i)
            list->AddRow(std::vector<String>{"row " + std::to_string(i), "cell " + std::to_string(i)});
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
        return r == 3; // the owner keeps row 3 for itself
    };
    Click(list, 130, 25); // row 1, column 1, 30 px into the cell, 5 down
    Click(list, 130, 25); // same row again: no change of selection
    Click(list, 10, 65);  // row 3: handled by the owner
    EXPECT_EQ(clicks, (std::vector<std::string>{"1,1 at 30,5", "1,1 at 30,5", "3,0 at 10,5"}));
    EXPECT_EQ(list->ListIndex(), 1);

    list->MouseDown = [&](Integer x, Integer y) {
        log.push_back("MouseDown " + std::to_string(x) + "," + std::to_string(y));
        return y < 20; // claims presses on row 0
    };
    list->MouseUp = [&](Integer x, Integer y) {
        log.push_back("MouseUp " + std::to_string(x) + "," + std::to_string(y));
    };
    Click(list, 5, 5);
    EXPECT_EQ(list->ListIndex(), 1);
    Click(list, 5, 190); // the empty area below the rows clears the selection
    EXPECT_EQ(list->ListIndex(), -1);
    list->RequiresSelection(true);
    Click(list, 5, 45);
    Click(list, 5, 190);
    EXPECT_EQ(list->ListIndex(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"Change 1", "MouseDown 5,5", "MouseUp 5,5", "MouseDown 5,190",
                                             "Change -1", "MouseDown 5,45", "Change 2", "MouseDown 5,190"}));
}

TEST_F(ListboxInputTest, MultipleSelectionExtendsWithShiftAndControl) {
    list->SelectionType(Listbox::SelectionMultiple);
    Click(list, 10, 25);                    // row 1
    Click(list, 10, 65, Qt::ShiftModifier); // rows 1-3
    EXPECT_EQ(list->SelCount(), 3);
    Click(list, 10, 45, Qt::ControlModifier); // toggles row 2 off
    EXPECT_EQ(list->SelCount(), 2);
    EXPECT_FALSE(list->Selected(2));
    Click(list, 10, 65); // a plain click on a row of the selection keeps only that row on release
    EXPECT_EQ(list->SelCount(), 1);
    EXPECT_EQ(list->ListIndex(), 3);
    EXPECT_EQ(log, (std::vector<std::string>{"Change 1", "Change 1", "Change 1", "Change 3"}));
}

TEST_F(ListboxInputTest, CheckBoxesToggleAndReportCellAction) {
    list->ColumnType(0, Listbox::TypeCheckbox);
    list->CellState(2, 0, Listbox::Indeterminate);
    Click(list, 8, 10);  // the box of row 0
    Click(list, 8, 10);  // again
    Click(list, 8, 50);  // the indeterminate box of row 2
    Click(list, 60, 90); // row 4's text, not its box: selects
    EXPECT_FALSE(list->CellCheck(0, 0));
    EXPECT_EQ(list->CellState(2, 0), Listbox::Checked);
    EXPECT_EQ(log,
              (std::vector<std::string>{"CellAction 0,0", "CellAction 0,0", "CellAction 2,0", "Change 4"}));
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
    Click(list, 7, 10); // the triangle: expands without selecting
    EXPECT_EQ(list->ListCount(), 2);
    EXPECT_EQ(list->ListIndex(), -1);
    listtest::DoubleClick(list, 60, 30);
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(list->ListIndex(), 1);
    Click(list, 7, 10); // collapses
    EXPECT_EQ(list->ListCount(), 1);
}

TEST_F(ListboxInputTest, ArrowKeysMoveTheSelectionUnlessTheOwnerTakesThem) {
    QWidget* keys = list->Widget();
    Key(keys, Qt::Key_Down);
    Key(keys, Qt::Key_Down);
    Key(keys, Qt::Key_Up);
    EXPECT_EQ(list->ListIndex(), 0);
    Key(keys, Qt::Key_Up); // at the top: nothing
    list->KeyDown = [&](const String& key) { return key == Chr(31); };
    Key(keys, Qt::Key_Down);
    EXPECT_EQ(list->ListIndex(), 0);
    list->KeyDown = nullptr;
    Key(keys, Qt::Key_R, "r"); // type-to-select on column 0
    Key(keys, Qt::Key_O, "o");
    EXPECT_EQ(list->ListIndex(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"Change 0", "Change 1", "Change 0"}));
}

TEST_F(ListboxInputTest, EditingStoresOnReturnAndDropsOnEscape) {
    list->EditCell(1, 1);
    TextField* ed = list->ActiveCell();
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(ed->Text().str(), "cell 1");
    EXPECT_EQ(ed->SelLength(), 6); // the whole text is selected
    ed->SelStart(0);
    ed->SelLength(10000);
    ed->Text("changed");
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
        if (key != Chr(9)) return false;
        list->EditCell(r + 1, c); // Tab goes to the row below
        return true;
    };
    list->EditCell(0, 1);
    list->ActiveCell()->Text("first");
    Key(list->ActiveCell()->Widget(), Qt::Key_Tab);
    ASSERT_NE(list->ActiveCell(), nullptr);
    EXPECT_EQ(list->ActiveCell()->Text().str(), "cell 1");
    EXPECT_EQ(list->Cell(0, 1).str(), "first");

    // A press elsewhere in the list ends the edit and stores it.
    list->ActiveCell()->Text("second");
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

} // namespace
