// The chart control without a window: opening, layout, composing the chart
// into pictures, the curve, node and axis families, the legend and the
// clipboard export.
#include "ChartControlSupport.h"

#include "chart/series/cCurveSeparator.h"
#include "framework/core/Numbers.h"
#include "framework/gui/Clipboard.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/GraphicsRecorder.h"
#include "framework/gui/Picture.h"
#include "framework/gui/SystemColors.h"

#include <cmath>
#include <limits>

using chart::cAxis;
using chart::cCurve;
using chart::cNode;
using chart::cRedarEda;
using charttest::Messages;
using charttest::OpenChart;

namespace {

// Left, top, width and height of a graph object. The defaulted == and the << below let EXPECT_EQ
// compare whole boxes and print them when a check fails.
struct Rect {
    fw::Integer l, t, w, h;
    bool operator==(const Rect&) const = default;
};
Rect Of(const chart::cGraphObject& o) {
    return {o.Left, o.Top, o.Width, o.Height};
}
std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "(" << r.l << "," << r.t << "," << r.w << "," << r.h << ")";
}

// Starts every canvas pure green, so any pixel the chart leaves alone stays green and can be told
// apart from drawn ones.
fw::Ref<fw::Picture> Canvas(int w, int h, fw::Color fill = fw::RGB(0, 255, 0)) {
    auto p = fw::Picture::New(w, h, 32);
    p->Graphics()->ForeColor(fill);
    p->Graphics()->FillRect(0, 0, w, h);
    return p;
}

} // namespace

TEST(ChartOpen, BuildsTheStandardModel) {
    fw::ScriptedDialogs::Scope dialogs;
    // The open handler turns auto-size off, yet the loop below expects it on for all five axes.
    auto c = OpenChart(400, 300, [](cRedarEda& chart) { chart.AxesAutoSize(false); });
    ASSERT_EQ(c->NumberOfAxes(), 5);
    const char* names[] = {"X", "Y", "X2", "Y2", "Z"};
    const bool visible[] = {true, true, false, false, false};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(std::string(c->AXISGetText(i)), names[i - 1]);
        EXPECT_EQ(c->Axis(i)->Visible, visible[i - 1]) << names[i - 1];
        EXPECT_TRUE(c->Axis(i)->AutoSizeMin && c->Axis(i)->AutoSizeMax) << names[i - 1];
    }
    EXPECT_EQ(c->Xaxis, c->Axis(1));
    EXPECT_EQ(c->Yaxis, c->Axis(2));
    EXPECT_EQ(c->X2Axis, c->Axis(3));
    EXPECT_EQ(c->Y2axis, c->Axis(4));
    // With 50 px insets on every side, a 400×300 chart gives a 300×200 region. The X axis sits
    // under the region at 250 and is 26 px tall. Its label's Left of 200 is the region's centre
    // (50 + 300/2), and the legend Top of 150 is the region's vertical middle (50 + 200/2).
    EXPECT_EQ(Of(*c->GraphRegion), (Rect{50, 50, 300, 200}));
    EXPECT_EQ(Of(*c->Xaxis), (Rect{50, 250, 300, 26}));
    EXPECT_EQ(c->Xaxis->AXISLabelText->Left, 200);
    EXPECT_EQ(c->Xaxis->AXISLabelText->Top, 272);
    EXPECT_EQ(c->Legend->Left, 142);
    EXPECT_EQ(c->Legend->Top, 150);
    EXPECT_FALSE(c->title->Visible);
    EXPECT_FALSE(c->Legend->Visible);
    EXPECT_TRUE(c->title->IsDraggable);
    EXPECT_EQ(c->k2DCartesian, 1);
    EXPECT_EQ(c->k2DPolar, 6);
    EXPECT_TRUE(c->ShowNodeInfo);
    EXPECT_EQ(c->BackGroundColour, fw::RGB(255, 255, 255));
    EXPECT_EQ(c->NumberOfCurves(), 0);
    // Opening a chart shows no message box.
    EXPECT_TRUE(dialogs->shown.empty());
}

TEST(ChartOpen, InsetsChangedByTheOwnerApplyAtOnce) {
    auto c = OpenChart(400, 300, [](cRedarEda& chart) {
        chart.RegionGraphInsetDistanceLeft = 70;
        chart.RegionGraphInsetDistanceBottom = 30;
    });
    // The right and top insets stay at 50. So width is 400 − 70 − 50 = 280 and height is 300 − 50
    // − 30 = 220.
    EXPECT_EQ(Of(*c->GraphRegion), (Rect{70, 50, 280, 220}));
    EXPECT_EQ(Of(*c->Xaxis), (Rect{70, 270, 280, 26}));
    // The legend is centred vertically on the new region: 50 + 110 = 160.
    EXPECT_EQ(c->Legend->Top, 50 + 220 / 2);
}

