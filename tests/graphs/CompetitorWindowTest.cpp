// The competitor window driven through its controls: showing it for a site,
// site and keyword ticks with the update timer, the pop-ups, Select All and
// Deselect All, the grips, the legend toggle and the kept frame.
#include "GraphsTestSupport.h"

#include "app/MenuItemAccessors.h"
#include "chart/axes/cAxis.h"
#include "chart/control/cNode.h"
#include "chart/control/cText.h"
#include "chart/series/cCurve.h"
#include "controls/ActionBar.h"
#include "controls/TigerButton.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/PushButton.h"
#include "graphs/SEStatsGraph.h"
#include "graphs/WNDCompareGraph.h"
#include "graphs/WNDLegend.h"
#include "graphs/cLSTLibraryList.h"
#include "graphs/mCompetitorAnalysis.h"
#include "mainwindow/cLSTWebSites.h"
#include "platform/lists/FWListbox.h"

using graphstest::ClickControl;
using graphstest::ScriptedMenus;
using graphstest::TickRow;

namespace {

// Fixture that gives each test its own database with two engines and three sites. Mine and rival
// get six keywords each, while empty gets none. Mine ranks 2 to 7 and rival 40 to 45 on the first
// engine, and rival ranks 700 on the second engine for every keyword. The tests below read these
// ranks back as axis minimums and node values.
class CompetitorWindow : public ::testing::Test {
protected:
    void SetUp() override {
        engine = d.Engine("Alpha", "ZZ"); // sorts first: countries descend
        other = d.Engine("Beta", "ZY");
        mine = d.Site("www.mine.example");
        rival = d.Site("www.rival.example");
        empty = d.Site("www.empty.example");
        for (int k = 0; k < 6; ++k) {
            const std::string word = "word" + std::to_string(k);
            mineKeywords.push_back(d.Keyword(word.c_str(), mine));
            rivalKeywords.push_back(d.Keyword(word.c_str(), rival));
        }
        // Each keyword's rank is derived from its index: mine's word3 ranks 2 + 3 = 5 and rival's
        // word3 ranks 40 + 3 = 43. Every rival keyword also gets a flat 700 on the other engine.
        for (size_t k = 0; k < mineKeywords.size(); ++k) {
            d.Check(mineKeywords[k], mine, engine, 2 + static_cast<int>(k), "http://www.mine.example/",
                    "2024-01-01 09:00:00");
            d.Check(rivalKeywords[k], rival, engine, 40 + static_cast<int>(k), "http://www.rival.example/",
                    "2024-01-02 09:00:00");
            d.Check(rivalKeywords[k], rival, other, 700, "http://www.rival.example/", "2024-01-02 09:00:00");
        }
        d.db->CommitDB();
        // The flag is cleared here and again in TearDown, so each test starts with it false
        // whatever the previous test left.
        mCompetitorAnalysis::CompetitorWindowOpened = false;
    }
    void TearDown() override { mCompetitorAnalysis::CompetitorWindowOpened = false; }

    // Hooks the chart's Resized before Showme, so the draw that showing triggers is already
    // counted. The Flush lets queued events run before the test inspects the window.
    WNDCompareGraph* Open(fw::Int64 site) {
        WNDCompareGraph* w = WNDCompareGraph::Instance();
        w->cGraphCompare->Resized = [this] { ++renders; };
        w->Showme(site);
        graphstest::Flush();
        return w;
    }
    // Rows are looked up by site id rather than by position, so the tests do not depend on the
    // order of the site list.
    int SiteRow(WNDCompareGraph* w, fw::Int64 id) { return w->LSTWebsites->GetWebsiteRowByID(id); }
    std::vector<std::string> KeywordRows(WNDCompareGraph* w) {
        std::vector<std::string> rows;
        for (int r = 0; r < w->LSTKeywords->ListCount(); ++r)
            rows.push_back((w->LSTKeywords->CellCheck(r, 0) ? "[x] " : "[ ] ") +
                           w->LSTKeywords->Cell(r, 0).str());
        return rows;
    }
    // Waits until at least count draws have happened. It returns WaitFor's verdict, so callers can
    // ASSERT on a timeout.
    bool WaitForRender(int count) {
        return graphstest::WaitFor([&] { return renders >= count; });
    }

