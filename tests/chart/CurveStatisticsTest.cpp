// Series statistics on worked examples, caching and the failure rows.
#include "ChartFixture.h"
#include "framework/core/MessageDialog.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace chart;
using charttest::ChartFixture;

namespace {

// Each pair becomes a node through AddNode, so the sums, means and extremes checked below are the
// ones AddNode works out as nodes arrive. No statistic is called directly here.
fw::Ref<cCurve> With(ChartFixture& f, std::initializer_list<std::pair<double, double>> xy) {
    auto c = f.AddCurve("S", fw::RGB(0, 0, 0));
    for (auto [x, y] : xy) {
        auto n = fw::New<cNode>();
        n->Constructor(x, y);
        c->AddNode(n);
    }
    return c;
}

} // namespace

// Worked numbers for (1,2) and (3,6): the centred sums are SumXX = 10 - 4²/2 = 2, SumYY = 40 -
// 8²/2 = 8 and SumXY = (2 + 18) - 4·8/2 = 4. From these, Slope = 4/2 = 2, Intercept = 4 - 2·2 = 0,
// sdX = √(2/(2-1)) and sdY = √(8/1).
TEST(CurveStatistics, TwoPointsOnALine) {
    ChartFixture f;
    auto c = With(f, {{1, 2}, {3, 6}});
    EXPECT_DOUBLE_EQ(c->SumX, 4);
    EXPECT_DOUBLE_EQ(c->SumY, 8);
    EXPECT_DOUBLE_EQ(c->sumx2, 10);
    EXPECT_DOUBLE_EQ(c->sumy2, 40);
    EXPECT_DOUBLE_EQ(c->SumXX, 2);
    EXPECT_DOUBLE_EQ(c->SumYY, 8);
    EXPECT_DOUBLE_EQ(c->SumXY, 4);
    EXPECT_DOUBLE_EQ(c->MeanX, 2);
    EXPECT_DOUBLE_EQ(c->MeanY, 4);
    EXPECT_DOUBLE_EQ(c->Slope, 2);
    EXPECT_DOUBLE_EQ(c->Intercept, 0);
    EXPECT_DOUBLE_EQ(c->RegCoeff, 1);
    EXPECT_DOUBLE_EQ(c->corr, 1);
    EXPECT_DOUBLE_EQ(c->sdX, std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(c->sdY, std::sqrt(8.0));
}

// In the first curve SumXY = (1 + 4 + 3) - 6·4/3 = 0, so there is no trend. The second curve has
// both x equal to 2, so SumXX = 0. Either way regression leaves all three results at 0. A single
// node divides by n - 1 = 0, which gives NaN for the deviation, the density and t.
TEST(CurveStatistics, RegressionStaysZeroWithoutSpread) {
    ChartFixture f;
    for (auto c : {With(f, {{1, 1}, {2, 2}, {3, 1}}), With(f, {{2, 1}, {2, 5}})}) {
        EXPECT_EQ(c->Slope, 0);
        EXPECT_EQ(c->Intercept, 0);
        EXPECT_EQ(c->RegCoeff, 0);
    }
    auto one = With(f, {{4, 4}});
    EXPECT_EQ(one->Slope, 0);
    EXPECT_TRUE(std::isnan(one->sdX));
    EXPECT_TRUE(std::isnan(one->NormalDistribution(4)));
    one->tTest(false, 0);
    EXPECT_TRUE(std::isnan(one->t));
}

// With no nodes, the extremes keep the value set before the call, and the node positions become 0.
// CalcSums does not mark the sums cached, the deviations and slope stay 0, and the correlation is
// NaN.
TEST(CurveStatistics, EmptySeries) {
    ChartFixture f;
    auto c = f.AddCurve("E", fw::RGB(0, 0, 0));
    c->MaxXValue = 7;
    c->CalcMaxMinValues();
    EXPECT_EQ(c->MaxXNodePos, 0);
    EXPECT_EQ(c->MinYNodePos, 0);
    EXPECT_EQ(c->MaxXValue, 7);
    c->CalcSums();
    EXPECT_FALSE(c->SumsCached);
    c->StandardDeviations();
    c->LinearRegression();
    EXPECT_EQ(c->sdX, 0);
    EXPECT_EQ(c->Slope, 0);
    c->Correlation();
    EXPECT_TRUE(std::isnan(c->corr));
}

// With two equal nodes, the X extremes end on the later node (2) and the Y extremes on the first
// (1). Error bars count only when NodesShowErrorBars is set: 10 + 2 = 12 and 10 - 3 = 7. An
// invisible curve keeps the extremes it already had.
TEST(CurveStatistics, ExtremesAndTies) {
    ChartFixture f;
    auto c = With(f, {{5, 5}, {5, 5}});
    EXPECT_EQ(c->MaxXNodePos, 2);
    EXPECT_EQ(c->MinXNodePos, 2);
    EXPECT_EQ(c->MaxYNodePos, 1);
    EXPECT_EQ(c->MinYNodePos, 1);

    auto e = With(f, {{10, 0}});
    e->Node(1)->XErrorUpperLimit = 2;
    e->Node(1)->XErrorLowerLimit = 3;
    e->CalcMaxMinValues();
    EXPECT_EQ(e->MaxXValue, 10);
    EXPECT_EQ(e->MinXValue, 10);
    e->NodesShowErrorBars = true;
    e->CalcMaxMinValues();
    EXPECT_EQ(e->MaxXValue, 12);
    EXPECT_EQ(e->MinXValue, 7);

    e->Visible = false;
    e->NodesShowErrorBars = false;
    e->CalcMaxMinValues();
    EXPECT_EQ(e->MaxXValue, 12);
}

// For y constant at 1 and x at 1, 2 and 3, the mean is 2 and the deviation is 1, so the density at
// the mean is 1/√(2π). When x has no spread (both nodes at 3), the density is 0.
TEST(CurveStatistics, DensityAndTTests) {
    ChartFixture f;
    auto c = With(f, {{1, 1}, {2, 1}, {3, 1}});
    EXPECT_DOUBLE_EQ(c->NormalDistribution(2), 0.3989422804014327);
    c->tTest(false, 0);
    EXPECT_DOUBLE_EQ(c->t, 1.7320508075688772);
    auto d = With(f, {{1, 2}, {2, 4}, {3, 6}});
    d->tTest(true, 0);
    EXPECT_DOUBLE_EQ(d->sdX, 1);
    EXPECT_DOUBLE_EQ(d->sdY, 2);
    EXPECT_NEAR(d->t, -1.5491933384829668, 1e-12);
    auto same = With(f, {{1, 1}, {2, 2}});
    same->tTest(false, 0);
    EXPECT_TRUE(std::isnan(same->t));
    same->tTest(false, 1);
    EXPECT_TRUE(std::isinf(same->t));
    EXPECT_EQ(With(f, {{3, 0}, {3, 1}})->NormalDistribution(3), 0);
}

// CalcSums returns the cached totals even after a node's value is edited in place. Only AddNode or
// DeleteNode rebuilds them, giving 100 + 3 + 0 = 103 here.
TEST(CurveStatistics, SumsAreACache) {
    ChartFixture f;
    auto c = With(f, {{1, 2}, {3, 6}});
    c->Node(1)->XValue = 100;
    c->CalcSums();
    EXPECT_EQ(c->SumX, 4) << "stale until a node is added or deleted";
    auto n = fw::New<cNode>();
    n->Constructor(0, 0);
    c->AddNode(n);
    EXPECT_EQ(c->SumX, 103);
}

// A null node is appended and the cache flag is cleared, so that each call walks the list and
// reaches it. The four calls raise six dialogs, in exactly this order.
TEST(CurveStatistics, FailuresAreReported) {
    ChartFixture f;
    auto c = With(f, {{1, 2}});
    c->Node.Append(nullptr);
    c->SumsCached = false;
    fw::ScriptedDialogs::Scope dialogs;
    c->CalcMaxMinValues();
    c->CalcSums();
    c->Correlation();
    c->tTest(false, 0);
    std::vector<std::string> shown;
    for (auto& s : dialogs->shown)
        shown.push_back(s.Main.str());
    EXPECT_EQ(shown, (std::vector<std::string>{"Error. Exception in cCurve::CalcMaxMinValues",
                                               "Error. Exception", "Error. Exception", "Error. Exception",
                                               "Error. Exception", "Error. Exception in tTest"}));
}
