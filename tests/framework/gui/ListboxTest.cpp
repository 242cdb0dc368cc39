// List box data: rows and cells, the whole-table text, hierarchy with lazy
// children, selection with its Change events, and sorting.
#include "ListboxTestWindow.h"
#include "framework/gui/ListColumn.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace fw;
using listtest::ListWindow;

namespace {

// Unlike the paint tests, this fixture leaves the default row height, so only row indices matter
// here.
class ListboxTest : public ::testing::Test, protected listtest::ListTestBase {
protected:
    void SetUp() override {
        w = OpenWindow();
        list = w->list;
    }
    void TearDown() override { CloseAll(); }

    // Reads the column-0 text of each row in display order, which makes the tests' row-order
    // checks a single vector comparison.
    std::vector<std::string> Column0() const {
        std::vector<std::string> out;
        for (Integer r = 0; r < list->ListCount(); ++r)
            out.push_back(list->List(r).str());
        return out;
    }

    ListWindow* w = nullptr;
    Listbox* list = nullptr;
};

TEST_F(ListboxTest, RowsCellsAndTheWholeTableText) {
    int events = 0;
    // Both handlers bump one counter, so the zero checked below covers Change and CellAction
    // together.
    list->Change = [&] { ++events; };
    list->CellAction = [&](Integer, Integer) { ++events; };
    list->ColumnCount(3);
    list->AddRow("a");
    list->Cell(0, 1, "b");
    list->AddRow(std::vector<String>{"c", "", "x"});
    list->InsertRow(1, "d");
    // LastIndex is the row most recently added or inserted, not the last position: after
    // InsertRow(1) it is 1, and after the next AddRow it is 3.
    EXPECT_EQ(list->LastIndex(), 1);
    list->AddRow("e");
    EXPECT_EQ(list->LastIndex(), 3);
    EXPECT_EQ(Column0(), (std::vector<std::string>{"a", "d", "c", "e"}));

    // Cells are joined by tabs and rows by newlines. Empty trailing cells still leave their tabs,
    // e.g. "a\tb\t" for a row with an empty third cell.
    EXPECT_EQ(list->Cell(-1, -1).str(), "a\tb\t\nd\t\t\nc\t\tx\ne\t\t"); // no final line end
    EXPECT_EQ(list->Cell(2, -1).str(), "c\t\tx");
    EXPECT_EQ(list->Cell(-1, 0).str(), "a\nd\nc\ne");
    // Writing a whole row splits the text at tabs across its cells, replacing "e" with f, g and h.
    list->Cell(3, -1, "f\tg\th");
    EXPECT_EQ(list->Cell(3, 2).str(), "h");

    list->CellTag(0, 2, Variant(Int64(42)));
    list->RowTag(1, Variant("<h>"));
    // A tag stored as Int64 compares equal to a Variant built from a plain 42.
    EXPECT_EQ(list->CellTag(0, 2), Variant(42));
    EXPECT_EQ(list->RowTag(1).StringValue(), "<h>");
    EXPECT_TRUE(list->CellTag(1, 1).IsNull());
    list->CellState(2, 0, Listbox::Indeterminate);
    // An indeterminate cell reads as unchecked through CellCheck.
    EXPECT_FALSE(list->CellCheck(2, 0));
    list->CellCheck(2, 0, true);
    EXPECT_EQ(list->CellState(2, 0), Listbox::Checked);

    list->RemoveRow(1);
    EXPECT_EQ(Column0(), (std::vector<std::string>{"a", "c", "f"}));
    EXPECT_EQ(events, 0); // data set by code raises nothing

    list->DeleteAllRows();
    EXPECT_EQ(list->ListCount(), 0);
    // After DeleteAllRows the whole-table text is empty and LastIndex resets to -1.
    EXPECT_EQ(list->Cell(-1, -1).str(), "");
    EXPECT_EQ(list->LastIndex(), -1);
}

TEST_F(ListboxTest, OutOfRangeRowsAndColumnsRaise) {
    list->ColumnCount(2);
    list->AddRow("only");
    const std::vector<std::function<void()>> calls = {
        [&] { list->Cell(1, 0); },     [&] { list->Cell(0, 2); },       [&] { list->Cell(0, 2, "x"); },
        [&] { list->CellTag(-2, 0); }, [&] { list->RemoveRow(1); },     [&] { list->InsertRow(2, "x"); },
        [&] { list->Selected(5); },    [&] { list->ListIndex(1); },     [&] { list->Heading(2); },
        [&] { list->Column(2); },      [&] { list->CellState(0, -1); }, [&] { list->EditCell(0, 5); },
    };
    // Every call indexes past the single row or the two columns, or below zero. The loop index in
    // the message names any call that failed to throw.
    for (size_t i = 0; i < calls.size(); ++i)
        EXPECT_THROW(calls[i](), OutOfBoundsException) << "call " << i;
}

TEST_F(ListboxTest, InitialValueGivesHeadingsAndRows) {
    list->ColumnCount(2);
    list->HasHeading(true);
    // With a heading, the first line fills the headings. Both CRLF and LF end a line.
    list->InitialValue("Name\tSize\r\none\t1\ntwo\t2");
    EXPECT_EQ(list->Heading(0).str(), "Name");
    EXPECT_EQ(list->Heading(1).str(), "Size");
    EXPECT_EQ(list->Cell(-1, -1).str(), "one\t1\ntwo\t2");
}

TEST_F(ListboxTest, ExpandingAddsChildrenUnderTheFolderAndCollapsingRemovesThem) {
    list->Hierarchical(true);
    list->AddFolder("France");
    list->AddFolder("Germany");
    list->AddRow("plain");
    std::vector<std::string> log;
    // Rows added inside ExpandRow go under the row being expanded, not at the end. That is how
    // Germany's children land between Germany and "plain".
    list->ExpandRow = [&](Integer row) {
        log.push_back("expand " + std::to_string(row));
        const std::string name = list->List(row).str();
        list->AddRow(name + " 1");
        list->AddFolder(name + " sub");
        // Only a top-level folder expands its "sub" folder, so nesting stops one level down and
        // "sub sub" stays collapsed.
        if (list->RowDepth(row) == 0) list->Expanded(list->LastIndex(), true); // nested: fills in place
        list->AddRow(name + " 2");
    };
    list->CollapseRow = [&](Integer row) {
        log.push_back("collapse " + std::to_string(row) + " count " + std::to_string(list->ListCount()));
    };

    list->Expanded(1, true); // Germany
    list->Expanded(0, true); // France, above it
    // Germany's expansion logs rows 1 and 3. France's then logs rows 0 and 2, pushing Germany's
    // block down by six.
    EXPECT_EQ(Column0(), (std::vector<std::string>{
                             "France", "France 1", "France sub", "France sub 1", "France sub sub",
                             "France sub 2", "France 2", "Germany", "Germany 1", "Germany sub",
                             "Germany sub 1", "Germany sub sub", "Germany sub 2", "Germany 2", "plain"}));
    EXPECT_EQ(list->RowDepth(3), 2);
    EXPECT_EQ(list->RowDepth(6), 1);
    EXPECT_TRUE(list->Expanded(0));

    list->Selected(9, true); // Germany sub
    int changes = 0;
    list->Change = [&] { ++changes; };
    // Collapsing removes Germany's six descendants, so 15 rows become 9. The selected "Germany
    // sub" goes with them, which raises exactly one Change. CollapseRow already sees 9 rows, as
    // its log line shows.
    list->Expanded(7, false); // Germany: its selected child goes too
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list->SelCount(), 0);
    EXPECT_EQ(list->ListCount(), 9);
    EXPECT_EQ(list->List(7).str(), "Germany");
    EXPECT_FALSE(list->Expanded(7));

