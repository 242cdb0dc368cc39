// The cartesian renderer: joins, node pass, series label, best-fit line.
#include "ChartFixture.h"
#include "RenderSupport.h"
#include "framework/core/MessageDialog.h"

#include <gtest/gtest.h>

using namespace chart;
using charttest::CallsStarting;
using charttest::ChartFixture;
using V = std::vector<std::string>;

namespace {

// Plot region 50, 20, 400 x 200; axes 0..100 and 0..50, 4 pixels a unit.
struct Cartesian {
    // The plot region spans x 50..450 and y 20..220, so 100 units at 4 pixels fill the width and
    // 50 units at 4 pixels fill the height.
    ChartFixture f{50, 20, 400, 200};
    fw::Ref<cCurve> c;
    fw::GraphicsRecorder g{600, 400};

    Cartesian() {
        c = f.AddCurve("Line", fw::RGB(255, 0, 0));
        cAxis& h = *f.chart->Xaxis;
        cAxis& v = *f.chart->Yaxis;
        h.MinValue = 0, h.MaxValue = 100, h.PixelsPerUnit = 4;
        v.MinValue = 0, v.MaxValue = 50, v.PixelsPerUnit = 4;
    }
    // Builds a 4 x 4 blue circle holding data values x, y, appends it straight to the node list
    // and moves its centre to (left, top). DrawCartesian runs with no layout pass, so the pixel
    // place set here, not the data values, is what the renderer uses.
    fw::Ref<cNode> Add(int left, int top, double x = 10, double y = 10) {
        auto n = fw::New<cNode>();
        n->Constructor("", x, y, 4, 4, "circle", nullptr, fw::RGB(0, 0, 255), nullptr, false);
        c->Node.Append(n);
        n->Move(left, top);
        return n;
    }
};

} // namespace

// Join points land one pixel up and left of each node centre with a 1-pixel pen, so 100,80 becomes
// 99,79. A point left of the region is moved to x 50 and drawn at 49.
TEST(DrawCartesian, JoinsHeldInsideTheRegion) {
    Cartesian t;
    t.Add(100, 80);
    t.Add(140, 60);
    t.Add(30, 60);  // left of the region: held at x 50
    t.Add(20, 100); // also left: a vertical join on the border, left out
    t.c->DrawCartesian(&t.g);
    EXPECT_EQ(CallsStarting(t.g, "DrawLine"), (V{"DrawLine 99,79,139,59 color=FF0000 pen=1x1",
                                                 "DrawLine 139,59,49,59 color=FF0000 pen=1x1"}));

    Cartesian w;
    // With a 3-pixel pen the offset grows to two pixels: 100,80 is joined from 98,78, and the held
    // top of 20 is drawn at 18.
    w.c->JoinLineWidth = 3;
    w.Add(100, 80);
    w.Add(140, 10); // above the region: held at y 20
    w.c->DrawCartesian(&w.g);
    EXPECT_EQ(CallsStarting(w.g, "DrawLine"), (V{"DrawLine 98,78,138,18 color=FF0000 pen=3x3"}));

    Cartesian off;
    // With Join off, every line goes but both nodes are still filled.
    off.c->Join = false;
    off.Add(100, 80);
    off.Add(140, 60);
    off.c->DrawCartesian(&off.g);
    EXPECT_TRUE(CallsStarting(off.g, "DrawLine").empty());
    EXPECT_EQ(CallsStarting(off.g, "FillOval").size(), 2u);
}

TEST(DrawCartesian, EmptySlotBreaksTheCurveAndEndsThePass) {
    Cartesian t;
    t.Add(100, 80);
    t.Add(110, 80);
    // The null slot makes the pass fail. The first two nodes are joined and drawn, the failure is
    // shown as one message, and nothing after the slot is drawn.
    t.c->Node.Append(nullptr);
    t.Add(130, 80);
    // The scope records each dialog in shown instead of waiting for a user, so the test can count
    // them.
    fw::ScriptedDialogs::Scope dialogs;
    t.c->DrawCartesian(&t.g);
    EXPECT_EQ(CallsStarting(t.g, "DrawLine").size(), 1u);
    EXPECT_EQ(CallsStarting(t.g, "FillOval").size(), 2u) << "nodes after the empty slot are not drawn";
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].Main, "An exception has occurred in the RedarEda::DrawCartesian");
}