    graphstest::Database d;
    fw::Int64 engine = 0, other = 0, mine = 0, rival = 0, empty = 0;
    std::vector<fw::Int64> mineKeywords, rivalKeywords;
    // Counts the chart's Resized calls since Open. The tests use it to tell a timer-delayed draw
    // from an immediate one.
    int renders = 0;
};

} // namespace

TEST_F(CompetitorWindow, ShowmeForASiteTicksItAndDrawsHalfASecondLater) {
    WNDCompareGraph* w = Open(mine);
    EXPECT_EQ(w->Width(), 900);
    EXPECT_EQ(w->Height(), 433);
    const int row = SiteRow(w, mine);
    EXPECT_TRUE(w->LSTWebsites->CellCheck(row, 0));
    EXPECT_EQ(w->LSTWebsites->GetCheckedWebsitesAsString(), fw::Str(mine));
    // The 7 rows are one header row for mine plus its six keywords word0 to word5.
    ASSERT_EQ(w->LSTKeywords->ListCount(), 7);
    EXPECT_TRUE(w->LSTKeywords->IsHeader(0));
    EXPECT_EQ(w->LSTKeywords->Cell(0, 0), "WWW.MINE.EXAMPLE");
    // The update timer is armed as a single shot. The draw comes later, when the timer has gone
    // back to off.
    EXPECT_EQ(w->UpdaterTimer->Mode(), fw::Timer::ModeSingle);
    EXPECT_EQ(w->popTemplates->ListIndex(), 0);
    EXPECT_EQ(w->PopSearchEngines->RowTag(w->PopSearchEngines->ListIndex()).Int64Value(), engine);
    EXPECT_EQ(w->popRank->text, "Max Ranking");
    // Nothing ticked among the keywords: the chart is emptied and retitled.
    EXPECT_TRUE(graphstest::WaitFor([&] { return w->UpdaterTimer->Mode() == fw::Timer::ModeOff; }));
    EXPECT_EQ(w->cGraphCompare->title->Text, "Compare Keywords");
    EXPECT_EQ(w->cGraphCompare->NumberOfCurves(), 0);

    // Shown again while set up: only brought to the front.
    w->Showme(rival);
    // Rival stays unticked and the keyword list keeps mine's 7 rows.
    EXPECT_FALSE(w->LSTWebsites->CellCheck(SiteRow(w, rival), 0));
    EXPECT_EQ(w->LSTKeywords->ListCount(), 7);
}

TEST_F(CompetitorWindow, ShowmeWithoutASiteTicksNothing) {
    WNDCompareGraph* w = Open(-1);
    EXPECT_EQ(w->LSTWebsites->GetCheckedWebsitesAsString(), "");
    EXPECT_EQ(w->LSTKeywords->ListCount(), 0);
    EXPECT_EQ(w->UpdaterTimer->Mode(), fw::Timer::ModeOff);
    EXPECT_EQ(w->cGraphCompare->title->Text, SEStatsGraph::kDefaultTitle());
    // With no site given, no analysis template is chosen, so the pop-up shows its placeholder
    // text.
    EXPECT_EQ(w->popTemplates->ListIndex(), -1);
    EXPECT_EQ(w->popTemplates->text, "Select Analysis");
    // An id no row carries ticks nothing either.
    w->Close();
    graphstest::Flush();
    // 987654 is not the id of any site created in SetUp.
    w = Open(987654);
    EXPECT_EQ(w->LSTWebsites->GetCheckedWebsitesAsString(), "");
}

