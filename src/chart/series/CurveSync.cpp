// Axis synchronisation: widens the auto-sized axes to the series' values with
// a margin, sets the scales from the plot region and places every node.
#include "chart/axes/cAxis.h"
#include "chart/control/cNode.h"
#include "chart/control/cRedarEda.h"
#include "chart/series/cCurve.h"
#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"
#include "framework/threads/Thread.h"

#include <cmath>

namespace chart {

// Widens the auto-sized axes to the series' extremes, recomputes pixels per unit for each axis and
// moves each node to its pixel position. It then marks the pie shares and column pitch so the draw
// routines rebuild them.
void cCurve::SyncWithAxis() {
    fw::Ref<cRedarEda> chart = BaseGP.Value();
    if (!Visible || !chart || !HorizontalAxis || !VerticalAxis) return;
    try {
        const Double r = AutoSizeAxisBufferRatio;
        cAxis& h = *HorizontalAxis;
        cAxis& v = *VerticalAxis;
        CalcMaxMinValues();

        // The margin is the range times (AutoSizeAxisBufferRatio - 1). For example, X from 0 to 10
        // with ratio 1.1 gives 1, so the axis becomes -1 to 11. A bound moves only outward, or
        // when it is still 0.
        const Double mx = std::fabs(MaxXValue - MinXValue) * (r - 1);
        if (h.AutoSizeMin && (MinXValue < h.MinValue || h.MinValue == 0)) h.MinValue = MinXValue - mx;
        if (h.AutoSizeMax && (h.MaxValue < MaxXValue || h.MaxValue == 0)) h.MaxValue = mx + MaxXValue;

        const Double my = std::fabs(MaxYValue - MinYValue) * (r - 1);
        if (v.AutoSizeMin && (MinYValue < v.MinValue || v.MinValue == 0)) v.MinValue = MinYValue - my;
        if (v.AutoSizeMax && (v.MaxValue < MaxYValue || v.MaxValue == 0)) v.MaxValue = my + MaxYValue;

        if (PolarAxis) {
            // The polar axis instead adds |value * ratio| beyond each extreme and overwrites its
            // bounds whenever auto-sizing is on.
            if (PolarAxis->AutoSizeMin) PolarAxis->MinValue = MinYValue - std::fabs(MinYValue * r);
            if (PolarAxis->AutoSizeMax) PolarAxis->MaxValue = MaxYValue + std::fabs(MaxYValue * r);
        }

        v.PixelsPerUnit = 0;
        h.PixelsPerUnit = 0;
        PolarAxis->PixelsPerUnit = 0;
        cGraphObject& g = *chart->GraphRegion;
        // A zero range leaves the scale at 0, which places every node at the region's top or left.
        if (v.MaxValue - v.MinValue != 0) v.PixelsPerUnit = g.Height / (v.MaxValue - v.MinValue);
        if (h.MaxValue - h.MinValue != 0) h.PixelsPerUnit = g.Width / (h.MaxValue - h.MinValue);
        if (PolarAxis->MaxValue - PolarAxis->MinValue != 0)
            PolarAxis->PixelsPerUnit = PolarAxis->Height / (PolarAxis->MaxValue - PolarAxis->MinValue);

        const bool pie = CurveType == chart->k2DPie;
        const Integer n = NodeCount();
        for (Integer i = 1; i <= n; ++i) {
            cNode& node = *Node(i);
            // Clearing the slice makes DrawPie rebuild it.
            if (pie) node.thePolygon = nullptr;
            // Example: a Y axis from 0 to 10 over a 200-pixel height gives 20 per unit, so Y = 7
            // lands 60 pixels below g.Top.
            const Double dy = v.PixelsPerUnit * (v.MaxValue - node.YValue);
            const Integer top = dy == 0 ? g.Top : fw::ToInteger(g.Top + dy);
            const Double dx = h.PixelsPerUnit * (node.XValue - h.MinValue);
            const Integer left = dx == 0 ? g.Left : fw::ToInteger(g.Left + dx);
            node.Move(left, top);
            fw::Thread::YieldToNext();
        }
        piePercentagesCalculated = false;
        barGraphGap = -1;
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. Exception in cAxis::SyncWithCurve");
    }
}

} // namespace chart
