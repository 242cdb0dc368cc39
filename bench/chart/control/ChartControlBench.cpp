// The chart control on a 1,200 x 800 rank chart of 50 curves x 730 dated
// nodes: hover (a hit on the curve searched last, and a miss over empty plot
// area) with the tip window's own repaint beside it; the full paint against
// the cartesian renderer alone drawing the same curves into a picture of the
// same size, in the same run.
#include "ChartControlSupport.h"

#include "chart/control/NodeTip.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>
#include <random>

namespace {

using chart::cRedarEda;

cRedarEda& RankChart() {
    static std::unique_ptr<cRedarEda> c = [] {
        auto chart = charttest::OpenChart(1200, 800, [](cRedarEda& o) {
            o.RegionGraphInsetDistanceLeft = 60;
            o.GraphRegion->HasGradient = true;
            o.GraphRegion->goForeColor = fw::RGB(0xDD, 0xDD, 0xDD);
            o.GraphRegion->GradientEndColor = fw::RGB(0xFF, 0xFF, 0xFF);
        });
        std::mt19937 rng(7);
        const double start = 3.40e9;
        for (int k = 1; k <= 50; ++k) {
            chart->AddCurve("keyword " + std::to_string(k) + " - http://example.test/" + std::to_string(k));
            chart->Curve(k)->goForeColor = fw::RGB(rng() % 256, rng() % 256, rng() % 256);
            double rank = 1 + rng() % 50;
            for (int i = 0; i < 730; ++i) {
                rank = std::clamp(rank + static_cast<int>(rng() % 5) - 2, 1.0, 50.0);
                chart->AddNode(k, fw::New<fw::Date>(fw::Date::FromTotalSeconds(start + 86400.0 * i)), -rank);
            }
            chart->Curve(k)->JoinLineWidth = 4;
            chart->CurveChangeAllNodeSize(k, 14, 14);
            chart->CurveChangeColourAllNodes(chart->Curve(k)->Text, chart->Curve(k)->goForeColor);
        }
        chart->ShowHorizontalGrid = true;
        chart->ChartResized();
        return chart;
    }();
    return *c;
}

// The last node of curve 1, the curve searched last, moved to the top edge of
// the plot, where no other curve's node lies: every other curve is searched
// before the hit.
std::pair<int, int> LastSearchedHit(cRedarEda& c) {
    static const std::pair<int, int> at = [&c] {
        chart::cNode& n = *c.GetNode(1, 730);
        n.Move(n.Left, c.GraphRegion->Top + 2);
        return std::pair<int, int>(n.Left, n.Top);
    }();
    return at;
}

void BM_HoverHitOnCurveSearchedLast(benchmark::State& state) {
    cRedarEda& c = RankChart();
    const auto [x, y] = LastSearchedHit(c);
    c.Event_MouseMove(x, y);
    for (auto _ : state)
        c.Event_MouseMove(x, y);
    if (!c.Tip() || !c.Tip()->Visible()) state.SkipWithError("no tip");
}

void BM_HoverMissOverEmptyPlot(benchmark::State& state) {
    cRedarEda& c = RankChart();
    // Above the best rank: inside the plot region, under no node.
    const int x = c.GraphRegion->Left + c.GraphRegion->Width / 2, y = c.GraphRegion->Top + 1;
    c.Event_MouseMove(5, 5); // outside the plot: the tip hides
    for (auto _ : state)
        c.Event_MouseMove(x, y);
}

void BM_TipWindowRepaint(benchmark::State& state) {
    cRedarEda& c = RankChart();
    const auto [x, y] = LastSearchedHit(c);
    c.Event_MouseMove(x, y);
    for (auto _ : state) {
        c.Tip()->DoRefresh();
        QCoreApplication::processEvents();
    }
}

void BM_FullPaint(benchmark::State& state) {
    cRedarEda& c = RankChart();
    auto target = fw::Picture::New(1200, 800, 32);
    for (auto _ : state) {
        c.DrawGraph(target->Graphics().get());
        benchmark::ClobberMemory();
    }
}

void BM_BaselineCartesianRendererAlone(benchmark::State& state) {
    cRedarEda& c = RankChart();
    auto target = fw::Picture::New(1200, 800, 32);
    fw::Graphics* g = target->Graphics().get();
    for (auto _ : state) {
        for (int k = 1; k <= c.NumberOfCurves(); ++k)
            c.Curve(k)->goDraw(g);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_HoverHitOnCurveSearchedLast)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HoverMissOverEmptyPlot)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TipWindowRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineCartesianRendererAlone)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