TEST(ChartLayout, ResizeScalesRegionAxesTitleAndLegend) {
    auto c = OpenChart(400, 300);
    std::vector<std::string> events;
    // Both handlers log their calls, so the check at the end can confirm the layout raised Resized
    // first and then UpdateMajorTickFormatSpec.
    c->Resized = [&] { events.push_back("Resized"); };
    c->UpdateMajorTickFormatSpec = [&] { events.push_back("Update"); };
    c->title->Visible = true;
    c->title->Move(150, 10);
    c->Legend->Visible = true;
    c->Legend->Move(120, 100);
    c->Width(600);
    c->ChartResized();
    // The insets are fixed, so widening by 200 widens the region from 300 to 500.
    EXPECT_EQ(Of(*c->GraphRegion), (Rect{50, 50, 500, 200}));
    EXPECT_EQ(Of(*c->Xaxis), (Rect{50, 250, 500, 26}));
    // The title and legend scale with the region width ratio 500/300: 150 becomes 250 and 120
    // becomes 200. Their tops keep their values because the height did not change.
    EXPECT_EQ(c->title->Left, 250);
    EXPECT_EQ(c->title->Top, 10);
    EXPECT_EQ(c->Legend->Left, 200);
    EXPECT_EQ(c->Legend->Top, 100);
    // CentreX and CentreY are half the control's new size, 600×300.
    EXPECT_EQ(c->CentreX, 300);
    EXPECT_EQ(c->CentreY, 150);
    const chart::cText& yl = *c->Yaxis->AXISLabelText;
    // The Y label is centred on the region's middle (150), moved up by half its height and one
    // more pixel.
    EXPECT_EQ(yl.Top, 50 + 200 / 2 - yl.Height / 2 - 1);
    EXPECT_EQ(events, (std::vector<std::string>{"Resized", "Update"}));
    EXPECT_FALSE(c->IgnoringMouseMove());
}

TEST(ChartLayout, ControlsSmallerThanTheirInsetsStayDefined) {
    fw::ScriptedDialogs::Scope dialogs;
    // Each size leaves no room, or exactly no room, inside the 50 px insets. A 100×100 control,
    // for instance, gives a region of zero size.
    for (auto [w, h] : {std::pair{0, 0}, std::pair{80, 60}, std::pair{100, 100}}) {
        auto c = OpenChart(w, h);
        charttest::FillRanks(*c, 2, 5);
        c->title->Visible = true;
        c->title->Move(30, 10);
        c->ChartResized();
        c->Width(400);
        c->Height(300);
        c->ChartResized(); // from a region of no size: ratio 1
        // Scaling from a zero-size region uses ratio 1, so the title keeps Left 30.
        EXPECT_EQ(c->title->Left, 30) << w;
        auto p = fw::Picture::New(400, 300, 32);
        c->DrawGraph(p->Graphics().get());
        EXPECT_FALSE(c->IgnoringMouseMove()) << w;
    }
    EXPECT_TRUE(dialogs->shown.empty()) << Messages(*dialogs)[0];
}

TEST(ChartLayout, HiddenAxesAreNeitherPlacedNorDrawn) {
    auto c = OpenChart(400, 300);
    c->AXISSetVisible("X", false);
    c->Width(500);
    c->ChartResized();
    // The hidden X axis keeps the 300 width from its first layout instead of following the region
    // to 400. The Y axis height stays at 200 because the height did not change.
    EXPECT_EQ(c->Xaxis->Width, 300);
    EXPECT_EQ(c->Yaxis->Height, 200);
}

TEST(ChartDrawing, ComposesIntoAPictureWithoutAWindow) {
    auto c = OpenChart(400, 300);
    c->GraphRegion->goForeColor = fw::RGB(200, 220, 240);
    // The bevel is off so it cannot cover the pixels sampled below.
    c->BevelledOutline = false;
    auto p = Canvas(400, 300);
    c->DrawGraph(p->Graphics().get());
    // Point (10,10) lies outside the region, which starts at 50, so it shows the white background.
    // Point (200,150) lies inside the region.
    EXPECT_EQ(p->Graphics()->Pixel(10, 10), fw::RGB(255, 255, 255));   // background
    EXPECT_EQ(p->Graphics()->Pixel(200, 150), fw::RGB(200, 220, 240)); // plot region
    EXPECT_EQ(c->CachePicture->Width(), 400);

    // A report picture of another size replaces the back buffer, and back.
    auto big = Canvas(800, 600);
    // Each DrawGraph resizes the cached back buffer to the target. Going to 800×600 and back to
    // 400 shows that the buffer follows the target both ways.
    c->DrawGraph(big->Graphics().get());
    EXPECT_EQ(c->CachePicture->Width(), 800);
    EXPECT_EQ(c->CachePicture->Height(), 600);
    c->DrawGraph(p->Graphics().get());
    EXPECT_EQ(c->CachePicture->Width(), 400);
}

