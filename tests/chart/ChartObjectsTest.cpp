// Chart objects the series and axes stand on: the common drawing entry, the
// text object, data points and the chart's helpers.
#include "ChartFixture.h"
#include "chart/geometry/goPolygon.h"
#include "framework/core/MessageDialog.h"
#include "framework/gui/GraphicsRecorder.h"
#include "framework/gui/Picture.h"
#include "framework/gui/RGBSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace chart;
using fw::GraphicsRecorder;

namespace {

// Turns each recorded call into its text, so whole call lists can be compared with EXPECT_EQ.
std::vector<std::string> Calls(const GraphicsRecorder& g) {
    std::vector<std::string> out;
    for (const auto& c : g.Calls())
        out.push_back(c.str());
    return out;
}

} // namespace

TEST(cGraphObject, ConstructorGivesTheDefaults) {
    cGraphObject o;
    o.Constructor(1, 2, 3, 4);
    EXPECT_EQ(o.Left, 1);
    EXPECT_EQ(o.Top, 2);
    EXPECT_EQ(o.Width, 3);
    EXPECT_EQ(o.Height, 4);
    EXPECT_EQ(o.goForeColor, fw::RGB(255, 255, 255));
    EXPECT_TRUE(o.Visible);
    EXPECT_TRUE(o.CanDragVertical && o.CanDragHorizontal && o.IsResizeable);
    EXPECT_FALSE(o.IsDraggable || o.HasBackgroundColor || o.HasGradient || o.DrawOutline || o.DebugMode);
    EXPECT_EQ(o.TextFont, "System");
    EXPECT_EQ(o.TextSize, 10);
    EXPECT_EQ(o.SteepnessFactor, 300);
    // The box includes its far edges. Left 1 plus width 3 reaches x 4, and top 2 plus height 4
    // reaches y 6, so (4, 6) hits and (5, 6) misses.
    EXPECT_TRUE(o.IsWithIn(4, 6));
    EXPECT_FALSE(o.IsWithIn(5, 6));
}

TEST(cGraphObject, GoDrawOrderAndRestore) {
    charttest::EnsureApp();
    cGraphObject o;
    o.Constructor(10, 10, 20, 5);
    // goDraw fills the background in goForeColor and runs Draw with the pen in that colour. In
    // debug mode it then outlines the box in black.
    o.HasBackgroundColor = true;
    o.goForeColor = fw::RGB(255, 0, 0);
    o.DebugMode = true;
    o.Draw = [](fw::Graphics* g) { g->DrawLine(0, 0, 1, 1); };
    GraphicsRecorder g(100, 100);
    g.ForeColor(fw::RGB(0, 0, 255));
    o.goDraw(&g);
    EXPECT_EQ(Calls(g), (std::vector<std::string>{"FillRect 10,10,20,5 color=FF0000",
                                                  "DrawLine 0,0,1,1 color=FF0000 pen=1x1",
                                                  "DrawRect 10,10,20,5 color=000000 pen=1x1"}));
    // Debug mode switches DrawOutline on, and the graphics get back the blue they had before
    // goDraw.
    EXPECT_TRUE(o.DrawOutline);
    EXPECT_EQ(g.ForeColor(), fw::RGB(0, 0, 255));

    // An invisible object draws nothing, Draw included.
    o.Visible = false;
    g.Clear();
    o.goDraw(&g);
    EXPECT_TRUE(g.Calls().empty());
}

TEST(cGraphObject, GoDrawLogsFailuresAndGoesOn) {
    charttest::EnsureApp();
    cGraphObject o;
    o.Constructor(0, 0, 5, 5);
    // The exception does not leave goDraw: it is written to standard error and the test goes on.
    o.Draw = [](fw::Graphics*) { throw fw::NilObjectException("Nil object"); };
    GraphicsRecorder g(10, 10);
    testing::internal::CaptureStderr();
    o.goDraw(&g);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Exception in goDraw"), std::string::npos);
}

