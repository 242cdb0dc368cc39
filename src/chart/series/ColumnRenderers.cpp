// Column renderers: vertical columns (with an optional zero line) and
// horizontal bars, laid out by node index at a fixed pitch, with up to two
// rotated texts per column.
#include "chart/axes/cAxis.h"
#include "chart/control/cNode.h"
#include "chart/control/cRedarEda.h"
#include "chart/geometry/PixelMath.h"
#include "chart/series/cCurve.h"
#include "framework/core/Numbers.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/StringShape.h"

#include <cmath>

namespace chart {

using fw::Int64;
using fw::ToInteger;

// Vertical columns share the layout code with horizontal bars.
void cCurve::DrawColumn2D(fw::Graphics* g) {
    DrawColumns(g, false);
}

void cCurve::DrawColumn2DHorizontal(fw::Graphics* g) {
    DrawColumns(g, true);
}

// Lays out and draws one column or bar per node. The position along the category axis comes from
// the node index at a fixed pitch, and the length comes from the value. Each column or bar gets a
// fill, an optional outline and up to two texts. The positions and sizes written here stay on the
// nodes.
void cCurve::DrawColumns(fw::Graphics* g, bool horizontal) {
    const Integer n = Node.Ubound();
    if (n == 0) return;
    fw::Ref<cRedarEda> chart = BaseGP.Value();
    cGraphObject& r = *chart->GraphRegion;
    // A negative gap, as SyncWithAxis leaves it, asks for a new pitch: the region extent less the
    // size of the node at MaxXNodePos or MaxYNodePos, divided by n. For example, width 500, node
    // width 20 and n = 4 give 120.
    if (barGraphGap < 0) {
        const Int64 size = horizontal ? static_cast<Int64>(r.Height) - Node(MaxYNodePos)->Height
                                      : static_cast<Int64>(r.Width) - Node(MaxXNodePos)->Width;
        barGraphGap = ToInteger(static_cast<Double>(size) / n);
    }
    const Int64 pitch = barGraphGap;

    Integer zero = 0;
    // The zero line applies to vertical columns only.
    const bool zeroLine = !horizontal && UseInflectionPlaneY;
    if (zeroLine) {
        // zero is one pixel below the row where SyncWithAxis places Y = 0. The black line is drawn
        // on that row itself.
        zero = ToInteger((r.Top + VerticalAxis->MaxValue * VerticalAxis->PixelsPerUnit) + 1.0);
        if (DrawInflectionPlaneY) {
            g->ForeColor(fw::RGB(0, 0, 0));
            g->FillRect(r.Left, Sat(static_cast<Int64>(zero) - 1), r.Width, 1);
            g->ForeColor(goForeColor);
        }
    }

    for (Integer i = 1; i <= n; ++i) {
        cNode& node = *Node(i);
        node.Shape = "Bar";
        // Each node sits at the middle of its slot. With pitch 120 and BarGraphOffset 0, the
        // positions are 60, 180, 300 and 420 from the region's left or top.
        const Int64 along = static_cast<Int64>(BarGraphOffset) + (i - 1) * pitch + pitch / 2;
        if (horizontal) {
            node.Move(r.Left, Sat(r.Top + along));
            // Bars start at the region's left and grow right by XValue times the axis scale.
            node.Width = ToInteger(node.XValue * HorizontalAxis->PixelsPerUnit);
            g->ForeColor(node.goForeColor);
            g->TextFont(node.TextFont);
            g->TextSize(node.TextSize);
        } else {
            // Columns keep the Top that SyncWithAxis gave from YValue and reach down to the region
            // bottom, clipped to the region's top and height.
            node.Move(Sat(r.Left + along), node.Top);
            node.Height = Sat(static_cast<Int64>(r.Top) + r.Height - node.Top);
            if (node.Height > r.Height) node.Height = r.Height;
            if (node.Top < r.Top) node.Top = r.Top;
            g->ForeColor(node.goForeColor);
            g->TextFont(node.TextFont);
            g->TextSize(node.TextSize);
            node.Move(node.Left, node.Top);
            // With a zero line, the length becomes |YValue| times the scale. Positive columns keep
            // their top, and negative ones start at the zero row and hang below it.
            if (zeroLine) {
                if (node.YValue < 0) node.Top = zero;
                node.Height = ToInteger(VerticalAxis->PixelsPerUnit * std::fabs(node.YValue));
            }
        }
        // The gradient direction follows the growth direction: "down" for bars, "up" for columns.
        if (node.HasGradient)
            node.DrawBackGroundGradient(g, horizontal ? "down" : "up", 2);
        else
            g->FillRect(node.Left, node.Top, node.Width, node.Height);
        if (node.DrawOutline) {
            g->ForeColor(node.DrawOutlineColour);
            // The outline is one pixel larger than the fill in each direction.
            g->DrawRect(node.Left, node.Top, Sat(static_cast<Int64>(node.Width) + 1),
                        Sat(static_cast<Int64>(node.Height) + 1));
        }
        g->ForeColor(fw::RGB(0, 0, 0));

        fw::StringShape shape;
        shape.TextFont = node.TextFont;
        shape.TextSize = node.TextSize;
        const Double L = node.Left, T = node.Top, W = node.Width, H = node.Height, size = node.TextSize;
        // Offset of a text by its rotation: vertical for columns, horizontal for bars.
        auto offset = [&](const String& text, Double rot, bool end) -> Integer {
            const Double w = g->StringWidth(text);
            if (horizontal) return ToInteger(end ? std::cos(rot) * w / 2 : -(std::cos(rot) * w / 2));
            if (rot == 0) return 0;
            const Double half = std::sin(rot) * w / 2;
            if (end) return ToInteger(rot > 0 ? -half : half);
            return ToInteger(rot > 0 ? half : -half);
        };
        auto draw = [&](const String& text, Double rot, Double x, Double y) {
            shape.Text = text;
            shape.Rotation = rot;
            g->DrawObject(shape, x, y);
        };
        const Double value = horizontal ? node.XValue : node.YValue;
        // The end text is the node text, the value, or both as "text value"; the value is XValue
        // for bars and YValue for columns.
        const bool endText = ShowNodeLabels || ShowNodeValue;
        if (endText) {
            const String text = ShowNodeLabels
                                    ? (ShowNodeValue ? node.Text + " " + fw::Str(value) : node.Text)
                                    : fw::Str(value);
            const Integer o = offset(text, ShowNodeRotationRadians, true);
            // Bars put the end text 5 pixels past the bar end, centred on the bar height.
            if (horizontal) {
                draw(text, ShowNodeRotationRadians,
                     static_cast<Double>(static_cast<Int64>(ToInteger(L + W)) + 5 + o), ToInteger(T + H / 2));
            } else {
                const Double x = ToInteger(L + W / 2);
                // A labelled negative column with a zero line gets its text below its bottom.
                // Every other column gets it half a text size above its top.
                if (ShowNodeLabels && zeroLine && node.YValue < 0)
                    draw(text, ShowNodeRotationRadians, x, T + H + size + o);
                else
                    draw(text, ShowNodeRotationRadians, x, ToInteger(T - size / 2 + o));
            }
        }
        // The second text is the node text alone. For bars, it sits 5 pixels left of the region's
        // left edge. For columns, it goes above a positive column when a zero line is in use, and
        // below the column otherwise.
        if (ShowColumnTextBelow) {
            const Integer o = offset(node.Text, ShowColumnTextRotationRadians, false);
            if (horizontal) {
                draw(node.Text, ShowColumnTextRotationRadians,
                     static_cast<Double>(static_cast<Int64>(r.Left) + o - 5), ToInteger(T + H / 2));
            } else {
                const Double x = ToInteger(L + W / 2);
                if (zeroLine && node.YValue > 0)
                    draw(node.Text, ShowColumnTextRotationRadians, x, T - size + o);
                else
                    draw(node.Text, ShowColumnTextRotationRadians, x, T + H + size + o);
            }
        }
    }
}

} // namespace chart
