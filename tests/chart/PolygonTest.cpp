// Integer polygons: edges, centre, slopes, point editing, neighbours,
// reordering, transforms, containment, working lines, carving and merging.
#include "chart/geometry/Polygon.h"

#include "framework/core/RuntimeException.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <utility>
#include <vector>

using chart::Polygon;
using fw::Integer;
using Pts = std::vector<std::pair<int, int>>;

namespace {

// Points are appended in order through AddPoint.
fw::Ref<Polygon> Make(const Pts& pts) {
    auto p = fw::New<Polygon>();
    for (auto [x, y] : pts)
        p->AddPoint(x, y);
    return p;
}

// Points is 1-based, with point k's x at 2k-1 and y at 2k. Slot 0 holds no point.
Pts Read(Polygon& p) {
    Pts out;
    for (Integer k = 1; k <= p.NumberOfPoints(); ++k)
        out.emplace_back(p.Points(2 * k - 1), p.Points(2 * k));
    return out;
}

const Pts kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const Pts kFive{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
// An L with the 10 × 10 square at x 10–20, y 10–20 missing. Its reflex corner is (10, 10).
const Pts kL{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};

} // namespace

// A new polygon holds only slot 0, with value 0. All edges and centres report 0.
TEST(Polygon, NewPolygonIsEmpty) {
    Polygon p;
    EXPECT_EQ(p.Points.Count(), 1);
    EXPECT_EQ(p.Points(0), 0);
    EXPECT_EQ(p.NumberOfPoints(), 0);
    EXPECT_EQ(p.LeftEdge(), 0);
    EXPECT_EQ(p.RightEdge(), 0);
    EXPECT_EQ(p.TopEdge(), 0);
    EXPECT_EQ(p.BottomEdge(), 0);
    EXPECT_EQ(p.XCenter(), 0);
    EXPECT_EQ(p.YCenter(), 0);
}

// Centres are the mean of the extremes, truncated towards zero: (5 + 40)/2 = 22.5 gives 22, and
// (-5 + 0)/2 = -2.5 gives -2.
TEST(Polygon, EdgesAndTruncatedCentre) {
    auto p = Make({{10, 20}, {30, 5}, {25, 40}});
    EXPECT_EQ(p->LeftEdge(), 10);
    EXPECT_EQ(p->RightEdge(), 30);
    EXPECT_EQ(p->TopEdge(), 5);
    EXPECT_EQ(p->BottomEdge(), 40);
    EXPECT_EQ(p->XCenter(), 20);
    EXPECT_EQ(p->YCenter(), 22);
    EXPECT_EQ(Make({{-5, 0}, {0, 0}})->XCenter(), -2);
}

TEST(Polygon, Slopes) {
    // A vertical edge has no run, and Ascent gives its rise times 100000: 20 becomes 2,000,000,
    // and 2,000,000,000 becomes 2e14, with no int overflow.
    EXPECT_DOUBLE_EQ(Make({{10, 10}, {10, 30}})->Ascent(1), 2000000.0);
    EXPECT_DOUBLE_EQ(Make({{10, 10}, {20, 15}})->Ascent(1), 0.5);
    EXPECT_DOUBLE_EQ(Make({{0, 0}, {5, 9}, {0, 20}})->HypoAscent(2), 20000.0);
    EXPECT_DOUBLE_EQ(Make({{0, 0}, {5, 9}})->HypoAscent(1), 0.0);
    // A vertical edge far taller than 21,474 pixels keeps its sign and size.
    EXPECT_DOUBLE_EQ(Make({{0, 0}, {0, 2000000000}})->Ascent(1), 2e14);
    Polygon empty;
    EXPECT_THROW(empty.Ascent(1), fw::OutOfBoundsException);
}

TEST(Polygon, InsertAndRemove) {
    struct Case {
        const char* what;
        Pts start;
        std::function<void(Polygon&)> op;
        Pts expected;
    };
    const std::vector<Case> cases{
        {"insert 1 into empty appends", {}, [](Polygon& p) { p.InsertPoint(1, 7, 8); }, {{7, 8}}},
        {"insert past the end appends",
         kSquare,
         [](Polygon& p) { p.InsertPoint(9, 7, 8); },
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {7, 8}}},
        {"insert 0 changes nothing", kSquare, [](Polygon& p) { p.InsertPoint(0, 7, 8); }, kSquare},
        {"insert 2 shifts the rest",
         kSquare,
         [](Polygon& p) { p.InsertPoint(2, 7, 8); },
         {{0, 0}, {7, 8}, {10, 0}, {10, 10}, {0, 10}}},
        {"remove 0 changes nothing", kSquare, [](Polygon& p) { p.RemovePoint(0); }, kSquare},
        {"remove n+1 changes nothing", kSquare, [](Polygon& p) { p.RemovePoint(5); }, kSquare},
        {"remove 1", {{1, 1}, {2, 2}, {3, 3}}, [](Polygon& p) { p.RemovePoint(1); }, {{2, 2}, {3, 3}}},
        {"swap out of range", kSquare, [](Polygon& p) { p.SwapPoints(1, 5); }, kSquare},
        {"swap 1 and 3",
         kSquare,
         [](Polygon& p) { p.SwapPoints(1, 3); },
         {{10, 10}, {10, 0}, {0, 0}, {0, 10}}},
    };
    // Every case must keep Ubound even, because one slot 0 plus two slots per point makes Ubound =
    // 2 × NumberOfPoints.
    for (const Case& c : cases) {
        auto p = Make(c.start);
        c.op(*p);
        EXPECT_EQ(Read(*p), c.expected) << c.what;
        EXPECT_EQ(p->Points.Ubound() % 2, 0) << c.what;
    }
    // A negative index throws and leaves the points as they were.
    auto p = Make(kSquare);
    EXPECT_THROW(p->RemovePoint(-1), fw::OutOfBoundsException);
    EXPECT_THROW(p->InsertPoint(-1, 0, 0), fw::OutOfBoundsException);
    EXPECT_EQ(Read(*p), kSquare);
}

