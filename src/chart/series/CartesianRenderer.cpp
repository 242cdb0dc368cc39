// The cartesian renderer: joins, the node pass (fills, markers, value labels,
// error bars), the series label and the best-fit line.
#include "chart/axes/cAxis.h"
#include "chart/control/cNode.h"
#include "chart/control/cRedarEda.h"
#include "chart/geometry/DotLine.h"
#include "chart/geometry/PixelMath.h"
#include "chart/series/cCurve.h"
#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"
#include "framework/gui/Graphics.h"
#include "framework/threads/Thread.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace chart {

using fw::Int64;
using fw::ToInteger;

// Draws the series in three layers over the plot region. First come the joining lines between
// neighbouring nodes, then each node through NodePass, then the optional series label and
// least-squares line. The fit line uses Slope and Intercept as LinearRegression left them. A
// fw::RuntimeException in any of these steps is reported in a message box and not passed on.
void cCurve::DrawCartesian(fw::Graphics* g) {
    // Shared with NodePass, which writes entries 1 to 8 as four x,y corners of each fill area;
    // entry 0 is never written.
    std::vector<Integer> points(9, 0);
    fw::Ref<cRedarEda> chart = BaseGP.Value();
    if (!chart) return;
    try {
        cGraphObject& region = *chart->GraphRegion;
        const Integer L = region.Left, T = region.Top, W = region.Width, H = region.Height;
        const Double sx = chart->Xaxis->PixelsPerUnit;
        const Double sy = chart->Yaxis->PixelsPerUnit;
        if (!VerticalAxis || !HorizontalAxis) return;
        const Integer n = Node.Ubound();
        const Double right = static_cast<Double>(L) + W, bottom = static_cast<Double>(T) + H;

        // Each segment runs from node i-1 to node i, so node 1 and any node next to a null entry
        // start no segment.
        if (Join) {
            // Both ends of a segment are shifted up and left by half the pen width rounded up. For
            // example, JoinLineWidth 3 gives d = 2.
            const Double d = std::ceil(JoinLineWidth / 2.0);
            for (Integer i = 1; i <= n; ++i) {
                const fw::Ref<cNode>& node = Node(i);
                if (!node || i <= 1 || !Node(i - 1)) {
                    fw::Thread::YieldToNext();
                    continue;
                }
                const cNode& prev = *Node(i - 1);
                Double x1 = prev.Left, y1 = prev.Top, x2 = node->Left, y2 = node->Top;
                // Clamps the ends into [L, L+W] and [T, T+H], so a segment to a node outside the
                // region is drawn up to the edge and not past it.
                auto holdX = [&](Double& x) {
                    if (x <= L) x = L;
                    if (x >= right) x = right;
                };
                auto holdY = [&](Double& y) {
                    if (y <= T) y = T;
                    if (y >= bottom) y = bottom;
                };
                holdX(x1);
                holdY(y1);
                holdX(x2);
                holdY(y2);
                g->ForeColor(goForeColor);
                g->PenWidth(JoinLineWidth);
                g->PenHeight(JoinLineWidth);
                // After clamping, a segment with both ends on the same left or right edge would
                // only trace the border, so it is skipped.
                if (!(x2 == x1 && (x1 == L || x1 == right))) {
                    const Integer a = ToInteger(x1 - d), b = ToInteger(y1 - d);
                    const Integer c = ToInteger(x2 - d), e = ToInteger(y2 - d);
                    // An empty LinePattern gives a solid line; otherwise DotLine draws the
                    // pattern.
                    if (LinePattern.empty())
                        g->DrawLine(a, b, c, e);
                    else
                        DotLine::DotLine(g, a, b, c, e, LinePattern);
                }
                fw::Thread::YieldToNext();
            }
        }

        // Fills, markers, labels and error bars come after the joins, so they are painted over
        // them.
        NodePass(g, n, L, T, W, H, sx, sy, points);

        // Resets the pen and text settings that NodePass left at the last node's values before the
        // series label is drawn.
        g->PenWidth(1);
        g->PenHeight(1);
        g->TextSize(TextSize);
        g->TextFont(TextFont);

        if (ShowCurveLabel) {
            // The label is centred between the nodes holding the least and greatest X. It sits
            // 2*TextSize above the node holding the greatest Y. These positions come from
            // CalcMaxMinValues.
            const cNode& a = *Node(MinXNodePos);
            const cNode& b = *Node(MaxXNodePos);
            const cNode& c = *Node(MaxYNodePos);
            // The difference is taken in 64 bits, so two large Integer lefts cannot overflow it.
            const Double cx = a.Left + static_cast<Double>(static_cast<Int64>(b.Left) - a.Left) / 2;
            const Double x = cx - g->StringWidth(Text) / 2;
            const Int64 y = static_cast<Int64>(c.Top) - 2 * static_cast<Int64>(TextSize);
            // The label is dropped, not clipped, when its starting x is not strictly inside the
            // region.
            if (L < x && x < right) g->DrawString(Text, ToInteger(x), static_cast<Double>(y), 0, false);
        }

        if (ShowLineBestFit) {
            const Double m = Slope, b = Intercept;
            // A zero slope draws no fit line, and since this is the last step, returning ends the
            // method.
            if (m == 0) return;
            const Double hmin = HorizontalAxis->MinValue, hmax = HorizontalAxis->MaxValue;
            const Double vmin = VerticalAxis->MinValue, vmax = VerticalAxis->MaxValue;
            // Maps an X value to a pixel, pinned to the left or right edge outside the axis range.
            auto px = [&](Double v) {
                if (v < hmin) return static_cast<Double>(L);
                if (v > hmax) return right;
                return L + (v - hmin) * sx - 1;
            };
            // Maps a Y value to a pixel, with larger values higher on screen. Values outside the
            // axis range are pinned just above the bottom edge or just above the top edge.
            auto py = [&](Double v) {
                if (v < vmin) return bottom - 1;
                if (v > vmax) return static_cast<Double>(T) - 1;
                return T + (vmax - v) * sy - 1;
            };
            // x1 and x2 are where the line crosses the bottom and top of the Y range; y1 and y2
            // are its heights at the two ends of the X range. Example with both axes 0 to 10 and y
            // = 2x: x1 = px(0) = L-1, x2 = px(5), y1 = py(0) = T+10*sy-1, and y2 = py(20) = T-1.
            const Double x1 = px(chart->removeINFnNAN((vmin - b) / m));
            const Double x2 = px(chart->removeINFnNAN((vmax - b) / m));
            const Double y1 = py(chart->removeINFnNAN(m * hmin + b));
            const Double y2 = py(chart->removeINFnNAN(m * hmax + b));
            g->ForeColor(LinearRegressionLineColour);
            // For a negative slope, x1 lies right of x2, so the y values are swapped to draw the
            // right end low and the left end high.
            if (m < 0)
                g->DrawLine(ToInteger(x1), ToInteger(y2), ToInteger(x2), ToInteger(y1));
            else
                g->DrawLine(ToInteger(x1), ToInteger(y1), ToInteger(x2), ToInteger(y2));
        }
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("An exception has occurred in the RedarEda::DrawCartesian");
    }
}

