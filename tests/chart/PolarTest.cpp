// The polar renderer: placement by angle and radius, the reference circle
// with its marks, the radial axis, the fill and the failures.
#include "ChartFixture.h"
#include "RenderSupport.h"
#include "framework/core/MessageDialog.h"

#include <gtest/gtest.h>

using namespace chart;
using charttest::CallsStarting;
using charttest::ChartFixture;
using V = std::vector<std::string>;

namespace {

// The plot region is 400 × 600 at (50, 50), so the circle is 400 across and centred at (250, 350).
// A fixed axis maximum of 10 puts radius 10 on the rim, 200 pixels out.
struct Polar {
    ChartFixture f{50, 50, 400, 600};
    fw::Ref<cCurve> c;
    fw::GraphicsRecorder g{700, 800};

    explicit Polar(std::initializer_list<std::pair<double, double>> xy) {
        c = f.AddCurve("Polar", fw::RGB(0, 0, 0xFF));
        c->CurveType = f.chart->k2DPolar;
        for (auto [x, y] : xy) {
            auto n = fw::New<cNode>();
            n->Constructor("", x, y, 4, 4, "circle", nullptr, fw::RGB(0, 0x80, 0), nullptr, false);
            c->AddNode(n);
        }
        c->PolarAxis->AutoSizeMax = false;
        c->PolarAxis->MaxValue = 10;
    }
};

} // namespace

TEST(DrawPolar, NodesByAngleAndRadius) {
    // Angles run clockwise from the top: 0° is (250, 150) and 90° is (450, 350). 360° lands where
    // 0° does, and radius 0 is the centre. A radius of -5 at 90° goes 5/10 · 200 = 100 pixels to
    // the opposite side, giving (150, 350).
    Polar t{{0, 10}, {90, 10}, {180, 10}, {270, 10}, {360, 10}, {90, 0}, {90, -5}};
    t.c->goDraw(&t.g);
    EXPECT_EQ(t.c->diameter, 400); // the smaller side
    const std::pair<int, int> expected[] = {{250, 150}, {450, 350}, {250, 550}, {50, 350},
                                            {250, 150}, {250, 350}, {150, 350}};
    for (int i = 1; i <= 7; ++i) {
        EXPECT_NEAR(t.c->Node(i)->Left, expected[i - 1].first, 1) << i;
        EXPECT_NEAR(t.c->Node(i)->Top, expected[i - 1].second, 1) << i;
        EXPECT_EQ(t.c->Node(i)->Shape, "Pie");
    }
    // Disc, outline, rings; no mark for the shape "Pie".
    EXPECT_EQ(CallsStarting(t.g, "FillOval"), (V{"FillOval 50,150,400,400 color=FFFFFF"}));
    const V ovals = CallsStarting(t.g, "DrawOval");
    ASSERT_EQ(ovals.size(), 4u);
    EXPECT_EQ(ovals[0], "DrawOval 50,150,400,400 color=0000FF pen=1x1");
    EXPECT_EQ(ovals[1], "DrawOval 202,302,100,100 color=ECECEC pen=1x1");
    const V labels = charttest::Strings(t.g);
    ASSERT_EQ(labels.size(), 8u);
    EXPECT_EQ(labels[0], "0@247,140");
}

// The grid lines cross at the centre and run a few pixels past the circle. The radial axis sits 40
// pixels left of the circle, its top level with the circle's top and its height one radius (200).
TEST(DrawPolar, GridFillAndRadialAxis) {
    Polar t{{0, 10}, {120, 10}, {240, 10}};
    t.f.chart->ShowVerticalGrid = true;
    t.f.chart->ShowHorizontalGrid = true;
    t.c->FillAreaUnderCurve = true;
    t.c->ShowPolarAxis = true;
    t.c->goDraw(&t.g);
    const V lines = CallsStarting(t.g, "DrawLine");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "DrawLine 250,145,250,556 color=0000FF pen=1x1"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "DrawLine 46,350,456,350 color=0000FF pen=1x1"),
              lines.end());
    EXPECT_EQ(CallsStarting(t.g, "FillPolygon").size(), 1u);
    cAxis& axis = *t.c->PolarAxis;
    EXPECT_EQ(axis.Left, 250 - 200 - 40);
    EXPECT_EQ(axis.Top, 150);
    EXPECT_EQ(axis.Height, 200);
    EXPECT_EQ(axis.AXISLabelText->Text, "Polar");
}

TEST(DrawPolar, EdgeCases) {
    // With no nodes nothing is drawn, but the diameter is still worked out from the region.
    Polar empty{};
    empty.c->goDraw(&empty.g);
    EXPECT_TRUE(empty.g.Calls().empty());
    EXPECT_EQ(empty.c->diameter, 400);

    // A zero turn gives no position: the nodes keep theirs.
    Polar zero{{0, 10}};
    zero.c->Node(1)->Move(7, 7);
    zero.c->goDraw(&zero.g);
    EXPECT_EQ(zero.c->Node(1)->Left, 7);

    // Without a polar axis the draw stops with one dialog.
    Polar lost{{90, 10}};
    lost.c->PolarAxis = nullptr;
    fw::ScriptedDialogs::Scope dialogs;
    lost.c->goDraw(&lost.g);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].Main, "Exception error in DrawPolar");
}
