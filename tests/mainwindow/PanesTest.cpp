// The web-site and keyword panes driven through their controls: adding,
// renaming and deleting sites and keywords, the refusals during a check and
// after database failures, and keywords arriving by paste, drop and drag.
#include "MainWindowTestSupport.h"
#include "controls/ActionButton.h"
#include "framework/gui/Clipboard.h"
#include "framework/gui/DragItem.h"
#include "framework/gui/TextField.h"
#include "platform/search/HISearchField.h"
#include "support/Localization.h"

namespace {

using mwtest::WindowTest;
using Rows = std::vector<std::string>;

std::shared_ptr<ActionButton> Button(const char* identifier) {
    auto b = std::make_shared<ActionButton>();
    b->Identifier = identifier;
    return b;
}

class PanesTest : public WindowTest {
protected:
    std::vector<std::string> Messages() {
        std::vector<std::string> out;
        for (auto& s : db.dialogs->shown)
            out.push_back(s.Main.str());
        return out;
    }
    std::vector<std::string> StoredKeywords(int site) {
        return db.Rows(
            ("SELECT keyword FROM keywords WHERE urlId=" + std::to_string(site) + " ORDER BY id").c_str());
    }
    void SelectKeywords(std::initializer_list<const char*> names) {
        w->LSTKeyWORDS->ListIndex(-1);
        for (const char* n : names)
            w->LSTKeyWORDS->Selected(KeywordRow(n), true);
    }
    // Ends an in-place edit of keyword row `row` with `text`.
    void Rename(int row, const char* text) {
        w->LSTKeyWORDS->Cell(row, 0, text);
        w->LSTKeyWORDS_CellAction(row, 0);
    }
    fw::Ref<fw::DragItem> Drag(const char* text) {
        auto d = fw::New<fw::DragItem>();
        d->Text(text);
        return d;
    }
};

TEST_F(PanesTest, SitesAreAddedEditedAndDeleted) {
    SelectSite(0);
    EXPECT_EQ(w->LSTWebSites_GetButtonCaption(0), "3");
    EXPECT_EQ(w->LSTWebSites_GetButtonCaption(1), "0");

    // A new site opens its editor after "http://www." and is not selected.
    w->ActionBar1_ButtonAction(Button("add web site"));
    ASSERT_EQ(w->LSTWebSites->ListCount(), 3);
    EXPECT_EQ(w->LSTWebSites->ListIndex(), 0);
    ASSERT_NE(w->LSTWebSites->ActiveCell(), nullptr);
    EXPECT_EQ(w->LSTWebSites->ActiveCell()->SelStart(), 11);
    EXPECT_EQ(db.Rows("SELECT count(*) FROM urls"), Rows{"3"});
    w->LSTWebSites->SetFocus(); // ends the edit
    liststest::Flush();

    // Cancel deletes nothing; OK deletes the site with its keywords and checks.
    db.dialogs->answers = {1};
    w->DeleteWebSite();
    EXPECT_EQ(db.Rows("SELECT count(*) FROM urls"), Rows{"3"});
    w->DeleteWebSite();
    EXPECT_EQ(db.Rows("SELECT count(*) FROM urls WHERE id=1"), Rows{"0"});
    EXPECT_EQ(db.Rows("SELECT count(*) FROM keywords WHERE urlId=1"), Rows{"0"});
    EXPECT_EQ(db.Rows("SELECT count(*) FROM checks WHERE urlId=1"), Rows{"0"});
    ASSERT_EQ(w->LSTWebSites->ListCount(), 2);
    EXPECT_EQ(w->LSTWebSites->ListIndex(), 0); // the row that moved up
    EXPECT_EQ(w->LSTWebSites->Cell(0, 0).str(), "http://www.empty.example");
    EXPECT_TRUE(Keywords().empty());
    EXPECT_TRUE(Table().empty());
}

TEST_F(PanesTest, RefusalsDuringACheckAndAfterAFailedInsert) {
    SelectSite(0);
    MGlobals::IsCheckingRanking = true;
    w->DeleteWebSite();
    SelectKeywords({"rank"});
    w->DeleteKeyWord();
    EXPECT_EQ(Messages(), (Rows{"You can not delete keywords or URLs while your website is being checked.",
                                "You can not delete keywords or URLs while your website is being checked."}));
    EXPECT_EQ(db.Rows("SELECT count(*) FROM keywords"), Rows{"3"});
    EXPECT_EQ(w->LSTWebSites->ListCount(), 2);
    MGlobals::IsCheckingRanking = false;

    // A refused insert adds no row and opens no editor.
    db.RefuseInserts("keywords");
    db.RefuseInserts("urls");
    db.dialogs->shown.clear();
    w->ABAddKeyword_ButtonAction(Button("Add Web Site"));
    EXPECT_EQ(w->LSTKeyWORDS->ListCount(), 3);
    EXPECT_EQ(w->LSTKeyWORDS->ActiveCell(), nullptr);
    w->AddNewWebsite();
    EXPECT_EQ(w->LSTWebSites->ListCount(), 2);
    EXPECT_EQ(w->LSTWebSites->ActiveCell(), nullptr);

    // Without a site the keyword commands say so.
    w->LSTWebSites->ListIndex(-1);
    db.dialogs->shown.clear();
    w->ABAddKeyword_ButtonAction(Button("Add Web Site"));
    w->ABAddKeyword_ButtonAction(Button("Action"));
    EXPECT_EQ(Messages(),
              (Rows{"Please select a website to add keywords", "Please select a website to add keywords"}));
    EXPECT_FALSE(w->LoadKeywords({"x"}, -1));
}

TEST_F(PanesTest, KeywordsAreListedAddedAndRenamed) {
    SelectSite(0);
    EXPECT_EQ(Keywords(), (Rows{"it's", "rank", "seo tools"}));
    w->SearchKeywords->Text("'");
    EXPECT_EQ(Keywords(), (Rows{"it's"}));
    w->SearchKeywords->Text("zzz");
    EXPECT_TRUE(Keywords().empty());
    SelectSite(1);
    SelectSite(0);
    EXPECT_EQ(w->SearchKeywords->Text().str(), "");
    EXPECT_EQ(Keywords().size(), 3u);

    // Add: "Enter Keyword" is stored at once and its row opened for typing.
    w->ABAddKeyword_ButtonAction(Button("Add Web Site"));
    ASSERT_EQ(Keywords().back(), "Enter Keyword");
    ASSERT_NE(w->LSTKeyWORDS->ActiveCell(), nullptr);
    EXPECT_EQ(StoredKeywords(1).back(), "Enter Keyword");
    w->LSTKeyWORDS->SetFocus();
    liststest::Flush();

    // A change of letter case only is not stored; a keyword without checks is
    // renamed without a question, apostrophes kept.
    Rename(KeywordRow("rank"), "RANK");
    EXPECT_EQ(StoredKeywords(1)[2], "rank");
    Rename(KeywordRow("Enter Keyword"), "o'brien & c++");
    EXPECT_EQ(StoredKeywords(1).back(), "o'brien & c++");
    EXPECT_TRUE(db.dialogs->shown.empty());

    // A keyword with checks: Cancel puts the stored text back; OK drops the checks.
    db.dialogs->answers = {1};
    Rename(KeywordRow("seo tools"), "seo");
    EXPECT_EQ(StoredKeywords(1)[0], "seo tools");
    EXPECT_NE(KeywordRow("seo tools"), -1);
    Rename(KeywordRow("seo tools"), "seo");
    EXPECT_EQ(StoredKeywords(1)[0], "seo");
    EXPECT_EQ(db.Rows("SELECT count(*) FROM checks WHERE keywordId=1"), Rows{"0"});

    // When the checks cannot be deleted the rename stops and the text comes back.
    Exec("CREATE TRIGGER keep_checks BEFORE DELETE ON checks BEGIN SELECT RAISE(ABORT, 'kept'); END");
    db.db->CommitDB();
    db.dialogs->shown.clear();
    Rename(KeywordRow("rank"), "ranking");
    EXPECT_EQ(StoredKeywords(1)[2], "rank");
    EXPECT_NE(KeywordRow("rank"), -1);
    EXPECT_EQ(db.Rows("SELECT count(*) FROM checks WHERE keywordId=3"), Rows{"1"});
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), "Error deleting checks for keywords.");
}