TEST(DrawCartesian, PatternedJoins) {
    Cartesian t;
    // The single join from 100,80 to 110,80 comes out as four pieces of one or two pixels each.
    t.c->LinePattern = "1100";
    t.Add(101, 81);
    t.Add(111, 81);
    t.c->DrawCartesian(&t.g);
    EXPECT_EQ(
        CallsStarting(t.g, "DrawLine"),
        (V{"DrawLine 102,80,101,80 color=FF0000 pen=1x1", "DrawLine 106,80,105,80 color=FF0000 pen=1x1",
           "DrawLine 109,80,109,80 color=FF0000 pen=1x1", "DrawLine 110,80,110,80 color=FF0000 pen=1x1"}));
}

TEST(DrawCartesian, NodePassRangeFillLabelsErrorBars) {
    Cartesian t;
    t.c->Join = false;
    // Fill runs from each pair of neighbouring drawn nodes straight down to the region bottom at
    // 220. The node tops are taken one pixel up (49, 69, 219) but x is not shifted.
    t.c->FillAreaUnderCurve = true;
    t.c->ShowNodeLabels = true;
    auto a = t.Add(100, 50, 10, 10);
    t.Add(140, 70, 20, 10);
    t.Add(450, 220, 30, 10); // on the right and bottom edges: drawn
    t.Add(451, 100, 40, 10); // one pixel out: skipped
    t.Add(200, 100, 50, 51); // beyond the vertical axis: skipped
    a->TextSize = 10;
    t.c->DrawCartesian(&t.g);
    EXPECT_EQ(CallsStarting(t.g, "FillPolygon"),
              (V{"FillPolygon 100,49,140,69,140,220,100,220 color=FF0000",
                 "FillPolygon 140,69,450,219,450,220,140,220 color=FF0000"}));
    // Only the first three nodes pass the range check, so only they get a circle, a fill polygon
    // and a label.
    EXPECT_EQ(CallsStarting(t.g, "FillOval").size(), 3u);
    const V strings = charttest::Strings(t.g);
    ASSERT_EQ(strings.size(), 3u);
    // A node label holds its data values as "x,y". With text size 10 it sits 5 pixels right of and
    // below the centre 100,50.
    EXPECT_EQ(strings[0], "10,10@105,55");

    Cartesian e;
    e.c->Join = false;
    auto n = e.Add(100, 100);
    // Error bars use the node colour. A lower Y limit of 10 at 2 pixels a unit gives a bar 20
    // pixels long, from 99 down to 119, with a cap as wide as the node (14, so 92..106) at 120. An
    // upper X limit of 5 at 3 pixels a unit gives 15 pixels, 99 to 114, with its cap at 115.
    n->ShowErrorBars = true;
    n->Width = 14;
    n->YErrorLowerLimit = 10;
    n->XErrorUpperLimit = 5;
    n->XErrorLowerLimit = -1; // negative: nothing
    e.f.chart->Yaxis->PixelsPerUnit = 2;
    e.f.chart->Xaxis->PixelsPerUnit = 3;
    e.c->DrawCartesian(&e.g);
    EXPECT_EQ(
        CallsStarting(e.g, "DrawLine"),
        (V{"DrawLine 99,99,99,119 color=0000FF pen=1x1", "DrawLine 92,120,106,120 color=0000FF pen=1x1",
           "DrawLine 99,99,114,99 color=0000FF pen=1x1", "DrawLine 115,92,115,106 color=0000FF pen=1x1"}));

    Cartesian u;
    u.c->Join = false;
    auto m = u.Add(100, 100);
    m->ShowErrorBars = true;
    m->Width = 14;
    // The mirrored limits: an upper Y limit of 10 draws the bar up from 99 to 79 with its cap on
    // 79, and a lower X limit of 5 draws left to 85, where its cap stands.
    m->YErrorUpperLimit = 10;
    m->XErrorLowerLimit = 5;
    u.f.chart->Yaxis->PixelsPerUnit = 2;
    u.f.chart->Xaxis->PixelsPerUnit = 3;
    u.c->DrawCartesian(&u.g);
    EXPECT_EQ(
        CallsStarting(u.g, "DrawLine"),
        (V{"DrawLine 99,79,99,99 color=0000FF pen=1x1", "DrawLine 92,79,106,79 color=0000FF pen=1x1",
           "DrawLine 85,99,100,99 color=0000FF pen=1x1", "DrawLine 85,92,85,106 color=0000FF pen=1x1"}));
}

