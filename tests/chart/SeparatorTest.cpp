// The curve separator: placement between two series, pattern, text, and the
// cases that draw nothing.
#include "ChartFixture.h"
#include "RenderSupport.h"
#include "chart/series/cCurveSeparator.h"

#include <gtest/gtest.h>

using namespace chart;
using charttest::CallsStarting;
using charttest::ChartFixture;
using V = std::vector<std::string>;

namespace {

// Builds a 400 x 300 plot at (50, 50) with curves A and B of one node each, moved to x = lastOfA
// and x = firstOfB, and a separator linked to both curves and to the chart.
struct Separated {
    ChartFixture f{50, 50, 400, 300};
    fw::Ref<cCurve> a, b;
    fw::Ref<cCurveSeparator> s;
    fw::GraphicsRecorder g{600, 500};

    Separated(int lastOfA, int firstOfB) {
        a = f.AddCurve("A", fw::RGB(0, 0, 0));
        b = f.AddCurve("B", fw::RGB(0, 0, 0));
        a->AddNode(ChartFixture::DatedNode(1, 1));
        b->AddNode(ChartFixture::DatedNode(2, 2));
        // A's node sits at top 100 and B's at top 200, so a horizontal separator falls at 150.
        a->Node(1)->Move(lastOfA, 100);
        b->Node(1)->Move(firstOfB, 200);
        s = fw::New<cCurveSeparator>();
        s->Constructor(0, 1, 2, 1);
        s->Curve1 = a;
        s->Curve2 = b;
        s->BaseGP = f.chart->Self();
    }
};

} // namespace

TEST(CurveSeparator, VerticalLineHalfWay) {
    Separated t(100, 141);
    t.s->goForeColor = fw::RGB(0xFF, 0, 0);
    t.s->goDraw(&t.g);
    // The half-way point of 100 and 141 is 120.5, so a 1-pixel line is filled at x 120 from the
    // plot top at 50 down its full 300 height, in black even though the colour was set to red.
    EXPECT_EQ(CallsStarting(t.g, "FillRect"), (V{"FillRect 120,50,1,300 color=000000"}));
    // Drawing leaves goForeColor set to black afterwards.
    EXPECT_EQ(t.s->goForeColor, fw::RGB(0, 0, 0));

    Separated text(100, 141);
    text.s->Text = "Gap";
    text.s->goDraw(&text.g);
    // The recorder is given the same font and size as the drawing so its measurements match the
    // label's.
    text.g.TextFont("System");
    text.g.TextSize(0);
    const V labels = charttest::Strings(text.g);
    ASSERT_EQ(labels.size(), 1u);
    // The label is centred on 120.5 and placed one text height above the plot top at 50.
    EXPECT_EQ(labels[0], "Gap@" + std::to_string(fw::ToInteger(120.5 - text.g.StringWidth("Gap") / 2)) + "," +
                             std::to_string(50 - text.g.TextHeight()));
}

TEST(CurveSeparator, PatternAngleAndNothingCases) {
    Separated dashed(100, 141);
    dashed.s->OutLinePatternString = "1100";
    dashed.s->goDraw(&dashed.g);
    // A non-empty pattern string draws with lines instead of the filled rectangle.
    EXPECT_TRUE(CallsStarting(dashed.g, "FillRect").empty());
    EXPECT_FALSE(CallsStarting(dashed.g, "DrawLine").empty());

    Separated left(0, 20); // half-way lies left of the plot region
    left.s->Text = "Gap";
    left.s->goDraw(&left.g);
    // Nothing at all is drawn, not even the text, once the half-way x (10) lies outside the plot.
    EXPECT_TRUE(left.g.Calls().empty());

    Separated turned(100, 141);
    turned.s->VerticalAngle = 45;
    turned.s->Text = "Gap";
    turned.s->goDraw(&turned.g);
    EXPECT_EQ(turned.g.Calls().size(), 1u);
    // At 45 degrees exactly one call is recorded, a single FillRect with these values, and no
    // text.
    EXPECT_EQ(CallsStarting(turned.g, "FillRect"), (V{"FillRect 0,1,2,1 color=000000"}));

    Separated across(100, 141);
    across.s->VerticalAngle = 90;
    across.s->goDraw(&across.g);
    // At 90 degrees the line runs across the plot's full 400 width at y 150, half-way between the
    // nodes' tops.
    EXPECT_EQ(CallsStarting(across.g, "FillRect"), (V{"FillRect 50,150,400,1 color=000000"}));

    Separated never(100, 141);
    never.a->MaxXNodePos = -1;
    testing::internal::CaptureStderr();
    never.s->goDraw(&never.g);
    // A negative MaxXNodePos makes goDraw fail; the error goes to stderr instead of a dialog, and
    // no calls are recorded.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Exception in goDraw"), std::string::npos);
    EXPECT_TRUE(never.g.Calls().empty());
}