TEST(ChartDrawing, BevelLinesAtTheEdges) {
    auto c = OpenChart(100, 80);
    auto p = Canvas(100, 80);
    c->DrawGraph(p->Graphics().get());
    fw::Graphics& g = *p->Graphics();
    // On a 100×80 chart the bevel is light one pixel in from the top and left edges. It is dark at
    // x 97 and y 77, three pixels in from the right and bottom.
    EXPECT_EQ(g.Pixel(40, 1), fw::LightTingeColor());
    EXPECT_EQ(g.Pixel(1, 40), fw::LightTingeColor());
    EXPECT_EQ(g.Pixel(97, 40), fw::DarkTingeColor());
    EXPECT_EQ(g.Pixel(40, 77), fw::DarkTingeColor());
}

TEST(ChartDrawing, LaterLayersCoverEarlierOnes) {
    auto c = OpenChart(400, 300);
    c->AddCurve("one");
    c->AddCurve("two");
    for (int k = 1; k <= 2; ++k) {
        c->Curve(k)->goForeColor = k == 1 ? fw::RGB(255, 0, 0) : fw::RGB(0, 0, 255);
        // Both curves get nodes at the same points, (1,1) and (2,2), and 12 px markers. So the
        // pixel at node (1,1) shows whichever curve is drawn last.
        c->AddColouredNode(k, 1, 1, c->Curve(k)->goForeColor);
        c->AddColouredNode(k, 2, 2, c->Curve(k)->goForeColor);
        c->CurveChangeAllNodeSize(k, 12, 12);
    }
    c->ChartResized();
    const cNode& n = *c->GetNode(1, 1);
    auto p = Canvas(400, 300);
    // Drawn as ordered: curve 2 last covers curve 1.
    c->DrawGraph(p->Graphics().get());
    EXPECT_EQ(p->Graphics()->Pixel(n.Left, n.Top), fw::RGB(0, 0, 255));
    // CurveDrawOrder(1) = 2 draws curve 2 first, so curve 1 is drawn last and red shows on top.
    c->CurveDrawOrder(1) = 2;
    c->CurveDrawOrder(2) = 1;
    c->DrawGraph(p->Graphics().get());
    EXPECT_EQ(p->Graphics()->Pixel(n.Left, n.Top), fw::RGB(255, 0, 0));

    // The title goes over the curves; the owner may take its drawing.
    c->title->Visible = true;
    c->title->TextColour = fw::RGB(0, 160, 0);
    c->title->TextSize = 40;
    // Forty wide letters at size 40 spread the title across the chart. Moving it 20 px above the
    // node puts it over the rows greenIn scans.
    c->TitleChange("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM");
    c->title->Move(0, n.Top - 20);
    // Looks for the title's green in the 60 rows around the node. Finding it means the chart drew
    // its own title.
    auto greenIn = [&](const fw::Ref<fw::Picture>& pic) {
        for (int y = n.Top - 20; y < n.Top + 40; ++y)
            for (int x = 0; x < 400; ++x)
                if (pic->Graphics()->Pixel(x, y) == fw::RGB(0, 160, 0)) return true;
        return false;
    };
    c->DrawGraph(p->Graphics().get());
    EXPECT_TRUE(greenIn(p));
    int asked = 0;
    // Returning true tells the chart the owner has drawn the title. The chart then calls the
    // handler once per DrawGraph and draws no title itself.
    c->DrawTitle = [&](fw::Graphics*, const fw::String& text) {
        ++asked;
        EXPECT_EQ(text.str().substr(0, 3), "MMM");
        return true;
    };
    c->DrawGraph(p->Graphics().get());
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(greenIn(p));
}

TEST(ChartDrawing, WithoutAPlotRegionNothingReachesTheTarget) {
    auto c = OpenChart(200, 100);
    // Removing the plot region makes DrawGraph leave the green canvas untouched.
    c->GraphRegion = nullptr;
    auto p = Canvas(200, 100);
    c->DrawGraph(p->Graphics().get());
    EXPECT_EQ(p->Graphics()->Pixel(50, 50), fw::RGB(0, 255, 0));
}

// ---- the axis family ----

TEST(ChartAxes, LookupsByNameAndIndex) {
    fw::ScriptedDialogs::Scope dialogs;
    auto c = OpenChart(400, 300);
    struct Case {
        const char* name;
        int index;
    } cases[] = {{"X", 1}, {"y", 2}, {"x2", 3}, {"Y2", 4}, {"z", 5}, {"W", -1}, {"", -1}};
    for (const Case& k : cases) {
        EXPECT_EQ(c->GetAxisIndexFromAxisName(k.name), k.index) << k.name;
        EXPECT_EQ(c->GetAXIS(k.name).get(), k.index > 0 ? c->Axis(k.index).get() : nullptr) << k.name;
    }
    auto extra = fw::New<cAxis>();
    // A sixth axis also named "X". Lookups by name still return axis 1, the first match.
    extra->Constructor(c->Self(), false, "X", "below", 0, 0, 0, 26, 5, 2, fw::RGB(0, 0, 0), fw::RGB(0, 0, 0),
                       nullptr);
    c->AddAxis(extra);
    // A null axis is not added, so the count becomes 6, not 7.
    c->AddAxis(nullptr);
    EXPECT_EQ(c->NumberOfAxes(), 6);
    EXPECT_EQ(c->GetAXIS("X"), c->Axis(1));
    EXPECT_EQ(std::string(c->AXISGetText(6)), "X");
    // Indexes below 1 or above the count give empty text and show no message.
    EXPECT_EQ(std::string(c->AXISGetText(0)), "");
    EXPECT_EQ(std::string(c->AXISGetText(7)), "");
    EXPECT_FALSE(c->AxisIsVisible("nothing"));
    EXPECT_TRUE(dialogs->shown.empty());
}

