// Column renderers: pitch, placement, clipping, the zero line and the texts.
#include "ChartFixture.h"
#include "RenderSupport.h"

#include <gtest/gtest.h>

using namespace chart;
using charttest::CallsStarting;
using charttest::ChartFixture;
using V = std::vector<std::string>;

namespace {

// The region spans 50..450 both ways. The Y axis runs to 10 at 20 pixels a unit, and the X axis
// has 10 pixels a unit.
struct Columns {
    ChartFixture f{50, 50, 400, 400};
    fw::Ref<cCurve> c;
    fw::GraphicsRecorder g{600, 600};

    explicit Columns(bool horizontal = false) {
        c = f.AddCurve("Cols", fw::RGB(0, 0, 0));
        c->CurveType = horizontal ? f.chart->k2DColumnHorizontal : f.chart->k2DColumn;
        f.chart->Yaxis->MaxValue = 10;
        f.chart->Yaxis->PixelsPerUnit = 20;
        f.chart->Xaxis->PixelsPerUnit = 10;
    }
    // Names the node "n" plus its whole x value, adds it through AddNode and sets only its top
    // pixel. The renderer chooses where the column goes across.
    fw::Ref<cNode> Add(double x, double y, int top, int width = 20, int height = 20) {
        auto n = fw::New<cNode>();
        n->Constructor("n" + std::to_string(static_cast<int>(x)), x, y, width, height, "circle", nullptr,
                       fw::RGB(0, 0x80, 0), nullptr, false);
        c->AddNode(n);
        n->Move(0, top);
        return n;
    }
};

} // namespace

TEST(DrawColumn2D, PitchAndPlace) {
    Columns t;
    for (int i = 1; i <= 4; ++i)
        t.Add(i, 5, 350);
    // Columns start 95 pixels apart, at 97, 192, 287 and 382. Each reaches from the node top at
    // 350 down to the region bottom at 450, a height of 100.
    t.c->goDraw(&t.g);
    EXPECT_EQ(t.c->barGraphGap, 95);
    EXPECT_EQ(CallsStarting(t.g, "FillRect"),
              (V{"FillRect 97,350,20,100 color=008000", "FillRect 192,350,20,100 color=008000",
                 "FillRect 287,350,20,100 color=008000", "FillRect 382,350,20,100 color=008000"}));
    // Drawing turns each node into a "Bar" whose box is its column, so 117,450, the bottom-right
    // corner, hits.
    EXPECT_EQ(t.c->Node(1)->Shape, "Bar");
    EXPECT_TRUE(t.c->Node(1)->IsWithIn(117, 450));

    // A second draw without layout gives the same rectangles.
    t.g.Clear();
    t.c->goDraw(&t.g);
    EXPECT_EQ(CallsStarting(t.g, "FillRect").size(), 4u);
    EXPECT_EQ(CallsStarting(t.g, "FillRect")[0], "FillRect 97,350,20,100 color=008000");

    Columns empty;
    // An empty series draws nothing and leaves barGraphGap at -1.
    empty.c->goDraw(&empty.g);
    EXPECT_TRUE(empty.g.Calls().empty());
    EXPECT_EQ(empty.c->barGraphGap, -1);
}

TEST(DrawColumn2D, ClippingAndOutline) {
    Columns t;
    t.Add(1, 50, 10);  // above the axis maximum: full height from the top
    t.Add(2, -5, 500); // below the minimum: negative height, passed on
    t.c->Node(1)->DrawOutline = true;
    t.c->Node(1)->DrawOutlineColour = fw::RGB(0xFF, 0, 0);
    // With barGraphGap set to 0 before drawing, both columns start at x 50.
    t.c->barGraphGap = 0;
    t.c->goDraw(&t.g);
    // The height is the region bottom 450 less the node top. The held top of 50 gives 400, and a
    // top of 500 gives -50.
    EXPECT_EQ(CallsStarting(t.g, "FillRect"),
              (V{"FillRect 50,50,20,400 color=008000", "FillRect 50,500,20,-50 color=008000"}));
    // The outline is one pixel wider and one pixel taller than the fill.
    EXPECT_EQ(CallsStarting(t.g, "DrawRect"), (V{"DrawRect 50,50,21,401 color=FF0000 pen=1x1"}));
}