    // France and its six descendants go together, leaving Germany and "plain".
    list->RemoveRow(0); // an expanded folder goes with its children
    EXPECT_EQ(Column0(), (std::vector<std::string>{"Germany", "plain"}));
    EXPECT_EQ(log, (std::vector<std::string>{"expand 1", "expand 3", "expand 0", "expand 2",
                                             "collapse 7 count 9"}));
    list->Expanded(1, true); // a plain row does not expand
    EXPECT_FALSE(list->Expanded(1));
}

TEST_F(ListboxTest, SelectionRaisesChangeOnEveryChange) {
    for (int i = 0; i < 6; ++i)
        list->AddRow("row " + std::to_string(i));
    int changes = 0;
    list->Change = [&] { ++changes; };
    struct Step {
        std::function<void()> act;
        int changes;
        Integer listIndex;
        Integer selCount;
    };
    // Steps are cumulative. Inserting at 0 moves the selection from rows 2 and 4 to 3 and 5.
    // Removing the unselected row 1 shifts them back to 2 and 4. Removing the selected row 2
    // leaves only row 3, the old row 4.
    const std::vector<Step> steps = {
        {[&] { list->ListIndex(2); }, 1, 2, 1},
        {[&] { list->ListIndex(2); }, 2, 2, 1},        // the same value reports again
        {[&] { list->Selected(4, true); }, 3, 2, 2},   // code may select more in single mode
        {[&] { list->Selected(4, true); }, 3, 2, 2},   // no change, no event
        {[&] { list->InsertRow(0, "new"); }, 3, 3, 2}, // selection moves with its rows
        {[&] { list->RemoveRow(1); }, 3, 2, 2},        // unselected row: silent
        {[&] { list->RemoveRow(2); }, 4, 3, 1},        // selected row
        {[&] { list->ListIndex(-1); }, 5, -1, 0},
        {[&] { list->ListIndex(-1); }, 6, -1, 0}, // also with nothing selected
        {[&] { list->Selected(0, true); }, 7, 0, 1},
        {[&] { list->DeleteAllRows(); }, 8, -1, 0},
        {[&] { list->DeleteAllRows(); }, 8, -1, 0},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].act();
        EXPECT_EQ(changes, steps[i].changes) << "step " << i;
        EXPECT_EQ(list->ListIndex(), steps[i].listIndex) << "step " << i;
        EXPECT_EQ(list->SelCount(), steps[i].selCount) << "step " << i;
    }
}

