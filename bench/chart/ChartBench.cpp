// Chart drawing and polygon operations against their peers, each pair in one
// run: a rank chart of 50 series x 730 dated nodes drawn by DrawCartesian
// against raw QPainter (no antialiasing) drawing the same polylines and
// circles; 10,000-vertex polygons against Boost.Geometry.
#include "ChartFixture.h"
#include "chart/geometry/Polygon.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"

#include <benchmark/benchmark.h>
// GCC 12 at -O2 takes the buffer strategy's envelope for uninitialised (a
// false report inside Boost.Geometry's own headers).
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <cmath>
#include <memory>
#include <random>

namespace {

using charttest::ChartFixture;

// --- Rank chart ---

// 50 series of 730 daily checks in the rank chart's look; laid out once.
ChartFixture& RankChart() {
    // Built once, on the first call, by the initialiser of a function-local static; both
    // rank-chart benchmarks share this fixture, so they draw the same laid-out geometry.
    static std::unique_ptr<ChartFixture> f = [] {
        auto fx = std::make_unique<ChartFixture>(60, 60, 1080, 680);
        // A fixed seed gives the same colours and rank walks on every run, so timings from
        // different runs compare.
        std::mt19937 rng(7);
        for (int k = 0; k < 50; ++k) {
            auto c =
                fx->AddCurve("keyword " + std::to_string(k), fw::RGB(rng() % 256, rng() % 256, rng() % 256));
            // rng() % 50 gives 0 to 49, so the starting rank is 1 to 50.
            double rank = 1 + rng() % 50;
            ChartFixture::AddDatedNodes(*c, 3.40e9, 730, [&](int) {
                // A bounded random walk: rng() % 5 - 2 is a step from -2 to +2, and the clamp
                // keeps the rank in 1..50; rank 1 with a step of -2 gives -1, clamped back to 1.
                rank = std::clamp(rank + static_cast<int>(rng() % 5) - 2, 1.0, 50.0);
                // Ranks are stored negated, so rank 1 is the largest value (-1) and rank 50 the
                // smallest (-50), which matches the axis floor set below.
                return -rank;
            });
        }
        fx->RankLook();
        fx->chart->Yaxis->MinValue = -50;
        // Sync is called after the look and the axis floor are set, so the node positions the
        // benchmarks read are laid out with those settings.
        fx->Sync();
        return fx;
    }();
    return *f;
}

void BM_DrawCartesian(benchmark::State& state) {
    ChartFixture& f = RankChart();
    // The picture is made once, outside the timed loop, so allocation is not measured; every
    // iteration draws over the same pixels without clearing them.
    auto pict = fw::Picture::New(1200, 800, 32);
    fw::Graphics* g = pict->Graphics().get();
    for (auto _ : state) {
        // Curve indices start at 1 and run up to Ubound inclusive.
        for (fw::Integer i = 1; i <= f.chart->Curve.Ubound(); ++i)
            f.chart->Curve(i)->goDraw(g);
        // Keeps the compiler from treating the drawing's writes as dead and dropping them.
        benchmark::ClobberMemory();
    }
    // 50 curves x 730 nodes = 36,500 items per iteration, the same count the QPainter baseline
    // reports, so the two item rates compare.
    state.SetItemsProcessed(state.iterations() * 50 * 730);
}
BENCHMARK(BM_DrawCartesian)->Unit(benchmark::kMillisecond);

void BM_RawQPainterRankChart(benchmark::State& state) {
    ChartFixture& f = RankChart();
    // The same joins (4-pixel pen) and 14 x 14 filled circles.
    std::vector<QPolygon> lines;
    std::vector<QColor> colours;
    for (fw::Integer i = 1; i <= f.chart->Curve.Ubound(); ++i) {
        chart::cCurve& c = *f.chart->Curve(i);
        QPolygon poly;
        for (fw::Integer k = 1; k <= c.NodeCount(); ++k)
            poly << QPoint(c.Node(k)->Left, c.Node(k)->Top);
        lines.push_back(poly);
        colours.emplace_back(c.goForeColor.Red(), c.goForeColor.Green(), c.goForeColor.Blue());
    }
    QImage image(1200, 800, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (auto _ : state) {
        // A painter begins on every iteration and ends at p.end(), so its setup and end are part
        // of the timed work.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        for (size_t i = 0; i < lines.size(); ++i) {
            // The line is drawn with a 4-pixel pen and no brush, and the circles with the brush
            // and no pen, so the circles get no outline and the polyline is not filled.
            p.setPen(QPen(colours[i], 4));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(lines[i]);
            p.setPen(Qt::NoPen);
            p.setBrush(colours[i]);
            for (const QPoint& pt : lines[i])
                p.drawEllipse(pt.x() - 7, pt.y() - 7, 14, 14);
        }
        p.end();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 50 * 730);
}
BENCHMARK(BM_RawQPainterRankChart)->Unit(benchmark::kMillisecond);

// --- Polygons ---

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPoly = bg::model::polygon<BPoint, false>; // counter-clockwise in y-up terms

// The same ring in both libraries, so each pair of benchmarks works on identical vertices.
struct Pair {
    fw::Ref<chart::Polygon> ours;
    BPoly theirs;
};

// A star-shaped ring of n integer vertices around (50000, 50000).
Pair Star(int n, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> radius(20000, 40000);
    Pair p{fw::New<chart::Polygon>(), {}};
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        // x and y each take their own radius draw. The int cast truncates; the smallest value is
        // 50000 - 40000 = 10000, so both coordinates stay between 10,000 and 90,000.
        const int x = static_cast<int>(50000 + radius(rng) * std::cos(a));
        const int y = static_cast<int>(50000 + radius(rng) * std::sin(a));
        p.ours->AddPoint(x, y);
        bg::append(p.theirs.outer(), BPoint(x, y));
    }
    // bg::correct closes the Boost ring and sets its orientation to the declared counter-clockwise
    // order; the chart polygon keeps the n points exactly as added.
    bg::correct(p.theirs);
    return p;
}