TEST(ChartAxes, SettersChangeOnlyTheNamedAxisAndNeverLayOut) {
    fw::ScriptedDialogs::Scope dialogs;
    auto c = OpenChart(400, 300);
    int redraws = 0;
    // Counts layout passes. None of the setters below should trigger one, and the X axis box must
    // stay the same.
    c->Resized = [&] { ++redraws; };
    const Rect xBefore = Of(*c->Xaxis);
    c->AXISSetColour("y", fw::RGB(1, 2, 3));
    c->AXISSetHairLine("Y", true, 4.5);
    c->AXISMajorTickFormat("y", "#.0");
    c->AXISChangeLabelText("x", "Date");
    c->AXISSetVisible("y2", true);
    EXPECT_EQ(c->Yaxis->AxisColour, fw::RGB(1, 2, 3));
    EXPECT_TRUE(c->Yaxis->ShowHairLine);
    EXPECT_EQ(c->Yaxis->HairLineValue, 4.5);
    EXPECT_EQ(std::string(c->Yaxis->MajorTickFormatSpec), "#.0");
    EXPECT_EQ(std::string(c->Xaxis->AXISLabelText->Text), "Date");
    EXPECT_GT(c->Xaxis->AXISLabelText->Width, 0);
    EXPECT_TRUE(c->AxisIsVisible("Y2"));
    c->AxesAutoSize(false);
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(c->Axis(i)->AutoSizeMin || c->Axis(i)->AutoSizeMax);
    EXPECT_EQ(Of(*c->Xaxis), xBefore);
    EXPECT_EQ(redraws, 0);

    // An empty name changes nothing, even for an axis named "".
    c->Axis(5)->Text = "";
    c->AXISSetColour("", fw::RGB(9, 9, 9));
    c->AXISSetHairLine("", true, 1);
    c->AXISMajorTickFormat("", "0");
    c->AXISChangeLabelText("", "nope");
    EXPECT_NE(c->Axis(5)->AxisColour, fw::RGB(9, 9, 9));
    EXPECT_FALSE(c->Axis(5)->ShowHairLine);
    EXPECT_EQ(c->GetAxisIndexFromAxisName(""), 5); // other members do find it

    // Renaming a label that has been removed changes nothing and shows no message box.
    c->Yaxis->AXISLabelText = nullptr;
    c->AXISChangeLabelText("Y", "missing label");
    EXPECT_TRUE(dialogs->shown.empty());
}

TEST(ChartAxes, OwnTickLabelsAreStoredLastToFirst) {
    auto c = OpenChart(400, 300);
    c->AXISSetMajorTickStrings("x", fw::Array<fw::String>{"a", "b", "c"});
    // Three strings are stored in reverse order, and NumberMajorTicks is one less than the count,
    // 2. One label or none clears both.
    EXPECT_EQ(c->Xaxis->NumberMajorTicks, 2);
    ASSERT_EQ(c->Xaxis->MajorTickStrings.Ubound(), 2);
    EXPECT_EQ(std::string(c->Xaxis->MajorTickStrings(0)), "c");
    EXPECT_EQ(std::string(c->Xaxis->MajorTickStrings(2)), "a");
    for (auto labels : {fw::Array<fw::String>{"only"}, fw::Array<fw::String>{}}) {
        c->AXISSetMajorTickStrings("X", labels);
        EXPECT_EQ(c->Xaxis->NumberMajorTicks, 0);
        EXPECT_EQ(c->Xaxis->MajorTickStrings.Count(), 0);
    }
}

// ---- the curve and node family ----

TEST(ChartCurves, LookupsIgnoreCaseAndTheLowerIndexWins) {
    auto c = OpenChart(400, 300);
    c->AddCurve("Alpha");
    c->AddCurve("ALPHA");
    c->AddCurve("beta");
    struct Case {
        const char* name;
        int index;
    } cases[] = {{"alpha", 1}, {"ALPHA", 1}, {"Beta", 3}, {"gamma", -1}, {"", -1}};
    for (const Case& k : cases) {
        EXPECT_EQ(c->GetCurveIndexFromCurveName(k.name), k.index) << k.name;
        EXPECT_EQ(c->GetCurve(k.name).get(), k.index > 0 ? c->Curve(k.index).get() : nullptr) << k.name;
    }
    EXPECT_EQ(c->NumberOfCurves(), 3);
    // There is one draw-order slot per curve, numbered from 1. Each curve's idx is its position.
    EXPECT_EQ(c->CurveDrawOrder.Ubound(), 3);
    EXPECT_EQ(c->Curve(3)->idx, 3);
    // A null curve is ignored.
    c->AddCurve(fw::Ref<cCurve>());
    EXPECT_EQ(c->NumberOfCurves(), 3);
}

