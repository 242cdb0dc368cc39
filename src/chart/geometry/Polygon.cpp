/*
 * Keeps a polygon as a flat list of corner coordinates and edits it in place: bounding-box edges
 * and centres, inserting and removing points, reordering them around the ring, mirroring, scaling
 * and skewing about the box centre, a point-in-polygon test, offsetting the outline, and joining
 * two polygons along a shared edge. Corner k is reached through X, Y and SetPoint at list
 * positions 2k-1 and 2k. NextPointAfter and PointBefore wrap, so point n is followed by point 1.
 * Carve drives the m_line working lines in a fixed order: ShiftLine on rows 1 and 2, then
 * GetIntersection, then LinesIntersect. The long loops yield to other threads once per point or
 * edge.
 */
#include "chart/geometry/Polygon.h"

#include "chart/geometry/PixelMath.h"
#include "framework/core/Numbers.h"
#include "framework/threads/Thread.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace chart {

using fw::Int64;
using fw::ToInteger;

Double& Polygon::Line(Integer row, Integer column) {
    // The bounds test runs before m_line is touched, so a bad row or column raises instead of
    // reading past the 3 by 5 array.
    if (row < 0 || row > 2 || column < 0 || column > 4) throw fw::OutOfBoundsException("Index out of bounds");
    return m_line[row][column];
}

Integer Polygon::NumberOfPoints() {
    // Ubound is the last index and index 0 holds no coordinate, so a list ending at index 6 holds
    // 3 points; an odd last index drops the unpaired value.
    return Points.Ubound() / 2;
}

Integer Polygon::RightEdge() {
    const Integer n = NumberOfPoints();
    // An empty polygon reports 0 here and in the other three edge methods instead of raising.
    if (n < 1) return 0;
    Integer v = X(1);
    for (Integer k = 2; k <= n; ++k)
        if (X(k) > v) v = X(k);
    return v;
}

Integer Polygon::LeftEdge() {
    const Integer n = NumberOfPoints();
    if (n < 1) return 0;
    Integer v = X(1);
    for (Integer k = 2; k <= n; ++k)
        if (X(k) < v) v = X(k);
    return v;
}

Integer Polygon::BottomEdge() {
    const Integer n = NumberOfPoints();
    if (n < 1) return 0;
    Integer v = Y(1);
    for (Integer k = 2; k <= n; ++k)
        if (Y(k) > v) v = Y(k);
    return v;
}

Integer Polygon::TopEdge() {
    const Integer n = NumberOfPoints();
    if (n < 1) return 0;
    Integer v = Y(1);
    for (Integer k = 2; k <= n; ++k)
        if (Y(k) < v) v = Y(k);
    return v;
}

Integer Polygon::XCenter() {
    // The sum is formed in Double so two large edges cannot overflow; for edges 10 and 15 the
    // midpoint 12.5 is made an integer by ToInteger.
    return ToInteger((static_cast<Double>(LeftEdge()) + RightEdge()) / 2.0);
}

Integer Polygon::YCenter() {
    return ToInteger((static_cast<Double>(TopEdge()) + BottomEdge()) / 2.0);
}

// Slope of the edge from point k to the next point, wrapping from point n to point 1; a vertical
// edge gives dy times 100000, so one 50 pixels tall gives 5,000,000 and keeps its sign.
Double Polygon::Ascent(Integer k) {
    const Integer j = NextPointAfter(k);
    const Int64 dx = static_cast<Int64>(X(j)) - X(k);
    const Int64 dy = static_cast<Int64>(Y(j)) - Y(k);
    if (dx != 0) return static_cast<Double>(dy) / static_cast<Double>(dx);
    // Formed in 64 bits: a tall vertical edge keeps its true steepness.
    return static_cast<Double>(dy * 100000);
}

void Polygon::AddPoint(Integer x, Integer y) {
    Points.Append(x);
    Points.Append(y);
}