TEST_F(CompetitorWindow, TicksRebuildTheKeywordsAndABurstDrawsOnce) {
    WNDCompareGraph* w = Open(-1);
    TickRow(w->LSTWebsites, SiteRow(w, mine));
    TickRow(w->LSTWebsites, SiteRow(w, empty));
    TickRow(w->LSTWebsites, SiteRow(w, rival));
    // In site-list order; a site without keywords shows its header alone.
    ASSERT_EQ(w->LSTKeywords->ListCount(), 1 + 6 + 1 + 6 + 1);
    EXPECT_EQ(w->LSTKeywords->Cell(7, 0), "WWW.RIVAL.EXAMPLE");
    EXPECT_EQ(w->LSTKeywords->Cell(13, 0), "word5");
    EXPECT_EQ(w->LSTKeywords->Cell(14, 0), "WWW.EMPTY.EXAMPLE");
    EXPECT_TRUE(w->LSTKeywords->IsHeader(7));
    TickRow(w->LSTKeywords, 1);
    TickRow(w->LSTKeywords, 9);
    // The ticks only restart the timer; nothing is drawn yet.
    EXPECT_EQ(renders, 0);
    ASSERT_TRUE(WaitForRender(1));
    graphstest::Flush();
    // Waits a further 700 ms after the first draw to show that the burst of two ticks gave exactly
    // one draw.
    QTest::qWait(700);
    EXPECT_EQ(renders, 1);
    ASSERT_EQ(w->cGraphCompare->NumberOfCurves(), 2);
    EXPECT_EQ(w->GetSelectedKeywordsAsString(), fw::Str(mineKeywords[0]) + "," + fw::Str(rivalKeywords[1]));

    // Unticking and ticking a site brings back the remembered keyword ticks.
    TickRow(w->LSTWebsites, SiteRow(w, mine));
    // With mine unticked, rival's header moves up to row 0.
    EXPECT_EQ(w->LSTKeywords->Cell(0, 0), "WWW.RIVAL.EXAMPLE");
    TickRow(w->LSTWebsites, SiteRow(w, mine));
    EXPECT_TRUE(w->LSTKeywords->CellCheck(1, 0));
    EXPECT_TRUE(w->LSTKeywords->CellCheck(9, 0));
    EXPECT_EQ(fw::CountFields(w->GetSelectedKeywordsAsString(), ","), 2);
    // A header never takes a tick.
    TickRow(w->LSTKeywords, 0);
    EXPECT_FALSE(w->LSTKeywords->CellCheck(0, 0));
}

TEST_F(CompetitorWindow, AtMostNineKeywordsAreDrawn) {
    WNDCompareGraph* w = Open(mine);
    TickRow(w->LSTWebsites, SiteRow(w, rival));
    // Rows 1 to 6 are mine's word0 to word5 and rows 8 to 11 are rival's word0 to word3, which
    // makes ten ticks in all.
    for (int row : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11})
        TickRow(w->LSTKeywords, row);
    ASSERT_TRUE(WaitForRender(1));
    EXPECT_EQ(w->cGraphCompare->NumberOfCurves(), 9);
    EXPECT_EQ(fw::CountFields(w->GetSelectedKeywordsAsString(), ","), 10);
    // Unticking one of the nine brings the tenth in.
    TickRow(w->LSTKeywords, 1);
    ASSERT_TRUE(WaitForRender(2));
    EXPECT_EQ(w->cGraphCompare->NumberOfCurves(), 9);
    bool tenth = false;
    for (int i = 1; i <= 9; ++i)
        tenth = tenth || w->cGraphCompare->Curve(i)->Text == "word3 - http://www.rival.example/";
    EXPECT_TRUE(tenth);
}

TEST_F(CompetitorWindow, DoubleClicksToggleSitesAndKeywords) {
    WNDCompareGraph* w = Open(-1);
    const int row = SiteRow(w, mine);
    w->LSTWebsites->ListIndex(row);
    w->LSTWebsites_DoubleClick(row);
    EXPECT_TRUE(w->LSTWebsites->CellCheck(row, 0));
    ASSERT_EQ(w->LSTKeywords->ListCount(), 7);
    w->LSTKeywords->ListIndex(2);
    // The point 2 row heights plus 5 pixels down falls inside row 2, which is mine's word1, that
    // is mineKeywords[1].
    graphstest::DoubleClickList(w->LSTKeywords, 100, 2 * w->LSTKeywords->RowHeight() + 5);
    EXPECT_TRUE(w->LSTKeywords->CellCheck(2, 0));
    EXPECT_EQ(w->CheckedKeywords[mineKeywords[1]], true);
    // Nothing selected: nothing changes.
    w->LSTWebsites->ListIndex(-1);
    w->LSTWebsites_DoubleClick(-1);
    EXPECT_TRUE(w->LSTWebsites->CellCheck(row, 0));
}

