// The web-site list against a real rank database: loading, adding, renaming
// through an inline edit, lookups, and the row drawing as recorded calls.
#include "ListsTestSupport.h"
#include "mainwindow/URLItem.h"
#include "mainwindow/cLSTWebSites.h"

#include "framework/gui/GraphicsRecorder.h"
#include "framework/gui/ListColumn.h"
#include "framework/gui/TextField.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

// Re-exports the three protected paint handlers so the tests can call them with a GraphicsRecorder
// and read back the drawing calls.
class ExposedSites : public cLSTWebSites {
public:
    using cLSTWebSites::cLSTWebSites;
    using cLSTWebSites::Event_CellBackgroundPaint;
    using cLSTWebSites::Event_CellTextPaint;
    using cLSTWebSites::Event_PreBackGroundPaint;
};

class WebSiteListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test starts from an empty urls table, committed before the list window is made.
        db.db->SQLExecute("DELETE FROM urls");
        db.db->CommitDB();
        window = fw::Window::New<liststest::ListWindow<ExposedSites>>();
        list = window->list;
    }
    // Flush processes pending events so the window and its list are ready.
    void Open() { liststest::Flush(); }
    liststest::Database db;
    liststest::ListWindow<ExposedSites>* window = nullptr;
    ExposedSites* list = nullptr;
};

TEST_F(WebSiteListTest, EmptyTableGivesAnEmptyListAndNoAnswers) {
    Open();
    list->LoadURLSFromDB();
    EXPECT_EQ(list->ListCount(), 0);
    // On an empty list the lookups answer -1 for the selected id, an empty string for the ticked
    // ids and 0 for a row looked up by id.
    EXPECT_EQ(list->GetIDForSelectedURL(), -1);
    EXPECT_EQ(list->GetCheckedWebsitesAsString(), "");
    EXPECT_EQ(list->GetWebsiteRowByID(5), 0);
}

TEST_F(WebSiteListTest, LoadsEverySiteInDatabaseOrderAndClearsTheSelection) {
    // Ids 3, 7 and 3000000000, the last above the 32-bit signed range, and a name whose apostrophe
    // is doubled for SQL; the expected rows below come out as 3, 7, 3000000000.
    db.db->SQLExecute("INSERT INTO urls (id, url) VALUES (7, 'b.example'), (3, 'it''s.example'), "
                      "(3000000000, '\xF0\x9F\x98\x80.example')");
    db.db->CommitDB();
    Open();
    // A stale, selected row is there first; loading replaces it and clears the selection.
    list->AddRow("stale");
    list->ListIndex(0);
    list->LoadURLSFromDB();
    ASSERT_EQ(list->ListCount(), 3);
    EXPECT_EQ(list->ListIndex(), -1);
    std::vector<std::pair<std::string, fw::Int64>> rows;
    for (int r = 0; r < list->ListCount(); ++r)
        rows.emplace_back(list->Cell(r, 0).str(), list->GetIDForRow(r));
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, fw::Int64>>{
                        {"it's.example", 3}, {"b.example", 7}, {"\xF0\x9F\x98\x80.example", 3000000000}}));
    for (int r = 0; r < 3; ++r) {
        EXPECT_TRUE(list->isURL(r));
        EXPECT_FALSE(list->isGroup(r));
        EXPECT_FALSE(list->isURLSelected(r));
    }
    EXPECT_EQ(list->URLCount(), 0);
}