TEST(ChartCurves, AddingNodesToTheLastNamedOrIndexedCurve) {
    fw::ScriptedDialogs::Scope dialogs;
    auto c = OpenChart(400, 300);
    // With no curves yet, AddNode(x, y) creates a red curve called "Untitled Curve".
    // AddColouredNode creates a black curve instead.
    c->AddNode(1.0, 5.0);
    ASSERT_EQ(c->NumberOfCurves(), 1);
    EXPECT_EQ(std::string(c->Curve(1)->Text), "Untitled Curve");
    EXPECT_EQ(c->Curve(1)->goForeColor, fw::RGB(255, 0, 0));
    EXPECT_EQ(std::string(c->GetNode(1, 1)->Text), "1");

    auto d = OpenChart(400, 300);
    d->AddColouredNode(1.0, 2.0, fw::RGB(0, 9, 0));
    EXPECT_EQ(d->Curve(1)->goForeColor, fw::RGB(0, 0, 0));
    EXPECT_EQ(d->GetNode(1, 1)->goForeColor, fw::RGB(0, 9, 0));
    // A node with a null date is not added, so the count stays 1.
    d->AddNode(fw::Ref<fw::Date>(), 3.0);
    EXPECT_EQ(d->CurveNodeCount(1), 1);

    // Invalid indexes: AddNode says so, AddColouredNode stays silent.
    for (int bad : {0, 2}) {
        c->AddNode(bad, 1.0, 1.0);
        c->AddColouredNode(bad, 1.0, 1.0, fw::RGB(1, 1, 1));
    }
    // Only AddNode reports a bad index, once each for 0 and 2, giving two messages.
    EXPECT_EQ(
        Messages(*dialogs),
        (std::vector<std::string>(2, "Could not add Node to curve as the specified curve was not present")));
    c->AddNode(1, fw::Ref<cNode>());
    EXPECT_EQ(Messages(*dialogs).back(), "Redar Eda could not add the last Node as it was nil");

    // The second call finds "Named" regardless of case. So only curve 2 is created, and it holds
    // both nodes.
    c->AddNode("Named", 1.0, 2.0);
    c->AddNode("named", 3.0, 4.0);
    EXPECT_EQ(c->NumberOfCurves(), 2);
    EXPECT_EQ(c->CurveNodeCount("NAMED"), 2);
    EXPECT_EQ(c->Curve(2)->goForeColor, fw::RGB(0, 0, 0));

    auto when = fw::New<fw::Date>(2024, 3, 5);
    c->AddNode(2, when, -7);
    const cNode& dated = *c->CurveGetLastNode("named");
    // A dated node stores the date's total seconds as x, its long date as text, and the Date
    // object itself in DateX.
    EXPECT_EQ(dated.XValue, when->TotalSeconds());
    EXPECT_EQ(std::string(dated.Text), std::string(when->LongDate()));
    EXPECT_EQ(dated.DateX, when);

    c->AddNode(9.0); // x is the node's position
    // Curve 2 already holds three nodes (two named, one dated), so the new one is fourth and gets
    // XValue 4.
    EXPECT_EQ(c->CurveGetLastNode(2)->XValue, 4.0);
    c->AddNode(7.0, 8.0, "seven");
    EXPECT_EQ(std::string(c->CurveGetLastNode(2)->Text), "seven");
    c->AddColouredNode(7.0, 8.0, fw::RGB(3, 3, 3), "tagged");
    EXPECT_EQ(std::string(c->CurveGetLastNode(2)->Text), "tagged");
}

TEST(ChartCurves, MaxNodesSlidesExceptForTheTextedForm) {
    auto c = OpenChart(400, 300);
    c->AddCurve("window");
    c->Curve(1)->MaxNodes = 3;
    for (int i = 1; i <= 4; ++i)
        c->AddNode(1, static_cast<double>(i), 0.0);
    // With MaxNodes 3, the fourth add drops the oldest node, and the first x becomes 2. The texted
    // AddNode form ignores the cap and grows the curve to 4.
    EXPECT_EQ(c->CurveNodeCount(1), 3);
    EXPECT_EQ(c->GetNode(1, 1)->XValue, 2.0);
    c->AddNode(5.0, 0.0, "over");
    EXPECT_EQ(c->CurveNodeCount(1), 4);
}