// Draws each node whose values lie within both axis ranges and whose top-left corner lies inside
// the region given by rl, rt, rw and rh; other nodes are skipped. sx and sy turn error limits into
// pixels.
void cCurve::NodePass(fw::Graphics* g, Integer n, Integer rl, Integer rt, Integer rw, Integer rh, Double sx,
                      Double sy, std::vector<Integer>& points) {
    // The right and bottom edges are inclusive, and are computed in 64 bits so a region near the
    // Integer limit does not overflow.
    const Int64 rr = static_cast<Int64>(rl) + rw, rb = static_cast<Int64>(rt) + rh;
    const Integer J = JoinLineWidth;
    for (Integer k = 1; k <= n; ++k) {
        cNode& node = *Node(k);
        g->TextFont(node.TextFont);
        g->TextSize(node.TextSize);
        g->PenWidth(1);
        g->PenHeight(1);
        const Integer L = node.Left, T = node.Top, W = node.Width;
        const bool inRange =
            !(node.YValue < VerticalAxis->MinValue) && !(node.YValue > VerticalAxis->MaxValue) &&
            !(node.XValue < HorizontalAxis->MinValue) && !(node.XValue > HorizontalAxis->MaxValue) &&
            rl <= L && L <= rr && rt <= T && T <= rb;
        if (inRange) {
            // The area under the curve is a four-sided shape from this node to the next one, down
            // to the region's bottom edge. It is drawn only when the next node's corner is also
            // inside the region, so the last node starts no area.
            if (FillAreaUnderCurve && k < n) {
                const cNode& next = *Node(k + 1);
                const Integer L2 = next.Left, T2 = next.Top;
                if (rl <= L2 && L2 <= rr && rt <= T2 && T2 <= rb) {
                    g->ForeColor(goForeColor);
                    // The right side lies at least one pixel right of this node, so a next node at
                    // or left of it still gives a thin area and not a folded one.
                    const Integer X =
                        ToInteger(std::max(static_cast<Double>(L) + 1, static_cast<Double>(L2)));
                    const Integer B = Sat(rb);
                    // Corners in order: this node's top less one, the next node's top less one at
                    // X, then the bottom edge at X and at L.
                    points[1] = L;
                    points[2] = Sat(static_cast<Int64>(T) - 1);
                    points[3] = X;
                    points[4] = Sat(static_cast<Int64>(T2) - 1);
                    points[5] = X;
                    points[6] = B;
                    points[7] = L;
                    points[8] = B;
                    g->FillPolygon(points);
                }
            }
            // The marker is drawn after the area that starts at this node, so it stays visible
            // over it.
            node.goDraw(g);
            if (ShowNodeLabels) {
                // The label shows the raw values as "x,y", offset down and right of the node
                // corner by half the text size.
                const String label = fw::Str(node.XValue) + "," + fw::Str(node.YValue);
                g->DrawString(label, ToInteger(L + node.TextSize / 2.0), ToInteger(T + node.TextSize / 2.0),
                              0, false);
            }
            if (node.ShowErrorBars) {
                // The cap half-width is ErrorBarCapWidth when that is zero or more, else half the
                // node width. For example, W = 10 gives caps 10 pixels across.
                const Int64 c = node.ErrorBarCapWidth >= 0 ? node.ErrorBarCapWidth : W / 2;
                g->ForeColor(node.goForeColor);
                // Stems start from the node corner shifted up and left by JoinLineWidth.
                const Int64 lj = static_cast<Int64>(L) - J, tj = static_cast<Int64>(T) - J;
                auto line = [&](Double x1, Double y1, Double x2, Double y2) {
                    g->DrawLine(ToInteger(x1), ToInteger(y1), ToInteger(x2), ToInteger(y2));
                };
                const Double lo = static_cast<Double>(lj), to = static_cast<Double>(tj);
                // Each limit is drawn only when positive, scaled by the axis pixels per unit. A Y
                // limit gives a vertical stem plus a horizontal cap: lower limits go down the
                // screen, upper limits go up. An X limit gives a horizontal stem plus a vertical
                // cap.
                if (node.YErrorLowerLimit > 0) {
                    const Double d = node.YErrorLowerLimit * sy;
                    line(lo, to, lo, to + d);
                    line(lo - c, T + d, lo + c, T + d);
                }
                if (node.YErrorUpperLimit > 0) {
                    const Double d = node.YErrorUpperLimit * sy;
                    line(lo, (T - 1.0) - d, lo, to);
                    line(lo - c, to - d, lo + c, to - d);
                }
                if (node.XErrorLowerLimit > 0) {
                    const Double d = node.XErrorLowerLimit * sx;
                    line(L - d, to, L, to);
                    line(L - d, to - c, L - d, to + c);
                }
                if (node.XErrorUpperLimit > 0) {
                    const Double d = node.XErrorUpperLimit * sx;
                    line(lo, to, lo + d, to);
                    line(L + d, to - c, L + d, to + c);
                }
            }
        }
        // Yields after every node, including the ones that were skipped.
        fw::Thread::YieldToNext();
    }
}

} // namespace chart