// The handler changes the selection while it runs. The test checks those changes are queued, not
// reported reentrantly.
TEST_F(ListboxTest, ChangesInsideChangeAreReportedAfterTheHandlerReturns) {
    for (int i = 0; i < 50; ++i)
        list->AddRow("row");
    int depth = 0, maxDepth = 0, changes = 0;
    list->Change = [&] {
        ++changes;
        maxDepth = std::max(maxDepth, ++depth);
        // Selecting a whole group from the handler, as the results table does.
        if (list->ListIndex() == 0)
            for (Integer r = 1; r < list->ListCount(); ++r)
                list->Selected(r, true);
        --depth;
    };
    list->ListIndex(0);
    EXPECT_EQ(list->SelCount(), 50);
    EXPECT_EQ(maxDepth, 1);
    EXPECT_EQ(changes, 2); // the assignment, then once for the rows the handler added
}

TEST_F(ListboxTest, SettingListIndexScrollsTheRowIntoView) {
    list->DefaultRowHeight(20);
    for (int i = 0; i < 100; ++i)
        list->AddRow("row");
    list->ListIndex(50);
    EXPECT_LE(list->ScrollPosition(), 50);
    // The window is 200 pixels tall and rows are 20, so about 10 rows show, and row 50 must fall
    // inside that window.
    EXPECT_GT(list->ScrollPosition() + 200 / 20, 50);
    list->ListIndex(3);
    // Moving up to a row above the view puts that row exactly at the top.
    EXPECT_EQ(list->ScrollPosition(), 3);
}

