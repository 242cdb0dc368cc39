// Axis synchronisation: auto-sizing with margins, scales, node placement.
#include "ChartFixture.h"
#include "chart/geometry/goPolygon.h"
#include "framework/core/MessageDialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>

using namespace chart;
using charttest::ChartFixture;

namespace {

// Adds one curve named "S" with a dated node for each (x, y) pair, in order.
fw::Ref<cCurve> With(ChartFixture& f, std::initializer_list<std::pair<double, double>> xy) {
    auto c = f.AddCurve("S", fw::RGB(0, 0, 0));
    for (auto [x, y] : xy)
        c->AddNode(ChartFixture::DatedNode(x, y));
    return c;
}

} // namespace

TEST(SyncWithAxis, WorkedExample) {
    ChartFixture f(50, 50, 400, 300);
    auto c = With(f, {{0, 0}, {10, 50}, {20, 100}});
    c->AutoSizeAxisBufferRatio = 1.5;
    // With a ratio of 1.5 each end is padded by half the data span: x 0..20 becomes -10..30 and y
    // 0..100 becomes -50..150.
    c->SyncWithAxis();
    cAxis& h = *f.chart->Xaxis;
    cAxis& v = *f.chart->Yaxis;
    EXPECT_EQ(h.MinValue, -10);
    EXPECT_EQ(h.MaxValue, 30);
    EXPECT_EQ(v.MinValue, -50);
    EXPECT_EQ(v.MaxValue, 150);
    // 400 pixels over 40 units gives 10 per unit; 300 pixels over 200 units gives 1.5.
    EXPECT_EQ(h.PixelsPerUnit, 10);
    EXPECT_EQ(v.PixelsPerUnit, 1.5);
    // Left is 50 + (x + 10) * 10; top is 350 - (y + 50) * 1.5, so (0, 0) maps to (150, 275).
    const std::pair<int, int> expected[] = {{150, 275}, {250, 200}, {350, 125}};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(c->Node(i)->Left, expected[i - 1].first);
        EXPECT_EQ(c->Node(i)->Top, expected[i - 1].second);
    }
    // Syncing also resets the bar gap to -1 and clears the pie-percentage flag.
    EXPECT_EQ(c->barGraphGap, -1);
    EXPECT_FALSE(c->piePercentagesCalculated);
}

TEST(SyncWithAxis, InvisibleCurveChangesNothing) {
    ChartFixture f;
    auto c = With(f, {{5, 5}, {10, 10}});
    c->Visible = false;
    c->MaxXValue = 99;
    c->Node(1)->Move(7, 7);
    c->SyncWithAxis();
    // An invisible curve leaves its own values, the axis and its node positions untouched.
    EXPECT_EQ(c->MaxXValue, 99);
    EXPECT_EQ(f.chart->Xaxis->MaxValue, 0);
    EXPECT_EQ(c->Node(1)->Left, 7);
}

TEST(SyncWithAxis, SingleValueGivesNoScale) {
    ChartFixture f(50, 60, 400, 300);
    auto c = With(f, {{3.3e9, 5}});
    c->SyncWithAxis();
    EXPECT_EQ(f.chart->Xaxis->MinValue, 3.3e9);
    EXPECT_EQ(f.chart->Xaxis->MaxValue, 3.3e9);
    // With min equal to max there is no span, so pixels per unit is 0 and the node sits at the
    // region's left and top (50, 60).
    EXPECT_EQ(f.chart->Xaxis->PixelsPerUnit, 0);
    EXPECT_EQ(c->Node(1)->Left, 50);
    EXPECT_EQ(c->Node(1)->Top, 60);
}

TEST(SyncWithAxis, CallerBoundsAndZeroAsUnset) {
    ChartFixture f;
    auto c = With(f, {{3.3e9, 1}, {3.4e9, 2}});
    cAxis& h = *f.chart->Xaxis;
    h.MaxValue = 5;
    c->SyncWithAxis();
    // An axis that auto-sizes ignores the preset 5: the max becomes 3.4e9 plus just over a tenth
    // of the 0.1e9 span.
    EXPECT_NEAR(h.MaxValue, 3.4e9 + 0.1e9 * 0.10000000000000009, 1);
    h.AutoSizeMax = false;
    h.MaxValue = 5;
    c->SyncWithAxis();
    // Once AutoSizeMax is off, the caller's max of 5 is kept.
    EXPECT_EQ(h.MaxValue, 5);

    // 0 counts as unset: a later, narrower curve narrows the range.
    ChartFixture g;
    auto a = With(g, {{10, 0}, {30, 0}});
    auto b = With(g, {{20, 0}, {22, 0}});
    a->AutoSizeAxisBufferRatio = b->AutoSizeAxisBufferRatio = 1.5;
    a->SyncWithAxis();
    // Curve a's 10..30 padded by half the span gives a min of exactly 0.
    EXPECT_EQ(g.chart->Xaxis->MinValue, 0);
    b->SyncWithAxis();
    // Because a min of 0 counts as unset, b's 20..22 padded by 1 replaces it with 19 instead of
    // keeping the wider bound.
    EXPECT_EQ(g.chart->Xaxis->MinValue, 19);
}

