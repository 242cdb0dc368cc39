// The main window's layout in live-resize steps and under both grips, its
// menu rules, toolbar and views, the results cell drawing and link zones,
// the check and report launch, and the filter pop-up with its editor.
#include "MainWindowTestSupport.h"
#include "UrlRecorder.h"
#include "app/MenuItemAccessors.h"
#include "checking/WNDCheckRank.h"
#include "controls/ActionBar.h"
#include "controls/EnhancedPopup.h"
#include "controls/FocusField.h"
#include "filters/WNDFilterWindow.h"
#include "framework/gui/BevelButton.h"
#include "framework/gui/GraphicsRecorder.h"
#include "framework/gui/ListColumn.h"
#include "framework/gui/MenuDispatcher.h"
#include "framework/gui/PagePanel.h"
#include "framework/gui/Picture.h"
#include "framework/gui/RGBSurface.h"
#include "framework/gui/TextField.h"
#include "framework/gui/ToolItem.h"
#include "mainwindow/RankBadge.h"
#include "mainwindow/ResultLinks.h"
#include "mainwindow/TBMain.h"
#include "platform/cocoa/SpellCheckEditField.h"
#include "platform/search/HISearchField.h"
#include "preferences/TransportableArray.h"

#include <QTimer>

namespace {

using mwtest::WindowTest;
using Rows = std::vector<std::string>;

// Deriving from ActionBar lets Drag name the bar's mouse handlers as member pointers and call them
// on any ActionBar, not only a Grip.
struct Grip : ActionBar {
    static void Drag(ActionBar& bar, int dx) {
        // The press lands 4 pixels inside the bar's right edge at y 10, and the move and release
        // both use x + dx, so the whole drag is dx pixels.
        const int x = bar.Width() - 4;
        (bar.*(&Grip::Event_MouseDown))(x, 10);
        (bar.*(&Grip::Event_MouseDrag))(x + dx, 10);
        (bar.*(&Grip::Event_MouseUp))(x + dx, 10);
    }
};

// Fixture helpers over WindowTest, whose w is the main window and db the test database.
class WindowBehaviourTest : public WindowTest {
protected:
    // Widths of the web-site list, the keyword list and the results table.
    std::vector<int> Panes() {
        // Listed left to right, the order the expected vectors use.
        return {w->LSTWebSites->Width(), w->LSTKeyWORDS->Width(), w->LSTResults->Width()};
    }
    // Changes the width one pixel per call, so the window's resize handling runs at every width in
    // between as a live resize would; asking for the current width does nothing.
    void StepTo(int width) {
        // The direction is chosen once, and every step moves one pixel toward the target, so the
        // loop stops exactly on it.
        const int step = width < w->Width() ? -1 : 1;
        while (w->Width() != width)
            w->Width(w->Width() + step);
    }
    // The name must be one MenuItems::Find knows, since its result is dereferenced straight away;
    // the same goes for Enabled.
    bool Checked(const char* name) { return MenuItems::Find(name)->Checked(); }
    bool Enabled(const char* name) { return MenuItems::Find(name)->Enabled(); }
    // The main text of each dialog the test database recorded, in the order shown; tests clear
    // db.dialogs->shown to start afresh.
    std::vector<std::string> Messages() {
        std::vector<std::string> out;
        for (auto& s : db.dialogs->shown)
            out.push_back(s.Main.str());
        return out;
    }
};

// The window opens at 892 = 200 + 200 + 492 wide, with the keyword search field hidden.
TEST_F(WindowBehaviourTest, OpensAsDesignedAndNarrowsPaneByPaneInOnePixelSteps) {
    EXPECT_EQ(w->Width(), 892);
    EXPECT_EQ(w->LastWidth(), 892);
    EXPECT_EQ(Panes(), (std::vector<int>{200, 200, 492}));
    EXPECT_FALSE(w->SearchKeywords->SetVisible());
    EXPECT_EQ(w->Height(), 500);
    // The keyword list ends at 478, 22 pixels above the 500-pixel window bottom.
    EXPECT_EQ(w->LSTKeyWORDS->Top() + w->LSTKeyWORDS->Height(), 478);

    StepTo(842);
    // The first pixels taken come from the keyword list: 892 to 842 shrinks it from 200 to 150.
    EXPECT_EQ(Panes(), (std::vector<int>{200, 150, 492}));
    StepTo(841);
    EXPECT_EQ(Panes(), (std::vector<int>{200, 149, 492}));
    StepTo(801);
    // From 841 to 801 the keyword list holds at 149 and the web-site list gives its 40 pixels, 200
    // to 160; the table keeps 492 all along.
    EXPECT_EQ(Panes(), (std::vector<int>{160, 149, 492}));
    EXPECT_EQ(w->LSTKeyWORDS->Left(), 160);
    // Each pane starts where the previous one ends: the keyword list at 160, and the results panel
    // at 160 + 149 = 309.
    EXPECT_EQ(w->PagePanel1->Left(), 309);
    // Widening gives everything to the results; the narrowed panes stay.
    StepTo(900);
    // The 99 pixels from 801 to 900 all go to the table, 492 to 591.
    EXPECT_EQ(Panes(), (std::vector<int>{160, 149, 591}));
}

// At 992 the extra 100 pixels sit in the table, 592 wide.
TEST_F(WindowBehaviourTest, AWideTableNarrowsFirst) {
    w->Width(992);
    EXPECT_EQ(Panes(), (std::vector<int>{200, 200, 592}));
    w->Width(1000);
    StepTo(900);
    // From 1000 down to 900 the table alone shrinks, 600 to 500; at 899 the pixel comes from the
    // keyword list, so the table stops giving at 500.
    EXPECT_EQ(Panes(), (std::vector<int>{200, 200, 500}));
    StepTo(899);
    EXPECT_EQ(Panes(), (std::vector<int>{200, 199, 500}));
}

// ActionBar1 tracks the web-site pane's width and ABAddKeyword the keyword pane's.
TEST_F(WindowBehaviourTest, GripsWidenPanesAndTheWindowTakesWhatTheTableCannotGive) {
    Grip::Drag(*w->ActionBar1, 50);
    EXPECT_EQ(Panes(), (std::vector<int>{250, 200, 492}));
    EXPECT_EQ(w->LSTKeyWORDS->Left(), 250);
    // The table at 492 is already under 500 and gives nothing, so the window grows by the full 50,
    // 892 to 942.
    EXPECT_EQ(w->Width(), 942);
    EXPECT_EQ(w->ActionBar1->Width(), 250);

    Grip::Drag(*w->ActionBar1, -80);
    // Narrowing the web-site pane by 80 hands those pixels to the table, 492 to 572, and the
    // window width stays.
    EXPECT_EQ(Panes(), (std::vector<int>{170, 200, 572}));
    EXPECT_EQ(w->Width(), 942);

    Grip::Drag(*w->ABAddKeyword, 500); // stops at 300; the table would be 472
    EXPECT_EQ(w->ABAddKeyword->Width(), 300);
    EXPECT_EQ(Panes(), (std::vector<int>{170, 300, 572}));
    // Widening the keyword pane by 100 would leave the table at 472, under 500, so the table keeps
    // its 572 and the window grows by all 100 pixels, 942 to 1042.
    EXPECT_EQ(w->Width(), 1042);

    w->Width(1200);
    Grip::Drag(*w->ActionBar1, 50);
    // At 1200 the table is 730, so it can give the 50 and stays over 500: 730 to 680, with the
    // window width and LastWidth unchanged.
    EXPECT_EQ(Panes(), (std::vector<int>{220, 300, 680}));
    EXPECT_EQ(w->Width(), 1200);
    EXPECT_EQ(w->LastWidth(), 1200);
}

// With no site selected, checking and export commands are disabled; the view starts on your
// ranking, the table and alphabetical keywords.
TEST_F(WindowBehaviourTest, MenuRulesFollowTheWindow) {
    w->RaiseEnableMenuItems();
    EXPECT_FALSE(Enabled("FileCheckRankings"));
    EXPECT_FALSE(Enabled("ExportExportTableAsCSV"));
    EXPECT_TRUE(Checked("ViewShowYourRanking"));
    EXPECT_FALSE(Checked("ViewShowAllResults"));
    EXPECT_TRUE(Checked("ViewShowTable"));
    EXPECT_TRUE(Checked("ViewSortKeywordsAlphabetically"));
    // The item's text names the opposite of the current state: details are shown, so it reads
    // Hide.
    EXPECT_EQ(MenuItems::Find("ViewShowDomainDetails")->Text().str(), "Hide Domain Details");

    SelectSite(0);
    w->RaiseEnableMenuItems();
    for (const char* item : {"FileCheckRankings", "FileExportAsXML", "ExportExportTableAsCSV",
                             "ExportExportTableAsTabDelimited"})
        EXPECT_TRUE(Enabled(item)) << item;

    // The View commands press the view buttons.
    fw::MenuDispatcher::Choose(*MenuItems::Find("ViewShowGraph"));
    // The graph view switches the panel to page 1, hides the search field and sets a near-white
    // background.
    EXPECT_EQ(w->PagePanel1->Value(), 1);
    EXPECT_FALSE(w->HISearchField1->SetVisible());
    EXPECT_EQ(w->BackColor(), fw::RGB(254, 254, 254));
    fw::MenuDispatcher::Choose(*MenuItems::Find("ViewShowAllResults"));
    w->RaiseEnableMenuItems();
    EXPECT_TRUE(Checked("ViewShowGraph"));
    EXPECT_FALSE(Checked("ViewShowTable"));
    EXPECT_TRUE(Checked("ViewShowAllResults"));
    EXPECT_FALSE(Checked("ViewShowYourRanking"));
    // Showing all results disables XML export while Check Rankings stays enabled.
    EXPECT_FALSE(Enabled("FileExportAsXML"));
    EXPECT_TRUE(Enabled("FileCheckRankings"));
    fw::MenuDispatcher::Choose(*MenuItems::Find("ViewShowTable"));
    EXPECT_EQ(w->PagePanel1->Value(), 0);
    EXPECT_TRUE(w->HISearchField1->SetVisible());
    EXPECT_EQ(w->BackColor(), fw::RGB(0x6F, 0x7B, 0x8D));
    // Back on the table: page 0, search field shown, the darker background restored, and the table
    // refilled with all six stored rows.
    EXPECT_EQ(Table().size(), 6u); // every stored result

    // Domain details: hidden and shown again, the table back at its height.
    const int height = w->LSTResults->Height();
    fw::MenuDispatcher::Choose(*MenuItems::Find("ViewShowDomainDetails"));
    // The default passed is true, so reading false proves the preference was written; the table
    // takes the 100 pixels the details gave up.
    EXPECT_FALSE(Preferences::BooleanValue("DomainDetails_Visible", true));
    EXPECT_EQ(w->LSTResults->Height(), height + 100);
    w->RaiseEnableMenuItems();
    EXPECT_EQ(MenuItems::Find("ViewShowDomainDetails")->Text().str(), "Show Domain Details");
    fw::MenuDispatcher::Choose(*MenuItems::Find("ViewShowDomainDetails"));
    // Showing details again writes true, the default here is false, and the table returns to its
    // earlier height.
    EXPECT_TRUE(Preferences::BooleanValue("DomainDetails_Visible", false));
    EXPECT_EQ(w->LSTResults->Height(), height);
}

TEST_F(WindowBehaviourTest, ToolbarItemsAndTheirCommands) {
    std::vector<std::string> items;
    for (int i = 0; i < w->TBMain1->Count(); ++i)
        items.push_back(w->TBMain1->Item(i)->Name().str() + ":" + w->TBMain1->Item(i)->Caption().str());
    // Nine items in toolbar order; the untitled ones carry the default caption.
    EXPECT_EQ(items, (Rows{"TBNewWebsite:New Web Site", "TBImportKeywords:Import Keywords",
                           "TBCompetitor:Competitors Analysis", "ToolItem2:Untitled", "ToolItem4:Untitled",
                           "TBReports:Reports", "ToolItem3:Untitled", "TBHistory:History",
                           "TBCheckRanking:Check Rankings"}));
    w->TBMain1_Action(w->TBMain1->ToolItem3);
    // The untitled item leaves two sites listed; New Web Site adds a third.
    EXPECT_EQ(w->LSTWebSites->ListCount(), 2);
    w->TBMain1_Action(w->TBMain1->TBNewWebsite);
    EXPECT_EQ(w->LSTWebSites->ListCount(), 3);
    fw::Int64 competitorSite = 0;
    // ShowCompetitors is a replaceable hook; the lambda records the id the window passes, -1 with
    // no site selected.
    WNDMain::ShowCompetitors = [&](fw::Int64 id) { competitorSite = id; };
    w->TBMain1_Action(w->TBMain1->TBCompetitor);
    EXPECT_EQ(competitorSite, -1);
    // The hook is cleared because the lambda holds a reference to a local that ends with this
    // test.
    WNDMain::ShowCompetitors = nullptr;
}

TEST_F(WindowBehaviourTest, ChecksAndReportsNeedASite) {
    w->TBMain1_Action(w->TBMain1->TBCheckRanking);
    w->ShowReportWindow();
    // With no site selected both commands show a message and go no further.
    EXPECT_EQ(Messages(),
              (Rows{"Please select a website to scan", "Please select a website to create a report"}));
    SelectSite(1);
    // The earlier messages are cleared so Messages() holds only what follows.
    db.dialogs->shown.clear();
    w->CheckRankings();
    // A site with no keywords gets a message and no check window opens.
    EXPECT_EQ(Messages(), (Rows{"No keywords have been added for this website"}));
    EXPECT_EQ(WNDCheckRank::OpenInstance(), nullptr);
    SelectSite(0);
    w->CheckRankings();
    ASSERT_NE(WNDCheckRank::OpenInstance(), nullptr);
    // The check window opened for site 0 is closed here so OpenInstance is empty again for later
    // tests.
    WNDCheckRank::OpenInstance()->CloseNow();

    fw::Int64 reported = 0;
    int toFront = 0;
    WNDMain::ShowReportsFor = [&](fw::Int64 id) { reported = id; };
    WNDMain::ReportsWindowToFront = [&] { ++toFront; };
    w->_ReportsCreateReport_Action();
    // With the reports window hidden, the report is created for the selected site's id, 1.
    EXPECT_EQ(reported, 1);
    MGlobals::ReportsWindowVisible = true;
    SelectSite(1);
    w->_ReportsCreateReport_Action();
    // With the reports window marked visible, the window is brought to the front instead; the
    // recorded id stays 1 although site 1 is now selected.
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(toFront, 1);
    MGlobals::ReportsWindowVisible = false;
    WNDMain::ShowReportsFor = nullptr;
    // Globals and hooks are reset so later tests start with the reports window hidden and no
    // hooks.
    WNDMain::ReportsWindowToFront = nullptr;
}

TEST_F(WindowBehaviourTest, TheEndOfACheckShowsTheNewestCheck) {
    SelectSite(0);
    w->dateToSearch = kOlder;
    w->ShowResults();
    // On the older check date the table shows one engine header and one result.
    EXPECT_EQ(Table().size(), 2u);
    Check(3, 2, 4, 1, "https://www.mysite.example/new", "New", 0, 0, "2026-01-03 09:00:00");
    // The done message returns false, moves dateToSearch to the newest check's date and reloads
    // the table with that check's row.
    EXPECT_FALSE(w->SendMessage("RANK-CHECK-DONE", fw::Variant(fw::String())));
    EXPECT_EQ(w->dateToSearch, "2026-01-03 09:00:00");
    EXPECT_EQ(Table(), (Rows{"H:Google CA", "https://www.mysite.example/new|4|0|rank|New"}));
    // Any other message leaves the date and the table as they were.
    EXPECT_FALSE(w->SendMessage("other", fw::Variant(fw::String())));
    EXPECT_EQ(w->dateToSearch, "2026-01-03 09:00:00");
}

// Each recorded call is a text line naming the drawing call, its coordinates and its colour.
TEST_F(WindowBehaviourTest, CellsAreDrawnByKind) {
    // An empty table: the message, black over a white shadow; no separators.
    fw::GraphicsRecorder empty(200, 20);
    EXPECT_TRUE(w->LSTResults_CellBackgroundPaint(empty, 0, 0));
    ASSERT_EQ(empty.Calls().size(), 3u);
    // The empty table is filled with one colour, then the message is drawn twice, white first and
    // black second, with no other calls.
    EXPECT_EQ(empty.Calls()[0].str(), "FillRect 0,0,200,20 color=E8EFFA");
    EXPECT_NE(empty.Calls()[1].str().find("\"No Rank Data Found\""), std::string::npos);
    EXPECT_NE(empty.Calls()[1].str().find("color=FFFFFF"), std::string::npos);
    EXPECT_NE(empty.Calls()[2].str().find("color=000000"), std::string::npos);

    SelectSite(0);
    const int width = w->LSTResults->Column(1)->WidthActual();
    // A header row: indented fill, then in a rank column "N/A".
    fw::GraphicsRecorder header(width, 20);
    w->LSTResults_CellBackgroundPaint(header, 0, 1);
    // A header row's background fill starts at x 0 and spans the whole column width.
    EXPECT_EQ(header.Calls()[0].str(), "FillRect 0,0," + std::to_string(width) + ",20 color=CDDCF3");
    header.Clear();
    EXPECT_TRUE(w->LSTResults_CellTextPaint(header, 0, 1, 0, 0));
    ASSERT_EQ(header.Calls().size(), 1u);
    EXPECT_NE(header.Calls()[0].str().find("\"N/A\""), std::string::npos);
    // A result row: its rank as a badge centred in the cell.
    fw::GraphicsRecorder rank(width, 20);
    EXPECT_TRUE(w->LSTResults_CellTextPaint(rank, 1, 1, 0, 0));
    ASSERT_EQ(rank.Calls().size(), 1u);
    // A result row's rank cell is a single picture call, the badge, with no separate text call.
    EXPECT_EQ(rank.Calls()[0].str().rfind("DrawPicture", 0), 0u);
    // A link cell: the go-to picture, then the text cut before it.
    const int urlWidth = w->LSTResults->Column(0)->WidthActual();
    fw::GraphicsRecorder link(urlWidth, 20);
    EXPECT_TRUE(w->LSTResults_CellTextPaint(link, 1, 0, 0, 0));
    ASSERT_EQ(link.Calls().size(), 2u);
    const int go = MGlobals::GoToNormal()->Width();
    // The go-to picture sits 10 pixels in from the right, at urlWidth - go - 10; with a 300-pixel
    // column and a 16-pixel picture that is 274.
    EXPECT_EQ(link.Calls()[0].str().rfind("DrawPicture " + std::to_string(urlWidth - go - 10) + ",", 0), 0u);
    EXPECT_NE(link.Calls()[1].str().find("\"https://www.mysite.example/b\""), std::string::npos);
    // The text call carries urlWidth - 4 - 20 - go - 10 as a field, 250 in the same example, so
    // the text ends short of the picture.
    EXPECT_NE(link.Calls()[1].str().find("," + std::to_string(urlWidth - 4 - 20 - go - 10) + ","),
              std::string::npos);

    // One badge case: column heading, cell text, whether the row is selected, and the expected
    // text and fill.
    struct Badge {
        const char* heading;
        const char* cell;
        bool selected;
        const char* shown;
        fw::Color fill;
    };
    // Change shows - for zero and a + sign for gains; gains fill green, losses dark red or white
    // on a selected row, and zero change and plain ranks grey.
    const Badge badges[] = {
        {"Change", "0", false, "-", fw::RGB(0x4D, 0x4D, 0x4D)},
        {"Change", "3", false, "+3", fw::RGB(0x66, 0xFF, 0x33)},
        {"Change", "-2", false, "-2", fw::RGB(0xB8, 0x2E, 0x00)},
        {"Change", "-2", true, "-2", fw::RGB(255, 255, 255)},
        {"Rank", "7", false, "7", fw::RGB(0x4D, 0x4D, 0x4D)},
        {"Last Rank", "12", false, "12", fw::RGB(0x4D, 0x4D, 0x4D)},
    };
    for (const Badge& b : badges) {
        EXPECT_EQ(RankBadge::DisplayText(b.heading, b.cell).str(), b.shown) << b.heading << b.cell;
        EXPECT_EQ(RankBadge::Fill(b.heading, b.cell, b.selected), b.fill) << b.heading << b.cell;
    }
    auto pill = RankBadge::Make("+3", 30, fw::RGB(0x66, 0xFF, 0x33), false);
    ASSERT_TRUE(pill);
    EXPECT_EQ(pill->Height(), 16);
    // The mask is white at the corner (0, 0) and black at (15, 8) in the badge body, so the end is
    // drawn rounded.
    EXPECT_EQ(pill->Mask(false)->RGBSurface()->Pixel(0, 0), fw::RGB(255, 255, 255)); // a round end
    EXPECT_EQ(pill->Mask(false)->RGBSurface()->Pixel(15, 8), fw::RGB(0, 0, 0));
}

// UrlRecorder collects the addresses the window asks to open, in order.
TEST_F(WindowBehaviourTest, LinkZonesOpenTheFoundPageOrTheEnginesResults) {
    UrlRecorder urls;
    SelectSite(0);
    const int urlWidth = w->LSTResults->Column(0)->WidthActual();
    // Five pixels in from the column's right edge falls inside the go-to picture's zone.
    const int zone = urlWidth - 5; // inside the go-to picture's zone
    // Past the header, then one 20-pixel engine header row, and 5 pixels into the first result
    // row.
    const int row1 = w->LSTResults->HeaderHeight() + 20 + 5;
    // A press on an engine header row or on the link text is not taken; only the picture zone of a
    // result row returns true.
    EXPECT_FALSE(w->LSTResults_MouseDown(zone, w->LSTResults->HeaderHeight() + 5)); // a header row
    EXPECT_FALSE(w->LSTResults_MouseDown(20, row1));
    EXPECT_TRUE(w->LSTResults_MouseDown(zone, row1));
    // A release away from the zone opens nothing; a release inside it opens that row's found page.
    w->LSTResults_MouseUp(20, row1); // released outside: nothing opens
    w->LSTResults_MouseUp(zone, row1);
    // Opening goes through queued events, so the recorder only sees an address after Flush.
    liststest::Flush();
    ASSERT_EQ(urls.opened, (Rows{"https://www.mysite.example/b"}));

    // The keyword link: the row's engine template with the keyword form-encoded.
    const int kwColumn = 3;
    const int kwZone =
        w->LSTResults->ColumnLeft(kwColumn) + w->LSTResults->Column(kwColumn)->WidthActual() - 5;
    w->LSTResults_MouseUp(kwZone, row1);
    liststest::Flush();
    ASSERT_EQ(urls.opened.size(), 2u);
    // The keyword zone builds the search from the engine header above the row, Google CA, with
    // it's form-encoded as it%27s.
    EXPECT_EQ(urls.opened[1], "http://www.google.ca/search?start=0&hl=en&q=it%27s&btnG=Google+Search");

    // The API engines open their web search pages, from the rank's tens.
    Exec("INSERT INTO searchengines (id, name, url) VALUES (300, 'Y Test', "
         "'http://api.example/ws?appid=[^YID]&query=[^0]&region=ca'), (301, 'B Test', "
         "'http://api.example/xml?Appid=[^BID]&query=[^0]&market=en-US'), (302, 'Other', 'ftp://x/[^0]')");
    // The new engines are committed so the window's reads find them.
    db.db->CommitDB();
    struct Case {
        const char* engine;
        const char* keyword;
        const char* rank;
        const char* opened;
    };
    // The page starts from the rank's tens: 23 gives Yahoo b=21 and Bing first=21, 7 gives b=1 and
    // first=0; region and market come from the engine's template, and the ftp template opens
    // nothing.
    const Case cases[] = {
        {"Y Test", "a b&c", "23", "http://search.yahoo.com/search?n=10&p=a+b%26c&b=21&vc=ca"},
        {"Y Test", "x", "7", "http://search.yahoo.com/search?n=10&p=x&b=1&vc=ca"},
        {"B Test", "c++", "23", "http://www.bing.com/search?q=c%2B%2B&go=&first=21&setmkt=en-US"},
        {"B Test", "x", "7", "http://www.bing.com/search?q=x&go=&first=0&setmkt=en-US"},
        {"Other", "x", "1", nullptr},
    };
    for (const Case& c : cases) {
        MegaListbox* t = w->LSTResults;
        t->DeleteAllRows();
        t->AddRow(c.engine);
        // The <h> tag marks row 0 as an engine header, so the result row below looks up that
        // engine by name.
        t->CellTag(0, 0, fw::Variant(fw::String("<h>")));
        t->AddRow(std::vector<fw::String>{"https://x.example/", c.rank, "0", c.keyword, "T"});
        urls.opened.clear();
        w->LSTResults_MouseUp(kwZone, row1);
        liststest::Flush();
        // The cell order is address, rank, change, keyword and title, the same layout the click
        // handler reads.
        EXPECT_EQ(urls.opened, c.opened ? Rows{c.opened} : Rows{}) << c.engine << " " << c.rank;
    }
}

TEST_F(WindowBehaviourTest, ChoosingAGroupHeaderSelectsItsGroup) {
    SelectSite(0);
    w->LSTResults->ListIndex(2); // "Google US"
    // Choosing the Google US header selects it with its rows, 3 and 4.
    EXPECT_EQ(w->LSTResults->SelCount(), 3);
    EXPECT_TRUE(w->LSTResults->Selected(4));
    // Key 31 is handled: the selection moves to row 3 alone.
    EXPECT_TRUE(w->LSTResults_KeyDown(fw::Chr(31)));
    EXPECT_EQ(w->LSTResults->ListIndex(), 3);
    EXPECT_EQ(w->LSTResults->SelCount(), 1);
    // With one row selected, key 30 is not handled and returns false.
    EXPECT_FALSE(w->LSTResults_KeyDown(fw::Chr(30))); // one row: the list's own keys
}

TEST_F(WindowBehaviourTest, FilterPopupAddsCancelsEditsAndDeletes) {
    SelectSite(0);
    TBFilterList* pop = w->popFilters;
    ASSERT_EQ(pop->ListCount(), 3); // "No Filter", separator, "Add Filter..."
    EXPECT_FALSE(w->btneditfilter->Enabled());

    // The editor is driven once it shows; Cancel first, then OK.
    bool ok = false;
    // The timer fires while the editor is up, so the test can press its buttons; ok, captured by
    // reference, picks Cancel or OK on each firing.
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        for (int i = 0; i < fw::Window::WindowCount(); ++i)
            if (auto* editor = dynamic_cast<WNDFilterWindow*>(fw::Window::WindowAt(i));
                editor && !editor->IsClosed() && editor->Widget()->isVisible()) {
                // BevelButton1 is pressed before the first content field is filled, then the
                // filter is named Mine and confirmed.
                if (ok) {
                    editor->BevelButton1_Action();
                    editor->txtContent[0]->Text("seo");
                    editor->txtFilterName->Text("Mine");
                    editor->PushButton1_Action();
                } else {
                    // Cancel closes the editor without adding a filter.
                    editor->PushButton2_Action();
                }
                return;
            }
    });
    driver.start(20);
    pop->ListIndex(2);
    w->popFilters_UserChange();
    EXPECT_EQ(pop->ListCount(), 3);
    // After Cancel the pop-up still has three rows, goes back to No Filter and leaves Add Filter
    // unchecked.
    EXPECT_EQ(pop->ListIndex(), 0);
    EXPECT_FALSE(pop->RowChecked(2));

    ok = true;
    pop->ListIndex(2);
    w->popFilters_UserChange();
    // The timer stops once the second editor is done so it acts on no later window.
    driver.stop();
    ASSERT_EQ(pop->ListCount(), 4);
    // The new filter takes row 1, above the separator, is selected, and enables the edit button.
    EXPECT_EQ(pop->List(1).str(), "Mine");
    EXPECT_EQ(pop->ListIndex(), 1);
    EXPECT_TRUE(w->btneditfilter->Enabled());
    // With the filter applied the table's heading row holds only Keyword.
    EXPECT_EQ(Headings(), (Rows{"Keyword"}));
    auto stored = fw::RefCast<TransportableArray>(Preferences::ObjectValue("Filters"));
    ASSERT_TRUE(stored);
    // The filter is saved under the Filters preference as a one-item array.
    EXPECT_EQ(stored->Count(), 1);

    // Choosing "No Filter" clears a header sort and the keyword selection.
    w->LSTResults->SortedColumn(0);
    w->LSTKeyWORDS->Selected(0, true);
    pop->ListIndex(0);
    w->popFilters_UserChange();
    // No Filter clears the header sort to -1 and the keyword selection, and the table shows five
    // rows.
    EXPECT_EQ(w->LSTResults->SortedColumn(), -1);
    EXPECT_EQ(w->LSTKeyWORDS->SelCount(), 0);
    EXPECT_EQ(Table().size(), 5u);
    EXPECT_FALSE(w->btndeletefilter->Enabled());

    // Deleting the selected filter empties the stored list.
    pop->ListIndex(1);
    // Deleting removes row 1, returns to No Filter, and writes back an empty array.
    w->btndeletefilter_Action();
    EXPECT_EQ(pop->ListCount(), 3);
    EXPECT_EQ(pop->ListIndex(), 0);
    stored = fw::RefCast<TransportableArray>(Preferences::ObjectValue("Filters"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Count(), 0);
}

TEST_F(WindowBehaviourTest, OnlyWebAddressesAreOpened) {
    UrlRecorder urls;
    // Empty input, non-web schemes and an http prefix with no host are all skipped.
    for (const char* url : {"", "javascript:alert(1)", "file:///etc/passwd", "ftp://x.example/", "http://"})
        ResultLinks::OpenWebAddress(url);
    // The scheme is matched without regard to case and opened in lower case.
    ResultLinks::OpenWebAddress("HTTPS://ok.example/");
    liststest::Flush();
    EXPECT_EQ(urls.opened, (Rows{"https://ok.example/"}));
    // Spaces become +, while +, &, # and % are percent-encoded, and each byte of a non-ASCII
    // character gets its own % escape.
    EXPECT_EQ(ResultLinks::FormEncode("a b+c&d#e%\xC3\xA9").str(), "a+b%2Bc%26d%23e%25%C3%A9");
}

} // namespace