void Polygon::RemovePoint(Integer k) {
    // Index 0 and indexes past the last point are ignored. Removing x first moves y down into the
    // same index, so the second Remove takes y.
    if (k == 0 || k > NumberOfPoints()) return;
    Points.Remove(2 * k - 1);
    Points.Remove(2 * k - 1);
}

void Polygon::InsertPoint(Integer k, Integer x, Integer y) {
    if (k == 0) return;
    if (k > NumberOfPoints()) {
        Points.Append(x);
        Points.Append(y);
        return;
    }
    // Both go in at the same index, y first, so x ends up in front of y and the old point k
    // becomes point k+1; a k past the end appends instead.
    Points.Insert(2 * k - 1, y);
    Points.Insert(2 * k - 1, x);
}

// Slope of the chord from the point before k to the point after it, skipping k itself; a vertical
// chord gives dy times 1000, and fewer than three points give 0.
Double Polygon::HypoAscent(Integer k) {
    if (NumberOfPoints() < 3) return 0.0;
    const Integer b = PointBefore(k);
    const Integer a = NextPointAfter(k);
    const Int64 dx = static_cast<Int64>(X(a)) - X(b);
    const Int64 dy = static_cast<Int64>(Y(a)) - Y(b);
    if (dx != 0) return static_cast<Double>(dy) / static_cast<Double>(dx);
    return static_cast<Double>(dy * 1000);
}

fw::Ref<Polygon> Polygon::Copy() {
    auto copy = fw::New<Polygon>();
    const Integer top = Points.Ubound();
    // The copy gets the same last index and every coordinate; element 0 is set to 0 instead of
    // copied.
    copy->Points.Redim(top);
    for (Integer i = 1; i <= top; ++i)
        copy->Points(i) = Points(i);
    copy->Points(0) = 0;
    return copy;
}

Integer Polygon::NextPointAfter(Integer k) {
    return k + 1 <= NumberOfPoints() ? k + 1 : 1;
}

Integer Polygon::PointBefore(Integer k) {
    return k - 1 >= 1 ? k - 1 : NumberOfPoints();
}

void Polygon::SwapPoints(Integer a, Integer b) {
    const Integer n = NumberOfPoints();
    // Out-of-range indexes, or fewer than two points, leave the list as it is.
    if (n < 2 || a < 1 || a > n || b < 1 || b > n) return;
    const Integer ax = X(a), ay = Y(a);
    SetPoint(a, X(b), Y(b));
    SetPoint(b, ax, ay);
}

Integer Polygon::StepPointsAway(Integer k, Integer steps) {
    const Integer n = NumberOfPoints();
    // An index outside 1...n gives 1. Otherwise the 64-bit remainder is brought into 1...n: for n
    // = 5, k = 2 and steps = 3 the remainder 0 becomes 5, and steps = -4 gives -2, which becomes
    // 3.
    if (k < 1 || k > n) return 1;
    const Int64 r = (static_cast<Int64>(k) + steps) % n; // sign of the dividend
    return static_cast<Integer>(r < 1 ? r + n : r);
}

void Polygon::IterateBackward() {
    const Integer n = NumberOfPoints();
    const Integer sx = X(n), sy = Y(n);
    // Walking down from n reads each earlier point before it is overwritten; the saved last point
    // becomes point 1, so every point moves one place later.
    for (Integer k = n; k >= 2; --k) {
        const Integer b = PointBefore(k);
        SetPoint(k, X(b), Y(b));
    }
    SetPoint(1, sx, sy);
}

void Polygon::IterateForward() {
    const Integer n = NumberOfPoints();
    const Integer sx = X(1), sy = Y(1);
    // Walking up reads each later point before it is overwritten; the saved first point goes to
    // the end.
    for (Integer k = 1; k <= n - 1; ++k) {
        const Integer a = NextPointAfter(k);
        SetPoint(k, X(a), Y(a));
    }
    SetPoint(n, sx, sy);
}