TEST_F(WebSiteListTest, LookupsOutsideTheListOrWithoutAnItem) {
    Open();
    ASSERT_TRUE(list->AddURL("a.example"));
    ASSERT_TRUE(list->AddURL("b.example"));
    list->AddRow("no item");
    const fw::Int64 second = list->GetIDForRow(1);
    // Row -1, row 2 (added with AddRow, so with no site item) and row 3 (past the end) all answer
    // -1 and count as neither URL nor group.
    for (int row : {-1, 2, 3}) {
        EXPECT_EQ(list->GetIDForRow(row), -1) << row;
        EXPECT_FALSE(list->isURL(row)) << row;
        EXPECT_FALSE(list->isGroup(row)) << row;
    }
    EXPECT_EQ(list->GetWebsiteRowByID(second), 1);
    // Negative and unknown ids both give row 0.
    EXPECT_EQ(list->GetWebsiteRowByID(-4), 0);
    EXPECT_EQ(list->GetWebsiteRowByID(second + 100), 0);
    list->ListIndex(1);
    EXPECT_EQ(list->GetIDForSelectedURL(), second);
    list->ListIndex(2);
    // Selecting the itemless row gives -1 as the selected id.
    EXPECT_EQ(list->GetIDForSelectedURL(), -1);
}

TEST_F(WebSiteListTest, AddingStoresTheTextAsGivenAndAppends) {
    Open();
    // The same text twice and an empty text are all stored: each call inserts a new id, and the
    // selection stays at -1.
    ASSERT_TRUE(list->AddURL("same.example"));
    ASSERT_TRUE(list->AddURL("same.example"));
    ASSERT_TRUE(list->AddURL(""));
    ASSERT_EQ(list->ListCount(), 3);
    EXPECT_NE(list->GetIDForRow(0), list->GetIDForRow(1));
    EXPECT_EQ(list->Cell(2, 0), "");
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(db.Rows("SELECT url FROM urls ORDER BY id"),
              (std::vector<std::string>{"same.example", "same.example", ""}));
}

TEST_F(WebSiteListTest, RefusedInsertAppendsNothing) {
    Open();
    ASSERT_TRUE(list->AddURL("kept.example"));
    // With inserts into urls refused, AddURL answers false, appends no row and shows a dialog; the
    // table keeps only the first site.
    db.RefuseInserts("urls");
    EXPECT_FALSE(list->AddURL("refused.example"));
    EXPECT_EQ(list->ListCount(), 1);
    EXPECT_FALSE(db.dialogs->shown.empty());
    EXPECT_EQ(db.Rows("SELECT url FROM urls"), (std::vector<std::string>{"kept.example"}));
}

TEST_F(WebSiteListTest, TickedRowsAnswerTheirIdsInRowOrder) {
    Open();
    for (const char* url : {"a", "b", "c"})
        ASSERT_TRUE(list->AddURL(url));
    list->ColumnType(0, fw::Listbox::TypeCheckbox);
    // Ticking row 2 before row 0 still puts row 0's id first, comma joined.
    list->CellCheck(2, 0, true);
    list->CellCheck(0, 0, true);
    EXPECT_EQ(list->GetCheckedWebsitesAsString(),
              fw::Str(list->GetIDForRow(0)) + "," + fw::Str(list->GetIDForRow(2)));
}