TEST_F(CompetitorWindow, PopUpsRedrawAtOnceAndSelectAllKeepsTheMemory) {
    WNDCompareGraph* w = Open(rival);
    TickRow(w->LSTKeywords, 1);
    ASSERT_TRUE(WaitForRender(1));
    // Rival's word0 ranks 40 on this engine, so the axis minimum is -40; ranks are drawn as
    // negative values.
    EXPECT_EQ(w->cGraphCompare->Yaxis->MinValue, -40);
    {
        ScriptedMenus menus({13}); // "1000"
        ClickControl(w->popRank, 10, 9);
    }
    EXPECT_EQ(renders, 2); // at once, no timer
    EXPECT_EQ(w->cGraphCompare->Yaxis->MinValue, -1000);
    EXPECT_EQ(w->popTemplates->ListIndex(), 0);
    {
        const int beta = w->PopSearchEngines->GetRowByRowTag(fw::Variant(other));
        ScriptedMenus menus({beta});
        ClickControl(w->PopSearchEngines, 10, 9);
    }
    EXPECT_EQ(renders, 3);
    // The rank limit chosen from the menu stays at 1000, so the engine switch does not move the
    // axis minimum. The single curve's node reads -700 from the second engine's rank.
    EXPECT_EQ(w->cGraphCompare->Yaxis->MinValue, -1000);
    ASSERT_EQ(w->cGraphCompare->NumberOfCurves(), 1);
    EXPECT_EQ(w->cGraphCompare->Curve(1)->Node(1)->YValue, -700);
    {
        ScriptedMenus menus({0}); // "Max Ranking"
        ClickControl(w->popRank, 10, 9);
    }
    // Max Ranking scales the axis to the worst rank shown, here 700.
    EXPECT_EQ(w->cGraphCompare->Yaxis->MinValue, -700);

    // Keyword bar: Select All ticks every keyword and draws at once.
    {
        ScriptedMenus menus({0});
        ClickControl(w->ABAddKeyword, 8, 12);
        ASSERT_EQ(menus.shownAt.size(), 1u);
        // The Select All menu is shown in screen coordinates: the bar's position is added to the
        // window's position, and the menu sits below the bar.
        EXPECT_EQ(menus.shownAt[0].first, w->Left() + w->ABAddKeyword->Left());
        EXPECT_EQ(menus.shownAt[0].second, w->Top() + w->ABAddKeyword->Top() + 24 + 5);
    }
    EXPECT_EQ(fw::CountFields(w->GetSelectedKeywordsAsString(), ","), 6);
    EXPECT_EQ(w->cGraphCompare->NumberOfCurves(), 6);
    // A rebuild shows only the ticks given one by one.
    TickRow(w->LSTWebsites, SiteRow(w, mine));
    EXPECT_EQ(w->GetSelectedKeywordsAsString(), fw::Str(rivalKeywords[0]));

    // Site bar: Deselect All unticks every site.
    {
        ScriptedMenus menus({2});
        ClickControl(w->ActionBar1, 8, 12);
    }
    EXPECT_EQ(w->LSTWebsites->GetCheckedWebsitesAsString(), "");
    EXPECT_EQ(w->LSTKeywords->ListCount(), 0);
}

TEST_F(CompetitorWindow, GripsMoveTheListsAndKeepTheChartsRightEdge) {
    WNDCompareGraph* w = Open(mine);
    const int chartRight = w->cGraphCompare->Left() + w->cGraphCompare->Width();
    graphstest::Mouse(w->ActionBar1, QEvent::MouseButtonPress, 185, 12);
    graphstest::Mouse(w->ActionBar1, QEvent::MouseMove, 215, 12);
    graphstest::Mouse(w->ActionBar1, QEvent::MouseMove, 400, 12);
    graphstest::Mouse(w->ActionBar1, QEvent::MouseButtonRelease, 400, 12);
    // The drag asks for more width than allowed, so the bar, the site list and the keyword list's
    // left edge all settle at 300.
    EXPECT_EQ(w->ActionBar1->Width(), 300); // stops at the maximum
    EXPECT_EQ(w->LSTWebsites->Width(), 300);
    EXPECT_EQ(w->LSTKeywords->Left(), 300);
    EXPECT_EQ(w->cGraphCompare->Left() + w->cGraphCompare->Width(), chartRight);
    EXPECT_EQ(w->PushButton1->Left(), 780); // not registered: stays
}

