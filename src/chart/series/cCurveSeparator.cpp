/*
 * Draws a separator by working out its rectangle again on every draw, from the two series' extreme
 * nodes and Curve1's axes. It then paints it in black, as a solid rectangle or, when
 * OutLinePatternString is set, as a patterned line. The text is placed after the line so it can
 * use the final Left, Top and Width. Destructor drops both curve references before the base
 * teardown.
 */
#include "chart/series/cCurveSeparator.h"

#include "chart/axes/cAxis.h"
#include "chart/control/cNode.h"
#include "chart/control/cRedarEda.h"
#include "chart/geometry/DotLine.h"
#include "chart/geometry/PixelMath.h"
#include "chart/series/cCurve.h"
#include "framework/core/Numbers.h"
#include "framework/gui/Graphics.h"

namespace chart {

using fw::Int64;
using fw::ToInteger;

cCurveSeparator::~cCurveSeparator() {
    Destructor();
}

void cCurveSeparator::Destructor() {
    Curve1 = nullptr;
    Curve2 = nullptr;
    cGraphObject::Destructor();
}

void cCurveSeparator::Event_Draw(fw::Graphics* g) {
    fw::Ref<cRedarEda> chart = BaseGP.Value();
    // The line sits half-way between the left edges of Curve1's highest-X node and Curve2's
    // lowest-X node: lefts 100 and 140 give Left 120. A missing node, or a line left of the plot
    // region, draws nothing.
    if (VerticalAngle == 0) {
        fw::Ref<cNode> a = Curve1->Node(Curve1->MaxXNodePos);
        fw::Ref<cNode> b = Curve2->Node(Curve2->MinXNodePos);
        if (!a || !b) return;
        Top = Curve1->VerticalAxis->Top;
        Height = Curve1->VerticalAxis->Height;
        Left = ToInteger(a->Left + (static_cast<Double>(b->Left) - a->Left) / 2);
        if (Left < chart->GraphRegion->Left) return;
        Width = 1;
    } else if (VerticalAngle == 90) {
        // Here Top is half-way between Curve1's lowest-Y node and Curve2's highest-Y node, and the
        // line spans the width of Curve1's horizontal axis.
        fw::Ref<cNode> a = Curve1->Node(Curve1->MinYNodePos);
        fw::Ref<cNode> b = Curve2->Node(Curve2->MaxYNodePos);
        if (!a || !b) return;
        Left = Curve1->HorizontalAxis->Left;
        Width = Curve1->HorizontalAxis->Width;
        Top = ToInteger(a->Top + (static_cast<Double>(b->Top) - a->Top) / 2);
        if (Top < chart->GraphRegion->Top) return;
        Height = 1;
    }
    // Any other VerticalAngle skips the placement above and draws with the geometry the object
    // already has.
    goForeColor = fw::RGB(0, 0, 0);
    g->ForeColor(goForeColor);
    if (OutLinePatternString.empty())
        g->FillRect(Left, Top, Width, Height);
    else
        DotLine::DotLine(g, Left, Top, Sat(static_cast<Int64>(Left) + Width),
                         Sat(static_cast<Int64>(Top) + Height), OutLinePatternString);
    if (Text.empty()) return;
    // The text sits one text height above Top. It is centred on a vertical line and right-aligned
    // 5 pixels inside the end of a horizontal one.
    if (VerticalAngle == 0)
        g->DrawString(Text, ToInteger((Left + Width / 2.0) - g->StringWidth(Text) / 2),
                      static_cast<Double>(static_cast<Int64>(Top) - g->TextHeight()));
    else if (VerticalAngle == 90)
        g->DrawString(Text, ToInteger((static_cast<Double>(Left) + Width) - g->StringWidth(Text) - 5),
                      static_cast<Double>(static_cast<Int64>(Top) - g->TextHeight()));
}

} // namespace chart