TEST_F(PanesTest, DeletingKeywordsRemovesOnlyWhatWasDeleted) {
    SelectSite(0);
    SelectKeywords({"rank"});
    w->ABAddKeyword_ButtonAction(Button("Delete Web Site"));
    EXPECT_EQ(Keywords(), (Rows{"it's", "seo tools"}));
    EXPECT_EQ(w->LSTKeyWORDS->ListIndex(), 1); // the row that moved into its place
    EXPECT_EQ(StoredKeywords(1), (Rows{"seo tools", "it's"}));

    // The second of two cannot be deleted: the walk stops there and its row stays.
    Exec("CREATE TRIGGER keep_kw BEFORE DELETE ON keywords WHEN old.id=1 BEGIN SELECT RAISE(ABORT, 'kept'); "
         "END");
    db.db->CommitDB();
    SelectKeywords({"it's", "seo tools"});
    db.dialogs->shown.clear();
    w->DeleteKeyWord();
    EXPECT_EQ(Keywords(), (Rows{"seo tools"}));
    EXPECT_EQ(StoredKeywords(1), (Rows{"seo tools"}));
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), "error deleting keywords");
}

TEST_F(PanesTest, KeywordsArriveByPasteDropAndDrag) {
    SelectSite(0);
    // Paste: mixed line ends, blank lines, repeats and known names.
    {
        fw::Clipboard c;
        c.Text("new one\r\nSEO TOOLS\r\n\rsecond\nNew One\n\n");
        c.Close();
    }
    w->LSTWebSites->HasFocus(false);
    EXPECT_FALSE(w->_EditPaste_Action()); // only while the site list has the focus
    w->LSTWebSites->HasFocus(true);
    EXPECT_TRUE(w->_EditPaste_Action());
    EXPECT_EQ(Keywords(), (Rows{"it's", "new one", "rank", "second", "seo tools"}));
    EXPECT_EQ(StoredKeywords(1).size(), 5u);

    // A drop on another site's row goes to that site; the list stays as it was.
    w->LSTWebSites_DroppedOnRow(1, Drag("alpha\rbeta\r\nALPHA\n"));
    EXPECT_EQ(StoredKeywords(2), (Rows{"alpha", "beta"}));
    EXPECT_EQ(Keywords().size(), 5u);
    EXPECT_EQ(w->LSTWebSites_GetButtonCaption(1), "2");
    w->LSTWebSites_DroppedOnRow(-1, Drag("gamma"));
    EXPECT_EQ(StoredKeywords(2).size(), 2u);

    // Dragging two rows carries exactly their texts, in list order.
    SelectKeywords({"seo tools", "it's"});
    auto drag = fw::New<fw::DragItem>();
    EXPECT_TRUE(w->LSTKeyWORDS_DragRow(drag, KeywordRow("it's")));
    drag->Rewind();
    EXPECT_EQ(drag->Text().str(), "it's\nseo tools");
}

TEST_F(PanesTest, SortingFollowsThePreference) {
    SelectSite(0);
    Exec("INSERT INTO keywords (id, urlId, keyword) VALUES (9, 1, 'Alpha')");
    db.db->CommitDB();
    w->SearchKeywords->Text("");
    EXPECT_EQ(Keywords(), (Rows{"Alpha", "it's", "rank", "seo tools"}));
    w->_ViewSortKeywordsAlphabetically_Action();
    EXPECT_FALSE(Preferences::BooleanValue("Sort_Keywords", true));
    w->SearchKeywords->Text("");
    EXPECT_EQ(Keywords(), (Rows{"seo tools", "it's", "rank", "Alpha"})); // the database's order
    w->_ViewSortKeywordsAlphabetically_Action();
    EXPECT_EQ(Keywords(), (Rows{"Alpha", "it's", "rank", "seo tools"}));
}

} // namespace
