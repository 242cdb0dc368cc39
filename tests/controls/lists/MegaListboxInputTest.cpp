// Enhanced list: the events raised for owner answers and switches (selection
// changes, clicks and double clicks under a hand-moved tick clock, option
// pop-ups through the scripted chooser, cell buttons), keys (delete, Tab
// between editable cells, type-to-select, hierarchy) and Select All.
#include "MegaListTestSupport.h"
#include "framework/core/MessageDialog.h"
#include "framework/gui/DoubleClickTime.h"
#include "framework/gui/MenuBar.h"
#include "framework/gui/TextField.h"

#include <gtest/gtest.h>

using namespace fw;
using megatest::Click;
using megatest::Key;

namespace {

class MegaListboxInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        w = megatest::OpenWindow();
        list = w->list;
        list->DefaultRowHeight(20);
        list->ColumnCount(3);
        list->ColumnWidths("100,100,100");
        for (int i = 0; i < 5; ++i)
            list->AddRow("row " + std::to_string(i), "b" + std::to_string(i), {"c" + std::to_string(i)});
        list->RaiseOpen();
        list->LastSelectedRow = [this](Integer prev) {
            log.push_back("LastSelectedRow " + std::to_string(prev));
            return lastSelectedAnswer;
        };
        list->SelectionChanged = [this](Integer i) {
            log.push_back("SelectionChanged " + std::to_string(i));
        };
        list->Change = [this] { log.push_back("Change " + std::to_string(list->ListIndex())); };
        list->CellClick = [this](Integer r, Integer c, Integer, Integer) {
            log.push_back("CellClick " + std::to_string(r) + "," + std::to_string(c));
            return false;
        };
        list->CellDoubleClick = [this](Integer r, Integer c) {
            log.push_back("CellDoubleClick " + std::to_string(r) + "," + std::to_string(c));
            return false;
        };
    }
    void TearDown() override { megatest::CloseAll(); }

    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

    megatest::ListWindow* w = nullptr;
    MegaListbox* list = nullptr;
    std::vector<std::string> log;
    bool lastSelectedAnswer = false;
};

using Log = std::vector<std::string>;

TEST_F(MegaListboxInputTest, ChangeReportsFollowTheOwnerAnswersAndSwitches) {
    EXPECT_EQ(list->LastRow(), -1);
    list->ListIndex(1);
    EXPECT_EQ(Take(), (Log{"LastSelectedRow -1", "SelectionChanged 1", "Change 1"}));
    list->ListIndex(1); // the same row again: Change without SelectionChanged
    EXPECT_EQ(Take(), (Log{"LastSelectedRow 1", "Change 1"}));

    list->SelectionType(Listbox::SelectionMultiple);
    list->Selected(3, true); // the count grows while ListIndex stays
    EXPECT_EQ(Take(), (Log{"LastSelectedRow 1", "SelectionChanged 1", "Change 1"}));

    list->DontFireChange(true);
    list->ListIndex(2);
    EXPECT_EQ(Take(), (Log{"LastSelectedRow 1", "SelectionChanged 2"}));
    list->DontFireChange(false);

    list->NoChange(true);
    list->ListIndex(4);
    EXPECT_EQ(Take(), Log{});
    list->NoChange(false);

    // The owner takes the report: nothing else, and LastRow stays (2), so the
    // next change reports the same previous row again.
    lastSelectedAnswer = true;
    list->ListIndex(0);
    EXPECT_EQ(list->LastRow(), 2);
    lastSelectedAnswer = false;
    list->ListIndex(0);
    EXPECT_EQ(Take(), (Log{"LastSelectedRow 2", "LastSelectedRow 2", "SelectionChanged 0", "Change 0"}));
}