TEST_F(ListboxTest, HeaderClicksSortStablyAndTurnTheDirection) {
    list->ColumnCount(2);
    list->HasHeading(true);
    list->ColumnWidths("100,*");
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"beta", "1"}, {"Alpha", "2"}, {"alpha", "3"}, {"Gamma", "4"}, {"BETA", "5"}};
    for (auto& r : rows)
        list->AddRow(std::vector<String>{r.first, r.second});
    list->Selected(3, true); // Gamma
    std::vector<Integer> sortEvents;
    list->SortColumn = [&](Integer c) {
        sortEvents.push_back(c);
        return false;
    };
    // y 5 lies in the heading, and x 20 lies in column 0, which is 100 pixels wide.
    listtest::Click(list, 20, 5); // heading of column 0
    EXPECT_EQ(list->SortedColumn(), 0);
    EXPECT_EQ(list->HeadingIndex(), 0);
    // The ascending case-blind order is Alpha, alpha, beta, BETA, Gamma. Alpha stays before alpha
    // and beta before BETA, as in the input.
    EXPECT_EQ(list->Cell(-1, 1).str(), "2\n3\n1\n5\n4"); // case ignored, ties keep their order
    EXPECT_EQ(list->ListIndex(), 4);                     // the selection moved with Gamma

    listtest::Click(list, 20, 5); // again: descending
    EXPECT_EQ(list->ColumnSortDirection(0), -1);
    // Descending gives Gamma, beta, BETA, Alpha, alpha. The ties still keep their input order
    // instead of reversing.
    EXPECT_EQ(list->Cell(-1, 1).str(), "4\n1\n5\n2\n3");

    list->PressHeader(0); // keeps the direction
    EXPECT_EQ(list->ColumnSortDirection(0), -1);
    // SortColumn ran once for each of the two clicks and the PressHeader call, and its false
    // answer let the list sort each time.
    EXPECT_EQ(sortEvents, (std::vector<Integer>{0, 0, 0}));

    // An owner that answers True keeps the rows but the column is marked.
    list->SortColumn = [](Integer) { return true; };
    // x 150 lies in the "*" column, which starts at 100.
    listtest::Click(list, 150, 5);
    EXPECT_EQ(list->SortedColumn(), 1);
    EXPECT_EQ(list->Cell(-1, 1).str(), "4\n1\n5\n2\n3");

    // CompareRows decides when handled: numeric order on column 1.
    list->CompareRows = [&](Integer a, Integer b, Integer c, Integer& result) {
        // Subtracting a from b reverses the numeric order, so an ascending sort yields 5 down to
        // 1.
        result = std::stoi(list->Cell(b, c).str()) - std::stoi(list->Cell(a, c).str()); // reversed
        return true;
    };
    list->SortColumn = nullptr;
    list->ColumnSortDirection(1, 1);
    list->Sort();
    EXPECT_EQ(list->Cell(-1, 1).str(), "5\n4\n3\n2\n1");
}

TEST_F(ListboxTest, SortingKeepsChildrenUnderTheirFolders) {
    list->Hierarchical(true);
    list->ExpandRow = [&](Integer row) {
        list->AddRow(list->List(row) + " z");
        list->AddRow(list->List(row) + " a");
    };
    list->AddFolder("B");
    list->AddFolder("A");
    // A is expanded before B so each folder's rows get inserted in order "z" then "a". The sort
    // must then reorder children only within their own folder.
    list->Expanded(1, true);
    list->Expanded(0, true);
    list->SortedColumn(0);
    list->Sort();
    EXPECT_EQ(list->Cell(-1, 0).str(), "A\nA a\nA z\nB\nB a\nB z");
}

} // namespace