TEST(cGraphObject, GradientCoversWholeRowsFromTheTop) {
    charttest::EnsureApp();
    cGraphObject o;
    // Rows start at 0 on the surface whatever the object's Top, and each row spans the full width,
    // from -1 to 50.
    o.Constructor(5, 300, 10, 2);
    o.goForeColor = fw::RGB(0, 0, 0);
    o.GradientEndColor = fw::RGB(200, 100, 0);
    // The span is Height 2 plus the addition 2. Its 4 steps give 5 rows, each channel moving a
    // quarter of the way per row: red runs 0, 50, 100, 150, 200 and green moves half as fast.
    o.GradientHeightAddition = 2;
    GraphicsRecorder g(50, 50);
    o.DrawBackGroundGradient(&g, "up", 1);
    EXPECT_EQ(Calls(g), (std::vector<std::string>{"DrawLine -1,0,50,0 color=000000 pen=1x1",
                                                  "DrawLine -1,1,50,1 color=321900 pen=1x1",
                                                  "DrawLine -1,2,50,2 color=643200 pen=1x1",
                                                  "DrawLine -1,3,50,3 color=964B00 pen=1x1",
                                                  "DrawLine -1,4,50,4 color=C86400 pen=1x1"}));
    // A huge span draws no row below the surface.
    o.Height = 2000000000;
    g.Clear();
    o.DrawBackGroundGradient(&g, "up", 1);
    // Rows stop at the surface, so rows 0 through 50 make 51 lines.
    EXPECT_EQ(g.Calls().size(), 51u);
    // A span of 0: its one row in the start colour; a negative span: nothing.
    o.Height = 0;
    o.GradientHeightAddition = 0;
    o.goForeColor = fw::RGB(10, 20, 30);
    g.Clear();
    o.DrawBackGroundGradient(&g, "up", 1);
    EXPECT_EQ(Calls(g), (std::vector<std::string>{"DrawLine -1,0,50,0 color=0A141E pen=1x1"}));
    o.GradientHeightAddition = -1;
    g.Clear();
    o.DrawBackGroundGradient(&g, "up", 1);
    EXPECT_TRUE(g.Calls().empty());
}

TEST(cText, ConstructorAndDrawing) {
    charttest::EnsureApp();
    cText t;
    t.Constructor();
    EXPECT_EQ(t.Text, "");
    EXPECT_EQ(t.TextFont, "System");
    // A text object starts at size 9, where a plain object starts at 10.
    EXPECT_EQ(t.TextSize, 9);
    EXPECT_TRUE(t.centreTextHorizontally && t.centreTextVertically);
    EXPECT_EQ(t.TextAngle, 0);
    EXPECT_FALSE(t.TextPict);

    GraphicsRecorder g(200, 100);
    int raised = 0;
    // With empty text, goDraw only raises TextDraw: there is no drawing call and the width stays
    // 0.
    t.TextDraw = [&](fw::Graphics*) { ++raised; };
    t.goDraw(&g);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(t.Width, 0);
    EXPECT_TRUE(g.Calls().empty());

    t.Move(20, 30);
    t.Text = "Rank";
    // With text, goDraw sizes the object to it: the height is the text height and the width is the
    // string width, rounded.
    t.goDraw(&g);
    g.TextFont("System");
    g.TextSize(9);
    const int th = g.TextHeight();
    ASSERT_EQ(g.Calls().size(), 1u);
    EXPECT_EQ(t.Height, th);
    EXPECT_EQ(t.Width, fw::ToInteger(g.StringWidth("Rank")));
    // The y is Top plus two integer halves of the text height, less 3. For a height of 15 that is
    // 30 + 7 + 7 - 3 = 41.
    const std::string expected =
        "DrawString \"Rank\" font=System/9 20," + std::to_string(30 + th / 2 + th / 2 - 3);
    EXPECT_EQ(g.Calls()[0].str().rfind(expected, 0), 0u) << g.Calls()[0].str();
}

TEST(cText, ChangeTextTurnsAt270) {
    charttest::EnsureApp();
    cText t;
    t.Constructor();
    // Without graphics to measure with, ChangeText leaves the text empty.
    t.ChangeText("Ignored", nullptr);
    EXPECT_EQ(t.Text, "");
    GraphicsRecorder g(200, 100);
    g.TextSize(30);
    t.TextAngle = 270;
    t.TextSize = 12;
    // At 270 degrees the text is put into TextPict and the sides swap. The width is the text
    // height and the height is the string width, both at the object's size 12.
    t.ChangeText("Rank", &g);
    ASSERT_TRUE(t.TextPict);
    g.TextSize(12);
    EXPECT_EQ(t.Width, g.TextHeight());
    EXPECT_EQ(t.Height, fw::ToInteger(g.StringWidth("Rank")));
    EXPECT_EQ(g.TextSize(), 12); // set back: the test set it to 12 above
    g.Clear();
    int raised = 0;
    t.TextDraw = [&](fw::Graphics*) { ++raised; };
    // A turned text draws its picture and does not raise TextDraw.
    t.goDraw(&g);
    EXPECT_EQ(raised, 0);
    ASSERT_EQ(g.Calls().size(), 1u);
    EXPECT_EQ(g.Calls()[0].str().rfind("DrawPicture 0,0", 0), 0u);
}