void Polygon::MoveBy(Integer dx, Integer dy) {
    const Integer n = NumberOfPoints();
    for (Integer k = 1; k <= n; ++k)
        SetPoint(k, WrapAdd(X(k), dx), WrapAdd(Y(k), dy));
}

void Polygon::FlipHorizontal() {
    const Integer n = NumberOfPoints();
    if (n <= 1) return;
    // Each x becomes 2c - x about the integer centre. With edges 10 and 15 the sum is odd, so the
    // mirrored box sits one pixel off the old one.
    const Integer c = XCenter();
    for (Integer k = 1; k <= n; ++k)
        Points(2 * k - 1) = WrapSub(c, WrapSub(X(k), c));
}

void Polygon::FlipVertical() {
    const Integer n = NumberOfPoints();
    if (n <= 1) return;
    const Integer c = YCenter();
    for (Integer k = 1; k <= n; ++k)
        Points(2 * k) = WrapSub(c, WrapSub(Y(k), c));
}

void Polygon::Scale(Double horizontalPercent, Double verticalPercent) {
    const Integer n = NumberOfPoints();
    if (n <= 1) return;
    const Integer cx = XCenter(), cy = YCenter();
    const Double fx = horizontalPercent / 100, fy = verticalPercent / 100;
    for (Integer k = 1; k <= n; ++k) {
        // The offset from the centre is taken in 64 bits before scaling: with centre 50, x = 60
        // and 150 percent, the offset 10 becomes 15 and x becomes 65.
        const Integer x = WrapAdd(cx, ToInteger(fx * static_cast<Double>(static_cast<Int64>(X(k)) - cx)));
        const Integer y = WrapAdd(cy, ToInteger(fy * static_cast<Double>(static_cast<Int64>(Y(k)) - cy)));
        SetPoint(k, x, y);
    }
}

void Polygon::Skew(Double horizontalPercent, Double verticalPercent) {
    const Integer n = NumberOfPoints();
    if (n <= 1) return;
    const Integer cx = XCenter(), cy = YCenter();
    const Int64 w = static_cast<Int64>(RightEdge()) - LeftEdge();
    const Int64 h = static_cast<Int64>(BottomEdge()) - TopEdge();
    // A flat polygon has no extent to shear by.
    if (w == 0 || h == 0) return;
    // For w = 100, h = 50 and 10 percent, sx = 0.4, so a point 25 pixels above the centre moves 10
    // pixels right. h * 100 and w * 100 are formed in 64 bits.
    const Double sx = (horizontalPercent * static_cast<Double>(w) * 2) / static_cast<Double>(h * 100);
    const Double sy = (verticalPercent * static_cast<Double>(h) * 2) / static_cast<Double>(w * 100);
    for (Integer k = 1; k <= n; ++k) {
        // Both new coordinates come from the old x and y, so the vertical shear does not see the
        // horizontal one.
        const Double x = X(k), y = Y(k);
        SetPoint(k, ToInteger(x + sx * (cy - y)), ToInteger(y + sy * (cx - x)));
    }
}

// --- Edges as lines: containment, working lines, carving, merging ---

Boolean Polygon::IsWithin(Integer x, Integer y) {
    // Even-odd test along a ray from (x, y) toward larger x. The half-open test on y counts a
    // corner shared by two edges once and skips horizontal edges, whose division by yj - yi would
    // be by zero. Fewer than two points are never inside.
    const Integer n = NumberOfPoints();
    if (n < 2) return false;
    const Integer* p = Points.Items().data(); // p[2k-1], p[2k]: point k
    bool inside = false;
    for (Integer i = 1; i <= n; ++i) {
        const Integer j = i < n ? i + 1 : 1;
        const Int64 xi = p[2 * i - 1], yi = p[2 * i], xj = p[2 * j - 1], yj = p[2 * j];
        if ((yi <= y && y < yj) || (yj <= y && y < yi)) {
            // The product is exact in 128 bits even for 32-bit extremes.
            const __int128 num = static_cast<__int128>(xj - xi) * static_cast<__int128>(y - yi);
            const Double xc =
                static_cast<Double>(xi) + static_cast<Double>(num) / static_cast<Double>(yj - yi);
            if (x < xc) inside = !inside;
        }
        fw::Thread::YieldToNext();
    }
    return inside;
}