// A smooth ring of n integer vertices (a wavy circle): an outline that an
// offset can follow without folding over itself.
Pair Smooth(int n) {
    Pair p{fw::New<chart::Polygon>(), {}};
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        // The radius is 30,000 plus or minus 400 with seven lobes; at a = pi/14, sin(7a) = 1 and r
        // = 30,400.
        const double r = 30000 + 400 * std::sin(7 * a);
        const int x = static_cast<int>(50000 + r * std::cos(a)),
                  y = static_cast<int>(50000 + r * std::sin(a));
        p.ours->AddPoint(x, y);
        bg::append(p.theirs.outer(), BPoint(x, y));
    }
    bg::correct(p.theirs);
    return p;
}

std::vector<std::pair<int, int>> Probes(int count) {
    std::mt19937 rng(3);
    // Probes span 5,000 to 95,000, wider than the star's 10,000 to 90,000 extent, so both hits and
    // misses occur; the fixed seed gives both within benchmarks the same points.
    std::uniform_int_distribution<int> coord(5000, 95000);
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < count; ++i)
        out.emplace_back(coord(rng), coord(rng));
    return out;
}

void BM_IsWithin(benchmark::State& state) {
    Pair p = Star(10000, 1);
    const auto probes = Probes(10000);
    for (auto _ : state) {
        int inside = 0;
        for (auto [x, y] : probes)
            inside += p.ours->IsWithin(x, y);
        // Keeps the count live, so the tests are not optimised away.
        benchmark::DoNotOptimize(inside);
    }
}
BENCHMARK(BM_IsWithin)->Unit(benchmark::kMillisecond);

void BM_BoostWithin(benchmark::State& state) {
    Pair p = Star(10000, 1);
    const auto probes = Probes(10000);
    for (auto _ : state) {
        int inside = 0;
        for (auto [x, y] : probes)
            inside += bg::within(BPoint(x, y), p.theirs);
        benchmark::DoNotOptimize(inside);
    }
}
BENCHMARK(BM_BoostWithin)->Unit(benchmark::kMillisecond);

