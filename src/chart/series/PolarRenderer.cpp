// The polar renderer: X is the angle clockwise from the top (MaxXValue one
// full turn), Y the distance from the centre (the polar axis's MaxValue on
// the circle); around it the radial axis, disc, cross, degree labels, rings.
#include "chart/axes/cAxis.h"
#include "chart/control/cNode.h"
#include "chart/control/cRedarEda.h"
#include "chart/control/cText.h"
#include "chart/geometry/goPolygon.h"
#include "chart/series/cCurve.h"
#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"
#include "framework/gui/Graphics.h"

#include <algorithm>
#include <cmath>

namespace chart {

using fw::Int64;
using fw::ToInteger;

void cCurve::DrawPolar(fw::Graphics* g) {
    try {
        fw::Ref<cRedarEda> chart = BaseGP.Value();
        // A negative PieCentreX or PieCentreY (Constructor sets both to -1) falls back to the
        // chart's centre, so each coordinate can be overridden separately.
        const Integer cx = PieCentreX >= 0 ? PieCentreX : chart->CentreX;
        const Integer cy = PieCentreY >= 0 ? PieCentreY : chart->CentreY;
        cGraphObject& region = *chart->GraphRegion;
        // The circle fits the smaller side of the plot region: a 300 by 200 region gives diameter
        // 200 and R 100. diameter is stored on the curve and recomputed at each draw.
        diameter = std::min(static_cast<Double>(region.Width), static_cast<Double>(region.Height));
        const Integer R = ToInteger(diameter / 2);
        const Integer n = NodeCount();
        // With no nodes nothing is drawn at all, not even the axis or the disc.
        if (n <= 0) return;
        g->PenWidth(1);
        g->PenHeight(1);
        g->TextFont("System");
        g->TextSize(10);
        // The centre and radius are widened to 64 bits so offsets such as Y + RR + 6 are summed
        // without Integer wraparound before conversion back.
        const Int64 X = cx, Y = cy, RR = R;

        if (ShowPolarAxis && PolarAxis) {
            // The axis stands 40 pixels left of the circle and runs from the circle's top down to
            // the centre (height R), matching a Y scale that reaches the circle at MaxValue.
            PolarAxis->Position(ToInteger(static_cast<Double>(X - RR - 40)),
                                ToInteger(static_cast<Double>(Y - RR)), 1, R);
            PolarAxis->vertical = true;
            PolarAxis->AXISLabelText->ChangeText(Text, g);
            PolarAxis->CentreAxisText();
            PolarAxis->goDraw(g);
        }

        if (PieDrawOutlineCircle) {
            const Integer d = ToInteger(diameter);
            const Integer left = ToInteger(static_cast<Double>(X - RR)),
                          top = ToInteger(static_cast<Double>(Y - RR));
            // The disc is filled in the plot region's colour, then outlined in the curve's colour.
            g->ForeColor(region.goForeColor);
            g->FillOval(left, top, d, d);
            g->ForeColor(goForeColor);
            g->DrawOval(left, top, d, d);
            auto pix = [](Int64 v) { return ToInteger(static_cast<Double>(v)); };
            if (chart->ShowVerticalGrid) g->DrawLine(cx, pix(Y - RR - 5), cx, pix(Y + RR + 6));
            if (chart->ShowHorizontalGrid) g->DrawLine(pix(X - RR - 4), cy, pix(X + RR + 6), cy);
            auto label = [&](const char* text, Integer size, Int64 x, Int64 y) {
                g->TextSize(size);
                g->DrawString(text, static_cast<Double>(x), static_cast<Double>(y));
            };
            g->TextSize(10);
            // Degree marks run clockwise from the top: 0 above, 90 right, 180 below and 270 left,
            // each followed by a smaller raised "o".
            label("0", 10, X - 3, Y - RR - 10);
            label("o", 9, X + 4, Y - RR - 9 - 6);
            label("270", 10, X - RR - 25, Y + 5);
            label("o", 9, X - RR - 7, Y - 1);
            g->TextSize(10);
            label("180", 10, X - 8, Y + RR + g->TextAscent() + 7);
            g->TextSize(9);
            label("o", 9, X + 12, Y + RR + g->TextAscent() + 4);
            label("90", 10, X + RR + 8, Y + 5);
            label("o", 9, X + RR + 20, Y + 1);
            // k takes 25, 50 and 75, giving three light grey rings at a quarter, a half and three
            // quarters of the radius; with diameter 200 their diameters are 50, 100 and 150.
            for (Integer k = 25; k <= 99; k += 25) {
                const Double f = k / 100.0;
                g->ForeColor(fw::RGB(236, 236, 236));
                const Double half = f * diameter / 2;
                g->DrawOval(ToInteger((static_cast<Double>(cx) + 2) - half),
                            ToInteger((static_cast<Double>(cy) + 2) - half), ToInteger(f * diameter),
                            ToInteger(f * diameter));
                g->ForeColor(goForeColor);
            }
        }

        auto fill = fw::New<goPolygon>();
        const Double pi = 3.141592653589793;
        for (Integer i = 1; i <= n; ++i) {
            if (!Node(i)) break;
            cNode& node = *Node(i);
            node.Shape = "Pie";
            // Subtracting pi / 2 puts angle 0 at the top. For example, MaxXValue 360, XValue 90,
            // YValue 5, PolarAxis MaxValue 10 and R 100 give a = pi / 2 and r = 50, so the node
            // lands 50 pixels right of the centre.
            const Double a = (node.XValue / MaxXValue) * 2 * pi;
            const Double r = (node.YValue / PolarAxis->MaxValue) * R;
            const Double x = cx + r * std::cos(a - pi / 2), y = cy + r * std::sin(a - pi / 2);
            // A zero turn or radius gives no position: such a node is skipped.
            if (!std::isfinite(x) || !std::isfinite(y)) continue;
            node.Move(ToInteger(x), ToInteger(y));
            // The polygon takes the node's Left and Top after the move, so the fill follows the
            // nodes as placed.
            fill->AddPoint(node.Left, node.Top);
        }
        if (FillAreaUnderCurve) {
            g->ForeColor(goForeColor);
            // The fill is drawn before the nodes, so the nodes stay on top of it.
            g->FillPolygon(fill->Points.Items());
        }
        for (Integer i = 1; i <= n; ++i)
            Node(i)->goDraw(g);
    } catch (const fw::RuntimeException&) {
        // A runtime exception ends this draw with a message; whatever was drawn before it stays.
        fw::MsgBox("Exception error in DrawPolar");
    }
}

} // namespace chart