Boolean Polygon::LinesIntersect() {
    const Double x1 = m_line[1][1], y1 = m_line[1][2], x2 = m_line[1][3], y2 = m_line[1][4];
    const Double x3 = m_line[2][1], y3 = m_line[2][2], x4 = m_line[2][3], y4 = m_line[2][4];
    // d is the cross product of the two directions; zero means parallel or collinear lines, which
    // report no crossing.
    const Double d = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
    if (d == 0) return false;
    const Double r = ((y1 - y3) * (x4 - x3) - (x1 - x3) * (y4 - y3)) / d;
    const Double s = ((y1 - y3) * (x2 - x1) - (x1 - x3) * (y2 - y1)) / d;
    return 0 < r && r < 1 && 0 < s && s < 1;
}

void Polygon::ShiftLine(Integer line, Integer distance) {
    Double& sx = Line(line, 1);
    Double& sy = Line(line, 2);
    Double& ex = Line(line, 3);
    Double& ey = Line(line, 4);
    const Double dx = ex - sx, dy = ey - sy;
    if (dx == 0 && dy == 0) return; // no direction to move across
    // acos loses the sign of dy, so mx is negated for upward lines; the net move is distance times
    // (dy, -dx) over the length. A line from (0, 0) to (10, 0) moved by 5 goes to y = -5, up on
    // screen.
    const Double angle = std::acos(dx / std::sqrt(dx * dx + dy * dy)) - 1.570796326795;
    Double mx = std::cos(angle) * distance;
    if (dy < 0) mx = -mx;
    const Double my = std::sin(angle) * distance;
    sx += mx;
    ex += mx;
    sy += my;
    ey += my;
}

void Polygon::GetIntersection() {
    const Double x1 = m_line[1][1], y1 = m_line[1][2], x2 = m_line[1][3], y2 = m_line[1][4];
    const Double x3 = m_line[2][1], y3 = m_line[2][2], x4 = m_line[2][3], y4 = m_line[2][4];
    const Double d = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
    const Double r = ((y1 - y3) * (x4 - x3) - (x1 - x3) * (y4 - y3)) / d;
    m_line[0][1] = x1 + (r * x2 - r * x1);
    m_line[0][2] = y1 + (r * y2 - r * y1);
}

void Polygon::Carve(Integer distance) {
    const Integer n = NumberOfPoints();
    std::vector<Integer> result;
    result.reserve(static_cast<size_t>(n) * 4);
    auto put = [&result](Double v) { result.push_back(ToInteger(fw::Round(v))); };
    // The edges into and out of corner f = i + 1 are shifted by distance. Where they still cross
    // inside both, the crossing replaces f. Otherwise the shifted end of the first edge and the
    // shifted start of the second are both kept. The new list starts at old point 2 and holds
    // between n and 2n points, rounded to whole pixels.
    for (Integer i = 1; i <= n; ++i) {
        const Integer f = NextPointAfter(i);
        const Integer g = NextPointAfter(f);
        // Rows 1 and 2 are overwritten on every pass, so working lines a caller set before are
        // lost.
        m_line[1][1] = X(i);
        m_line[1][2] = Y(i);
        m_line[1][3] = X(f);
        m_line[1][4] = Y(f);
        m_line[2][1] = X(f);
        m_line[2][2] = Y(f);
        m_line[2][3] = X(g);
        m_line[2][4] = Y(g);
        ShiftLine(1, distance);
        ShiftLine(2, distance);
        GetIntersection();
        if (LinesIntersect()) {
            put(m_line[0][1]);
            put(m_line[0][2]);
        } else {
            put(m_line[1][3]);
            put(m_line[1][4]);
            put(m_line[2][1]);
            put(m_line[2][2]);
        }
        fw::Thread::YieldToNext();
    }
    Points.Redim(static_cast<Integer>(result.size()));
    for (size_t i = 0; i < result.size(); ++i)
        Points(static_cast<Integer>(i) + 1) = result[i];
}