TEST(DrawColumn2D, ZeroLine) {
    Columns t;
    t.c->UseInflectionPlaneY = true;
    t.c->DrawInflectionPlaneY = true;
    t.c->ShowNodeLabels = true;
    t.c->ShowColumnTextBelow = true;
    t.Add(1, 5, 150);
    t.Add(2, -5, 350);
    t.Add(3, 0, 250);
    t.c->goDraw(&t.g);
    const V fills = CallsStarting(t.g, "FillRect");
    ASSERT_EQ(fills.size(), 4u);
    // The zero line is a 1-pixel black bar across the whole region at y 250. Columns grow up to
    // it, or down from the row below it.
    EXPECT_EQ(fills[0], "FillRect 50,250,400,1 color=000000");
    EXPECT_EQ(fills[1].substr(0, fills[1].find(" color")),
              "FillRect " + std::to_string(50 + 63) + ",150,20,100");
    // The negative column starts at 251, and the zero column has height 0.
    EXPECT_EQ(fills[2].substr(fills[2].find(',') + 1, 10), "251,20,100");
    EXPECT_EQ(fills[3].substr(fills[3].find(',') + 1, 8), "250,20,0");
    // Texts: end text above a positive column and below a negative one; the
    // second text above a positive column in zero-line mode.
    const V texts = CallsStarting(t.g, "DrawObject");
    ASSERT_EQ(texts.size(), 6u);
    // Each text is centred on its column, left 113 plus half of 20. Above the positive column,
    // whose top is 150, the two texts sit 5 and 10 pixels higher.
    EXPECT_EQ(texts[0], "DrawObject \"n1\" " + std::to_string(50 + 63 + 10) + ",145,0 color=000000");
    EXPECT_EQ(texts[1], "DrawObject \"n1\" " + std::to_string(50 + 63 + 10) + ",140,0 color=000000");
    // Both texts of the negative column, which ends at 351, sit at 361. Those of the zero column
    // sit at 245 and 260.
    EXPECT_EQ(texts[2].substr(texts[2].find(',') + 1), "361,0 color=000000");
    EXPECT_EQ(texts[3].substr(texts[3].find(',') + 1), "361,0 color=000000");
    EXPECT_EQ(texts[4].substr(texts[4].find(',') + 1), "245,0 color=000000");
    EXPECT_EQ(texts[5].substr(texts[5].find(',') + 1), "260,0 color=000000");
}

TEST(DrawColumn2D, ValueTextsAndRotation) {
    Columns t;
    t.c->ShowNodeLabels = true;
    t.c->ShowNodeValue = true;
    t.Add(1, 5, 350);
    t.c->goDraw(&t.g);
    // With both options on, the label and the value join into one text, "n1 5".
    EXPECT_EQ(charttest::CallsStarting(t.g, "DrawObject \"n1 5\"").size(), 1u);

    Columns v;
    v.c->ShowNodeValue = true;
    v.c->ShowNodeRotationRadians = 0.5;
    v.Add(1, 5, 350);
    v.g.TextSize(10);
    const double w = v.g.StringWidth("5");
    v.c->goDraw(&v.g);
    const V texts = CallsStarting(v.g, "DrawObject");
    ASSERT_EQ(texts.size(), 1u);
    // Turned by 0.5 radians, the value text centred at 250 is raised 5 pixels and moved by minus
    // half its width times sin 0.5, rounded.
    const int offset = fw::ToInteger(-(std::sin(0.5) * w / 2));
    EXPECT_EQ(texts[0].substr(0, texts[0].find(",0.5")),
              "DrawObject \"5\" 250," + std::to_string(fw::ToInteger(350 - 5.0 + offset)));
}

TEST(DrawColumn2DHorizontal, BarsFromTheLeftEdge) {
    Columns t(true);
    t.c->ShowNodeLabels = true;
    t.c->ShowColumnTextBelow = true;
    // In horizontal mode x is the value and sets the bar's length at 10 pixels a unit from the
    // left edge 50: 5 gives 50 and -3 gives -30.
    t.Add(5, 1, 0, 20, 20);
    t.Add(-3, 2, 0, 20, 20);
    t.c->goDraw(&t.g);
    // The two bars are 190 pixels apart, with tops at 145 and 335.
    EXPECT_EQ(t.c->barGraphGap, 190);
    const V fills = CallsStarting(t.g, "FillRect");
    EXPECT_EQ(fills, (V{"FillRect 50,145,50,20 color=008000", "FillRect 50,335,-30,20 color=008000"}));
    t.g.TextSize(10);
    const int half = fw::ToInteger(t.g.StringWidth("n5") / 2);
    const V texts = CallsStarting(t.g, "DrawObject");
    ASSERT_EQ(texts.size(), 4u);
    // The end text sits 5 pixels past the bar's end at 100, plus half the text width. The text
    // below sits 5 pixels left of the left edge, less half the width. Both are at y 155, the
    // middle of the bar.
    EXPECT_EQ(texts[0], "DrawObject \"n5\" " + std::to_string(50 + 50 + 5 + half) + ",155,0 color=000000");
    EXPECT_EQ(texts[1], "DrawObject \"n5\" " + std::to_string(50 - half - 5) + ",155,0 color=000000");
}