// Two rings of 10,000 vertices that share a run of 5,000 edges along a
// zig-zag: one closes above it, the other below.
std::pair<Pair, Pair> Neighbours() {
    // 5,001 shared points make 5,000 shared edges: x runs from 0 to 50,000 in steps of 10, and y
    // alternates between 50,000 and 50,007 to form the zig-zag.
    const int run = 5001, rest = 5000;
    std::vector<std::pair<int, int>> shared;
    for (int i = 0; i < run; ++i)
        shared.emplace_back(i * 10, 50000 + (i % 2) * 7);
    auto ring = [&](bool above) {
        std::vector<std::pair<int, int>> pts;
        if (above) {
            pts = shared; // left to right, then back along the top
            for (int i = rest - 1; i >= 1; --i)
                pts.emplace_back(i * run * 10 / rest, 40000 - (i % 3));
        } else {
            // The lower ring walks the shared points in reverse, so each ring traverses the common
            // edges in the opposite direction to the other.
            pts.assign(shared.rbegin(), shared.rend()); // right to left, then back along the bottom
            for (int i = 1; i < rest; ++i)
                pts.emplace_back(i * run * 10 / rest, 60000 + (i % 3));
        }
        Pair p{fw::New<chart::Polygon>(), {}};
        for (auto [x, y] : pts) {
            p.ours->AddPoint(x, y);
            bg::append(p.theirs.outer(), BPoint(x, y));
        }
        bg::correct(p.theirs);
        return p;
    };
    return {ring(true), ring(false)};
}

void BM_MergeWith(benchmark::State& state) {
    auto [a, b] = Neighbours();
    for (auto _ : state) {
        state.PauseTiming();
        // The copy is taken while timing is paused, so each iteration calls MergeWith on a fresh
        // copy of a and only the merge is measured.
        auto copy = a.ours->Copy();
        state.ResumeTiming();
        benchmark::DoNotOptimize(copy->MergeWith(b.ours));
    }
}
BENCHMARK(BM_MergeWith)->Unit(benchmark::kMillisecond);

void BM_BoostUnion(benchmark::State& state) {
    auto [a, b] = Neighbours();
    for (auto _ : state) {
        // A fresh output for every iteration; the union is collected into a multi_polygon.
        bg::model::multi_polygon<BPoly> out;
        bg::union_(a.theirs, b.theirs, out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_BoostUnion)->Unit(benchmark::kMillisecond);

void BM_Carve(benchmark::State& state) {
    Pair p = Smooth(10000);
    for (auto _ : state) {
        state.PauseTiming();
        auto copy = p.ours->Copy();
        state.ResumeTiming();
        // -10 is the same distance the Boost buffer benchmark uses; the point count is then kept
        // live.
        copy->Carve(-10);
        benchmark::DoNotOptimize(copy->NumberOfPoints());
    }
}
BENCHMARK(BM_Carve)->Unit(benchmark::kMillisecond);

void BM_BoostBufferMitre(benchmark::State& state) {
    Pair p = Smooth(10000);
    // In Boost.Geometry a negative symmetric distance shrinks a polygon. Mitre joins give sharp
    // corners; the flat end and square point strategies are required by bg::buffer's signature,
    // although they apply only to linestrings and points.
    const bg::strategy::buffer::distance_symmetric<double> distance(-10);
    const bg::strategy::buffer::join_miter join;
    const bg::strategy::buffer::end_flat end;
    const bg::strategy::buffer::point_square point;
    const bg::strategy::buffer::side_straight side;
    for (auto _ : state) {
        bg::model::multi_polygon<BPoly> out;
        bg::buffer(p.theirs, out, distance, side, join, end, point);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_BoostBufferMitre)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Called before the benchmarks are initialised, so it is in place before RankChart or any
    // Picture is built.
    charttest::EnsureApp();
    // Initialize takes the library's own command-line flags out of argc and argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