void Polygon::IteratePoints(Integer steps) {
    const Integer n = NumberOfPoints();
    if (n < 2) return;
    // StepPointsAway is one to one for a fixed step, so every slot from 1 to n is filled; element
    // 0 stays unused. With four points and steps = 1, point 4 lands in slot 1, as in
    // IterateBackward.
    std::vector<Integer> scratch(static_cast<size_t>(2 * n) + 1, 0);
    for (Integer i = 1; i <= n; ++i) {
        const Integer to = StepPointsAway(i, steps);
        scratch[static_cast<size_t>(2 * to - 1)] = X(i);
        scratch[static_cast<size_t>(2 * to)] = Y(i);
        fw::Thread::YieldToNext();
    }
    for (Integer i = 1; i <= 2 * n; ++i)
        Points(i) = scratch[static_cast<size_t>(i)];
}

void Polygon::FlipRange(Integer first, Integer steps) {
    if (steps <= 1) return;
    Integer last = StepPointsAway(first, steps);
    // The run from first to the point steps places on is reversed, wrapping past n: for first = 1
    // and steps = 4 the passes swap 1 with 5, 2 with 4, and 3 with itself.
    const Integer passes = steps / 2 + 1;
    for (Integer pass = 0; pass < passes; ++pass) {
        const Integer fx = X(first), fy = Y(first);
        SetPoint(first, X(last), Y(last));
        SetPoint(last, fx, fy);
        first = NextPointAfter(first);
        last = PointBefore(last);
        fw::Thread::YieldToNext();
    }
}

