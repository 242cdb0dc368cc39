// The keyword import window: the target pop-up and "none", the import of
// missing keywords only, the no-target alert, the not-installed question, the
// refresh of the main window's site list, and the keyword product's file left
// as it was.
#include "../app/UrlCatcher.h"
#include "SiblingTestSupport.h"

#include "framework/gui/GraphicsRecorder.h"
#include "siblings/WNDLexmint.h"
#include "support/ProductInfo.h"

using namespace siblingtest;

namespace {

// Stands in for the main window's site list: counts its Change events.
class SitesWindow : public fw::Window {
public:
    // Two rows give the window a selection to keep, and the Change handler only counts, so a test
    // can tell whether and how often the window refreshed the list.
    SitesWindow() {
        sites = new MegaListbox(this);
        sites->SetBounds(0, 0, 200, 200);
        sites->AddRow("a");
        sites->AddRow("b");
        sites->Change = [this] { ++changes; };
    }
    MegaListbox* sites;
    int changes = 0;
};

// Each test starts with two sites, ids 1 and 2, and one keyword already stored for site 1, so an
// import can be checked against a keyword that is present.
class WNDLexmintTest : public ::testing::Test {
protected:
    void SetUp() override {
        rank.db->SQLExecute("INSERT INTO urls (id, url) VALUES (1, 'site-a.example'), (2, 'site-b.example')");
        rank.db->SQLExecute("INSERT INTO keywords (urlid, keyword) VALUES (1, 'blue widgets')");
        rank.db->CommitDB();
        sitesWindow = fw::Window::New<SitesWindow>();
        // The count is zeroed after the selection is made, so only refreshes caused by the window
        // under test are counted.
        sitesWindow->sites->ListIndex(1);
        sitesWindow->changes = 0;
        host.siteList = sitesWindow->sites;
    }
    // Keywords of one site in insertion order, so a test checks both what was imported and in
    // which order.
    std::vector<std::string> Keywords(int site) {
        return rank.Rows(
            ("SELECT keyword FROM keywords WHERE urlid=" + std::to_string(site) + " ORDER BY id").c_str());
    }
    DataHome home;
    RankDatabase rank;
    HostRecorder host;
    fw::ScriptedDialogs::Scope dialogs;
    SitesWindow* sitesWindow = nullptr;
};

// Three addresses show 4, 2 and 0 suggestions on their row buttons. The target column offers
// "none" plus one entry per site, which gives three options for two sites.
TEST_F(WNDLexmintTest, ListsTheAddressesWithTheirCountsAndTargets) {
    home.MakeLexmint();
    auto* w = WNDLexmint::Instance();
    auto* list = w->LSTZederevi;
    ASSERT_EQ(list->ListCount(), 3);
    EXPECT_EQ(list->Cell(0, 1).str(), "http://lex-one.example");
    EXPECT_EQ(list->CellTag(1, 1).Int64Value(), 20);
    EXPECT_EQ(list->Cell(2, 2).str(), " ");
    EXPECT_EQ(w->LSTZederevi_GetButtonCaption(0).str(), "4");
    EXPECT_EQ(w->LSTZederevi_GetButtonCaption(1).str(), "2");
    EXPECT_EQ(w->LSTZederevi_GetButtonCaption(2).str(), "0");
    auto options = list->ColumnOptions(2);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->Options.Count(), 3);
    EXPECT_EQ(options->Options[0].str(), "none");
    EXPECT_EQ(options->Options[2].str(), "site-b.example");
    EXPECT_EQ(list->ButtonColumn(), 1);
    EXPECT_TRUE(dialogs->shown.empty());

    // Column 1 is drawn by the window, shortened to leave room for the button.
    fw::GraphicsRecorder g(200, 24);
    // True means the window drew the cell itself. For column 2 it returns false and leaves the
    // drawing to the list.
    EXPECT_TRUE(w->LSTZederevi_CellTextPaint(g, 0, 1, 2, 17));
    ASSERT_EQ(g.Calls().size(), 1u);
    EXPECT_NE(g.Calls()[0].str().find("\"http://lex-one.example\""), std::string::npos);
    EXPECT_NE(g.Calls()[0].str().find(",1 color="), std::string::npos); // condensed
    EXPECT_FALSE(w->LSTZederevi_CellTextPaint(g, 0, 2, 2, 17));
}

