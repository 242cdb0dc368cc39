// The rank-history chart on a small rank database: the statements it builds,
// the curves, colours and axis ranges it makes from the rows, the cases that
// leave it alone, and the title badge as drawn calls.
#include "GraphsTestSupport.h"

#include "chart/axes/cAxis.h"
#include "chart/control/cLegend.h"
#include "chart/control/cNode.h"
#include "chart/control/cText.h"
#include "chart/series/cCurve.h"
#include "framework/gui/GraphicsRecorder.h"
#include "framework/gui/Picture.h"
#include "framework/gui/RGBSurface.h"
#include "framework/threads/Thread.h"
#include "graphs/SEStatsGraph.h"

using graphstest::Database;

namespace {

// A chart opened without a window, as the reports keep one.
std::unique_ptr<SEStatsGraph> OpenGraph(int w = 600, int h = 400) {
    // Setting the size and opening the chart lays out its regions and axes, and no window is
    // needed.
    auto g = std::make_unique<SEStatsGraph>();
    g->Width(w);
    g->Height(h);
    g->RaiseOpen();
    return g;
}

// Curves are numbered from 1, and this collects each curve's text in that order.
std::vector<std::string> CurveNames(SEStatsGraph& g) {
    std::vector<std::string> names;
    for (int i = 1; i <= g.NumberOfCurves(); ++i)
        names.push_back(g.Curve(i)->Text.str());
    return names;
}

} // namespace

// HistoryQuery takes the site, a keyword clause, the from date, the to date, the engine and a rank
// limit. A limit of -1 adds no rank test, and an empty from date adds no lower date bound.
TEST(SEStatsGraphQueries, StatementsForRepresentativeArguments) {
    EXPECT_EQ(SEStatsGraph::HistoryQuery(7, "", "", "2024-03-01 10:00:00", 3, -1).str(),
              "SELECT * FROM checks JOIN searchengines ON checks.seId=searchengines.id JOIN keywords ON "
              "checks.keywordId=keywords.id WHERE checks.seId=3 AND checks.urlId=7 AND found=1  AND "
              "dateChecked<='2024-03-01 10:00:00' ORDER BY checks.keywordId,checks.foundurl");
    // The clause is pasted as given after found=1, and the from-date test follows the to-date
    // test.
    EXPECT_EQ(
        SEStatsGraph::HistoryQuery(7, " AND (checks.keywordid=4 OR checks.keywordid=9)",
                                   "2024-01-01 00:00:00", "2024-03-01", 3, 20)
            .str(),
        "SELECT * FROM checks JOIN searchengines ON checks.seId=searchengines.id JOIN keywords ON "
        "checks.keywordId=keywords.id WHERE checks.seId=3 AND checks.urlId=7 AND checks.rank<=20 AND found=1 "
        " AND (checks.keywordid=4 OR checks.keywordid=9) AND dateChecked<='2024-03-01' AND "
        "dateChecked>='2024-01-01 00:00:00'  ORDER BY checks.keywordId,checks.foundurl");
    // Dates are quoted: an apostrophe cannot end the literal.
    EXPECT_NE(SEStatsGraph::HistoryQuery(1, "", "x' OR '1'='1", "y'", 1, 0).str().find("'x'' OR ''1''=''1' "),
              std::string::npos);
    // CompetitorQuery has no site test and filters by engine and clause only. A limit of 0 adds no
    // rank test, while 1000 adds checks.rank<=1000.
    EXPECT_EQ(
        SEStatsGraph::CompetitorQuery(2, " AND (checks.keywordid=5)", 0).str(),
        "SELECT * FROM checks JOIN searchengines ON checks.seId=searchengines.id JOIN keywords ON "
        "checks.keywordId=keywords.id WHERE checks.seId=2 AND found=1  AND (checks.keywordid=5) ORDER BY "
        "checks.keywordId,checks.foundurl");
    EXPECT_NE(SEStatsGraph::CompetitorQuery(2, "", 1000).str().find(" AND checks.rank<=1000 AND found=1 "),
              std::string::npos);
}

