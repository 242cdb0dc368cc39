// The keyword list against a real rank database: adding (with the stand-in
// text, repeats, refusal, sorting), the id lookups and the ticked-rows answer.
#include "ListsTestSupport.h"
#include "mainwindow/cLSTKeywords.h"

#include "framework/gui/GraphicsRecorder.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh rank database with one stored site, and a window holding the keyword list
// under test. ASSERT_GE stops the test at once if the site could not be stored, because every
// keyword added below is tied to that site id.
class KeywordListTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = fw::Window::New<liststest::ListWindow<cLSTKeywords>>();
        list = window->list;
        site = db.db->AddURL("site.example");
        ASSERT_GE(site, 0);
    }
    liststest::Database db;
    liststest::ListWindow<cLSTKeywords>* window = nullptr;
    cLSTKeywords* list = nullptr;
    fw::Int64 site = -1;
};

// The empty text is expected to be stored and shown as "Enter Keyword". The repeat of "zebra's"
// still gets its own row and a new id, so repeats are not merged. Adding leaves the list index at
// -1, and the stored rows keep the apostrophe.
TEST_F(KeywordListTest, AddingStoresAndAppendsTaggedRows) {
    list->AddKeywords("zebra's", site, false);
    const fw::Int64 first = list->LastAddedKeyId;
    list->AddKeywords("", site, false);
    list->AddKeywords("zebra's", site, false);
    ASSERT_EQ(list->ListCount(), 3);
    EXPECT_EQ(list->Cell(1, 0), "Enter Keyword");
    EXPECT_EQ(list->GetKeywordID(0), first);
    EXPECT_NE(list->GetKeywordID(2), first);
    EXPECT_EQ(list->LastAddedKeyId, list->GetKeywordID(2));
    EXPECT_EQ(list->GetRowByKeywordByID(list->LastAddedKeyId), 2);
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(
        db.Rows(("SELECT keyword FROM keywords WHERE urlid=" + fw::Str(site).str() + " ORDER BY id").c_str()),
        (std::vector<std::string>{"zebra's", "Enter Keyword", "zebra's"}));
}

// With the flag false a row goes to the end, so "apple" lands after "melon". With a sorted column
// and the flag true, "banana" is expected between them at row 1, where the id lookup must also
// find it.
TEST_F(KeywordListTest, SortFlagMovesTheNewRowToItsPlace) {
    list->AddKeywords("melon", site, false);
    list->AddKeywords("apple", site, false);
    EXPECT_EQ(list->Cell(1, 0), "apple") << "unsorted: appended last";
    list->SortedColumn(0);
    list->AddKeywords("banana", site, true);
    std::vector<std::string> texts;
    for (int r = 0; r < list->ListCount(); ++r)
        texts.push_back(list->Cell(r, 0).str());
    EXPECT_EQ(texts, (std::vector<std::string>{"apple", "banana", "melon"}));
    EXPECT_EQ(list->GetRowByKeywordByID(list->LastAddedKeyId), 1);
}

// RefuseInserts adds a trigger that aborts every insert into keywords. The failed add must add no
// row, keep the previous LastAddedKeyId and show at least one message box.
TEST_F(KeywordListTest, RefusedInsertLeavesRowsAndLastIdAlone) {
    list->AddKeywords("kept", site, false);
    const fw::Int64 last = list->LastAddedKeyId;
    db.RefuseInserts("keywords");
    list->AddKeywords("refused", site, false);
    EXPECT_EQ(list->ListCount(), 1);
    EXPECT_EQ(list->LastAddedKeyId, last);
    EXPECT_FALSE(db.dialogs->shown.empty());
}

// Zero is the answer when nothing matches: for LastAddedKeyId before any add, for the row of an
// unknown id, and for the id of a row without a tag.
TEST_F(KeywordListTest, LookupsAnswerZeroWhenNothingMatches) {
    EXPECT_EQ(list->LastAddedKeyId, 0);
    EXPECT_EQ(list->GetRowByKeywordByID(12), 0);
    list->AddRow("untagged");
    EXPECT_EQ(list->GetKeywordID(0), 0);
    list->AddRow("big");
    list->CellTag(1, 0, fw::Variant(fw::Int64(3000000000)));
    EXPECT_EQ(list->GetKeywordID(1), 3000000000);
    EXPECT_EQ(list->GetRowByKeywordByID(3000000000), 1);
    // 3000000000 - 4294967296 = -1294967296, which has the same low 32 bits as 3000000000. A match
    // here would mean the ids were compared after cutting them to 32 bits, so the expected answer
    // is 0.
    EXPECT_EQ(list->GetRowByKeywordByID(3000000000 - 4294967296), 0) << "compared on all 64 bits";
}

// Ids come from the tags of rows whose checkbox is ticked, in row order and joined by commas.
// Selecting row 1 adds nothing, and ticking rows 2 then 0 gives "12,7", which is row order and not
// tick order.
TEST_F(KeywordListTest, TickedBoxesNotSelectedRowsGiveTheIds) {
    list->ColumnType(0, fw::Listbox::TypeCheckbox);
    for (fw::Int64 id : {12, 5, 7}) {
        list->AddRow("k");
        list->CellTag(list->ListCount() - 1, 0, fw::Variant(id));
    }
    list->Selected(1, true);
    EXPECT_EQ(list->GetSelectedKeywordsAsString(), "");
    list->CellCheck(2, 0, true);
    list->CellCheck(0, 0, true);
    EXPECT_EQ(list->GetSelectedKeywordsAsString(), "12,7");
}

} // namespace

namespace {

// Only inherits the constructors and makes the protected Event_CellTextPaint callable from the
// test.
class ExposedKeywords : public cLSTKeywords {
public:
    using cLSTKeywords::cLSTKeywords;
    using cLSTKeywords::Event_CellTextPaint;
};

// For each row the recorder's colour is set first to that row's fill colour. The event must return
// false, leaving the text drawing to the list, and must leave the colour black.
TEST(KeywordListPaintTest, TextIsBlackOverTheAlternateRows) {
    liststest::Database db;
    auto* list = fw::Window::New<liststest::ListWindow<ExposedKeywords>>()->list;
    list->AddRow("even");
    list->AddRow("odd");
    for (int row : {0, 1}) {
        fw::GraphicsRecorder g(200, 24);
        g.ForeColor(row == 0 ? list->EvenColor() : list->OddColor()); // as the row fill leaves it
        EXPECT_FALSE(list->Event_CellTextPaint(g, row, 0, 0, 12)) << "the list draws the text";
        EXPECT_EQ(g.ForeColor(), fw::RGB(0, 0, 0)) << row;
    }
}

} // namespace