Boolean Polygon::MergeWith(const fw::Ref<Polygon>& other) {
    const Integer n = NumberOfPoints();
    const Integer m = other->NumberOfPoints();
    // With fewer than three points on either side, or when no shared edge is found, the result is
    // false and this polygon is unchanged.
    if (n < 3 || m < 3) return false;
    const Integer* p = Points.Items().data();
    const Integer* q = other->Points.Items().data();
    // x and y go into one 64-bit key as unsigned halves, so negative coordinates give distinct
    // keys.
    auto key = [](Integer x, Integer y) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
               static_cast<std::uint32_t>(y);
    };

    // The first pair (j, then k, ascending) where point j equals other's point
    // k and the edge after j runs back along the edge before k.
    std::unordered_map<std::uint64_t, std::vector<Integer>> where;
    where.reserve(static_cast<size_t>(m));
    // Each bucket lists other's points at one position in ascending k, so the search tries the
    // lowest k first.
    for (Integer k = 1; k <= m; ++k)
        where[key(q[2 * k - 1], q[2 * k])].push_back(k);
    Integer foundJ = 0, foundK = 0;
    for (Integer j = 1; j <= n && foundJ == 0; ++j) {
        const auto it = where.find(key(p[2 * j - 1], p[2 * j]));
        if (it != where.end()) {
            const Integer nj = j < n ? j + 1 : 1;
            for (Integer k : it->second) {
                const Integer bk = k > 1 ? k - 1 : m;
                // The match needs the point after j to equal the point before k: the two polygons
                // walk the shared edge in opposite directions.
                if (p[2 * nj - 1] == q[2 * bk - 1] && p[2 * nj] == q[2 * bk]) {
                    foundJ = j;
                    foundK = k;
                    break;
                }
            }
        }
        fw::Thread::YieldToNext();
    }
    if (foundJ == 0) return false;

    // The other ring, from its point k on, goes in before the old successor
    // of point j (at the front of the list when that successor is point 1).
    std::vector<Integer> xs, ys;
    xs.reserve(static_cast<size_t>(n + m));
    ys.reserve(static_cast<size_t>(n + m));
    auto take = [&](const Integer* src, Integer k) {
        xs.push_back(src[2 * k - 1]);
        ys.push_back(src[2 * k]);
    };
    // Squares (0,0) (10,0) (10,10) (0,10) and (10,0) (20,0) (20,10) (10,10) match at j = 2, k = 1.
    // They join as (0,0) (10,0) (10,0) (20,0) (20,10) (10,10) (10,10) (0,10), and the duplicate
    // pass leaves six points. (10,0) and (10,10) stay although they lie on straight edges.
    const Integer v = foundJ < n ? foundJ + 1 : 1;
    for (Integer i = 1; i < v; ++i)
        take(p, i);
    for (Integer c = 0, k = foundK; c < m; ++c, k = k < m ? k + 1 : 1) {
        take(q, k);
        fw::Thread::YieldToNext();
    }
    for (Integer i = v; i <= n; ++i)
        take(p, i);

    // The ring as a circular linked list; `head` is point 1.
    const Integer total = static_cast<Integer>(xs.size());
    // Points are dropped by relinking, so xs and ys never shift; unlinked nodes are never visited
    // again.
    std::vector<Integer> next(static_cast<size_t>(total)), prev(static_cast<size_t>(total));
    for (Integer i = 0; i < total; ++i) {
        next[static_cast<size_t>(i)] = i + 1 < total ? i + 1 : 0;
        prev[static_cast<size_t>(i)] = i > 0 ? i - 1 : total - 1;
    }
    Integer head = 0, count = total;
    auto same = [&](Integer a, Integer b) {
        return xs[static_cast<size_t>(a)] == xs[static_cast<size_t>(b)] &&
               ys[static_cast<size_t>(a)] == ys[static_cast<size_t>(b)];
    };
    auto unlink = [&](Integer node) {
        const Integer a = prev[static_cast<size_t>(node)], b = next[static_cast<size_t>(node)];
        next[static_cast<size_t>(a)] = b;
        prev[static_cast<size_t>(b)] = a;
        if (node == head) head = b; // the old point 2 becomes point 1
        --count;
    };

    // Consecutive duplicates: the later of two equal neighbours goes (for the
    // last point, point 1 goes), and the same point is tested again.
    Integer cur = head, j = 1;
    while (j <= count && count > 1) {
        const Integer nx = next[static_cast<size_t>(cur)];
        if (same(cur, nx)) {
            // When point 1 goes, every remaining position drops by one, cur's included, so j drops
            // with it.
            if (nx == head) --j;
            unlink(nx);
        } else {
            ++j;
            cur = nx;
        }
        fw::Thread::YieldToNext();
    }

    // Spikes: out to a tip and straight back. As many forward steps without
    // a removal as the ring had points when the scan began; the scan stops
    // once fewer than three points remain.
    Integer counter = count;
    Integer w = head;
    while (counter > 0 && count >= 3) {
        const Integer b = prev[static_cast<size_t>(w)];
        const Integer x = prev[static_cast<size_t>(b)];
        // w equal to the point two before it means the path goes x, b, then back to w. Removing b
        // and x leaves w once, and w is tested again because a shorter spike may now end there.
        if (same(w, x)) {
            unlink(b);
            unlink(x);
        } else {
            w = next[static_cast<size_t>(w)];
            --counter;
        }
        fw::Thread::YieldToNext();
    }

    // The list is rewritten from head, so point 1 of the result is the first surviving node.
    Points.Redim(2 * count);
    Integer node = head;
    for (Integer i = 1; i <= count; ++i, node = next[static_cast<size_t>(node)]) {
        Points(2 * i - 1) = xs[static_cast<size_t>(node)];
        Points(2 * i) = ys[static_cast<size_t>(node)];
    }
    return true;
}

} // namespace chart