// Ends the open inline edit with `text` typed and Return pressed.
void TypeAndReturn(fw::Listbox* list, const char* text) {
    // Needs an open inline edit; Return goes to the edit widget itself, and Flush lets the commit
    // run before the caller checks the stored text.
    ASSERT_NE(list->ActiveCell(), nullptr);
    list->ActiveCell()->Text(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(list->ActiveCell()->Widget(), &press);
    liststest::Flush();
}

TEST_F(WebSiteListTest, InlineEditStoresTheRenameAsTyped) {
    window->Show();
    Open();
    ASSERT_TRUE(list->AddURL("old.example"));
    ASSERT_TRUE(list->AddURL("other.example"));
    const fw::Int64 id = list->GetIDForRow(0);
    // Each typed text, including an apostrophe, non-ASCII bytes and the empty string, lands
    // unchanged in the cell and in the row with that id; the other site is untouched.
    for (const char* typed : {"it's new \xF0\x9F\x98\x80", ""}) {
        list->EditCell(0, 0);
        TypeAndReturn(list, typed);
        EXPECT_EQ(list->Cell(0, 0), typed);
        EXPECT_EQ(db.Rows(("SELECT url FROM urls WHERE id=" + fw::Str(id).str()).c_str()),
                  (std::vector<std::string>{typed}));
    }
    EXPECT_EQ(db.Rows("SELECT url FROM urls WHERE url='other.example'").size(), 1u);
}

TEST_F(WebSiteListTest, DrawsBadgeAndShortenedTextLeavingRoomForTheCount) {
    Open();
    ASSERT_TRUE(list->AddURL("www.a-rather-long-site-name-that-cannot-fit.example/with/a/path"));
    ASSERT_TRUE(list->AddURL("short.example"));
    ASSERT_EQ(list->Buttons().size(), 1u);
    // Text starts 20 pixels in, right of the 16-pixel badge drawn at x = 4.
    EXPECT_EQ(list->ColumnAlignmentOffset(0), 20);
    const int colWidth = list->Column(0)->WidthActual();

    fw::GraphicsRecorder g(colWidth, 24);
    list->Event_CellBackgroundPaint(g, 0, 0);
    bool picture = false;
    for (const auto& c : g.Calls())
        if (c.str().rfind("DrawPicture 4,4", 0) == 0) picture = true;
    EXPECT_TRUE(picture) << "badge at (4, (24 - 16) / 2)";

    g.Clear();
    EXPECT_TRUE(list->Event_CellTextPaint(g, 0, 0, 0, 0));
    ASSERT_EQ(g.Calls().size(), 1u);
    const std::string call = g.Calls()[0].str();
    EXPECT_EQ(call.rfind("DrawString", 0), 0u) << call;
    // The string is clipped to the column width less the 20-pixel offset and 42 pixels kept on the
    // right for the count; a 200-pixel column would leave 138.
    EXPECT_NE(call.find(" 20,16," + std::to_string(colWidth - 20 - 42) + ",1 "), std::string::npos) << call;
    EXPECT_NE(call.find("color=000000"), std::string::npos) << call;
    EXPECT_FALSE(g.Bold());

    // Selected: a black copy one pixel lower, then white bold on top.
    list->ListIndex(1);
    g.Clear();
    list->Event_CellTextPaint(g, 1, 0, 0, 0);
    ASSERT_EQ(g.Calls().size(), 2u);
    EXPECT_NE(g.Calls()[0].str().find("color=000000"), std::string::npos);
    EXPECT_NE(g.Calls()[1].str().find("color=FFFFFF"), std::string::npos);
    EXPECT_TRUE(g.Bold());

    // Unselected rows get the pale fill first; a selected one does not.
    g.Clear();
    list->Event_PreBackGroundPaint(g, 0, 0);
    ASSERT_EQ(g.Calls().size(), 1u);
    EXPECT_NE(g.Calls()[0].str().find("color=E7EDF6"), std::string::npos);
    g.Clear();
    list->Event_PreBackGroundPaint(g, 1, 0);
    EXPECT_TRUE(g.Calls().empty());
}

TEST_F(WebSiteListTest, HiddenIconListDrawsFromTheLeftEdgeWithoutBadges) {
    // HideIconAndKeywordNumber is set in the construction callback, before any row is added; with
    // it set the offset is 0 and no badge picture is drawn.
    list = fw::Window::New<liststest::ListWindow<ExposedSites>>([](ExposedSites* l) {
               l->HideIconAndKeywordNumber = true;
           })->list;
    ASSERT_TRUE(list->AddURL("a.example"));
    EXPECT_TRUE(list->Buttons().empty());
    EXPECT_EQ(list->ColumnAlignmentOffset(0), 0);
    fw::GraphicsRecorder g(200, 24);
    list->Event_CellBackgroundPaint(g, 0, 0);
    for (const auto& c : g.Calls())
        EXPECT_EQ(c.str().find("DrawPicture"), std::string::npos) << c.str();
}

} // namespace
