/*
 * Builds and draws the chart legend. Constructor sets the text defaults, binds the chart weakly
 * through BaseGP and raises Open. Event_TextDraw first offers the drawing to the chart's owner.
 * When the owner declines and the legend has no text of its own, it draws one row per visible
 * curve and grows Width and Height to fit those rows.
 */
#include "chart/control/cLegend.h"

#include "chart/control/cNode.h"
#include "chart/control/cRedarEda.h"
#include "chart/series/cCurve.h"
#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"
#include "framework/gui/Graphics.h"
#include "framework/threads/Thread.h"

namespace chart {

using fw::ToInteger;

// With no chart the legend is left uninitialised: a message is shown and Open is not raised.
void cLegend::Constructor(const fw::Ref<cRedarEda>& graph) {
    if (!graph) {
        fw::MsgBox("Error building Legend");
        return;
    }
    try {
        goInit();
        Text = "";
        centreTextVertically = centreTextHorizontally = true;
        TextFont = "smallSystem";
        TextSize = 0;
        TextColour = fw::RGB(0, 0, 0);
        TextUnderLine = false;
        Height = 30;
        Width = 30;
        DrawOutline = true;
        ShowNode = true;
        BaseGP = graph;
        if (Open) Open();
    } catch (const std::exception&) {
        fw::MsgBox("An exception has occurred");
    }
}

void cLegend::Event_TextDraw(fw::Graphics* g) {
    fw::Ref<cRedarEda> chart = BaseGP.Value();
    if (!chart || g == nullptr) return;
    try {
        // The chart's own reference when this is its legend; else a non-owning one.
        fw::Ref<cLegend> self =
            chart->Legend.get() == this
                ? chart->Legend
                : fw::Ref<cLegend>(std::shared_ptr<cLegend>(std::shared_ptr<cLegend>(), this));
        // True from the owner's DrawLegend means the owner has drawn it, so no rows are drawn and
        // the size is left as it is.
        if (chart->FIreLegendDrawEvent(g, self)) return;
        // A legend with its own Text skips the rows, and its size is not recomputed.
        if (!Text.empty()) return;
        Integer y = Top;
        Integer n = 0;
        for (Integer i = 1; i <= chart->Curve.Ubound(); ++i) {
            fw::Ref<cCurve> c = chart->Curve(i);
            if (!c || !c->Visible) continue;
            const String name = c->Text;
            const Integer th = g->TextHeight();
            ++n;
            // Rows step by the text height, and hidden curves take no row: with th 12, the first
            // visible curve sits at Top + 12 and the second at Top + 24.
            y = Top + n * th;
            // Pie curves, and curves with no nodes, get a colour square instead of a node copy.
            if (ShowNode && c->CurveType != chart->k2DPie && c->NodeCount() >= 1) {
                fw::Ref<cNode> copy = c->CloneLastNode();
                copy->Move(Left + 6, y - 3);
                copy->resized(6, 6);
                if (copy->NodePict) copy->Move(copy->Left - 3, copy->Top - 3);
                copy->goDraw(g);
                g->ForeColor(fw::RGB(0, 0, 0));
                g->DrawString(name, Left + 18, y);
                const Integer need = ToInteger(g->StringWidth(name) + 11);
                // Width only grows, to need + 12; it is never shrunk back for shorter names.
                if (Width < need) Width = need + 12;
            } else {
                g->ForeColor(c->goForeColor);
                const Integer side = ToInteger(th / 2.0);
                // The square's side is half the text height, and its top sits th - 6 above the
                // row's y.
                g->FillRect(Left, y - th + 6, side, side);
                g->ForeColor(fw::RGB(0, 0, 0));
                g->DrawString(name, ToInteger(Left + th / 2.0 + 2), y);
                const Integer need = ToInteger(g->StringWidth(name));
                if (Width < need) Width = need + 12;
            }
            fw::Thread::YieldToNext();
        }
        // With no visible curve y stays at Top, so Height becomes 2.
        Height = y - Top + 2;
    } catch (const std::exception&) {
        fw::MsgBox("An exception has occurred");
    }
}

} // namespace chart