// Neighbours wrap around the ring of 5: 4 + 3 wraps to 2, and 2 - 3 wraps to 4.
TEST(Polygon, NeighboursWrap) {
    auto p = Make(kFive);
    EXPECT_EQ(p->NextPointAfter(5), 1);
    EXPECT_EQ(p->PointBefore(1), 5);
    EXPECT_EQ(p->StepPointsAway(0, 3), 1);
    EXPECT_EQ(p->StepPointsAway(4, 3), 2);
    EXPECT_EQ(p->StepPointsAway(2, -3), 4);
    EXPECT_EQ(p->StepPointsAway(5, 0), 5);
    EXPECT_EQ(p->StepPointsAway(1, -1), 5);
}

TEST(Polygon, IterateRotatesTheRing) {
    auto p = Make(kFive);
    // IterateForward moves the first point to the end, and IterateBackward undoes it. Five
    // backward steps on five points return to the start, and an empty ring throws.
    p->IterateForward();
    EXPECT_EQ(Read(*p), (Pts{{2, 2}, {3, 3}, {4, 4}, {5, 5}, {1, 1}}));
    p->IterateBackward();
    EXPECT_EQ(Read(*p), kFive);
    for (int i = 0; i < 5; ++i)
        p->IterateBackward();
    EXPECT_EQ(Read(*p), kFive);
    Polygon empty;
    EXPECT_THROW(empty.IterateForward(), fw::OutOfBoundsException);
    EXPECT_THROW(empty.IterateBackward(), fw::OutOfBoundsException);
}