TEST(ChartCurves, DefaultNodeIsTheTemplateUntilCleared) {
    fw::ScriptedDialogs::Scope dialogs;
    auto c = OpenChart(400, 300);
    c->AddDefaultNode("tmpl", 0, 0);
    // Node 0 is the curve's template. It is not counted by CurveNodeCount, but CurveGetLastNode
    // returns it while the curve has no other nodes.
    ASSERT_TRUE(c->GetNode("tmpl", 0));
    c->GetNode("tmpl", 0)->Shape = "square";
    c->GetNode("tmpl", 0)->Width = 9;
    EXPECT_EQ(c->CurveNodeCount("tmpl"), 0);
    EXPECT_EQ(c->CurveGetLastNode("tmpl"), c->GetNode("tmpl", 0));
    c->AddNode("tmpl", 1, 1);
    // Nodes added later copy the template's shape and width.
    EXPECT_EQ(std::string(c->GetNode("tmpl", 1)->Shape), "square");
    EXPECT_EQ(c->GetNode("tmpl", 1)->Width, 9);
    c->CurveClearAllNodes("TMPL");
    // CurveClearAllNodes removes the template as well.
    EXPECT_FALSE(c->GetNode("tmpl", 0));
    EXPECT_EQ(c->CurveNodeCount("tmpl"), 0);
    // Out of range reads are nil and silent.
    EXPECT_FALSE(c->GetNode("tmpl", 1));
    EXPECT_FALSE(c->GetNode("tmpl", -1));
    EXPECT_FALSE(c->GetNode("none", 1));
    EXPECT_FALSE(c->GetNode(2, 1));
    // A curve that does not exist gives a count of −1.
    EXPECT_EQ(c->CurveNodeCount(5), -1);
    EXPECT_TRUE(dialogs->shown.empty());
    c->NodeChangeTitle("x", 0, 1); // no default node there
    // NodeChangeTitle is the one call in this test that shows a message box.
    EXPECT_EQ(Messages(*dialogs), (std::vector<std::string>{"Error. nilObjectException"}));
}

TEST(ChartCurves, SettingsAndWhetherTheyLayOutOrRepaint) {
    fw::ScriptedDialogs::Scope dialogs;
    auto c = OpenChart(400, 300);
    c->AddCurve("a");
    c->AddCurve("b");
    c->AddNode(1, 1.0, 1.0);
    c->AddNode(1, 0.5, 2.0);
    int layouts = 0;
    c->Resized = [&] { ++layouts; };
    // Each case runs an action, checks its effect, and gives the number of Resized calls it must
    // raise. Size, shape, text size and font changes lay out once. Every other case, and the empty
    // shape or negative size that change nothing, lay out zero times.
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<bool()> check;
        int layouts;
    };
    // Cases run in order and share one chart, so later checks see the state earlier cases left.
    const Case cases[] = {
        {"colour", [&] { c->CurveColour("A", fw::RGB(1, 1, 1)); },
         [&] { return c->Curve(1)->goForeColor == fw::RGB(1, 1, 1); }, 0},
        {"node colours", [&] { c->CurveChangeColourAllNodes("a", fw::RGB(2, 2, 2)); },
         [&] { return c->GetNode(1, 2)->goForeColor == fw::RGB(2, 2, 2); }, 0},
        {"fill", [&] { c->CurveFillAreaUnderLine("b", true); },
         [&] { return c->Curve(2)->FillAreaUnderCurve; }, 0},
        {"hidden best fit",
         [&] {
             c->CurveSetVisible(2, false);
             c->CurveShowLineBestFit("b", true);
         },
         [&] { return !c->Curve(2)->ShowLineBestFit; }, 0},
        {"best fit",
         [&] {
             c->CurveSetVisible("b", true);
             c->CurveShowLineBestFit(2, true);
         },
         [&] { return c->Curve(2)->ShowLineBestFit; }, 0},
        {"error bars", [&] { c->CurveShowErrorBars(1, true); },
         [&] { return c->GetNode(1, 1)->ShowErrorBars; }, 0},
        {"size", [&] { c->CurveChangeAllNodeSize(1, 8, 8); }, [&] { return c->GetNode(1, 1)->Width == 8; },
         1},
        {"shape", [&] { c->CurveChangeShapeAllNodes(1, "square", nullptr); },
         [&] { return c->GetNode(1, 1)->Shape == "square"; }, 1},
        {"no shape", [&] { c->CurveChangeShapeAllNodes(1, "", nullptr); }, [] { return true; }, 0},
        {"text size", [&] { c->CurveChangeTextSizeAllNodes(1, 14); },
         [&] { return c->GetNode(1, 1)->TextSize == 14; }, 1},
        {"negative text size", [&] { c->CurveChangeTextSizeAllNodes(1, -1); }, [] { return true; }, 0},
        {"font", [&] { c->CurveChangeTextFontAllNodes(1, "Courier"); },
         [&] { return c->GetNode(1, 1)->TextFont == "Courier"; }, 1},
        {"comment",
         [&] {
             c->CurveChangeComment("a", "x");
             c->CurveAppendComment("A", "y");
         },
         [&] { return c->CurveGetComment(1) == "xy" && c->CurveGetComment("") == ""; }, 0},
        {"sort", [&] { c->CurveSort("a", false); }, [&] { return c->GetNode(1, 1)->XValue == 0.5; }, 0},
        {"hide all but", [&] { c->HideAllCurvesExcept("B"); },
         [&] { return !c->Curve(1)->Visible && c->Curve(2)->Visible; }, 0},
    };
    // The difference in `layouts` counts only the Resized calls raised by this case.
    for (const Case& k : cases) {
        const int before = layouts;
        k.act();
        EXPECT_TRUE(k.check()) << k.what;
        EXPECT_EQ(layouts - before, k.layouts) << k.what;
    }
    EXPECT_TRUE(dialogs->shown.empty()) << Messages(*dialogs)[0];
}

