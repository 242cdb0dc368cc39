// Axis model: both constructors, label placement, centring, the standard axes.
#include "ChartFixture.h"
#include "framework/core/MessageDialog.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"

#include <gtest/gtest.h>

using namespace chart;

namespace {

// The axis is always built vertical, named "Name", with label colour 0,0,255. Placement and frame
// come from the arguments.
fw::Ref<cAxis> Full(cRedarEda& chart, const char* placement, int left, int top, int width, int height) {
    auto a = fw::New<cAxis>();
    a->Constructor(chart.Self(), true, "Name", placement, left, top, width, height, 5, 2, fw::RGB(1, 1, 1),
                   fw::RGB(0, 0, 255), nullptr);
    return a;
}

} // namespace

TEST(cAxis, FullConstructorPlacesTheLabel) {
    charttest::EnsureApp();
    cRedarEda chart;
    struct Case {
        const char* placement;
        int left, top, angle;
    };
    // Placement is matched case-insensitively. The label goes 20 px left (80) or right (120) of
    // the axis, below it at 50 + 26 = 76, or at its top for "above". Only vertical placements turn
    // the label to 270 and give it a TextPict.
    const Case cases[] = {{"left", 80, 50, 270},
                          {"LEFT", 80, 50, 270},
                          {"right", 120, 50, 270},
                          {"Below", 100, 76, 0},
                          {"above", 100, 50, 0}};
    for (const Case& c : cases) {
        auto a = Full(chart, c.placement, 100, 50, 1, 26);
        EXPECT_EQ(a->AXISLabelText->Left, c.left) << c.placement;
        EXPECT_EQ(a->AXISLabelText->Top, c.top) << c.placement;
        EXPECT_EQ(a->AXISLabelText->TextAngle, c.angle) << c.placement;
        EXPECT_EQ(a->AXISLabelText->Text, "Name");
        EXPECT_EQ(static_cast<bool>(a->AXISLabelText->TextPict), c.angle == 270) << c.placement;
    }
    auto a = Full(chart, "left", 100, 50, 1, 26);
    EXPECT_EQ(a->MajorTickFormatSpec, "-#");
    EXPECT_EQ(a->NumberMajorTicks, 5);
    EXPECT_EQ(a->NumberMinorTicks, 2);
    EXPECT_EQ(a->Angle, 90);
    EXPECT_TRUE(a->vertical && a->ShowTicks && a->AutoSizeMax && a->AutoSizeMin);
    EXPECT_TRUE(a->AXISLabelText->IsDraggable);
    EXPECT_EQ(a->AXISLabelText->TextColour, fw::RGB(0, 0, 255));
    EXPECT_EQ(a->MajorTickStrings.Ubound(), -1);
    EXPECT_EQ(a->PixelsPerUnit, 0);
    EXPECT_FALSE(a->ShowHairLine || a->HideAxisLine);
    EXPECT_EQ(a->GridColour, fw::RGB(0, 0, 0));
}

// An unknown placement shows one dialog and leaves the label at Left 0 and angle 0. The rest of
// the construction still happens, as AutoSizeMax shows.
TEST(cAxis, UnknownPlacementAndMissingChart) {
    charttest::EnsureApp();
    cRedarEda chart;
    fw::ScriptedDialogs::Scope dialogs;
    auto a = Full(chart, "top", 100, 50, 1, 26);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].Main, "Unknown TextPlacement style");
    EXPECT_EQ(a->AXISLabelText->Left, 0);
    EXPECT_EQ(a->AXISLabelText->TextAngle, 0);
    EXPECT_TRUE(a->AutoSizeMax);

    auto b = fw::New<cAxis>();
    // The null chart throws only after the label was made and placed, so b keeps a label at Left
    // 80.
    EXPECT_THROW(b->Constructor(nullptr, true, "Y", "left", 100, 50, 1, 1, 5, 2, fw::RGB(0, 0, 0),
                                fw::RGB(0, 0, 0), nullptr),
                 fw::NilObjectException);
    ASSERT_TRUE(b->AXISLabelText);
    EXPECT_EQ(b->AXISLabelText->Left, 80);
}

// Defaults of the chart-only constructor: label at -20,0 turned to 270, and vertical false even
// though the placement is "left".
TEST(cAxis, ShortConstructor) {
    charttest::EnsureApp();
    cRedarEda chart;
    auto a = fw::New<cAxis>();
    a->Constructor(chart.Self());
    EXPECT_EQ(a->Text, "Untitled");
    EXPECT_EQ(a->NumberMajorTicks, 2);
    EXPECT_EQ(a->NumberMinorTicks, 0);
    EXPECT_EQ(a->MajorTickFormatSpec, "-#");
    EXPECT_EQ(a->AxisColour, fw::RGB(0, 0, 0));
    EXPECT_EQ(a->AXISTextPlacement, "left");
    EXPECT_EQ(a->AXISLabelText->Left, -20);
    EXPECT_EQ(a->AXISLabelText->Top, 0);
    EXPECT_EQ(a->AXISLabelText->TextAngle, 270);
    EXPECT_FALSE(a->vertical);
}

TEST(cAxis, CentreAxisText) {
    charttest::EnsureApp();
    cRedarEda chart;
    auto v = Full(chart, "left", 10, 50, 1, 200);
    v->AXISLabelText->Height = 40;
    const int left = v->AXISLabelText->Left;
    // A vertical axis centres the label's height on its own height: 50 + (200 - 40) / 2 = 130.
    // Left is unchanged.
    v->CentreAxisText();
    EXPECT_EQ(v->AXISLabelText->Top, 130);
    EXPECT_EQ(v->AXISLabelText->Left, left);

    auto h = Full(chart, "below", 100, 20, 400, 26);
    h->vertical = false;
    h->AXISLabelText->Width = 60;
    // A horizontal axis centres by width: 100 + (400 - 60) / 2 = 270. Top becomes the axis's top
    // plus height, 20 + 26 = 46.
    h->CentreAxisText();
    EXPECT_EQ(h->AXISLabelText->Left, 270);
    EXPECT_EQ(h->AXISLabelText->Top, 46);

    h->AXISLabelText = nullptr;
    // With no label object this call must not throw.
    h->CentreAxisText();
}

TEST(cAxis, StandardAxesOfTheFixture) {
    // The plot region is 50,50 with a size of 400 x 300. Xaxis sits at its bottom (50 + 300 = 350)
    // and Y2axis at its right edge (50 + 400 = 450). Only X and Y are visible among the six axes
    // (Ubound 5).
    charttest::ChartFixture f(50, 50, 400, 300);
    cRedarEda& c = *f.chart;
    ASSERT_EQ(c.Axis.Ubound(), 5);
    EXPECT_EQ(c.Axis(5)->Text, "Z");
    EXPECT_TRUE(c.Xaxis->Visible && c.Yaxis->Visible);
    EXPECT_FALSE(c.X2Axis->Visible || c.Y2axis->Visible || c.Axis(5)->Visible);
    EXPECT_EQ(c.Xaxis->Top, 350);
    EXPECT_EQ(c.Xaxis->Height, 26);
    EXPECT_EQ(c.X2Axis->Left, 51);
    EXPECT_EQ(c.Y2axis->Left, 450);
}
