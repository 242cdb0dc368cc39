// Axis drawing: each placement's ticks, tick labels and grids; number, date
// and own tick texts; hair line, label and axis line.
#include "ChartFixture.h"
#include "RenderSupport.h"
#include "framework/core/Date.h"
#include "framework/core/MessageDialog.h"
#include "framework/gui/Picture.h"

#include <gtest/gtest.h>

using namespace chart;
using charttest::CallsStarting;
using charttest::ChartFixture;
using V = std::vector<std::string>;

namespace {

// An axis of the given placement on a chart whose plot region is
// 100, 50, 400 x 200, with its label moved out of the way.
struct AxisCase {
    // The plot region runs from x 100 to 500 and from y 50 to 250. The expected coordinates in
    // every test follow from these edges.
    ChartFixture f{100, 50, 400, 200};
    fw::Ref<cAxis> a;
    fw::GraphicsRecorder g{700, 400};

    // The axis is vertical only for "left" and "right", compared case-sensitively here. The axis
    // colour 000011, the label colour 000022 and the grid colour 000033 are all distinct, so each
    // recorded call shows which colour drew it. Ticks are 5 major and 2 minor.
    AxisCase(const char* placement, int left, int top, int width, int height) {
        a = fw::New<cAxis>();
        a->Constructor(f.chart->Self(), placement == std::string("left") || placement == std::string("right"),
                       "A", placement, left, top, width, height, 5, 2, fw::RGB(0, 0, 0x11),
                       fw::RGB(0, 0, 0x22), nullptr);
        a->GridColour = fw::RGB(0, 0, 0x33);
        // The label is hidden, so the recorded strings are only the tick labels.
        a->AXISLabelText->Visible = false;
    }
    // x or y of each tick label's start and baseline.
    V Labels() { return charttest::Strings(g); }
};

} // namespace

// The range 0..10 with 5 major ticks gives six ticks 400/5 = 80 px apart, at 100, 180 and so on to
// 500. Each tick runs 4 px down from 250 to 254, and the axis line is drawn last.
TEST(AxisDraw, BelowWithNumbers) {
    AxisCase t("below", 100, 250, 400, 26);
    t.a->MinValue = 0;
    t.a->MaxValue = 10;
    t.a->goDraw(&t.g);
    V ticks = CallsStarting(t.g, "DrawLine");
    ASSERT_EQ(ticks.size(), 7u); // six ticks and the axis line
    const int xs[] = {100, 180, 260, 340, 420, 500};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ticks[static_cast<size_t>(i)], "DrawLine " + std::to_string(xs[i]) + ",250," +
                                                     std::to_string(xs[i]) + ",254 color=000011 pen=1x1");
    EXPECT_EQ(ticks[6], "DrawLine 100,250,500,250 color=000011 pen=1x1");
    const V labels = t.Labels();
    ASSERT_EQ(labels.size(), 6u);
    // The font and size are set on the recorder so that StringWidth measures the texts as the
    // expectations assume. Labels come highest value first, each centred on its tick, with a
    // baseline of 250 + 9 + 6 = 265.
    t.g.TextFont("System");
    t.g.TextSize(9);
    const char* values[] = {"10", "8", "6", "4", "2", "0"};
    const int centres[] = {500, 420, 340, 260, 180, 100};
    for (int i = 0; i < 6; ++i) {
        const int half = fw::ToInteger(t.g.StringWidth(values[i])) / 2;
        EXPECT_EQ(labels[static_cast<size_t>(i)], std::string(values[i]) + "@" +
                                                      std::to_string(centres[i] - half) + "," +
                                                      std::to_string(250 + 9 + 6));
    }
}

// The range -40..0 with 4 ticks puts ticks 50 px apart, at y 250, 200, 150, 100 and 50. With the
// horizontal grid on, the 3 px ticks (97 to 100) are drawn in the grid colour. Every tick but the
// bottom one gets a grid line across to 499. No axis line is drawn because it is hidden.
TEST(AxisDraw, LeftWithGridAndTickMarksAlways) {
    AxisCase t("left", 100, 50, 1, 200);
    t.f.chart->ShowHorizontalGrid = true;
    t.a->NumberMajorTicks = 4;
    t.a->MinValue = -40;
    t.a->MaxValue = 0;
    t.a->MajorTickFormatSpec = "#.0";
    t.a->HideAxisLine = true;
    t.a->goDraw(&t.g);
    const V lines = CallsStarting(t.g, "DrawLine");
    V expected;
    for (int y : {250, 200, 150, 100, 50}) {
        expected.push_back("DrawLine 97," + std::to_string(y) + ",100," + std::to_string(y) +
                           " color=000033 pen=1x1");
        if (y != 250)
            expected.push_back("DrawLine 100," + std::to_string(y) + ",499," + std::to_string(y) +
                               " color=000033 pen=1x1");
    }
    EXPECT_EQ(lines, expected);
    const V labels = t.Labels();
    ASSERT_EQ(labels.size(), 5u);
    // Labels are listed top first, so "0.0" sits at y 50 with baseline 54, four below its tick.
    const char* texts[] = {"0.0", "10.0", "20.0", "30.0", "40.0"}; // "#.0" writes no sign
    const int baselines[] = {54, 104, 154, 204, 254};
    for (int i = 0; i < 5; ++i) {
        const std::string& l = labels[static_cast<size_t>(i)];
        EXPECT_EQ(l.substr(0, l.find('@')), texts[i]);
        EXPECT_EQ(l.substr(l.find(',') + 1), std::to_string(baselines[i]));
    }

    t.g.Clear();
    t.a->ShowTicks = false;
    t.a->goDraw(&t.g);
    EXPECT_TRUE(t.Labels().empty());
    // Without ticks no label is drawn, yet the 9 lines remain: 5 tick marks plus 4 grid lines, the
    // same as before.
    EXPECT_EQ(CallsStarting(t.g, "DrawLine").size(), 9u);
}