TEST_F(MegaListboxInputTest, SelectAllSelectsEveryRowWithOneChange) {
    list->SelectionType(Listbox::SelectionMultiple);
    auto bar = std::make_shared<MenuBar>();
    auto edit = std::make_shared<MenuItem>("Edit");
    auto selectAll = std::make_shared<MenuItem>("Select All");
    selectAll->Name("EditSelectAll");
    edit->Append(selectAll);
    bar->Append(edit);
    MenuBar::SetCurrent(bar);
    selectAll->Enabled(false);
    list->RaiseEnableMenuItems();
    EXPECT_TRUE(selectAll->Enabled());
    list->SelectionType(Listbox::SelectionSingle);
    list->RaiseEnableMenuItems();
    EXPECT_FALSE(selectAll->Enabled());
    MenuBar::SetCurrent(nullptr);

    list->SelectionType(Listbox::SelectionMultiple);
    EXPECT_FALSE(list->EditSelectAll_Action()); // the command goes on to the window and the application
    EXPECT_EQ(list->SelCount(), 5);
    EXPECT_EQ(Take(), (Log{"Change 0"}));
    EXPECT_FALSE(list->NoChange());
}

TEST_F(MegaListboxInputTest, DoubleClicksAreTimedByTheList) {
    megatest::TickClock clock;
    // Off: every click is a single click.
    Click(list, 10, 10);
    Click(list, 10, 10);
    EXPECT_EQ(Take(), (Log{"CellClick 0,0", "LastSelectedRow -1", "SelectionChanged 0", "Change 0",
                           "CellClick 0,0"}));

    list->UseDoubleClick(true);
    const int interval = DoubleClickTime();
    clock.Advance(interval + 1);
    Click(list, 110, 30); // row 1, column 1
    clock.Advance(interval / 2);
    Click(list, 110, 30);
    clock.Advance(interval / 2); // still within the interval counted from the first click
    Click(list, 110, 30);
    clock.Advance(1);
    Click(list, 110, 30); // beyond it: a single click again
    Click(list, 210, 30); // another cell starts over
    Click(list, 110, 30);
    Log clicks;
    for (const auto& l : Take())
        if (l.rfind("Cell", 0) == 0) clicks.push_back(l);
    EXPECT_EQ(clicks, (Log{"CellClick 1,1", "CellDoubleClick 1,1", "CellDoubleClick 1,1", "CellClick 1,1",
                           "CellClick 1,2", "CellClick 1,1"}));
}

TEST_F(MegaListboxInputTest, FrameworkDoubleClickTogglesFoldersAndCarriesTheRow) {
    std::vector<Integer> rows;
    list->DoubleClick = [&](Integer row) { rows.push_back(row); };
    list->DeleteAllRows();
    list->Hierarchical(true);
    list->AddFolder("folder");
    list->ExpandRow = [&](Integer) { list->AddRow("child"); };
    list->ListIndex(0);
    const auto dbl = [&] {
        megatest::SendMouse(list, QEvent::MouseButtonPress, 60, 10, Qt::LeftButton);
        megatest::SendMouse(list, QEvent::MouseButtonRelease, 60, 10, Qt::NoButton);
        megatest::SendMouse(list, QEvent::MouseButtonDblClick, 60, 10, Qt::LeftButton);
        megatest::SendMouse(list, QEvent::MouseButtonRelease, 60, 10, Qt::NoButton);
    };
    dbl();
    EXPECT_TRUE(list->Expanded(0));
    list->PreventExpandingOnDBClick(true);
    dbl();
    EXPECT_TRUE(list->Expanded(0));
    EXPECT_EQ(rows, (std::vector<Integer>{0, 0}));
}