// Fills two curves of three nodes each and adds one separator. A separator with a null second
// curve is refused.
TEST(ChartCurves, ClearingEmptiesTheChartAndTurnsAutoSizeOn) {
    auto c = OpenChart(400, 300);
    charttest::FillRanks(*c, 2, 3);
    c->AddCurveSeparator(c->Curve(1), c->Curve(2));
    EXPECT_FALSE(c->AddCurveSeparator(c->Curve(1), nullptr));
    EXPECT_EQ(c->CurveSeparator.Ubound(), 1);
    c->AxesAutoSize(false);
    // ClearAllNodes removes the curves, their draw order and the separators, and turns auto-size
    // back on for all five axes.
    c->ClearAllNodes();
    EXPECT_EQ(c->NumberOfCurves(), 0);
    EXPECT_EQ(c->CurveDrawOrder.Ubound(), 0);
    EXPECT_EQ(c->CurveSeparator.Ubound(), 0);
    EXPECT_FALSE(c->GetCurve("keyword 1 - http://example.test/1"));
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(c->Axis(i)->AutoSizeMin && c->Axis(i)->AutoSizeMax);
}

TEST(ChartCurves, RemoveInfNan) {
    auto c = OpenChart(10, 10);
    EXPECT_EQ(c->removeINFnNAN(2.5), 2.5);
    // NaN and +infinity become 0. −infinity comes back unchanged.
    EXPECT_EQ(c->removeINFnNAN(std::numeric_limits<double>::quiet_NaN()), 0.0);
    EXPECT_EQ(c->removeINFnNAN(std::numeric_limits<double>::infinity()), 0.0);
    EXPECT_EQ(c->removeINFnNAN(-std::numeric_limits<double>::infinity()),
              -std::numeric_limits<double>::infinity());
}

TEST(ChartCurves, NonFiniteValuesKeepLayoutAndDrawingDefined) {
    fw::ScriptedDialogs::Scope dialogs;
    auto c = OpenChart(400, 300);
    // Nodes with NaN or infinite values must not stop layout or drawing from finishing, and must
    // not leave the chart ignoring mouse moves.
    c->AddNode(1.0, std::numeric_limits<double>::quiet_NaN());
    c->AddNode(2.0, std::numeric_limits<double>::infinity());
    c->AddNode(std::numeric_limits<double>::quiet_NaN(), 3.0);
    c->ChartResized();
    auto p = fw::Picture::New(400, 300, 32);
    c->DrawGraph(p->Graphics().get());
    EXPECT_FALSE(c->IgnoringMouseMove());
}

// ---- legend ----

TEST(ChartLegend, RowsForVisibleCurvesAndTheOwnersTakeover) {
    auto c = OpenChart(400, 300);
    c->AddCurve("first <b>bold</b>");
    c->AddCurve("hidden");
    c->AddCurve("third");
    c->AddNode(1, 1.0, 1.0);
    // The legend has rows only for visible curves, so two are drawn. Its height is two rows of the
    // small system font plus 2.
    c->CurveSetVisible(2, false);
    chart::cLegend& legend = *c->Legend;
    legend.Visible = true;
    legend.Move(10, 20);
    fw::GraphicsRecorder g(400, 300);
    legend.goDraw(&g);
    g.TextFont("smallSystem");
    g.TextSize(0);
    const fw::Integer th = g.TextHeight();
    EXPECT_EQ(legend.Height, 2 * th + 2);
    std::vector<std::string> names;
    for (const auto& call : g.Calls())
        if (call.str().rfind("DrawString", 0) == 0) names.push_back(call.str());
    ASSERT_EQ(names.size(), 2u);
    // Markup in a name is drawn as the characters it is.
    EXPECT_NE(names[0].find("\"first <b>bold</b>\""), std::string::npos);
    // The first row's text starts at x = Left + 18 = 28, one text height below the legend's Top of
    // 20.
    EXPECT_NE(names[0].find(" 28," + std::to_string(20 + th)), std::string::npos) << names[0]; // Left + 18
    EXPECT_NE(names[1].find("\"third\""), std::string::npos);

    int asked = 0;
    // When the owner takes the legend drawing, the legend ends up 0 wide and one text height tall.
    c->DrawLegend = [&](fw::Graphics*, const fw::Ref<chart::cLegend>& l) {
        ++asked;
        EXPECT_EQ(l, c->Legend);
        return true;
    };
    g.Clear();
    legend.goDraw(&g);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(legend.Width, 0);
    EXPECT_EQ(legend.Height, th);
}