// The range 0..2 with 2 ticks places ticks 100 px apart at y 250, 150 and 50, each running right
// from 500 to 504. Labels start at x 507, with a baseline 6 below the tick.
TEST(AxisDraw, RightAndAbove) {
    AxisCase r("right", 500, 50, 1, 200);
    r.a->NumberMajorTicks = 2;
    r.a->MaxValue = 2;
    r.a->goDraw(&r.g);
    EXPECT_EQ(
        CallsStarting(r.g, "DrawLine"),
        (V{"DrawLine 500,250,504,250 color=000011 pen=1x1", "DrawLine 500,150,504,150 color=000011 pen=1x1",
           "DrawLine 500,50,504,50 color=000011 pen=1x1", "DrawLine 500,50,500,250 color=000011 pen=1x1"}));
    EXPECT_EQ(r.Labels(), (V{"2@507,56", "1@507,156", "0@507,256"}));

    AxisCase a("above", 101, 50, 400, 1);
    a.a->NumberMajorTicks = 2;
    a.a->MaxValue = 2;
    a.a->goDraw(&a.g);
    V lines = CallsStarting(a.g, "DrawLine");
    // The ticks sit at x 100 and 500 although this axis's Left is 101. Ticks go 3 px up from 50,
    // and every label baseline is 43.
    EXPECT_EQ(lines[0], "DrawLine 100,47,100,50 color=000011 pen=1x1");
    EXPECT_EQ(lines[2], "DrawLine 500,47,500,50 color=000011 pen=1x1");
    for (const auto& l : a.Labels())
        EXPECT_EQ(l.substr(l.find(',') + 1), "43");
}

TEST(AxisDraw, OwnTickStrings) {
    AxisCase t("below", 100, 250, 400, 26);
    fw::Array<fw::String> strings{"a", "b", "c"};
    t.a->MajorTickStrings = strings;
    // Three own strings on a 5-tick axis give three labels spread over the axis in 2 gaps of 200
    // px: 100, 300 and 500.
    t.a->goDraw(&t.g);
    t.g.TextSize(9);
    auto at = [&](const char* s, int c) {
        return std::string(s) + "@" + std::to_string(c - fw::ToInteger(t.g.StringWidth(s)) / 2) + ",265";
    };
    EXPECT_EQ(t.Labels(), (V{at("a", 100), at("b", 300), at("c", 500)}));

    AxisCase one("below", 100, 250, 400, 26);
    one.a->MajorTickStrings = fw::Array<fw::String>{"first"};
    one.a->MaxValue = 10;
    // A single string still gives the six numeric positions of 0..10. The first label reads
    // "first" and the last reads the number "0".
    one.a->goDraw(&one.g);
    const V labels = one.Labels();
    ASSERT_EQ(labels.size(), 6u);
    EXPECT_EQ(labels[0].substr(0, labels[0].find('@')), "first");
    EXPECT_EQ(labels[5].substr(0, labels[5].find('@')), "0");

    AxisCase left("left", 100, 50, 1, 200);
    left.a->NumberMajorTicks = 4;
    left.a->MaxValue = 40;
    left.a->MajorTickStrings = strings;
    // On this vertical axis the three strings give three labels that read numbers, 40 first and 20
    // third.
    left.a->goDraw(&left.g);
    const V l = left.Labels();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].substr(0, l[0].find('@')), "40");
    EXPECT_EQ(l[2].substr(0, l[2].find('@')), "20");
}