TEST(Polygon, Transforms) {
    auto p = Make(kSquare);
    // Scaling is a percentage about the centre: 100 changes nothing, and 50 draws the 0–10 square
    // in to 3–7.
    p->Scale(100, 100);
    EXPECT_EQ(Read(*p), kSquare);
    p->Scale(50, 50);
    EXPECT_EQ(Read(*p), (Pts{{3, 3}, {7, 3}, {7, 7}, {3, 7}}));

    auto s = Make({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    // Skewing by 10 moves the top edge 10 right and the bottom edge 10 left, shearing about the
    // vertical centre.
    s->Skew(10, 0);
    EXPECT_EQ(Read(*s), (Pts{{10, 0}, {110, 0}, {90, 100}, {-10, 100}}));
    // No height to shear by: unchanged.
    auto flat = Make({{0, 5}, {10, 5}});
    flat->Skew(10, 10);
    EXPECT_EQ(Read(*flat), (Pts{{0, 5}, {10, 5}}));

    // Odd width: mirroring twice moves the box by the truncated centre.
    auto odd = Make({{0, 0}, {5, 0}, {5, 5}, {0, 5}});
    odd->FlipHorizontal();
    EXPECT_EQ(odd->LeftEdge(), -1);
    EXPECT_EQ(odd->RightEdge(), 4);
    auto even = Make(kSquare);
    even->FlipHorizontal();
    even->FlipVertical();
    even->FlipHorizontal();
    even->FlipVertical();
    EXPECT_EQ(Read(*even), kSquare);

    auto m = Make(kSquare);
    m->MoveBy(5, -5);
    EXPECT_EQ(Read(*m), (Pts{{5, -5}, {15, -5}, {15, 5}, {5, 5}}));
}

TEST(Polygon, ExtremeCoordinatesStayDefined) {
    const int big = 2147483647, small = -2147483647 - 1;
    // The centre of the full int range is 0, even though the sum of the extremes does not fit in
    // an int. IsWithin still answers, and excludes the right edge at big.
    auto p = Make({{small, small}, {big, small}, {big, big}, {small, big}});
    EXPECT_EQ(p->XCenter(), 0);
    p->Scale(50, 50);
    p->Skew(10, 10);
    p->MoveBy(big, big); // wraps like the kit's integers
    EXPECT_EQ(p->NumberOfPoints(), 4);
    auto q = Make({{small, small}, {big, small}, {big, big}, {small, big}});
    EXPECT_TRUE(q->IsWithin(0, 0));
    EXPECT_FALSE(q->IsWithin(big, 0));
}

// Copy carries the points but leaves the working lines at 0. Adding a point to the copy does not
// change the original.
TEST(Polygon, CopyIsPlainWithZeroLines) {
    auto p = Make(kSquare);
    p->Line(1, 1) = 3;
    auto c = p->Copy();
    EXPECT_EQ(Read(*c), kSquare);
    EXPECT_EQ(c->Line(1, 1), 0);
    c->AddPoint(1, 1);
    EXPECT_EQ(p->NumberOfPoints(), 4);
}

// The left and top edges count as inside and the right and bottom edges as outside, so (0, 0) is
// in but (10, 0), (0, 10) and (10, 10) are out. (5, 5) on the triangle's hypotenuse is out. Fewer
// than three points never contain anything.
TEST(PolygonLines, IsWithinBoundaryRule) {
    auto sq = Make(kSquare);
    for (auto [x, y] : Pts{{5, 5}, {0, 5}, {5, 0}, {0, 0}})
        EXPECT_TRUE(sq->IsWithin(x, y)) << x << "," << y;
    for (auto [x, y] : Pts{{10, 5}, {5, 10}, {10, 0}, {0, 10}, {10, 10}, {-1, 5}, {11, 5}})
        EXPECT_FALSE(sq->IsWithin(x, y)) << x << "," << y;
    auto tri = Make({{0, 0}, {10, 0}, {0, 10}});
    EXPECT_TRUE(tri->IsWithin(1, 1));
    EXPECT_TRUE(tri->IsWithin(4, 5));
    EXPECT_TRUE(tri->IsWithin(5, 4));
    EXPECT_FALSE(tri->IsWithin(5, 5));
    EXPECT_FALSE(Make({})->IsWithin(0, 0));
    EXPECT_FALSE(Make({{0, 0}})->IsWithin(0, 0));
    EXPECT_FALSE(Make({{0, 0}, {10, 10}})->IsWithin(5, 5));
    // Repeated points and the reverse ring give the same answers.
    auto rev = Make({{0, 10}, {10, 10}, {10, 10}, {10, 0}, {0, 0}});
    EXPECT_TRUE(rev->IsWithin(5, 5));
    EXPECT_FALSE(rev->IsWithin(10, 5));
}

TEST(PolygonLines, IsWithinAgreesWithBoostOffTheBoundary) {
    namespace bg = boost::geometry;
    using BPoint = bg::model::d2::point_xy<double>;
    using BPoly = bg::model::polygon<BPoint, false>;
    // The fixed seed makes every run draw the same polygons and points.
    std::mt19937 rng(1234);
    for (int round = 0; round < 40; ++round) {
        // A star-shaped (so simple) polygon: random radii at increasing angles.
        const int n = 3 + static_cast<int>(rng() % 40);
        auto p = fw::New<Polygon>();
        BPoly bp;
        std::uniform_real_distribution<double> radius(20, 200);
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * i / n;
            const double r = radius(rng);
            const int x = static_cast<int>(500 + r * std::cos(a)),
                      y = static_cast<int>(500 + r * std::sin(a));
            p->AddPoint(x, y);
            bg::append(bp.outer(), BPoint(x, y));
        }
        // correct() fixes the ring's winding and closes it, as the counter-clockwise model (false)
        // expects.
        bg::correct(bp);
        std::uniform_int_distribution<int> coord(250, 750);
        for (int k = 0; k < 200; ++k) {
            const int x = coord(rng), y = coord(rng);
            const BPoint q(x, y);
            // The mask matches a point whose interior meets the boundary but not the polygon's
            // interior. Such points are skipped, because Boost's within() counts the boundary as
            // outside on every side, while the rule above keeps the left and top edges.
            if (bg::relate(q, bp, bg::de9im::mask("F0*******"))) continue; // on the boundary
            EXPECT_EQ(p->IsWithin(x, y), bg::within(q, bp)) << round << ": " << x << "," << y;
        }
    }
}

TEST(PolygonLines, WorkingLines) {
    Polygon p;
    auto load = [&](double a, double b, double c, double d, double e, double f, double g, double h) {
        p.Line(1, 1) = a, p.Line(1, 2) = b, p.Line(1, 3) = c, p.Line(1, 4) = d;
        p.Line(2, 1) = e, p.Line(2, 2) = f, p.Line(2, 3) = g, p.Line(2, 4) = h;
    };
    load(0, 0, 10, 0, 5, -5, 5, 5);
    EXPECT_TRUE(p.LinesIntersect());
    p.GetIntersection();
    EXPECT_NEAR(p.Line(0, 1), 5, 1e-9);
    EXPECT_NEAR(p.Line(0, 2), 0, 1e-9);
    // The segment from 0 to 1 stops short of x = 5, so the segments do not meet. GetIntersection
    // still reports where the full lines cross, (5, 0).
    load(0, 0, 1, 0, 5, -5, 5, 5);
    EXPECT_FALSE(p.LinesIntersect());
    p.GetIntersection();
    EXPECT_NEAR(p.Line(0, 1), 5, 1e-9);
    load(0, 0, 10, 0, 10, 0, 10, 10);
    EXPECT_FALSE(p.LinesIntersect()) << "shared end point";
    load(0, 0, 10, 0, 0, 5, 10, 5);
    EXPECT_FALSE(p.LinesIntersect()) << "parallel";
    load(0, 0, 10, 0, 5, 0, 15, 0);
    EXPECT_FALSE(p.LinesIntersect()) << "collinear overlap";

    // The line from (0,0) to (3,4) has length 5. Shifting it by 5 moves both ends by 5 · (4, -3)/5
    // = (4, -3), square to the line. The horizontal line moves to y = -5, and index 3 is out of
    // range.
    load(0, 0, 3, 4, 0, 0, 0, 0);
    p.ShiftLine(1, 5);
    EXPECT_NEAR(p.Line(1, 1), 4, 1e-9);
    EXPECT_NEAR(p.Line(1, 2), -3, 1e-9);
    EXPECT_NEAR(p.Line(1, 3), 7, 1e-9);
    EXPECT_NEAR(p.Line(1, 4), 1, 1e-9);
    load(0, 0, 10, 0, 0, 0, 0, 0);
    p.ShiftLine(1, 5);
    EXPECT_NEAR(p.Line(1, 2), -5, 1e-9);
    EXPECT_NEAR(p.Line(1, 4), -5, 1e-9);
    EXPECT_THROW(p.ShiftLine(3, 1), fw::OutOfBoundsException);
    // A line of length zero has no direction: it stays where it is.
    load(4, 4, 4, 4, 0, 0, 0, 0);
    p.ShiftLine(1, 5);
    EXPECT_EQ(p.Line(1, 1), 4);
    EXPECT_EQ(p.Line(1, 4), 4);
}

TEST(PolygonLines, Carve) {
    struct Case {
        Pts ring;
        int distance;
        Pts expected;
    };
    // A negative distance insets the square and starts the list at (90, 10). A positive distance
    // bevels each corner into two points, giving 8. The L's reflex corner splits into (10, 8) and
    // (8, 10). A two-point segment becomes a 20-wide rectangle around it.
    const std::vector<Case> cases{
        {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, -10, {{90, 10}, {90, 90}, {10, 90}, {10, 10}}},
        {{{0, 0}, {100, 0}, {100, 100}, {0, 100}},
         10,
         {{100, -10}, {110, 0}, {110, 100}, {100, 110}, {0, 110}, {-10, 100}, {-10, 0}, {0, -10}}},
        {kL, -2, {{18, 2}, {18, 8}, {10, 8}, {8, 10}, {8, 18}, {2, 18}, {2, 2}}},
        {{{0, 0}, {100, 0}}, 10, {{100, -10}, {100, 10}, {0, 10}, {0, -10}}},
    };
    for (const Case& c : cases) {
        auto p = Make(c.ring);
        p->Carve(c.distance);
        EXPECT_EQ(Read(*p), c.expected) << c.distance;
    }
    // Without points there is nothing to offset; a lone point stays defined.
    auto empty = Make({});
    empty->Carve(5);
    EXPECT_EQ(empty->NumberOfPoints(), 0);
    auto one = Make({{3, 3}});
    one->Carve(5);
    EXPECT_EQ(one->Points.Ubound() % 2, 0);
}

TEST(PolygonLines, IterateAndFlipRange) {
    auto p = Make(kFive);
    // IteratePoints(1) brings the last point to the front, and -2 sends the first two points to
    // the end.
    p->IteratePoints(1);
    EXPECT_EQ(Read(*p), (Pts{{5, 5}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}));
    p = Make(kFive);
    p->IteratePoints(-2);
    EXPECT_EQ(Read(*p), (Pts{{3, 3}, {4, 4}, {5, 5}, {1, 1}, {2, 2}}));

    struct Case {
        int first, steps;
        Pts expected;
    };
    // FlipRange(1, 2) reverses points 1 to 3, and (4, 3) reverses the wrapped run 4, 5, 1, 2. One
    // step changes nothing, and a start past the end throws without changing anything.
    const std::vector<Case> cases{
        {1, 2, {{3, 3}, {2, 2}, {1, 1}, {4, 4}, {5, 5}}},
        {1, 3, {{4, 4}, {3, 3}, {2, 2}, {1, 1}, {5, 5}}},
        {4, 3, {{5, 5}, {4, 4}, {3, 3}, {2, 2}, {1, 1}}},
        {5, 2, {{1, 1}, {5, 5}, {3, 3}, {4, 4}, {2, 2}}},
        {1, 1, kFive},
    };
    for (const Case& c : cases) {
        auto q = Make(kFive);
        q->FlipRange(c.first, c.steps);
        EXPECT_EQ(Read(*q), c.expected) << c.first << "," << c.steps;
    }
    auto q = Make(kFive);
    EXPECT_THROW(q->FlipRange(9, 2), fw::OutOfBoundsException);
    EXPECT_EQ(Read(*q), kFive);
}

TEST(PolygonLines, MergeWith) {
    struct Case {
        const char* what;
        Pts a, b;
        bool merged;
        Pts expected;
    };
    // A merge needs an edge of a that appears in b run the other way. b's points are then spliced
    // in, and the shared edges and spikes are removed. b is never changed. Matching only in the
    // same direction, or sharing only a vertex, or b having fewer than three points, returns false
    // and leaves a as it was.
    const std::vector<Case> cases{
        {"neighbours",
         kSquare,
         {{10, 0}, {20, 0}, {20, 10}, {10, 10}},
         true,
         {{0, 0}, {10, 0}, {20, 0}, {20, 10}, {10, 10}, {0, 10}}},
        {"two shared edges",
         kL,
         {{10, 10}, {20, 10}, {20, 20}, {10, 20}},
         true,
         {{0, 0}, {20, 0}, {20, 10}, {20, 20}, {10, 20}, {0, 20}}},
        {"notch filled, late spike stays",
         {{10, 20}, {0, 20}, {0, 0}, {30, 0}, {30, 20}, {20, 20}, {20, 10}, {10, 10}},
         {{10, 10}, {20, 10}, {20, 20}, {10, 20}},
         true,
         {{10, 20}, {0, 20}, {0, 0}, {30, 0}, {30, 20}, {20, 20}, {10, 20}, {10, 10}}},
        {"opposite winding", kSquare, {{10, 0}, {10, 10}, {20, 10}, {20, 0}}, false, kSquare},
        {"shared vertex only", kSquare, {{10, 10}, {20, 10}, {20, 20}, {10, 20}}, false, kSquare},
        {"too few points", kSquare, {{10, 0}, {10, 10}}, false, kSquare},
    };
    for (const Case& c : cases) {
        auto a = Make(c.a);
        auto b = Make(c.b);
        EXPECT_EQ(a->MergeWith(b), c.merged) << c.what;
        EXPECT_EQ(Read(*a), c.expected) << c.what;
        EXPECT_EQ(Read(*b), c.b) << c.what;
    }
    // Every rotation of the L gives the same outline.
    for (int r = 0; r < 6; ++r) {
        auto a = Make(kL);
        for (int i = 0; i < r; ++i)
            a->IterateForward();
        a->MergeWith(Make({{10, 10}, {20, 10}, {20, 20}, {10, 20}}));
        Pts got = Read(*a);
        std::sort(got.begin(), got.end());
        Pts want{{0, 0}, {20, 0}, {20, 10}, {20, 20}, {10, 20}, {0, 20}};
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << "rotation " << r;
    }
    // The same outline run backwards: the scan stops before reading past the
    // points that remain.
    auto a = Make(kSquare);
    EXPECT_TRUE(a->MergeWith(Make({{0, 10}, {10, 10}, {10, 0}, {0, 0}})));
    EXPECT_LE(a->NumberOfPoints(), 8);
}

namespace {

// The merge exactly as written out step by step on the point list, to check
// the linear-time MergeWith against.
bool LiteralMerge(Polygon& a, Polygon& b) {
    const Integer n = a.NumberOfPoints(), m = b.NumberOfPoints();
    // Fewer than three points on either side never merge.
    if (n < 3 || m < 3) return false;
    auto x = [](Polygon& p, Integer k) { return p.Points(2 * k - 1); };
    auto y = [](Polygon& p, Integer k) { return p.Points(2 * k); };
    Integer fj = 0, fk = 0;
    // This finds the first j in a, and in that row the first k in b, where a's edge from j to its
    // next point is b's edge from k back to its previous point.
    for (Integer j = 1; j <= n && !fj; ++j)
        for (Integer k = 1; k <= m; ++k) {
            const Integer nj = a.NextPointAfter(j), bk = b.PointBefore(k);
            if (x(a, j) == x(b, k) && y(a, j) == y(b, k) && x(a, nj) == x(b, bk) && y(a, nj) == y(b, bk)) {
                fj = j, fk = k;
                break;
            }
        }
    if (!fj) return false;
    // All m points of b are inserted at the same position v, walking backwards from before fk.
    // Each insert pushes the earlier ones along, so they end up in b's forward order from fk round
    // to the point before it. The shared end points are left doubled next to a's own.
    const Integer v = a.NextPointAfter(fj);
    Integer u = b.PointBefore(fk);
    for (Integer c = 0; c < m; ++c, u = b.PointBefore(u))
        a.InsertPoint(v, x(b, u), y(b, u));
    // Equal neighbours are collapsed, wrapping at the end. When the removed point was point 1, j
    // moves down with the shift.
    for (Integer j = 1; j <= a.NumberOfPoints();) {
        const Integer nj = a.NextPointAfter(j);
        if (nj != j && x(a, j) == x(a, nj) && y(a, j) == y(a, nj)) {
            a.RemovePoint(nj);
            if (nj < j) --j;
        } else {
            ++j;
        }
    }
    // A point equal to the one two before it marks a spike out and back, so the middle point and
    // the repeat are both removed. counter falls only on steps that remove nothing, so the scan
    // ends after that many quiet steps or when fewer than three points remain.
    Integer counter = a.NumberOfPoints(), w = 1;
    while (counter > 0 && a.NumberOfPoints() >= 3) {
        const Integer bb = a.PointBefore(w), xx = a.PointBefore(bb);
        if (x(a, w) == x(a, xx) && y(a, w) == y(a, xx)) {
            a.RemovePoint(std::max(bb, xx));
            a.RemovePoint(std::min(bb, xx));
            // w drops by one for each removed index below it, so it keeps naming the same point.
            w -= (bb < w) + (xx < w);
        } else {
            w = a.NextPointAfter(w);
            --counter;
        }
    }
    return true;
}

} // namespace

TEST(PolygonLines, MergeWithMatchesTheStepByStepMerge) {
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> coord(0, 4);
    int merged = 0;
    for (int round = 0; round < 3000; ++round) {
        // Small coordinates give repeated points, shared runs and spikes.
        Pts a, b;
        const int n = 3 + static_cast<int>(rng() % 8);
        for (int i = 0; i < n; ++i)
            a.emplace_back(coord(rng), coord(rng));
        // b opens with a run of 2 to n consecutive points of a, reversed, so at least one of a's
        // edges appears in b run the other way. Extra random points follow, and a random rotation
        // keeps the match from always starting at b's first point.
        const int run = 2 + static_cast<int>(rng() % (n - 1));
        const int from = static_cast<int>(rng() % n);
        for (int i = run - 1; i >= 0; --i)
            b.push_back(a[static_cast<size_t>((from + i) % n)]);
        const int extra = 1 + static_cast<int>(rng() % 4);
        for (int i = 0; i < extra; ++i)
            b.emplace_back(coord(rng), coord(rng));
        std::rotate(b.begin(), b.begin() + static_cast<long>(rng() % b.size()), b.end());
        auto fast = Make(a), slow = Make(a);
        const bool r1 = fast->MergeWith(Make(b));
        const bool r2 = LiteralMerge(*slow, *Make(b));
        ASSERT_EQ(r1, r2) << round;
        ASSERT_EQ(Read(*fast), Read(*slow)) << round;
        merged += r1;
    }
    // More than a third of the 3000 rounds must actually merge, so the splice and cleanup paths
    // get compared, not just the refusals.
    EXPECT_GT(merged, 1000);
}