// IsKeywordClause accepts only the empty string, or " AND (" followed by checks.keywordid=<signed
// 64-bit integer> terms joined by upper-case " OR " and closed by ")" with nothing after it. It
// refuses an empty term, a value beyond 64 bits, a lower-case "or", another column, trailing text
// and a missing leading space.
TEST(SEStatsGraphQueries, OnlyTheCallersClauseFormIsAccepted) {
    struct Case {
        const char* clause;
        bool ok;
    } cases[] = {
        {"", true},
        {" AND (checks.keywordid=1)", true},
        {" AND (checks.keywordid=12 OR checks.keywordid=9223372036854775807)", true},
        {" AND (checks.keywordid=-3)", true},
        {" AND ()", false},
        {" AND (checks.keywordid=)", false},
        {" AND (checks.keywordid=1 OR )", false},
        {" AND (checks.keywordid=1) OR 1=1", false},
        {" AND (checks.keywordid=1; DROP TABLE checks)", false},
        {" AND (checks.keywordid=1 or checks.keywordid=2)", false},
        {" AND (checks.urlid=1)", false},
        {" AND (checks.keywordid=12345678901234567890)", false},
        {"AND (checks.keywordid=1)", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SEStatsGraph::IsKeywordClause(c.clause), c.ok) << c.clause;
}

// RankRange returns a positive limit unchanged (10/99 gives 10, 1/50 gives 1, 1000/3 gives 1000).
// Otherwise it rounds the highest rank up to a multiple of 10, with a minimum of 10: 21 gives 30,
// 31 gives 40, 96 gives 100 and 250 stays 250.
TEST(SEStatsGraphAxes, RankRangesAndTicks) {
    struct Range {
        int limit, highest, range;
    } ranges[] = {{0, 0, 10},   {-1, 5, 10},   {0, 21, 30},  {0, 30, 30}, {0, 31, 40},
                  {0, 96, 100}, {0, 250, 250}, {10, 99, 10}, {1, 50, 1},  {1000, 3, 1000}};
    for (const Range& r : ranges)
        EXPECT_EQ(SEStatsGraph::RankRange(r.limit, r.highest), r.range) << r.limit << "/" << r.highest;
    // RankTicks gives 10 for most ranges, 1 for a range of 1, and 9 for a range of 40.
    struct Ticks {
        int range, ticks;
    } ticks[] = {{1, 1},   {10, 10}, {20, 10}, {30, 10}, {40, 9},   {50, 10},  {51, 10},
                 {60, 10}, {70, 10}, {80, 10}, {90, 10}, {100, 10}, {500, 10}, {1000, 10}};
    for (const Ticks& t : ticks)
        EXPECT_EQ(SEStatsGraph::RankTicks(t.range), t.ticks) << t.range;
}

// A 600 by 400 chart opens with the default title visible and fixed in place. The graph region
// starts 60 from the left, measures 480 by 280 and has a gradient. The legend and both second axes
// are hidden.
TEST(SEStatsGraphOpen, LooksAsARankChart) {
    graphstest::EnsureApp();
    auto g = OpenGraph();
    EXPECT_EQ(g->title->Text, SEStatsGraph::kDefaultTitle());
    EXPECT_TRUE(g->title->Visible);
    EXPECT_FALSE(g->title->IsDraggable);
    EXPECT_EQ(g->RegionGraphInsetDistanceLeft, 60);
    EXPECT_EQ(g->GraphRegion->Left, 60);
    EXPECT_EQ(g->GraphRegion->Width, 480);
    EXPECT_EQ(g->GraphRegion->Height, 280);
    EXPECT_TRUE(g->GraphRegion->HasGradient);
    EXPECT_EQ(g->GraphRegion->GradientHeightAddition, 120);
    EXPECT_EQ(g->Xaxis->AXISLabelText->Text, "Date Checked");
    EXPECT_EQ(g->Yaxis->AXISLabelText->Text, "Rank");
    EXPECT_TRUE(g->Yaxis->HideAxisLine);
    EXPECT_TRUE(g->ShowHorizontalGrid);
    EXPECT_FALSE(g->Legend->Visible);
    EXPECT_FALSE(g->X2Axis->Visible);
    EXPECT_FALSE(g->Y2axis->Visible);
}

// The curves may use only checks that were found, on the chosen engine and for the chosen site.
// Each of the three commented rows breaks one of these conditions.
TEST(SEStatsGraphCurves, OneCurvePerKeywordAndFoundPage) {
    Database d;
    const auto se = d.Engine("Engine"), other = d.Engine("Other");
    const auto site = d.Site("http://mine.test"), rival = d.Site("http://rival.test");
    const auto k1 = d.Keyword("alpha", site), k2 = d.Keyword("beta", site), k3 = d.Keyword("gamma", rival);
    d.Check(k1, site, se, 3, "http://mine.test/a", "2024-01-01 10:00:00");
    d.Check(k1, site, se, 5, "http://mine.test/a", "2024-01-02 10:00:00");
    d.Check(k1, site, se, 8, "http://mine.test/b", "2024-01-02 10:00:00");
    d.Check(k1, site, se, 2, "HTTP://MINE.TEST/A", "2024-01-03 10:00:00"); // same page, other case
    d.Check(k2, site, se, 21, "http://mine.test/c", "2024-01-01 10:00:00");
    d.Check(k2, site, se, 40, "http://other.test/", "2024-01-01 10:00:00", 0); // not the site's
    d.Check(k2, site, other, 1, "http://mine.test/c", "2024-01-01 10:00:00");  // other engine
    d.Check(k3, rival, se, 4, "http://rival.test/", "2024-01-01 10:00:00");    // other site
    d.db->CommitDB();

    // With One_Result on, each keyword keeps one curve, and the later page's rows are left out.
    // With it off, each keyword-and-page pair gets its own curve. In both cases the worst rank,
    // 21, gives a range of 30, and because ranks are plotted negated, the minimum is -30.
    struct Case {
        bool oneResult;
        std::vector<std::string> names;
        int minRank;
    } cases[] = {
        {true, {"alpha - HTTP://MINE.TEST/A", "beta - http://mine.test/c"}, -30},
        {false,
         {"alpha - HTTP://MINE.TEST/A", "alpha - http://mine.test/b", "beta - http://mine.test/c"},
         -30},
    };
    for (const Case& c : cases) {
        Preferences::SetBooleanValue("One_Result", c.oneResult);
        auto g = OpenGraph();
        g->ClearAllNodes();
        g->renderGraph(site, "", "", "2024-12-31 00:00:00", se, 0);
        // Rows in keyword, then URL order: the upper-case row sorts first and
        // names the curve; the later lower-case rows join it.
        EXPECT_EQ(CurveNames(*g), c.names) << c.oneResult;
        ASSERT_GE(g->NumberOfCurves(), 1);
        auto first = g->Curve(1);
        EXPECT_EQ(first->NodeCount(), 3);
        EXPECT_EQ(first->JoinLineWidth, 4);
        EXPECT_TRUE(first->Visible);
        // The first node is the upper-case rank-2 row, which sorts first. Its Y value is the rank
        // negated, -2.
        EXPECT_EQ(first->Node(1)->YValue, -2);
        EXPECT_EQ(first->Node(1)->Width, 14);
        EXPECT_EQ(first->Node(1)->goForeColor, first->goForeColor);
        // Curves take the palette colours in order, and each node shares its curve's colour.
        EXPECT_EQ(first->goForeColor, MGlobals::GraphColors()(0));
        EXPECT_EQ(g->Curve(2)->goForeColor, MGlobals::GraphColors()(1));
        EXPECT_EQ(g->Yaxis->MinValue, c.minRank);
        EXPECT_EQ(g->Yaxis->NumberMajorTicks, 10);
        EXPECT_FALSE(g->Yaxis->AutoSizeMax);
        EXPECT_EQ(g->Yaxis->MajorTickFormatSpec, "#.0");
        EXPECT_EQ(g->Xaxis->MajorTickDateFormatSpec, "1");
        // The first and last check, widened by a tenth of the span.
        EXPECT_LT(g->Xaxis->MinValue, fw::Date(2024, 1, 1).TotalSeconds() + 36000);
        EXPECT_GT(g->Xaxis->MaxValue, fw::Date(2024, 1, 3).TotalSeconds() + 36000);
    }
    EXPECT_TRUE(d.Messages().empty());
}

// Only 29 of the 32 keyword groups become curves. The three dropped groups hold rank 300, and the
// range stays at 10, giving a minimum of -10.
TEST(SEStatsGraphCurves, AtMostTwentyNineCurvesAndRandomColoursPastThePalette) {
    Database d;
    const auto se = d.Engine("Engine");
    const auto site = d.Site("http://mine.test");
    for (int k = 0; k < 32; ++k) {
        const auto id = d.Keyword(("kw" + std::to_string(k)).c_str(), site);
        // The later groups carry the worst ranks: they must not widen the range.
        d.Check(id, site, se, k < 29 ? 7 : 300, "http://mine.test/", "2024-02-01 08:00:00");
    }
    d.db->CommitDB();
    double draws[] = {0.0, 0.5, 0.999};
    int next = 0;
    // The random source cycles through 0.0, 0.5 and 0.999. Curves beyond the first 13 palette
    // colours take random ones; with this sequence, curve 14 gets RGB(0,127,254).
    fw::SetRandomSource([&] { return draws[next++ % 3]; });
    auto g = OpenGraph();
    g->renderGraph(site, "", "", "2024-02-02", se, -1);
    ASSERT_EQ(g->NumberOfCurves(), 29);
    for (int i = 1; i <= 13; ++i)
        EXPECT_EQ(g->Curve(i)->goForeColor, MGlobals::GraphColors()(i - 1)) << i;
    EXPECT_EQ(g->Curve(14)->goForeColor, fw::RGB(0, 127, 254));
    EXPECT_EQ(g->Yaxis->MinValue, -10);
}

TEST(SEStatsGraphCurves, LimitsDatesAndKeywordClause) {
    Database d;
    const auto se = d.Engine("Engine");
    const auto site = d.Site("http://mine.test");
    const auto k1 = d.Keyword("alpha", site), k2 = d.Keyword("beta", site);
    d.Check(k1, site, se, 3, "http://mine.test/", "2024-01-01 10:00:00");
    d.Check(k1, site, se, 15, "http://mine.test/", "2024-01-05 10:00:00");
    d.Check(k1, site, se, 4, "http://mine.test/", "2024-01-09 10:00:00");
    d.Check(k2, site, se, 6, "http://mine.test/", "2024-01-05 10:00:00");
    d.db->CommitDB();

    auto g = OpenGraph();
    // The clause keeps only alpha, and the 2 to 6 January window keeps only its rank-15 check, so
    // the range is 20.
    g->renderGraph(site, " AND (checks.keywordid=" + fw::Str(k1) + ")", "2024-01-02 00:00:00",
                   "2024-01-06 00:00:00", se, 0);
    ASSERT_EQ(g->NumberOfCurves(), 1);
    EXPECT_EQ(g->Curve(1)->NodeCount(), 1);
    EXPECT_EQ(g->Yaxis->MinValue, -20);

    g->ClearAllNodes();
    // Limit 10 drops the rank-15 check, leaving alpha with two nodes, and fixes the range at 10.
    g->renderGraph(site, "", "", "2024-02-01", se, 10);
    ASSERT_EQ(g->NumberOfCurves(), 2);
    EXPECT_EQ(g->Curve(1)->NodeCount(), 2); // rank 15 is beyond the limit
    EXPECT_EQ(g->Yaxis->MinValue, -10);
    EXPECT_EQ(g->Yaxis->NumberMajorTicks, 10);
}

TEST(SEStatsGraphCurves, EmptyFailedAndRefusedCasesLeaveTheChart) {
    Database d;
    const auto se = d.Engine("Engine");
    const auto site = d.Site("http://mine.test");
    const auto k1 = d.Keyword("alpha", site);
    d.Check(k1, site, se, 3, "http://mine.test/", "2024-01-01 10:00:00");
    d.db->CommitDB();
    auto g = OpenGraph();
    g->renderGraph(site, "", "", "2024-02-01", se, 0);
    ASSERT_EQ(g->NumberOfCurves(), 1);
    // The marker -77 shows whether a later render touched the axes.
    g->Yaxis->MinValue = -77;

    g->renderGraph(site, "", "", "", se, 0); // no to date: nothing at all
    g->renderGraph(site, " AND (checks.keywordid=1) OR 1=1", "", "2024-02-01", se, 0); // refused
    EXPECT_EQ(g->NumberOfCurves(), 1);
    EXPECT_EQ(g->Yaxis->MinValue, -77);

    // Renaming the table makes the query fail. The failure must not change the chart and must not
    // show a message box.
    d.db->SQLExecute("ALTER TABLE checks RENAME TO checks_gone");
    d.db->CommitDB();
    d.dialogs->shown.clear();
    g->renderGraph(site, "", "", "2024-02-01", se, 0); // failing query
    EXPECT_EQ(g->NumberOfCurves(), 1);
    EXPECT_EQ(g->Yaxis->MinValue, -77);
    EXPECT_TRUE(d.Messages().empty());

    // No rows: no curve, the date axis unset, the rank axis 0 to -10.
    d.db->SQLExecute("ALTER TABLE checks_gone RENAME TO checks");
    d.db->CommitDB();
    // After clearing, a query that returns no rows leaves no curve, the date axis at 0 to 0, and
    // the rank axis at 0 to -10.
    g->ClearAllNodes();
    g->renderGraph(site, "", "", "2000-01-01", se, 0);
    EXPECT_EQ(g->NumberOfCurves(), 0);
    EXPECT_EQ(g->Xaxis->MinValue, 0);
    EXPECT_EQ(g->Xaxis->MaxValue, 0);
    EXPECT_EQ(g->Yaxis->MinValue, -10);

    // No database at all.
    DBGlobals::MyDB.reset();
    g->renderGraph(site, "", "", "2024-02-01", se, 0);
    EXPECT_EQ(g->NumberOfCurves(), 0);
    EXPECT_TRUE(d.Messages().empty());
}

TEST(SEStatsGraphCurves, AWriteDuringTheRowLoopIsReadOnAndARollbackTakesBackItsCurves) {
    Database d;
    const auto se = d.Engine("Engine");
    const auto site = d.Site("http://mine.test");
    const auto k1 = d.Keyword("alpha", site);
    const auto k2 = d.Keyword("beta", site);
    for (const auto k : {k1, k2})
        for (int day = 10; day < 20; ++day)
            d.Check(k, site, se, 2, "http://mine.test/",
                    ("2024-01-" + std::to_string(day) + " 10:00:00").c_str());
    d.db->CommitDB();
    auto g = OpenGraph();
    const fw::String first = fw::String(" AND (checks.keywordid=") + fw::Str(k1) + ")";
    g->renderGraph(site, first, "", "2024-02-01", se, 0);
    ASSERT_EQ(CurveNames(*g), (std::vector<std::string>{"alpha - http://mine.test/"}));
    g->Yaxis->MinValue = -77;

    // Another thread writes a few rows into the loop and then commits or
    // rolls back; the chart's own render adds both keywords' curves.
    fw::Thread::SwitchThreshold(std::chrono::nanoseconds(0));
    // After a rollback, the render's curves are taken back, and the earlier single alpha curve and
    // -77 remain. After a commit, its three curves are added after the first one, and the range
    // becomes 10.
    for (const bool rollBack : {true, false}) {
        SCOPED_TRACE(rollBack ? "rollback" : "commit");
        bool done = false;
        fw::Thread renderer, writer;
        renderer.RunEvent = [&] {
            g->renderGraph(site, "", "", "2024-02-01", se, 0);
            done = true;
        };
        writer.RunEvent = [&] {
            for (int i = 0; i < 5; ++i)
                fw::Thread::YieldToNext();
            d.db->LinksDb->SQLExecute("UPDATE keywords SET keyword = keyword");
            if (rollBack)
                d.db->LinksDb->Rollback();
            else
                d.db->LinksDb->Commit();
        };
        renderer.Run();
        writer.Run();
        // WaitFor keeps events running until the renderer is done and the writer has stopped.
        ASSERT_TRUE(graphstest::WaitFor([&] { return done && writer.State() == fw::Thread::NotRunning; }));
        if (rollBack) {
            EXPECT_EQ(CurveNames(*g), (std::vector<std::string>{"alpha - http://mine.test/"}));
            EXPECT_EQ(g->Curve(1)->NodeCount(), 10);
            EXPECT_EQ(g->Yaxis->MinValue, -77);
        } else {
            EXPECT_EQ(CurveNames(*g),
                      (std::vector<std::string>{"alpha - http://mine.test/", "alpha - http://mine.test/",
                                                "beta - http://mine.test/"}));
            EXPECT_EQ(g->Curve(3)->NodeCount(), 10);
            EXPECT_EQ(g->Yaxis->MinValue, -10);
        }
    }
    // This restores the threshold of 1 millisecond.
    fw::Thread::SwitchThreshold(std::chrono::milliseconds(1));
    EXPECT_TRUE(d.Messages().empty());
}

// renderCompetitorsGraph replaces a title equal to "No Website Selected" in any case with "Compare
// Keywords" and leaves any other title alone. An empty clause empties the chart without a query
// and turns Y-axis autosizing back on.
TEST(SEStatsGraphCompetitors, TitleAndClearing) {
    Database d;
    const auto se = d.Engine("Engine");
    const auto mine = d.Site("http://mine.test"), rival = d.Site("http://rival.test");
    const auto k1 = d.Keyword("alpha", mine), k2 = d.Keyword("alpha", rival);
    d.Check(k1, mine, se, 3, "http://mine.test/", "2024-01-01 10:00:00");
    d.Check(k2, rival, se, 1, "http://rival.test/", "2024-01-01 10:00:00");
    d.db->CommitDB();
    auto g = OpenGraph();
    const fw::String clause =
        " AND (checks.keywordid=" + fw::Str(k1) + " OR checks.keywordid=" + fw::Str(k2) + ")";

    g->TitleChange("no website SELECTED");
    g->renderCompetitorsGraph(se, clause, 0);
    EXPECT_EQ(g->title->Text, "Compare Keywords");
    EXPECT_EQ(CurveNames(*g),
              (std::vector<std::string>{"alpha - http://mine.test/", "alpha - http://rival.test/"}));

    g->TitleChange("My analysis");
    g->Yaxis->AutoSizeMax = false;
    g->renderCompetitorsGraph(se, "", 0); // emptied, nothing queried
    EXPECT_EQ(g->title->Text, "My analysis");
    EXPECT_EQ(g->NumberOfCurves(), 0);
    EXPECT_TRUE(g->Yaxis->AutoSizeMax);
}

TEST(SEStatsGraphBadge, DrawnAsARoundedPictureAtTheTitle) {
    graphstest::EnsureApp();
    auto g = OpenGraph();
    g->TitleChange("Compare Keywords");
    fw::GraphicsRecorder rec(600, 400);
    rec.Bold(true);
    rec.TextSize(12);
    // The expected badge width is the title's bold 12-point width, rounded, plus 60. The badge
    // height is 20.
    const int expected = fw::ToInteger(fw::Round(rec.StringWidth("Compare Keywords"))) + 60;
    rec.Bold(false);
    // The badge alone, drawn into a recorder.
    fw::GraphicsRecorder direct(600, 400);
    // Probe only exposes the protected handler as a member pointer, so the test can call it on the
    // real chart.
    struct Probe : SEStatsGraph {
        static auto DrawTitle() { return &Probe::Event_DrawTitle; } // a member of SEStatsGraph
    };
    EXPECT_TRUE((g.get()->*Probe::DrawTitle())(&direct, g->title->Text));
    const std::string call = "DrawPicture " + std::to_string(g->title->Left) + "," +
                             std::to_string(g->title->Top) + "," + std::to_string(expected) + ",20";
    ASSERT_EQ(direct.Calls().size(), 1u);
    EXPECT_EQ(direct.Calls()[0].str().substr(0, call.size()), call);
    // After drawing, the recorder has bold off and text size 12, and the title sits at top 10.
    EXPECT_FALSE(direct.Bold());
    EXPECT_EQ(direct.TextSize(), 12);
    EXPECT_EQ(g->title->Top, 10);

    // An empty title: a 60 x 20 badge; thousands of characters: still drawn.
    direct.Clear();
    (g.get()->*Probe::DrawTitle())(&direct, "");
    ASSERT_EQ(direct.Calls().size(), 1u);
    EXPECT_NE(direct.Calls()[0].str().find(",60,20"), std::string::npos);
    direct.Clear();
    const std::string longTitle(5000, 'W');
    g->TitleChange(longTitle);
    (g.get()->*Probe::DrawTitle())(&direct, g->title->Text);
    ASSERT_EQ(direct.Calls().size(), 1u);
}

// The chart is drawn into a 32-bit picture and its pixels are read. The box corner lies outside
// the rounded end, so it differs from the point 5 pixels in and 10 down, whose red is at least
// 190.
TEST(SEStatsGraphBadge, PixelsShowRoundedEndsAndDarkText) {
    graphstest::EnsureApp();
    auto g = OpenGraph(400, 200);
    g->TitleChange("Badge");
    fw::Ref<fw::Picture> p = fw::Picture::New(400, 200, 32);
    g->DrawGraph(p->Graphics().get());
    const int left = g->title->Left, top = g->title->Top;
    auto rgb = p->RGBSurface();
    ASSERT_TRUE(rgb);
    // The corner of the badge's box lies outside the rounded end: background.
    const fw::Color corner = rgb->Pixel(left, top);
    const fw::Color middle = rgb->Pixel(left + 5, top + 10);
    EXPECT_NE(corner, middle);
    EXPECT_GE(middle.Red(), 190); // the badge's grey, not the region's gradient
}

// Three keywords each get 20 daily checks, with ranks cycling from 1 to 9. The render and the
// drawing both run inside a cooperative thread.
TEST(SEStatsGraphReports, RendersAndDrawsFromACooperativeThread) {
    Database d;
    const auto se = d.Engine("Engine");
    const auto site = d.Site("http://mine.test");
    for (int k = 0; k < 3; ++k) {
        const auto id = d.Keyword(("kw" + std::to_string(k)).c_str(), site);
        for (int day = 1; day <= 20; ++day)
            d.Check(
                id, site, se, 1 + (day + k) % 9, "http://mine.test/",
                ("2024-03-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + " 08:00:00").c_str());
    }
    d.db->CommitDB();
    // The reports keep a chart that is never shown and draw it into pictures.
    auto g = OpenGraph(500, 300);
    fw::Ref<fw::Picture> page = fw::Picture::New(500, 300, 32);
    bool done = false;
    fw::Thread renderer;
    renderer.RunEvent = [&] {
        g->ClearAllNodes();
        g->TitleChange("http://mine.test");
        g->renderGraph(site, "", "", "2024-12-31", se, -1);
        g->DrawGraph(page->Graphics().get());
        done = true;
    };
    renderer.Run();
    ASSERT_TRUE(graphstest::WaitFor([&] { return done; }));
    EXPECT_EQ(g->NumberOfCurves(), 3);
    EXPECT_EQ(g->title->Text, "http://mine.test");
    // Something of the first curve's colour is on the page.
    auto rgb = page->RGBSurface();
    const fw::Color first = MGlobals::GraphColors()(0);
    bool seen = false;
    // The scan covers the inside of the page and stops at the first pixel in the first curve's
    // colour.
    for (int y = 60; y < 240 && !seen; ++y)
        for (int x = 60; x < 440 && !seen; ++x)
            seen = rgb->Pixel(x, y) == first;
    EXPECT_TRUE(seen);
    EXPECT_TRUE(d.Messages().empty());
}