TEST_F(WNDLexmintTest, NoTargetShowsTheAlertAndStaysOpen) {
    home.MakeLexmint();
    auto* w = WNDLexmint::Instance();
    w->LSTZederevi->Cell(0, 2, "site-a.example");
    // Choosing a site stores that site's id in the cell tag. Choosing "none" empties the text and
    // sets the tag back to 0, which the import treats as no target.
    w->LSTZederevi_CellOptionChange(0, 2, "site-a.example", 1);
    EXPECT_EQ(w->LSTZederevi->CellTag(0, 2).Int64Value(), 1);
    w->LSTZederevi_CellOptionChange(0, 2, "none", 0);
    EXPECT_EQ(w->LSTZederevi->Cell(0, 2).str(), "");
    EXPECT_EQ(w->LSTZederevi->CellTag(0, 2).Int64Value(), 0);
    // With no row targeted, the import shows the alert and returns without writing, closing or
    // refreshing.
    w->PushButton1_Action();
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].Main.str(), "No keywords have been imported into Rankvane");
    EXPECT_FALSE(w->IsClosed());
    EXPECT_EQ(Keywords(1), (std::vector<std::string>{"blue widgets"}));
    EXPECT_EQ(sitesWindow->changes, 0);
}

TEST_F(WNDLexmintTest, ImportAddsOnlyMissingKeywordsOnceAndRefreshesTheSiteList) {
    const std::string path = home.MakeLexmint();
    const FileSnapshot before = FileSnapshot::Of(path);
    auto* w = WNDLexmint::Instance();
    // Both addresses go to site A; the third stays without a target.
    for (int row : {0, 1})
        w->LSTZederevi_CellOptionChange(row, 2, "site-a.example", 1);
    // Row 2 is pointed at site B and then back to "none", so a cleared choice must import nothing
    // for site B.
    w->LSTZederevi_CellOptionChange(2, 2, "site-b.example", 2);
    w->LSTZederevi_CellOptionChange(2, 2, "none", 0);
    w->PushButton1_Action();
    // The two rows carry six suggestions, but only four new rows appear. Exact repeats of stored
    // keywords are not added again, while a change of case or a leading space counts as a
    // different keyword.
    EXPECT_EQ(Keywords(1), (std::vector<std::string>{"blue widgets", "Blue Widgets", "bob's widgets",
                                                     " blue widgets", "green widgets"}));
    EXPECT_TRUE(Keywords(2).empty());
    EXPECT_TRUE(dialogs->shown.empty());
    EXPECT_TRUE(w->IsClosed());
    EXPECT_EQ(sitesWindow->changes, 1);
    EXPECT_EQ(sitesWindow->sites->ListIndex(), 1);
    Flush();
    // After the deferred deletion the window is gone, and the product's file is byte for byte as
    // before.
    EXPECT_FALSE(WNDLexmint::Peek());
    EXPECT_TRUE(FileSnapshot::Of(path) == before);

    // Everything present already: nothing added, still refreshed and closed.
    w = WNDLexmint::Instance();
    w->LSTZederevi_CellOptionChange(0, 2, "site-a.example", 1);
    w->PushButton1_Action();
    EXPECT_EQ(Keywords(1).size(), 5u);
    EXPECT_TRUE(w->IsClosed());
    EXPECT_EQ(sitesWindow->changes, 2);
}