TEST_F(MegaListboxInputTest, OptionColumnsShowThePopUpUnlessTheOwnerTakesTheClick) {
    list->ColumnOptions(1, std::make_shared<MegaListOptions>(Array<String>{"none", "Alpha", "beta"}));
    std::vector<std::string> changes;
    list->CellOptionChange = [&](Integer r, Integer c, const String& option, Integer index) {
        changes.push_back(std::to_string(r) + "," + std::to_string(c) + " " + option.str() + " " +
                          std::to_string(index) + " cell=" + list->Cell(r, c).str());
    };
    {
        // No pop-up set: a beep and the message, the cell unchanged.
        ScriptedDialogs::Scope dialogs;
        Click(list, 110, 30);
        ASSERT_EQ(dialogs->shown.size(), 1u);
        EXPECT_EQ(dialogs->shown[0].Main.str(), "No popupmenu was set for LSTTest");
        EXPECT_EQ(
            dialogs->shown[0].Informative.str(),
            "Set the ActivePopupmenu in the open event of the list box to a new MegaListPopup instance.");
        EXPECT_EQ(list->Cell(1, 1).str(), "b1");
    }
    list->ActivePopupMenu(std::make_shared<MegaListPopup>());
    Integer pick = 2;
    std::vector<std::string> shown;
    auto previous =
        MenuItem::SetPopUpChooser([&](const MenuItem::Ptr& menu, Integer, Integer) -> MenuItem::Ptr {
            std::string rows;
            for (Integer i = 0; i < menu->Count(); ++i)
                rows += menu->Item(i)->Text().str() + ";";
            shown.push_back(rows);
            return pick < 0 ? nullptr : menu->Item(pick);
        });
    Click(list, 110, 30);
    pick = -1; // dismissed
    Click(list, 110, 50);
    list->ShowMenuHere = [](Integer, Integer, Integer, Integer) { return true; };
    Click(list, 110, 70); // taken by the owner: an ordinary click
    MenuItem::SetPopUpChooser(previous);

    EXPECT_EQ(shown, (Log{"none;Alpha;beta;", "none;Alpha;beta;"}));
    EXPECT_EQ(changes, (Log{"1,1 beta 2 cell=beta"}));
    EXPECT_EQ(list->Cell(2, 1).str(), "b2");
    Log clicks;
    for (const auto& l : Take())
        if (l.rfind("CellClick", 0) == 0) clicks.push_back(l);
    EXPECT_EQ(clicks, (Log{"CellClick 3,1"}));
}

TEST_F(MegaListboxInputTest, CellButtonsClaimThePressAndActOnANearbyRelease) {
    list->HasHeading(true);
    auto button = std::make_shared<cListButton>();
    button->Caption = "Go";
    list->AddButton(button);
    std::vector<std::string> actions;
    list->ListButtonAction = [&](const std::shared_ptr<cListButton>& b, Integer row) {
        actions.push_back(b->Caption.str() + " " + std::to_string(row));
    };
    int downs = 0, ups = 0;
    list->MouseDown = [&](Integer, Integer) {
        ++downs;
        return false;
    };
    list->MouseUp = [&](Integer, Integer) { ++ups; };
    // The button lies in the last pixels of column 0 (right edge 100).
    Click(list, 95, 22 + 30); // row 1 (the heading is 21 pixels for the row lookup)
    EXPECT_EQ(actions, (Log{"Go 1"}));
    EXPECT_EQ(list->ListIndex(), -1); // the press selected nothing
    megatest::Press(list, 95, 52);
    megatest::Release(list, 89, 52); // 6 pixels away: no action
    EXPECT_EQ(actions.size(), 1u);
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(ups, 2);
    Click(list, 20, 52); // elsewhere: the owner's MouseDown and an ordinary selection
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(list->ListIndex(), 1);

    list->disableHeaders(true);
    Click(list, 20, 5); // swallowed
    EXPECT_EQ(downs, 1);
}

TEST_F(MegaListboxInputTest, KeysGoToDeleteKeyThenTheOwnerThenTypeToSelect) {
    megatest::TickClock clock;
    QWidget* keys = list->Widget();
    std::vector<std::string> seen;
    bool deleteAnswer = true;
    list->DeleteKey = [&] {
        seen.push_back("DeleteKey");
        return deleteAnswer;
    };
    list->KeyDown = [&](const String& key) {
        seen.push_back("KeyDown " + std::to_string(Asc(key)));
        return false;
    };
    Key(keys, Qt::Key_Backspace);
    deleteAnswer = false;
    Key(keys, Qt::Key_Backspace);
    EXPECT_EQ(seen, (Log{"DeleteKey", "DeleteKey", "KeyDown 8"}));

    // Without type-to-select a letter does nothing; the arrows still work.
    Key(keys, Qt::Key_R, "r");
    EXPECT_EQ(list->ListIndex(), -1);
    Key(keys, Qt::Key_Down);
    EXPECT_EQ(list->ListIndex(), 0);
}