TEST(cNode, DrawsItsShapeInItsBox) {
    charttest::EnsureApp();
    struct Case {
        const char* shape;
        bool transparent;
        int width;
        const char* expected;
    };
    // Shape names match in any case, and a transparent node draws only its outline. The box is
    // centred on the Move point: width 4 at 100 starts at 98, and width 5 starts at 97. The Bar
    // and empty shapes draw nothing here.
    const Case cases[] = {{"Circle", false, 4, "FillOval 98,48,4,4 color=00FF00"},
                          {"circle", true, 5, "DrawOval 97,48,5,4 color=00FF00 pen=1x1"},
                          {"SQUARE", false, 4, "FillRect 98,48,4,4 color=00FF00"},
                          {"Bar", false, 4, nullptr},
                          {"", false, 4, nullptr}};
    for (const Case& c : cases) {
        auto n = fw::New<cNode>();
        n->Constructor("", 0, 0, c.width, 4, c.shape, nullptr, fw::RGB(0, 255, 0), nullptr, c.transparent);
        n->Move(100, 50);
        GraphicsRecorder g(200, 100);
        n->goDraw(&g);
        if (c.expected)
            EXPECT_EQ(Calls(g), std::vector<std::string>{c.expected}) << c.shape;
        else
            EXPECT_TRUE(g.Calls().empty()) << c.shape;
    }
}

TEST(cNode, HitTestsAndMoves) {
    charttest::EnsureApp();
    auto n = fw::New<cNode>();
    // The two-argument constructor gives a 2-pixel "Circle".
    n->Constructor(0, 0);
    EXPECT_EQ(n->Shape, "Circle");
    EXPECT_EQ(n->Width, 2);
    n->Width = 4;
    n->Move(100, 50);
    // The hit box for width 4 centred at 100 covers 98..102, ends included.
    EXPECT_TRUE(n->IsWithIn(98, 50));
    EXPECT_TRUE(n->IsWithIn(102, 50));
    EXPECT_FALSE(n->IsWithIn(97, 50));
    n->Visible = false;
    // The hit test does not look at Visible.
    EXPECT_TRUE(n->IsWithIn(100, 50));

    auto bar = fw::New<cNode>();
    bar->Constructor("", 0, 0, 30, 40, "Bar", nullptr, fw::RGB(0, 0, 0), nullptr, false);
    // A bar takes the Move point as its top-left corner, so a 30 x 40 bar covers 10..40 and
    // 20..60.
    bar->Move(10, 20);
    EXPECT_TRUE(bar->IsWithIn(10, 20));
    EXPECT_TRUE(bar->IsWithIn(40, 60));
    EXPECT_FALSE(bar->IsWithIn(9, 20));
    EXPECT_FALSE(bar->IsWithIn(10, 61));

    auto poly = fw::New<goPolygon>();
    for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {10, 10}, {0, 10}})
        poly->AddPoint(x, y);
    auto p = fw::New<cNode>();
    p->Constructor("", 0, 0, 10, 10, "circle", poly, fw::RGB(0, 0, 0), nullptr, false);
    EXPECT_EQ(p->thePolygon, poly);
    // Moving the node also moves the 10 x 10 polygon, to 94..104 and 44..54. The hit test then
    // takes the polygon's top-left corner but not its bottom-right.
    p->Move(100, 50);
    EXPECT_EQ(poly->LeftEdge(), 94);
    EXPECT_EQ(poly->RightEdge(), 104);
    EXPECT_EQ(poly->TopEdge(), 44);
    EXPECT_EQ(poly->BottomEdge(), 54);
    EXPECT_TRUE(p->IsWithIn(94, 44));
    EXPECT_FALSE(p->IsWithIn(104, 54));
}