TEST(DrawCartesian, SeriesLabel) {
    Cartesian t;
    t.c->ShowCurveLabel = true;
    t.c->TextSize = 10;
    t.Add(60, 100);
    t.Add(400, 40);
    // The label centres on x 230, halfway between node 1 at 60 and node 2 at 400, which
    // MinXNodePos and MaxXNodePos name. It is drawn at the region top, y 20.
    t.c->MinXNodePos = 1, t.c->MaxXNodePos = 2, t.c->MaxYNodePos = 2;
    // The recorder gets the label's font and size so that w matches the width the renderer
    // measures.
    t.g.TextFont("System");
    t.g.TextSize(10);
    const double w = t.g.StringWidth("Line");
    t.c->DrawCartesian(&t.g);
    const V strings = charttest::Strings(t.g);
    ASSERT_EQ(strings.size(), 1u);
    EXPECT_EQ(strings[0], "Line@" + std::to_string(fw::ToInteger(230 - w / 2)) + ",20");

    // An empty series has no node for the label: message, no best-fit line.
    Cartesian e;
    e.c->ShowCurveLabel = true;
    e.c->ShowLineBestFit = true;
    e.c->Slope = 1;
    fw::ScriptedDialogs::Scope dialogs;
    e.c->DrawCartesian(&e.g);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_TRUE(CallsStarting(e.g, "DrawLine").empty());
}

TEST(DrawCartesian, BestFitLine) {
    struct Case {
        double slope, intercept;
        const char* expected;
    };
    // y = 0.5x + 10 is 10 at x 0, which is pixel 220 - 40 = 180, drawn 179. It reaches the maximum
    // 50 at x 80, which is pixel 50 + 320 = 370, drawn 369, so the line is cut at the region top.
    // The second case, y = 40 - 0.25x, is drawn right to left, from 15 at x 100 (pixel 160) to 40
    // at x 0 (pixel 60).
    const Case cases[] = {{0.5, 10, "DrawLine 50,179,369,19 color=123456 pen=1x1"},
                          {-0.25, 40, "DrawLine 450,159,50,59 color=123456 pen=1x1"}};
    for (const Case& c : cases) {
        Cartesian t;
        t.c->ShowLineBestFit = true;
        t.c->LinearRegressionLineColour = fw::RGB(0x12, 0x34, 0x56);
        t.c->Slope = c.slope;
        t.c->Intercept = c.intercept;
        t.c->DrawCartesian(&t.g);
        EXPECT_EQ(CallsStarting(t.g, "DrawLine"), V{c.expected}) << c.slope;
    }
    // With slope and intercept left unset, the best-fit option draws nothing at all.
    Cartesian flat;
    flat.c->ShowLineBestFit = true;
    flat.c->DrawCartesian(&flat.g);
    EXPECT_TRUE(flat.g.Calls().empty());
}

TEST(DrawCartesian, RankChartDrawsThroughGoDraw) {
    // Three series of 30 dated nodes with ranks from -1 to -20 are drawn through DrawAll after
    // RankLook and Sync. Every rank lies inside the axis range -20..0.
    ChartFixture f(60, 60, 600, 400);
    for (int k = 0; k < 3; ++k) {
        auto c =
            f.AddCurve("kw " + std::to_string(k), fw::RGB(200 * (k == 0), 150 * (k == 1), 200 * (k == 2)));
        ChartFixture::AddDatedNodes(*c, 3.4e9, 30, [k](int i) { return -(1.0 + (i * 7 + k * 5) % 20); });
    }
    f.RankLook();
    f.chart->Yaxis->MinValue = -20;
    f.Sync();
    fw::GraphicsRecorder g(720, 520);
    f.DrawAll(&g);
    // That is 3 x 30 circles, and 3 x 29 joins with the 4-pixel pen that RankLook gives every
    // series.
    EXPECT_EQ(CallsStarting(g, "FillOval").size(), 90u);
    int joins = 0;
    for (const auto& line : CallsStarting(g, "DrawLine"))
        joins += line.find("pen=4x4") != std::string::npos;
    EXPECT_EQ(joins, 87);
}