TEST_F(WNDLexmintTest, ProductMissingAsksAndCloses) {
    UrlCatcher urls;
    // The window asks on creation when the product is missing. Answer 1 cancels, and the window is
    // closed before the accessor returns.
    dialogs->answers = {1}; // Cancel
    auto* w = WNDLexmint::Instance();
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].Main.str(), "You do not have Brannic Lexmint installed on your computer.");
    EXPECT_TRUE(w->IsClosed());
    w->Show(); // the menu command shows what the accessor answered
    EXPECT_FALSE(w->Widget() && w->Widget()->isVisible());
    Flush();
    EXPECT_TRUE(urls.urls.empty());

    // Answer 0 opens the product page through the URL catcher, and the window is gone after
    // flushing.
    dialogs->answers = {0}; // the action button
    WNDLexmint::Instance();
    ASSERT_EQ(urls.urls.size(), 1u);
    EXPECT_EQ(urls.Encoded()[0], ProductInfo::WebSite().str() + "/products/lexmint.html");
    Flush();
    EXPECT_FALSE(WNDLexmint::Peek());

    // No application-data folder: the alert first, then the question.
    home.RemoveDataFolder();
    dialogs->shown.clear();
    // One scripted answer per dialog: the database alert, then the installation question, which
    // answer 1 cancels.
    dialogs->answers = {0, 1};
    WNDLexmint::Instance();
    ASSERT_EQ(dialogs->shown.size(), 2u);
    EXPECT_EQ(dialogs->shown[0].Main.str(), "Unable To Create Database");
    EXPECT_EQ(dialogs->shown[0].Informative.str(), "Your application data folder is missing.");
    EXPECT_EQ(dialogs->shown[1].Main.str(), "You do not have Brannic Lexmint installed on your computer.");
}

TEST_F(WNDLexmintTest, UnreadableFileOrNoSitesLeaveNothingToImport) {
    // The file is not a database, so opening reports one dialog and lists nothing. The import can
    // then only show the no-keywords alert, and the second button closes.
    DataHome::WriteFile(home.LexmintPath(), "definitely not SQLite");
    auto* w = WNDLexmint::Instance();
    EXPECT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(w->LSTZederevi->ListCount(), 0);
    w->PushButton1_Action();
    EXPECT_EQ(dialogs->shown.size(), 2u);
    EXPECT_EQ(dialogs->shown[1].Main.str(), "No keywords have been imported into Rankvane");
    w->PushButton2_Action();
    EXPECT_TRUE(w->IsClosed());
    Flush();

    QFile::remove(QString::fromStdString(home.LexmintPath()));
    home.MakeLexmint();
    // With no sites, the target pop-up holds only "none" and the window knows no site ids.
    rank.db->SQLExecute("DELETE FROM urls");
    rank.db->CommitDB();
    w = WNDLexmint::Instance();
    EXPECT_EQ(w->LSTZederevi->ColumnOptions(2)->Options.Count(), 1);
    EXPECT_EQ(w->SiteIds().Count(), 0);
}

} // namespace

namespace {

TEST_F(WNDLexmintTest, OddKeywordsAreStoredByteForByte) {
    const std::string path = home.MakeLexmint();
    {
        fw::SQLiteDatabase db{fw::String(path)};
        ASSERT_TRUE(db.Connect());
        // Four suggestions go to the third address. The last row has text where the others hold 1,
        // so only three are counted on the button and imported.
        db.SQLExecute("INSERT INTO suggested VALUES (20, '\xF0\x9F\x9A\x80 widgets', 30, 1), "
                      "(21, CAST(X'626164FF2077696467657473' AS TEXT), 30, 1), (22, '%_ wild', 30, 1), "
                      "(23, '  padded  ', 30, 'yes')");
        db.Commit();
    }
    auto* w = WNDLexmint::Instance();
    EXPECT_EQ(w->LSTZederevi_GetButtonCaption(2).str(), "3");
    w->LSTZederevi_CellOptionChange(2, 2, "site-b.example", 2);
    w->PushButton1_Action();
    // hex() shows the stored bytes, so multibyte text, an invalid UTF-8 byte and LIKE wildcards
    // are compared exactly as written.
    EXPECT_EQ(
        rank.Rows("SELECT hex(keyword) FROM keywords WHERE urlid=2 ORDER BY id"),
        (std::vector<std::string>{"F09F9A802077696467657473", "626164FF2077696467657473", "255F2077696C64"}))
        << "emoji, invalid UTF-8 and wildcards unchanged";
}

} // namespace