TEST(AxisDraw, DateLabels) {
    AxisCase below("below", 100, 250, 400, 26);
    below.a->MajorTickDateFormatSpec = "1";
    below.a->NumberMajorTicks = 1;
    // The end lies 86400 * 30 = 2,592,000 seconds after the start. One major tick gives two
    // labels, end first.
    const double start = 3.4e9, end = 3.4e9 + 86400 * 30;
    below.a->MinValue = start;
    below.a->MaxValue = end;
    below.a->goDraw(&below.g);
    fw::Date d;
    d.TotalSeconds(end);
    const fw::String endText = d.AbbreviatedDate();
    // d is left at the start value, and the left-axis check below reuses it for ShortDate.
    d.TotalSeconds(start);
    const V labels = below.Labels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].substr(0, labels[0].find('@')), endText.str());
    EXPECT_EQ(labels[1].substr(0, labels[1].find('@')), d.AbbreviatedDate().str());

    AxisCase left("left", 100, 50, 1, 200);
    left.a->MajorTickDateFormatSpec = "x";
    left.a->NumberMajorTicks = 1;
    left.a->MinValue = start;
    left.a->MaxValue = end;
    left.a->goDraw(&left.g);
    const V l = left.Labels();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1].substr(0, l[1].find('@')), d.ShortDate().str());
}

// With ticks and the axis line off, only grid lines are left. Four ticks give five dotted
// verticals at x 100, 200, 300, 400 and 500. Each has one dash touching row 52, so counting calls
// with ",52," in the grid colour finds 5.
TEST(AxisDraw, VerticalGridIsDotted) {
    AxisCase t("below", 100, 250, 400, 26);
    t.f.chart->ShowVerticalGrid = true;
    t.a->NumberMajorTicks = 4;
    t.a->ShowTicks = false;
    t.a->HideAxisLine = true;
    t.a->goDraw(&t.g);
    const V lines = CallsStarting(t.g, "DrawLine");
    // Five dotted lines down the region: the first dash of each at rows 51-52.
    int firsts = 0;
    for (const auto& l : lines)
        if (l.find(",52,") != std::string::npos && l.find("color=000033") != std::string::npos) ++firsts;
    EXPECT_EQ(firsts, 5);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "DrawLine 100,52,100,51 color=000033 pen=1x1"),
              lines.end());
}

// There are no ticks, so only the hair line and the axis line are drawn. Value 5 on a range of 10
// over 200 px (20 px per unit) gives y 250 - 100 = 150, across the region from 100 to 500.
TEST(AxisDraw, HairLineLabelAndAxisLine) {
    AxisCase t("left", 100, 50, 1, 200);
    t.a->NumberMajorTicks = 0;
    t.a->MaxValue = 10;
    t.a->ShowHairLine = true;
    t.a->HairLineValue = 5;
    t.a->PixelsPerUnit = 20;
    t.a->AXISLabelText->Visible = true;
    t.a->goDraw(&t.g);
    const V lines = CallsStarting(t.g, "DrawLine");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, lines[0].find(" color")), "DrawLine 100,150,500,150");
    EXPECT_EQ(lines[1], "DrawLine 100,50,100,250 color=000011 pen=1x1");
    EXPECT_EQ(CallsStarting(t.g, "DrawPicture").size(), 1u) << "the turned label";

    // Hair line on the range's end: none. Picture in place of the line.
    t.g.Clear();
    // A hair line exactly at the range's end, 10, is not drawn. The 3 x 3 picture is drawn at the
    // axis origin 100,50 in the axis colour, in place of the axis line.
    t.a->HairLineValue = 10;
    t.a->AXISPict = fw::Picture::New(3, 3, 32);
    t.a->AXISLabelText->Visible = false;
    t.a->goDraw(&t.g);
    EXPECT_TRUE(CallsStarting(t.g, "DrawLine").empty());
    EXPECT_EQ(CallsStarting(t.g, "DrawPicture"), (V{"DrawPicture 100,50,3,3 color=000011"}));

    t.g.Clear();
    // With no label object, the hair line at 5 is the only call recorded.
    t.a->AXISLabelText = nullptr;
    t.a->HairLineValue = 5;
    t.a->goDraw(&t.g);
    EXPECT_EQ(t.g.Calls().size(), 1u) << "without a label only the hair line";
}

// "top" is not one of the known placements, unlike "above". The constructor reports it once and
// each draw reports it again. The axis line is still drawn, one per draw.
TEST(AxisDraw, UnknownPlacementAtEveryPaint) {
    charttest::EnsureApp();
    fw::ScriptedDialogs::Scope dialogs;
    AxisCase t("top", 100, 50, 400, 1);
    t.a->goDraw(&t.g);
    t.a->goDraw(&t.g);
    std::vector<std::string> shown;
    for (auto& s : dialogs->shown)
        shown.push_back(s.Main.str());
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Unknown TextPlacement style", "Unknown AXIS TextPlacement style",
                                        "Unknown AXIS TextPlacement style"}));
    EXPECT_EQ(CallsStarting(t.g, "DrawLine").size(), 2u) << "axis line still drawn";
    t.a->NumberMajorTicks = 0;
    t.a->goDraw(&t.g);
    // With no major ticks a third draw adds no report, so the draw-time check sits on the tick
    // path.
    EXPECT_EQ(dialogs->shown.size(), 3u);
}