TEST(ChartLegend, WithoutAChartItSaysSoAndDrawsNothing) {
    fw::ScriptedDialogs::Scope dialogs;
    chart::cLegend legend;
    int opened = 0;
    legend.Open = [&] { ++opened; };
    // Building a legend with a null chart shows "Error building Legend", never raises Open, and
    // leaves the legend hidden.
    legend.Constructor(fw::Ref<cRedarEda>());
    EXPECT_EQ(Messages(*dialogs), (std::vector<std::string>{"Error building Legend"}));
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(legend.Visible);
}

// ---- clipboard ----

TEST(ChartClipboard, BothTextLayouts) {
    auto c = OpenChart(400, 300);
    c->AddNode(1.0, 10.5);
    c->AddNode(3.25, 20.25);
    c->CurveCopyAllToClipboard(false);
    // The single-line form lists x rounded to a whole number and y with two decimals. MeanX is (1
    // + 3.25)/2 = 2.125 and MeanY is (10.5 + 20.25)/2 = 15.375.
    EXPECT_EQ(fw::Clipboard().Text().str(), "Untitled Curve: 1, 10.50; 3, 20.25;  (NodeCount=2, MeanX=2.125, "
                                            "MeanY=15.375, MaxX=3.25, MaxY=20.25)");
    c->CurveCopyToClipboard("untitled curve");
    // Copying one curve, found by name regardless of case, gives its name and each node on its own
    // CR-ended line.
    EXPECT_EQ(fw::Clipboard().Text().str(), "Untitled Curve\r1, 10.50\r3, 20.25\r");

    c->AddCurve("hidden");
    c->AddNode(2, 2.6, 7.0);
    c->CurveSetVisible(2, false);
    c->AddCurve("empty");
    // With true, hidden curves are skipped. An empty visible curve is still listed with
    // NodeCount=0.
    c->CurveCopyAllToClipboard(true);
    const std::string visible = fw::Clipboard().Text().str();
    EXPECT_EQ(visible.find("hidden"), std::string::npos);
    EXPECT_NE(visible.find("\rempty:  (NodeCount=0"), std::string::npos) << visible;
    c->CurveCopyAllToClipboard(false);
    EXPECT_NE(fw::Clipboard().Text().str().find("\rhidden: 3, 7.00;  (NodeCount=1"), std::string::npos);
}

TEST(ChartClipboard, SilentCasesAndTheSizeLimit) {
    fw::ScriptedDialogs::Scope dialogs;
    auto c = OpenChart(400, 300);
    c->AddCurve("empty");
    {
        // Seeds the clipboard so the check below can prove that none of the copies replaced its
        // text.
        fw::Clipboard seed;
        seed.SetText("before");
        seed.Close();
    }
    // Indexes 0, −1 and 2 name no curve, and curve 1 has no nodes. None of them touches the
    // clipboard or shows a message, and neither does an unknown name.
    for (int index : {0, -1, 2, 1})
        c->CurveCopyToClipboard(index);
    c->CurveCopyToClipboard("nobody");
    EXPECT_EQ(fw::Clipboard().Text().str(), "before");
    EXPECT_TRUE(dialogs->shown.empty());

    // "name\r" + n lines of "1, 2.00\r" (8 characters each).
    auto sized = [&](int total) {
        c->ClearAllNodes();
        // The name is total − 25 characters. With its CR (1) and three 8-character lines (24), the
        // text is exactly `total` long. For 29999, that is 29974 + 1 + 24.
        const std::string name(total - 8 * 3 - 1, 'n');
        c->AddCurve(name);
        for (int i = 0; i < 3; ++i)
            c->AddNode(1, 1.0, 2.0);
        c->CurveCopyToClipboard(1);
    };
    sized(29999);
    EXPECT_EQ(fw::Len(fw::Clipboard().Text()), 29999);
    EXPECT_TRUE(dialogs->shown.empty());
    // 30000 characters is refused with a message, and the clipboard keeps the previous
    // 29999-character text.
    sized(30000);
    EXPECT_EQ(Messages(*dialogs), (std::vector<std::string>{"Too much text to add to clipboard"}));
    EXPECT_EQ(fw::Len(fw::Clipboard().Text()), 29999);
}

TEST(ChartClipboard, CopyPutsTheChartsPictureAndDropsTheCache) {
    fw::ScriptedDialogs::Scope dialogs;
    auto c = OpenChart(300, 200);
    // Copy puts a picture the size of the chart on the clipboard and then releases CachePicture.
    c->Copy();
    fw::Ref<fw::Picture> pic = fw::Clipboard().Picture();
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->Width(), 300);
    EXPECT_EQ(pic->Height(), 200);
    EXPECT_FALSE(c->CachePicture);
    auto none = OpenChart(0, 0);
    // A 0×0 chart has no picture to copy and reports that instead.
    none->Copy();
    EXPECT_EQ(Messages(*dialogs), (std::vector<std::string>{"No picture is available!"}));
}