TEST_F(MegaListboxInputTest, TypeToSelectSearchesTheSortedColumnInHalfSecondSequences) {
    megatest::TickClock clock;
    QWidget* keys = list->Widget();
    list->DeleteAllRows();
    for (const char* t : {"pear", "Apple", "banana", "apricot", "", "Blueberry"})
        list->AddRow(t);
    list->EnableTypeSelection(true);
    Key(keys, Qt::Key_B, "b");
    EXPECT_EQ(list->ListIndex(), 2); // banana
    clock.Advance(29);
    Key(keys, Qt::Key_L, "l");
    EXPECT_EQ(list->ListIndex(), 5); // "bl": Blueberry
    clock.Advance(30);
    Key(keys, Qt::Key_A, "a"); // a new sequence: "a"
    EXPECT_EQ(list->ListIndex(), 1);
    clock.Advance(5);
    Key(keys, Qt::Key_Q, "q"); // "aq": the first text after it
    EXPECT_EQ(list->ListIndex(), 2);
    clock.Advance(5);
    Key(keys, Qt::Key_Z, "z");
    Key(keys, Qt::Key_Z, "z"); // "aqzz": banana still the first after it
    EXPECT_EQ(list->ListIndex(), 2);

    // An arrow key the owner leaves starts a sequence of its own and moves
    // the selection; a letter right after it selects the first non-empty text.
    clock.Advance(60);
    Key(keys, Qt::Key_Down);
    EXPECT_EQ(list->ListIndex(), 3);
    clock.Advance(5);
    Key(keys, Qt::Key_X, "x");
    EXPECT_EQ(list->ListIndex(), 1); // Apple

    // Held Control: not a typed key.
    clock.Advance(60);
    Key(keys, Qt::Key_P, "p", Qt::ControlModifier);
    EXPECT_EQ(list->ListIndex(), 1);
}

TEST_F(MegaListboxInputTest, HierarchicalArrowsCollapseAndExpandWithoutTheOwner) {
    list->DeleteAllRows();
    list->Hierarchical(true);
    list->AddFolder("folder");
    list->ExpandRow = [&](Integer) { list->AddRow("child"); };
    int ownerKeys = 0;
    list->KeyDown = [&](const String&) {
        ++ownerKeys;
        return false;
    };
    list->ListIndex(0);
    Key(list->Widget(), Qt::Key_Right);
    EXPECT_TRUE(list->Expanded(0));
    Key(list->Widget(), Qt::Key_Left);
    EXPECT_FALSE(list->Expanded(0));
    EXPECT_EQ(ownerKeys, 0);
}

TEST_F(MegaListboxInputTest, TabWalksEditableCellsAndClearsTheSelectionAtTheEnd) {
    list->EnableTabColumns(true);
    list->ColumnType(1, Listbox::TypeEditable);
    list->CellType(3, 2, Listbox::TypeEditable);
    list->ListIndex(2);
    QWidget* keys = list->Widget();
    Key(keys, Qt::Key_Tab); // from no cell: (0, 0) is never a candidate, (0, 1) is
    ASSERT_NE(list->ActiveCell(), nullptr);
    std::vector<std::string> visited;
    auto where = [&] {
        // The edited cell is where the editor's text came from.
        for (Integer r = 0; r < list->ListCount(); ++r)
            for (Integer c = 0; c < list->ColumnCount(); ++c)
                if (list->ActiveCell() && list->ActiveCell()->Text() == list->Cell(r, c))
                    return std::to_string(r) + "," + std::to_string(c);
        return std::string("none");
    };
    visited.push_back(where());
    for (int i = 0; i < 5; ++i) {
        Key(list->ActiveCell()->Widget(), Qt::Key_Tab);
        visited.push_back(where());
    }
    EXPECT_EQ(visited, (Log{"0,1", "1,1", "2,1", "3,1", "3,2", "4,1"}));
    Key(list->ActiveCell()->Widget(), Qt::Key_Tab); // past the last editable cell
    EXPECT_EQ(list->ActiveCell(), nullptr);
    EXPECT_EQ(list->ListIndex(), -1);
}

TEST_F(MegaListboxInputTest, DoEditCellSelectsTheWholeText) {
    list->doEditCell(2, 1);
    ASSERT_NE(list->ActiveCell(), nullptr);
    EXPECT_EQ(list->ActiveCell()->SelStart(), 0);
    EXPECT_EQ(list->ActiveCell()->SelLength(), 2);
    list->SelectAll(2, true);
    list->ColumnType(2, Listbox::TypeCheckbox);
    EXPECT_EQ(list->GetNumberOfCheckedRows(2), 5);
}

} // namespace
