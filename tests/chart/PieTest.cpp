// The pie renderer: slices, their cached polygons and percentages, labels,
// the outline circle, highlights and the rim sample cap.
#include "ChartFixture.h"
#include "RenderSupport.h"
#include "chart/geometry/goPolygon.h"

#include <gtest/gtest.h>

using namespace chart;
using charttest::CallsStarting;
using charttest::ChartFixture;
using V = std::vector<std::string>;

namespace {

// Plot region 50, 50, 400 x 400: centre (250, 250), pie 280 across.
struct Pie {
    // The plot region starts at (50, 50) and is 400 × 400. The 600 × 600 recorder holds every call
    // the draw makes, in order.
    ChartFixture f{50, 50, 400, 400};
    fw::Ref<cCurve> c;
    fw::GraphicsRecorder g{600, 600};

    // Nodes are named "A", "B", … in order, with x at 0 and y as the slice value, all added
    // through AddNode.
    explicit Pie(std::initializer_list<double> values) {
        c = f.AddCurve("Pie", fw::RGB(0, 0, 0xFF));
        c->CurveType = f.chart->k2DPie;
        char name = 'A';
        for (double v : values) {
            auto n = fw::New<cNode>();
            n->Constructor(std::string(1, name++), 0, v, 5, 5, "circle", nullptr, fw::RGB(0, 0x80, 0),
                           nullptr, false);
            c->AddNode(n);
        }
    }
};

} // namespace

// The values 1 and 3 give 25% and 75% of a total of 4. The radius is 140 (half of 280). Slice 1
// runs from angle 0 at (390, 250) to 90° at (250, 390): a quarter turn, downwards on screen. Its
// polygon is the centre, 6 rim samples, then that end point.
TEST(DrawPie, TwoSlices) {
    Pie t{1, 3};
    t.c->ShowNodeLabels = true;
    t.c->drawSliceOutLines = true;
    t.c->goDraw(&t.g);
    EXPECT_DOUBLE_EQ(t.c->Node(1)->piePercentage, 25);
    EXPECT_DOUBLE_EQ(t.c->Node(2)->piePercentage, 75);
    EXPECT_EQ(t.c->Node(1)->Shape, "pie");
    // Slice 1: centre, rim samples from angle 0, then its end point at 90°.
    goPolygon& s1 = *t.c->Node(1)->thePolygon;
    EXPECT_EQ(s1.Points(1), 250);
    EXPECT_EQ(s1.Points(2), 250);
    EXPECT_EQ(s1.Points(3), 390);
    EXPECT_EQ(s1.Points(4), 250);
    const int n1 = s1.NumberOfPoints();
    EXPECT_EQ(n1, 1 + 6 + 1);
    EXPECT_EQ(s1.Points(2 * n1 - 1), 250);
    EXPECT_EQ(s1.Points(2 * n1), 390);
    // The last slice closes on the centre, and its spoke is a point there.
    goPolygon& s2 = *t.c->Node(2)->thePolygon;
    const int n2 = s2.NumberOfPoints();
    EXPECT_EQ(s2.Points(2 * n2 - 1), 250);
    EXPECT_EQ(s2.Points(2 * n2), 250);
    const V spokes = CallsStarting(t.g, "DrawLine");
    ASSERT_EQ(spokes.size(), 2u);
    EXPECT_EQ(spokes[0], "DrawLine 250,250,250,390 color=000000 pen=1x1");
    EXPECT_EQ(spokes[1], "DrawLine 250,250,250,250 color=000000 pen=1x1");

    // The percentage is written before the name on one slice and after it on the other. The part
    // after '@' is the position and is cut off.
    const V labels = charttest::Strings(t.g);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].substr(0, labels[0].find('@')), "25% - A");
    EXPECT_EQ(labels[1].substr(0, labels[1].find('@')), "B - 75%");
    EXPECT_EQ(CallsStarting(t.g, "DrawOval"), (V{"DrawOval 110,110,280,280 color=0000FF pen=1x1"}));
    // (300, 300) lies inside the first quarter turn and (200, 300) lies outside it.
    EXPECT_TRUE(t.c->Node(1)->IsWithIn(300, 300));
    EXPECT_FALSE(t.c->Node(1)->IsWithIn(200, 300));
}

// Changing a node's value alone does not rebuild its slice; only after Sync does the next draw
// make a new polygon.
TEST(DrawPie, SlicesAreCachedUntilSync) {
    Pie t{1, 3};
    t.c->goDraw(&t.g);
    auto first = t.c->Node(1)->thePolygon;
    t.c->Node(1)->YValue = 2;
    t.c->goDraw(&t.g);
    EXPECT_EQ(t.c->Node(1)->thePolygon, first);
    t.f.Sync();
    t.c->goDraw(&t.g);
    EXPECT_NE(t.c->Node(1)->thePolygon, first);
}

// A single slice is 100% of the total. Its highlight draws the outline with a 2 × 2 black pen.
TEST(DrawPie, HighlightAndOneSlice) {
    Pie t{5};
    t.c->ShowNodeLabels = true;
    t.c->Node(1)->Highlight = true;
    t.c->goDraw(&t.g);
    const V labels = charttest::Strings(t.g);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].substr(0, labels[0].find('@')), "A - 100%");
    const V outlines = CallsStarting(t.g, "DrawPolygon");
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_NE(outlines[0].find("color=000000 pen=2x2"), std::string::npos);
}

TEST(DrawPie, ZeroTotalAndNoNodes) {
    // The values 5 and -5 sum to 0. Nothing is drawn, yet every percentage is set to 0 and marked
    // calculated.
    Pie t{5, -5};
    t.c->goDraw(&t.g);
    EXPECT_TRUE(t.g.Calls().empty());
    EXPECT_EQ(t.c->Node(1)->piePercentage, 0);
    EXPECT_TRUE(t.c->piePercentagesCalculated);

    // With no nodes the draw records nothing and leaves a stale total as it found it.
    Pie e{};
    e.c->pieYTotal = 7;
    e.c->goDraw(&e.g);
    EXPECT_TRUE(e.g.Calls().empty());
    EXPECT_EQ(e.c->pieYTotal, 7);
}

// However large a slice's share (1e12 against 1), its polygon stays at 722 points or fewer.
TEST(DrawPie, RimSamplesAreCapped) {
    Pie t{100, 200, 300, 400};
    t.c->goDraw(&t.g);
    for (int i = 1; i <= 4; ++i)
        EXPECT_LE(t.c->Node(i)->thePolygon->NumberOfPoints(), 722) << i;
    Pie big{1e12, 1};
    big.c->goDraw(&big.g);
    EXPECT_LE(big.c->Node(1)->thePolygon->NumberOfPoints(), 722);
}