TEST_F(CompetitorWindow, LegendToggleFollowsTheWindow) {
    WNDCompareGraph* w = Open(mine);
    TickRow(w->LSTKeywords, 1);
    ASSERT_TRUE(WaitForRender(1));
    ASSERT_TRUE(w->MenuHandlers().Invoke("ViewShowLegend"));
    EXPECT_TRUE(MGlobals::LegendWindowVisible);
    ASSERT_NE(WNDLegend::Peek(), nullptr);
    EXPECT_EQ(WNDLegend::Peek()->LSTCurves->ListCount(), 1);
    // Menu check marks are refreshed only when this is called, so the test raises it before
    // reading ViewShowLegend.
    w->RaiseEnableMenuItems();
    ASSERT_TRUE(ViewShowLegend());
    EXPECT_TRUE(ViewShowLegend()->Checked());
    // A redraw refills the open legend.
    TickRow(w->LSTKeywords, 2);
    ASSERT_TRUE(WaitForRender(2));
    // The second tick adds a curve, and the redraw brings the open legend's list to 2 rows.
    EXPECT_EQ(WNDLegend::Peek()->LSTCurves->ListCount(), 2);
    // Chosen again: closed.
    ASSERT_TRUE(w->MenuHandlers().Invoke("ViewShowLegend"));
    graphstest::Flush();
    EXPECT_FALSE(MGlobals::LegendWindowVisible);
    w->RaiseEnableMenuItems();
    EXPECT_FALSE(ViewShowLegend()->Checked());
}

// Coming to the front: an open legend lists this window's curves again; with
// the legend closed nothing opens.
TEST_F(CompetitorWindow, ActivationRefillsAnOpenLegendOnly) {
    struct Probe : WNDCompareGraph {
        // The derived class may name the protected handler. The member pointer it returns can then
        // be applied to the plain WNDCompareGraph that Open returns.
        static auto Activate() { return &Probe::Event_Activate; } // a member of WNDCompareGraph
    };
    WNDCompareGraph* w = Open(mine);
    TickRow(w->LSTKeywords, 1);
    ASSERT_TRUE(WaitForRender(1));

    (w->*Probe::Activate())();
    graphstest::Flush();
    EXPECT_EQ(WNDLegend::Peek(), nullptr);
    EXPECT_FALSE(MGlobals::LegendWindowVisible);

    ASSERT_TRUE(w->MenuHandlers().Invoke("ViewShowLegend"));
    ASSERT_NE(WNDLegend::Peek(), nullptr);
    // Emptying the list shows that the next activation refills it from this window's one curve.
    WNDLegend::Peek()->LSTCurves->DeleteAllRows(); // as another window's curves would leave it
    (w->*Probe::Activate())();
    EXPECT_EQ(WNDLegend::Peek()->LSTCurves->ListCount(), 1);
    // Toggles the legend closed again, so it does not stay open past this test.
    ASSERT_TRUE(w->MenuHandlers().Invoke("ViewShowLegend"));
    graphstest::Flush();
}

TEST_F(CompetitorWindow, FrameIsKeptAcrossClosing) {
    WNDCompareGraph* w = Open(mine);
    w->Width(1000);
    w->Height(500);
    graphstest::Flush();
    const int left = w->Left(), top = w->Top();
    ASSERT_TRUE(w->MenuHandlers().Invoke("FileClose"));
    graphstest::Flush();
    EXPECT_FALSE(mCompetitorAnalysis::CompetitorWindowOpened);
    // Closing stores the frame in the preferences, and Open reads it back for the new instance.
    EXPECT_EQ(Preferences::IntegerValue("Compare_Width", 0), 1000);
    EXPECT_EQ(WNDCompareGraph::Peek(), nullptr);
    w = Open(-1);
    EXPECT_EQ(w->Width(), 1000);
    EXPECT_EQ(w->Height(), 500);
    EXPECT_EQ(w->Left(), left);
    EXPECT_EQ(w->Top(), top);
    // The remembered keyword ticks belong to the closed instance and are not carried over.
    EXPECT_TRUE(w->CheckedKeywords.empty());
    // The chart follows the size; the bottom-locked controls keep their distance.
    EXPECT_EQ(w->cGraphCompare->Width(), 521 + 100);
    EXPECT_EQ(w->popRank->Top(), 383 + 67);
}