TEST(cNode, CloneAndClose) {
    charttest::EnsureApp();
    auto poly = fw::New<goPolygon>();
    for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {10, 10}, {0, 10}})
        poly->AddPoint(x, y);
    auto pict = fw::Picture::New(16, 12, 32);
    auto n = fw::New<cNode>();
    n->Constructor("a", 1, 2, 10, 10, "circle", poly, fw::RGB(1, 2, 3), pict, false);
    EXPECT_EQ(n->Width, 10); // the polygon's extent wins over the picture's
    // The constructor makes the picture transparent.
    EXPECT_EQ(pict->Transparent(), 1);
    n->ZError = 5;
    n->ZValue = 7;
    n->DateX = fw::New<fw::Date>();
    n->Move(50, 50);
    // The clone keeps the place, ZValue, picture and date, sets ZError to 0 and gets its own
    // polygon. Moving the clone therefore leaves the original's polygon at 44.
    auto c = n->Clone();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Left, 50);
    EXPECT_EQ(c->ZValue, 7);
    EXPECT_EQ(c->ZError, 0);
    EXPECT_EQ(c->NodePict, n->NodePict);
    EXPECT_EQ(c->DateX, n->DateX);
    EXPECT_NE(c->thePolygon, n->thePolygon);
    c->Move(200, 200);
    EXPECT_EQ(n->thePolygon->LeftEdge(), 44);

    // Close drops the polygon and the shape, zeroes the width, makes the node transparent and sets
    // the cap width to -1. It keeps the date.
    n->Close();
    EXPECT_TRUE(n->Transparent);
    EXPECT_TRUE(n->DateX);
    EXPECT_FALSE(n->thePolygon);
    EXPECT_EQ(n->Shape, "");
    EXPECT_EQ(n->Width, 0);
    EXPECT_EQ(n->ErrorBarCapWidth, -1);
}

TEST(cNode, RotationAccumulates) {
    charttest::EnsureApp();
    struct Case {
        std::vector<int> turns; // 0 stands for the call without an argument
        int angle;
    } cases[] = {{{400}, 40}, {{720}, 360}, {{0, 0}, 180}, {{0, 0, 0, 0}, 0}, {{-30}, -30}};
    for (const Case& c : cases) {
        cNode n;
        n.Constructor(1, 2);
        for (int t : c.turns)
            t ? n.Rotate(t) : n.Rotate();
        EXPECT_EQ(n.VerticalAngle, c.angle);
        // Turning never changes the node's size.
        EXPECT_EQ(n.Width, 2);
    }
    // A picture turns by the whole accumulated angle: 270 is a quarter turn.
    cNode n;
    // A 3 x 2 picture with one red pixel at its top-right corner, (2, 0).
    auto p = fw::Picture::New(3, 2, 32);
    p->RGBSurface()->Pixel(2, 0, fw::RGB(255, 0, 0));
    n.Constructor("", 0, 0, 5, 5, "circle", nullptr, fw::RGB(0, 0, 0), p, false);
    // After the 270 turn the picture is 2 x 3 and the red pixel sits at (0, 0).
    n.Rotate(270);
    ASSERT_TRUE(n.NodePict);
    EXPECT_EQ(n.NodePict->Width(), 2);
    EXPECT_EQ(n.NodePict->Height(), 3);
    EXPECT_EQ(n.NodePict->RGBSurface()->Pixel(0, 0), fw::RGB(255, 0, 0));
    EXPECT_EQ(n.Width, 3); // the size stays
}

TEST(cRedarEda, ConstantsAndCleaning) {
    charttest::EnsureApp();
    cRedarEda chart;
    // The kind constants are 0 until SetConstants numbers them 1 through 6.
    EXPECT_EQ(chart.k2DCartesian, 0);
    chart.SetConstants();
    EXPECT_EQ(chart.k2DCartesian, 1);
    EXPECT_EQ(chart.k2DPie, 2);
    EXPECT_EQ(chart.k2DColumn, 3);
    EXPECT_EQ(chart.k3DColumn, 4);
    EXPECT_EQ(chart.k2DColumnHorizontal, 5);
    EXPECT_EQ(chart.k2DPolar, 6);
    const double inf = std::numeric_limits<double>::infinity();
    // NaN of either sign and plus infinity become 0. Minus infinity and finite values pass through
    // unchanged.
    EXPECT_EQ(chart.removeINFnNAN(std::nan("")), 0);
    EXPECT_EQ(chart.removeINFnNAN(-std::nan("")), 0);
    EXPECT_EQ(chart.removeINFnNAN(inf), 0);
    EXPECT_EQ(chart.removeINFnNAN(-inf), -inf);
    EXPECT_EQ(chart.removeINFnNAN(2.5), 2.5);
    EXPECT_EQ(chart.Curve.Ubound(), 0);
    EXPECT_EQ(chart.Axis.Ubound(), 0);
}

TEST(cRedarEda, ObjectsLoseTheChartWithIt) {
    charttest::EnsureApp();
    auto o = fw::New<cGraphObject>();
    {
        cRedarEda chart;
        // BaseGP refers to the chart without keeping it alive, so once the chart is destroyed,
        // Value() is empty.
        o->BaseGP = chart.Self();
        EXPECT_TRUE(o->BaseGP.Value());
    }
    EXPECT_FALSE(o->BaseGP.Value());
}
