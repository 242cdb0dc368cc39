/*
 * Sets up, places and paints one chart axis. Both Constructor overloads reset the common fields,
 * store the settings and create the label, which PlaceLabel sets beside the axis. Event_Draw,
 * reached through goDraw, paints the hair line, the label, the ticks through DrawTicks, and the
 * axis line. It takes the hair line's and grid's extents from the owning chart's GraphRegion. Tick
 * values run down from MaxValue in equal steps.
 */
#include "chart/axes/cAxis.h"

#include "chart/control/cRedarEda.h"
#include "chart/control/cText.h"
#include "chart/geometry/DotLine.h"
#include "chart/geometry/PixelMath.h"
#include "framework/core/Date.h"
#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/SystemColors.h"
#include "framework/threads/Thread.h"

namespace chart {

cAxis::~cAxis() {
    Destructor();
}

void cAxis::Destructor() {
    AXISLabelText = nullptr;
    cGraphObject::Destructor();
}

// Left and right put the label 20 pixels beside the axis's left edge, turned 270 degrees; below
// puts it at the bottom edge and above at the top edge. Sums are formed in 64 bits and passed
// through Sat.
void cAxis::PlaceLabel() {
    const String& p = AXISTextPlacement;
    cText& label = *AXISLabelText;
    if (p == "left") {
        label.Left = Sat(static_cast<fw::Int64>(Left) - 20);
        label.Top = Top;
        label.TextAngle = 270;
    } else if (p == "right") {
        label.Left = Sat(static_cast<fw::Int64>(Left) + 20);
        label.Top = Top;
        label.TextAngle = 270;
    } else if (p == "below") {
        label.Left = Left;
        label.Top = Sat(static_cast<fw::Int64>(Top) + Height);
    } else if (p == "above") {
        label.Left = Left;
        label.Top = Top;
    } else {
        fw::MsgBox("Unknown TextPlacement style");
    }
}

// The geometry and placement are stored and the label is created before PlaceLabel reads them and
// before ChangeText measures the name.
void cAxis::Constructor(const fw::Ref<cRedarEda>& graph, Boolean isVertical, const String& name,
                        const String& placement, Integer left, Integer top, Integer width, Integer height,
                        Integer majorTicks, Integer minorTicks, Color axisColour, Color labelColour,
                        const fw::Ref<fw::Picture>& picture) {
    goInit();
    BaseGP = graph;
    Height = height;
    Width = width;
    Left = left;
    Top = top;
    MajorTickFormatSpec = "-#";
    ShowTicks = true;
    NumberMajorTicks = majorTicks;
    NumberMinorTicks = minorTicks;
    Angle = 90;
    AxisColour = axisColour;
    Text = name;
    AXISLabelText = fw::New<cText>();
    AXISLabelText->Constructor();
    AXISLabelText->IsDraggable = true;
    AXISLabelText->TextColour = labelColour;
    AXISTextPlacement = placement;
    AXISPict = picture;
    ShowHairLine = false;
    HairLineValue = 0;
    PlaceLabel();
    AXISLabelText->ChangeText(name, graph->Graphics().get());
    vertical = isVertical;
    AXISLabelText->CanDragVertical = true;
    AXISLabelText->CanDragHorizontal = true;
    MaxValue = 0;
    MinValue = 0;
    AutoSizeMax = true;
    AutoSizeMin = true;
}

void cAxis::Constructor(const fw::Ref<cRedarEda>& graph) {
    goInit();
    BaseGP = graph;
    Top = Left = Width = Height = 0;
    MajorTickFormatSpec = "-#";
    ShowTicks = true;
    NumberMajorTicks = 2;
    NumberMinorTicks = 0;
    Angle = 90;
    AxisColour = fw::RGB(0, 0, 0);
    Text = "Untitled";
    AXISLabelText = fw::New<cText>();
    AXISLabelText->Constructor();
    AXISLabelText->IsDraggable = true;
    AXISLabelText->TextColour = fw::RGB(0, 0, 0);
    AXISTextPlacement = "left";
    AXISPict = nullptr;
    ShowHairLine = false;
    HairLineValue = 0;
    PlaceLabel();
    AXISLabelText->ChangeText(Text, graph->Graphics().get());
    vertical = false;
    AXISLabelText->CanDragVertical = true;
    AXISLabelText->CanDragHorizontal = true;
    MaxValue = MinValue = 0;
    AutoSizeMax = AutoSizeMin = true;
}

// A vertical axis moves only the label's top: Top 100, Height 200 and a 40-pixel label give 100 +
// 100 − 20 = 180. A horizontal axis moves only the label's left, in the same way.
void cAxis::CentreAxisText() {
    if (!AXISLabelText) return;
    cText& label = *AXISLabelText;
    if (vertical)
        label.Move(label.Left, fw::ToInteger(Top + Height / 2.0 - label.Height / 2.0));
    else
        label.Move(fw::ToInteger(Left + Width / 2.0 - label.Width / 2.0), label.Top);
}

// --- Painting ---

namespace {

using fw::Int64;
using fw::ToInteger;

} // namespace

// Only whether the date spec is empty is read here; when it is set, v is taken as a Date's total
// seconds.
String cAxis::ValueText(Double v, bool abbreviated) const {
    if (MajorTickDateFormatSpec.empty()) return fw::Format(v, MajorTickFormatSpec);
    fw::Date date;
    date.TotalSeconds(v);
    return abbreviated ? date.AbbreviatedDate() : date.ShortDate();
}

void cAxis::Event_Draw(fw::Graphics* g) {
    // BaseGP is weak, so a chart that has gone yields nil and nothing is painted.
    fw::Ref<cRedarEda> chart = BaseGP.Value();
    if (!Visible || g == nullptr || !chart) return;
    cGraphObject& r = *chart->GraphRegion;

    if (ShowHairLine) {
        g->ForeColor(fw::DarkBevelColor());
        if (MinValue < HairLineValue && HairLineValue < MaxValue) {
            if (vertical) {
                // Pixels are counted from the region's top: top 50, 2 pixels per unit, MaxValue
                // 100 and value 40 give y = 50 + 2 × 60 = 170.
                const Integer y = ToInteger(r.Top + PixelsPerUnit * (MaxValue - HairLineValue));
                if (r.Top < y && y < static_cast<Int64>(r.Top) + r.Height)
                    g->DrawLine(r.Left, y, Sat(static_cast<Int64>(r.Left) + r.Width), y);
            } else {
                // This equals left + PixelsPerUnit × (value − MinValue): left 30, 3 per unit,
                // MinValue 10 and value 20 give x = 60.
                const Integer x = ToInteger(r.Left - PixelsPerUnit * (MinValue - HairLineValue));
                if (r.Left < x && x < static_cast<Int64>(r.Left) + r.Width)
                    g->DrawLine(x, r.Top, x, Sat(static_cast<Int64>(r.Top) + r.Height));
            }
        }
    }

    // DrawTicks reads the label's colour and size, so without a label the ticks and the axis line
    // are skipped too.
    if (!AXISLabelText) return;
    // The font and size stay on g afterwards, so the tick texts drawn next use the label's.
    g->TextFont(AXISLabelText->TextFont);
    g->TextSize(AXISLabelText->TextSize);
    g->ForeColor(AXISLabelText->TextColour);
    AXISLabelText->goDraw(g);

    // DrawTicks divides by NumberMajorTicks, so zero or fewer ticks skip it.
    if (NumberMajorTicks >= 1) DrawTicks(g, *chart);

    g->ForeColor(AxisColour);
    if (!HideAxisLine) {
        if (AXISPict)
            g->DrawPicture(AXISPict, Left, Top);
        else if (vertical)
            g->DrawLine(Left, Top, Left, Sat(static_cast<Int64>(Top) + Height));
        else
            g->DrawLine(Left, Top, Sat(static_cast<Int64>(Left) + Width), Top);
    }
}

// n, the number of intervals, is the upper bound of MajorTickStrings when that is at least 1, else
// NumberMajorTicks; the value step always uses NumberMajorTicks. MinValue 0, MaxValue 100 and 4
// ticks give v(i) = 100, 75, 50, 25, 0.
void cAxis::DrawTicks(fw::Graphics* g, cRedarEda& chart) {
    cGraphObject& r = *chart.GraphRegion;
    const String& p = AXISTextPlacement;
    const Integer stringsTop = MajorTickStrings.Ubound();
    const Integer n = stringsTop >= 1 ? stringsTop : NumberMajorTicks;
    const Double step = (MaxValue - MinValue) / NumberMajorTicks;
    auto v = [&](Integer i) { return MaxValue - step * i; };
    const Int64 L = Left, T = Top, W = Width, H = Height;
    const Color textColour = AXISLabelText->TextColour;

    if (p == "left" || p == "right") {
        const bool left = p == "left";
        // With H 200 and n 4, d is 50. Tick marks step up from the bottom (T+200, T+150, …, T),
        // while text i is placed from the top at T + 50·i, so v(0), the maximum, is written at the
        // top.
        const Double d = static_cast<Double>(H) / n;
        for (Integer i = 0; i <= n; ++i) {
            const Integer y = ToInteger(T + H - d * i);
            const String t = ShowTicks ? ValueText(v(i), false) : String();
            if (left) {
                if (ShowTicks) {
                    g->ForeColor(textColour);
                    const Double sw = g->StringWidth(t);
                    g->DrawString(t, ToInteger(L - sw - 4), ToInteger(T + d * i + 4));
                }
                g->ForeColor(GridColour);
                g->DrawLine(Sat(L + W - 4), y, Sat(L + W - 1), y);
                // Grid rows span the graph region; tick 0, the bottom one, gets none.
                if (chart.ShowHorizontalGrid && i > 0) {
                    g->DrawLine(r.Left, y, Sat(static_cast<Int64>(r.Left) + r.Width - 1), y);
                    g->ForeColor(AxisColour);
                }
            } else {
                g->ForeColor(AxisColour);
                if (ShowTicks) {
                    g->DrawLine(Left, y, Sat(L + 4), y);
                    g->ForeColor(textColour);
                    g->DrawString(t, static_cast<Double>(L + W + 6), ToInteger(T + d * i + 6));
                }
            }
            fw::Thread::YieldToNext();
        }
        return;
    }
    if (p == "below" || p == "above") {
        const bool below = p == "below";
        const Double d = static_cast<Double>(W) / n;
        for (Integer i = 0; i <= n; ++i) {
            const Integer x = below ? ToInteger(L + d * i) : ToInteger(L - 1 + d * i);
            if (ShowTicks) {
                g->ForeColor(AxisColour);
                if (below)
                    g->DrawLine(x, Top, x, Sat(T + 4));
                else
                    g->DrawLine(x, Sat(T + H - 4), x, Sat(T + H - 1));
                g->ForeColor(textColour);
                // Fixed texts cover ticks 0 to stringsTop and centre on their tick counted from
                // the left. Computed values centre at L+W−d·i, counted from the right, so MaxValue
                // sits at the right end. With L 10, W 300 and n 3, fixed text 1 centres at 110 and
                // value v(1) at 210.
                const bool fixed = i <= stringsTop;
                const String t = fixed ? MajorTickStrings(i) : ValueText(v(i), below);
                const Double c = fixed ? L + d * i : L + W - d * i;
                const Integer half = ToInteger(g->StringWidth(t)) / 2;
                // Below writes one label size plus 6 pixels under the axis's top; above writes H +
                // 6 pixels over it.
                const Double baseline = below ? static_cast<Double>(T + AXISLabelText->TextSize + 6)
                                              : static_cast<Double>(T - H - 6);
                g->DrawString(t, ToInteger(c - half), baseline);
            }
            if (below && chart.ShowVerticalGrid) {
                g->ForeColor(GridColour);
                DotLine::DotLine(g, x, r.Top, x, Sat(static_cast<Int64>(r.Top) + r.Height - 1), "1100");
            }
            fw::Thread::YieldToNext();
        }
        return;
    }
    // Any other placement draws no ticks and shows this message each time painting reaches here.
    fw::MsgBox("Unknown AXIS TextPlacement style");
}

} // namespace chart