TEST(SyncWithAxis, PolarRangeAndPieSlices) {
    ChartFixture f;
    auto c = With(f, {{0, 10}, {1, 50}});
    c->SyncWithAxis();
    EXPECT_NEAR(c->PolarAxis->MinValue, -1, 1e-12);
    EXPECT_NEAR(c->PolarAxis->MaxValue, 105, 1e-12);
    // The polar axis gets a range from the y values but keeps 0 pixels per unit.
    EXPECT_EQ(c->PolarAxis->PixelsPerUnit, 0) << "its height is 0 until the polar renderer places it";

    c->CurveType = f.chart->k2DPie;
    c->Node(1)->thePolygon = fw::New<goPolygon>();
    c->SyncWithAxis();
    // For a pie curve, syncing drops any node polygon made earlier.
    EXPECT_FALSE(c->Node(1)->thePolygon);
}

TEST(SyncWithAxis, MissingPolarAxisIsReported) {
    ChartFixture f;
    auto c = With(f, {{0, 10}, {1, 50}});
    c->Node(1)->Move(3, 3);
    c->PolarAxis = nullptr;
    f.chart->Xaxis->PixelsPerUnit = 9;
    fw::ScriptedDialogs::Scope dialogs;
    c->SyncWithAxis();
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].Main, "Error. Exception in cAxis::SyncWithCurve");
    // Without a polar axis a dialog is shown, the x axis's pixels per unit falls back to 0 and the
    // nodes are not moved.
    EXPECT_EQ(f.chart->Xaxis->PixelsPerUnit, 0);
    EXPECT_EQ(c->Node(1)->Left, 3);
}

TEST(SyncWithAxis, NonFiniteValuesGiveDefinedPixels) {
    // Fixed axes 0..10 over the 400 x 300 region at (60, 60): 40 pixels per
    // unit across, 30 down. A value whose pixel is not a number lands on 0; one
    // beyond the integer range stops at its limit.
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    const int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    const struct {
        double value;
        int left, top;
    } cases[] = {
        {5, 260, 210}, {nan, 0, 0}, {inf, hi, lo}, {-inf, lo, hi}, {1e300, hi, lo}, {-1e300, lo, hi},
    };
    ChartFixture f;
    auto c = f.AddCurve("S", fw::RGB(0, 0, 0));
    for (const auto& k : cases)
        c->AddNode(ChartFixture::DatedNode(k.value, k.value));
    for (cAxis* a : {f.chart->Xaxis.get(), f.chart->Yaxis.get()}) {
        a->AutoSizeMin = a->AutoSizeMax = false;
        a->MinValue = 0;
        a->MaxValue = 10;
    }
    // The axes are fixed at 0..10 before syncing, so only the node values decide the pixels.
    f.Sync();
    for (int i = 1; i <= static_cast<int>(std::size(cases)); ++i) {
        EXPECT_EQ(c->Node(i)->Left, cases[i - 1].left) << cases[i - 1].value;
        EXPECT_EQ(c->Node(i)->Top, cases[i - 1].top) << cases[i - 1].value;
    }

    // Auto-sized axes: a NaN in one direction leaves the other in order.
    ChartFixture g;
    auto d = With(g, {{0, 1}, {1, 2}});
    // Node 1 gets a NaN y and node 2 a huge x; the x positions must still lie inside the 60..460
    // region and keep their order.
    d->Node(1)->YValue = nan;
    d->Node(2)->XValue = 1e300;
    g.Sync();
    for (int i = 1; i <= 2; ++i) {
        EXPECT_GE(d->Node(i)->Left, 60);
        EXPECT_LE(d->Node(i)->Left, 460);
    }
    EXPECT_LT(d->Node(1)->Left, d->Node(2)->Left);
}
