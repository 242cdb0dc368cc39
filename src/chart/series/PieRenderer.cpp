// The pie renderer: one slice per node, its angle proportional to |YValue|,
// slices cached as node polygons until the next synchronisation.
#include "chart/control/cNode.h"
#include "chart/control/cRedarEda.h"
#include "chart/geometry/PixelMath.h"
#include "chart/geometry/goPolygon.h"
#include "chart/series/cCurve.h"
#include "framework/core/Numbers.h"
#include "framework/gui/Graphics.h"

#include <algorithm>
#include <cmath>

namespace chart {

using fw::Int64;
using fw::ToInteger;

namespace {

// At most this many rim samples per slice: close values could ask for
// millions.
constexpr Int64 kMaxRimSamples = 720;

} // namespace

// Draws one slice per node, from the centre out to an arc whose angle is the node's |YValue| as a
// share of the pie total. Optional labels, an outline circle and outlines of highlighted slices
// follow. Slice polygons are built once and kept on the nodes until SyncWithAxis clears them.
void cCurve::DrawPie(fw::Graphics* g) {
    fw::Ref<cRedarEda> chart = BaseGP.Value();
    // A negative PieCentreX or PieCentreY falls back to the chart's centre.
    const Integer cx = PieCentreX >= 0 ? PieCentreX : chart->CentreX;
    const Integer cy = PieCentreY >= 0 ? PieCentreY : chart->CentreY;
    cGraphObject& region = *chart->GraphRegion;
    // The diameter is the smaller region side times PieScale. For example, 400 by 300 at scale 0.8
    // gives 240, so the radius is 120.
    const Integer size =
        ToInteger(std::min(static_cast<Double>(region.Width), static_cast<Double>(region.Height)) * PieScale);
    const Integer radius = ToInteger(size / 2.0);
    const Integer n = NodeCount();
    if (n <= 0) return;

    if (!piePercentagesCalculated) {
        // The total is SumY as CalcSums left it, and each share is |YValue / total| * 100.
        pieYTotal = SumY;
        for (Integer i = 1; i <= n; ++i) {
            if (!Node(i)) continue;
            // A total of 0 gives shares of 0.
            Node(i)->piePercentage = pieYTotal == 0 ? 0 : std::fabs(Node(i)->YValue / pieYTotal) * 100;
        }
        piePercentagesCalculated = true;
    }
    // A total of 0 draws nothing.
    if (pieYTotal == 0) return;

    // Example: Y from 0 to 500 gives 50 steps, and with size 240, k = 4.8. A range under 20 also
    // gives 50 steps.
    Integer steps = ToInteger(std::fabs(MaxYValue - MinYValue) / 10.0);
    if (steps < 2) steps = 50;
    const Double k = size / static_cast<Double>(steps);
    g->PenWidth(1);
    g->PenHeight(1);
    Double running = 0;
    auto px = [&](Double v) { return ToInteger(cx + v); };
    auto py = [&](Double v) { return ToInteger(cy + v); };

    for (Integer i = 1; i <= n; ++i) {
        // Drawing stops at the first null node.
        if (!Node(i)) break;
        cNode& node = *Node(i);
        const Double value = std::fabs(node.YValue);
        node.Shape = "pie";
        g->TextFont(node.TextFont);
        g->TextSize(node.TextSize);
        Double dx = 0, dy = 0;
        // The last slice keeps its end point at the centre; every earlier slice ends on the rim at
        // the running angle.
        if (i != n) {
            const Double e = totalRadians * (value + running) / pieYTotal;
            dx = std::cos(e) * radius;
            dy = std::sin(e) * radius;
        }
        if (!node.thePolygon) {
            auto poly = fw::New<goPolygon>();
            node.thePolygon = poly;
            poly->Points.Redim(0);
            poly->AddPoint(cx, cy);
            // a and b are the slice's start and end in j units. Each j maps back to the angle (j /
            // k) * totalRadians / pieYTotal, the running share of the full turn.
            const Double a = running * k, b = (value + running) * k;
            if (std::isfinite(a) && std::isfinite(b)) {
                // One sample per unit of j, or evenly spread over the slice
                // when that would exceed the cap.
                const Double first = ToInteger(a);
                const Double span = b - first;
                // Example: a span of 100000 gives a stride of about 139 and 720 samples, while a
                // span of 30 gives a stride of 1 and 31 samples.
                const Double stride = span / kMaxRimSamples > 1 ? span / kMaxRimSamples : 1;
                const Int64 count =
                    span >= 0 ? std::min(fw::ToInt64(std::floor(span / stride)) + 1, kMaxRimSamples) : 0;
                for (Int64 c = 0; c < count; ++c) {
                    const Double j = first + c * stride;
                    const Double angle = ((j / k) * totalRadians) / pieYTotal;
                    poly->Points.Append(px(std::cos(angle) * radius));
                    poly->Points.Append(py(std::sin(angle) * radius));
                }
            }
            poly->AddPoint(px(dx), py(dy));
        }
        g->ForeColor(node.goForeColor);
        g->FillPolygon(node.thePolygon->Points.Items());
        g->PenWidth(1);
        g->PenHeight(1);
        g->ForeColor(fw::RGB(0, 0, 0));
        if (drawSliceOutLines) g->DrawLine(cx, cy, px(dx), py(dy));
        if (ShowNodeLabels) {
            g->TextFont(node.TextFont);
            g->TextSize(node.TextSize);
            // Labels sit at 1.1 times the radius on the slice's middle angle. Labels left of the
            // centre are right-aligned by their width and put the percentage after the text; the
            // others put it before.
            const Double mid = ((value / 2 + running) * totalRadians) / pieYTotal;
            Integer ax = ToInteger(cx + (std::cos(mid) * radius) * 1.1);
            const Integer ay = ToInteger(cy + (std::sin(mid) * radius) * 1.1 + g->TextHeight() / 3.0);
            String label = node.Text;
            const String percent = fw::Format(node.piePercentage, "#");
            if (ax < cx) {
                if (PieShowPercentages) label = label + " - " + percent + "%";
                ax = ToInteger(ax - g->StringWidth(label));
            } else if (PieShowPercentages) {
                label = percent + "% - " + label;
            }
            g->DrawString(label, ax, ay, 0, false);
        }
        // running adds absolute values, so the next slice starts where this one ends.
        running += value;
    }

    if (PieDrawOutlineCircle) {
        g->ForeColor(goForeColor);
        g->DrawOval(Sat(static_cast<Int64>(cx) - radius), Sat(static_cast<Int64>(cy) - radius), size, size);
        g->ForeColor(fw::RGB(0, 0, 0));
    }
    // Highlight outlines are drawn in a second pass, so later slices cannot paint over them.
    for (Integer i = 1; i <= n; ++i) {
        if (!Node(i)) break;
        cNode& node = *Node(i);
        if (node.Highlight) {
            g->ForeColor(fw::RGB(0, 0, 0));
            g->PenWidth(2);
            g->PenHeight(2);
            g->DrawPolygon(node.thePolygon->Points.Items());
        }
    }
}

} // namespace chart
