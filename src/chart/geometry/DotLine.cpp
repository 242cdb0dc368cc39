/*
 * Draws a patterned line, one pattern character per pixel of length, where '1' marks a lit pixel.
 * SetPattern turns the pattern into start and end positions of its runs of ones. DotLine draws
 * each run as a segment in every whole repetition that may reach the surface, then the ones of the
 * final partial repetition as single points. Narrow limits both loops to distances near the
 * drawing surface.
 */
#include "chart/geometry/DotLine.h"

#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"
#include "framework/gui/Graphics.h"
#include "framework/threads/Thread.h"

#include <algorithm>
#include <cmath>

namespace DotLine {

using fw::Double;
using fw::Int64;
using fw::Integer;

// "1100111" gives 1, 2, 5, 7: runs 1 to 2 and 5 to 7, 1-based, with a run still open at the end
// closed at the length.
std::vector<Integer> SetPattern(const fw::String& pattern) {
    std::vector<Integer> runs;
    const std::string& s = pattern.str();
    const Integer len = static_cast<Integer>(s.size());
    bool inRun = false;
    for (Integer i = 1; i <= len; ++i) {
        const bool one = s[static_cast<size_t>(i - 1)] == '1';
        if (one && !inRun) {
            runs.push_back(i);
            inRun = true;
        } else if (!one && inRun) {
            runs.push_back(i - 1);
            inRun = false;
        }
    }
    if (inRun) runs.push_back(len);
    return runs;
}

namespace {

// The range of distances t in [0, length] whose pixels can touch the box
// [lo, hi] along one axis, where the coordinate is start + t * dir.
void Narrow(Double start, Double dir, Double lo, Double hi, Double& tMin, Double& tMax) {
    // The line is parallel to this axis, so the range is emptied unless the start lies inside the
    // box.
    if (std::fabs(dir) < 1e-12) {
        if (start < lo || start > hi) tMax = -1;
        return;
    }
    Double a = (lo - start) / dir, b = (hi - start) / dir;
    if (a > b) std::swap(a, b);
    tMin = std::max(tMin, a);
    tMax = std::min(tMax, b);
}

} // namespace

void DotLine(fw::Graphics* g, Integer x1, Integer y1, Integer x2, Integer y2, const fw::String& pattern) {
    // The pattern is measured in characters; "1" is ASCII, so bytes do.
    if (pattern.empty()) return;
    try {
        if (g == nullptr) throw fw::NilObjectException("Nil object");
        const std::vector<Integer> runs = SetPattern(pattern);
        const Int64 len = static_cast<Int64>(pattern.size());
        const Double ddx = static_cast<Double>(x1) - x2, ddy = static_cast<Double>(y1) - y2;
        const Int64 length = fw::ToInt64(std::sqrt(ddy * ddy + ddx * ddx));
        if (length <= 0) return;
        // A vertical line divides by zero, and the infinite slope gives a quarter turn that s
        // orients. From (5, 10) to (5, 0), ddy 10 gives +pi/2 and s is -1, so cy is -1 and the
        // line runs upward. Coincident points have already returned above.
        const Double theta = std::atan(ddy / ddx);
        const Double s = x2 > x1 ? 1 : -1;
        const Double cx = std::cos(theta) * s, cy = std::sin(theta) * s;
        auto px = [&](Int64 t) {
            return fw::ToInteger(static_cast<Double>(x1) + fw::ToInteger(static_cast<Double>(t) * cx));
        };
        auto py = [&](Int64 t) {
            return fw::ToInteger(static_cast<Double>(y1) + fw::ToInteger(static_cast<Double>(t) * cy));
        };

        // Distances whose pixels may reach the surface, with a pen's margin.
        const Double margin = 2.0 + std::max(g->PenWidth(), g->PenHeight());
        Double tMin = 0, tMax = static_cast<Double>(length);
        Narrow(x1, cx, -margin, g->Width() + margin, tMin, tMax);
        Narrow(y1, cy, -margin, g->Height() + margin, tMin, tMax);
        if (tMax < tMin) return;
        // Widened by one on each side and kept within 0 to length.
        const Int64 first = std::max<Int64>(0, fw::ToInt64(std::floor(tMin)) - 1);
        const Int64 last = std::min<Int64>(length, fw::ToInt64(std::ceil(tMax)) + 1);

        // Whole repetitions of the pattern that fit into the length.
        const Int64 reps = length / len;
        for (Int64 r = std::max<Int64>(0, first / len - 1); r < reps && r * len <= last; ++r) {
            for (size_t k = 0; k + 1 < runs.size(); k += 2) {
                // A segment runs from a run's end back to its start; one with either end outside
                // the visible distances is left out whole.
                const Int64 a = len * r + runs[k + 1], b = len * r + runs[k];
                if (a < first || b > last) continue;
                g->DrawLine(px(a), py(a), px(b), py(b));
            }
            fw::Thread::YieldToNext();
        }
        const Int64 tail = length - reps * len;
        const std::string& chars = pattern.str();
        const Int64 from = std::max<Int64>(1, first - len * reps);
        const Int64 to = std::min<Int64>(tail, last - len * reps);
        for (Int64 i = from; i <= to; ++i) {
            const Int64 t = len * reps + i;
            if (chars[static_cast<size_t>(i - 1)] == '1') g->DrawLine(px(t), py(t), px(t), py(t));
            fw::Thread::YieldToNext();
        }
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("An exception has occurred in DotLine");
    }
}

} // namespace DotLine
