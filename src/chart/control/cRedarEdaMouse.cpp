// cRedarEda: the mouse. Moves show node tips; a press picks the title, the
// legend, an axis label or starts a zoom marquee in the plot region; drags
// move the picked object or stretch the marquee; a release raises the
// double-click events and, with Control down, zooms to the marquee (with
// Alt or Shift as well: undoes the last zoom).
#include "chart/axes/cAxis.h"
#include "chart/control/NodeTip.h"
#include "chart/control/cLegend.h"
#include "chart/control/cMarchingAntsMarquee.h"
#include "chart/control/cNode.h"
#include "chart/control/cRedarEda.h"
#include "chart/control/cText.h"
#include "chart/control/cUndoSizeChange.h"
#include "chart/series/cCurve.h"
#include "framework/core/Clock.h"
#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"
#include "framework/gui/ContextualMenu.h"
#include "framework/gui/Keyboard.h"
#include "framework/gui/MouseCursor.h"
#include "framework/gui/System.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Window.h"

#include <cmath>

namespace chart {

using fw::ToInteger;

namespace {

// A curve with Text gets the keyword form: X is read as total seconds and shown as a long date,
// and rank is the absolute Y (Y -3 shows 3). Otherwise the tip shows the node's Text and both
// values in the axes' major tick formats, with an empty format where an axis is nil.
String TipText(cRedarEda& chart, const cCurve& curve, const cNode& node) {
    const String cr = "\r";
    if (!curve.Text.empty()) {
        const fw::Date date = fw::Date::FromTotalSeconds(node.XValue);
        return "Keyword: '" + curve.Text + "'" + cr + "Rank: " + fw::Str(std::fabs(node.YValue)) + cr +
               "Date: " + date.LongDate();
    }
    const String xf = chart.Xaxis ? chart.Xaxis->MajorTickFormatSpec : String();
    const String yf = chart.Yaxis ? chart.Yaxis->MajorTickFormatSpec : String();
    return "Date='" + node.Text + "', X=" + fw::Format(node.XValue, xf) +
           ", Y=" + fw::Format(node.YValue, yf);
}

} // namespace

// ---- hover ----

void cRedarEda::ShowTip(const String& text, Integer, Integer) {
    // Made on first use and kept; HideTip only hides it. x and y are unused.
    if (!TheNodeTip) {
        TheNodeTip = fw::Window::New<NodeTip>();
    }
    TheNodeTip->showText(text);
    TheNodeTip->DoRefresh();
}

void cRedarEda::HideTip() {
    if (TheNodeTip) TheNodeTip->Visible(false);
}

void cRedarEda::Event_MouseMove(Integer x, Integer y) {
    try {
        DoubleBufferCanvas::Event_MouseMove(x, y); // the owner's MouseMove
        // While the edit field shows, or ignoreMouseMove is set, the tip is neither shown nor
        // hidden.
        if ((InLineEditField && InLineEditField->Visible()) || ignoreMouseMove) return;
        if (ShowNodeInfo && GraphRegion) {
            if (!GraphRegion->IsWithIn(x, y)) {
                HideTip();
            } else {
                // Only positions present in both arrays are read: 3 curves and 5 draw-order
                // entries search positions 3 down to 1. The curve drawn last is tried first, and
                // the first visible node under the pointer wins.
                const Integer positions = std::min(Curve.Ubound(), CurveDrawOrder.Ubound());
                for (Integer k = positions; k >= 1; --k) {
                    const Integer ci = CurveDrawOrder(k);
                    if (ci < 1 || ci > Curve.Ubound()) continue;
                    fw::Ref<cCurve> curve = Curve(ci);
                    if (!curve || !curve->Visible) continue;
                    const Integer count = curve->NodeCount();
                    for (Integer i = 1; i <= count; ++i) {
                        const fw::Ref<cNode>& node = curve->Node(i);
                        if (!node || !node->Visible || !node->IsWithIn(x, y)) continue;
                        // ToolTipOverNode is set only while the tip is prepared, so it still names
                        // this node only if preparation threw. Moves over the same node then show
                        // nothing until a move elsewhere clears it.
                        if (ToolTipOverNode == node) return; // a failed preparation: no retry
                        ToolTipOverNode = node;
                        // The callback gets the draw-order position k, not ci; an empty answer or
                        // no callback falls back to TipText.
                        String text = MouseOverNode ? MouseOverNode(x, y, curve, k, node, i) : String();
                        if (text.empty()) text = TipText(*this, *curve, *node);
                        ShowTip(text, x, y);
                        ToolTipOverNode = nullptr;
                        return;
                    }
                }
            }
        }
        // The tip is hidden only when the pointer has left the region, not when it is merely off
        // every node.
        ToolTipOverNode = nullptr;
    } catch (const std::exception&) {
        fw::MsgBox("Exception in MouseMove");
    }
}

void cRedarEda::Event_MouseExit() {
    try {
        if (TheNodeTip && TheNodeTip->Visible()) HideTip();
        ToolTipOverNode = nullptr;
        MouseCursor(nullptr);
    } catch (const std::exception&) {
        fw::MsgBox("Error #6a. An exception has occurred in MouseExit");
    }
}

// ---- press ----

Boolean cRedarEda::Event_MouseDown(Integer x, Integer y) {
    try {
        HideTip();
        ToolTipOverNode = nullptr;
        // The marquee's anchor, stored even when the owner takes the press; lastX and lastY are
        // then left as they were.
        InitX = x;
        InitY = y;
        if (DoubleBufferCanvas::Event_MouseDown(x, y)) return true; // the owner took it
        lastX = x;
        lastY = y;
        if (fw::IsContextualClick() && MyContextualMenu) {
            MyContextualMenu->Open();
            return true;
        }
        if (InLineEditField && InLineEditField->Visible()) {
            // Leaving the field applies nothing: it is hidden and its band repainted.
            InLineEditField->Visible(false);
            // Text 80 pixels wide repaints a 130 by 30 band at the top, starting 20 pixels left of
            // the field.
            const Integer w = ToInteger(Graphics()->StringWidth(InLineEditField->Text()) + 50);
            RefreshRect(InLineEditField->Left() - 20, 0, w, 30);
            title->DrawOutline = false;
            return false;
        }
        // Order: title, legend, axis labels, marquee; the first hit wins. Objects tested and
        // missed lose their outline, while those after a hit keep theirs.
        DragGraphObject = nullptr;
        auto pick = [&](const fw::Ref<cGraphObject>& o) {
            DragGraphObject = o;
            o->DrawOutline = true;
            Redraw();
            return true;
        };
        if (title->Visible && title->IsWithIn(x, y)) return pick(title);
        title->DrawOutline = false;
        if (Legend->Visible && Legend->IsWithIn(x, y)) return pick(Legend);
        Legend->DrawOutline = false;
        for (Integer i = 1; i <= Axis.Ubound(); ++i) {
            cAxis& a = *Axis(i);
            if (!a.Visible) continue;
            fw::Ref<cText> label = a.AXISLabelText;
            if (label->IsWithIn(x, y)) return pick(label);
            label->DrawOutline = false;
        }
        // A press in the region starts a 2 by 2 marquee; elsewhere DragGraphObject stays nil, yet
        // the press is still claimed.
        if (GraphRegion && GraphRegion->IsWithIn(x, y)) {
            auto m = fw::New<cMarchingAntsMarquee>();
            m->Constructor(x, y, 2, 2);
            DragGraphObject = m;
        }
        Redraw();
        return true;
    } catch (const fw::OutOfBoundsException&) {
        fw::MsgBox("Error #5. OutOfBoundsException in MouseDown");
    } catch (const fw::NilObjectException&) {
        fw::MsgBox("Error #6. nilObjectException in MouseDown");
    }
    return false;
}

// ---- drag ----

void cRedarEda::Event_MouseDrag(Integer x, Integer y) {
    try {
        // Deltas since the last event, so each drag moves an object only by the latest step.
        const Integer dx = x - lastX, dy = y - lastY;
        // A press that picked nothing gets its marquee once the drag enters the region, still
        // anchored at the press point.
        if (!DragGraphObject && GraphRegion && GraphRegion->IsWithIn(x, y)) {
            auto m = fw::New<cMarchingAntsMarquee>();
            m->Constructor(x, y, 2, 2);
            DragGraphObject = m;
        }
        if (auto* m = dynamic_cast<cMarchingAntsMarquee*>(DragGraphObject.get())) {
            // Anchor (100, 50) and pointer (60, 80) give Left 60, Top 50, Width 40, Height 30.
            m->Left = x < InitX ? x : InitX;
            m->Top = y < InitY ? y : InitY;
            m->Width = std::abs(InitX - x);
            m->Height = std::abs(InitY - y);
        } else if (DragGraphObject && DragGraphObject->IsDraggable) {
            cGraphObject& o = *DragGraphObject;
            MouseCursor(fw::MouseCursor::ArrowAllDirections());
            if (o.CanDragHorizontal || o.CanDragVertical)
                o.Move(o.CanDragHorizontal ? o.Left + dx : o.Left, o.CanDragVertical ? o.Top + dy : o.Top);
        }
        Redraw();
        lastX = x;
        lastY = y;
    } catch (const fw::OutOfBoundsException&) {
        fw::MsgBox("Error #5. OutOfBoundsException in MouseDrag");
    } catch (const fw::NilObjectException&) {
        fw::MsgBox("Error #6. nilObjectException in MouseDrag");
    }
}

// ---- release ----

void cRedarEda::Event_MouseUp(Integer x, Integer y) {
    try {
        const Integer now = fw::Ticks();
        // Time is measured from the previous release, and distance from the point that this
        // click's press or last drag left in lastX and lastY. With the previous release at 1000,
        // now at 1020 and doubleClickTime 30, the time test passes.
        const bool isDouble = static_cast<fw::Int64>(now) - LastMouseUp <= doubleClickTime &&
                              std::fabs(static_cast<Double>(x) - lastX) <= xDoubleClickRange &&
                              std::fabs(static_cast<Double>(y) - lastY) <= yDoubleClickRange;
        auto dropDragObject = [&] {
            if (DragGraphObject) DragGraphObject->DrawOutline = false;
            DragGraphObject = nullptr;
        };
        title->DrawOutline = title->Visible && title->IsWithIn(x, y);
        Legend->DrawOutline = Legend->Visible && Legend->IsWithIn(x, y);
        // The first visible label under the pointer takes the release; earlier labels lose their
        // outline, later ones keep it.
        for (Integer i = 1; i <= Axis.Ubound(); ++i) {
            cAxis& a = *Axis(i);
            cText& label = *a.AXISLabelText;
            if (a.Visible && label.IsWithIn(x, y)) {
                // A true answer consumes the release: the drag object is dropped and nothing below
                // runs, so there is no zoom, no redraw and no new LastMouseUp.
                if (isDouble && DoubleClickAXISlabel && DoubleClickAXISlabel(i, x, y)) {
                    dropDragObject();
                    return;
                }
                label.DrawOutline = true;
                break;
            }
            label.DrawOutline = false;
        }
        if (isDouble) {
            if (AllowNodeDoubleClick) {
                // Each visible curve offers only its first node under the pointer; a false answer
                // moves on, so the handler may run once per curve.
                for (Integer i = 1; i <= Curve.Ubound(); ++i) {
                    cCurve& c = *Curve(i);
                    if (!c.Visible || c.Node.Ubound() < 1) continue;
                    for (Integer j = 1; j <= c.NodeCount(); ++j) {
                        if (!c.Node(j)->IsWithIn(x, y)) continue;
                        if (NodeDoubleClick && NodeDoubleClick(i, j, x, y)) {
                            dropDragObject();
                            return;
                        }
                        break;
                    }
                }
            }
            // A true answer returns at once, leaving DragGraphObject, the cursor and LastMouseUp
            // unchanged.
            if (DoubleClick && DoubleClick(x, y)) return;
        }
        // Stamped after the handlers, so the next release's double-click test measures from here.
        LastMouseUp = fw::Ticks();
        lastX = x;
        lastY = y;
        // The keys held now, or as the release event reported them.
        const bool control = fw::Keyboard::AsyncControlKey() || fw::Keyboard::ControlKey();
        // ChartResized follows both a zoom and an undo, even when no range changed.
        if (control) {
            // Window managers take Alt-clicks for themselves: Shift undoes as well.
            const bool undo = fw::Keyboard::AsyncAltKey() || fw::Keyboard::AltKey() ||
                              fw::Keyboard::AsyncShiftKey() || fw::Keyboard::ShiftKey();
            if (!undo) {
                // Only a marquee zooms; a dragged title, legend or label changes no range.
                if (auto* m = dynamic_cast<cMarchingAntsMarquee*>(DragGraphObject.get()))
                    ZoomTo(m->Left, m->Top, m->Width, m->Height);
            } else {
                UndoZoom();
            }
            ChartResized();
        }
        dropDragObject();
        MouseCursor(nullptr);
        Redraw();
        InitX = 0;
        InitY = 0;
    } catch (const std::exception&) {
        fw::MsgBox("Error #6. Exception in MouseUp");
    }
}

// ---- zoom and undo ----

Boolean cRedarEda::ZoomTo(Integer left, Integer top, Integer width, Integer height) {
    cAxis& xa = *Xaxis;
    cAxis& ya = *Yaxis;
    const cGraphObject& r = *GraphRegion;
    // No scale or no extent: a zoom would divide by zero or empty a range.
    if (xa.PixelsPerUnit == 0 || ya.PixelsPerUnit == 0 || width <= 0 || height <= 0) return false;
    // NaN passes the zero test but is stopped here.
    if (!std::isfinite(xa.PixelsPerUnit) || !std::isfinite(ya.PixelsPerUnit)) return false;
    // Turned back on only when UndoZoom empties the buffer.
    AxesAutoSize(false);
    auto record = fw::New<cUndoSizeChange>();
    // Truncated toward zero, so 12.7 becomes 12 and -3.9 becomes -3; a non-finite end is stored as
    // 0.
    auto whole = [](Double v) -> fw::Int64 {
        if (!std::isfinite(v)) return 0;
        return static_cast<fw::Int64>(v);
    };
    record->Constructor(whole(xa.MinValue), whole(ya.MaxValue), whole(xa.MaxValue), whole(ya.MinValue));
    UndoResizeBuffer.Append(record);
    // The old X minimum and Y maximum are kept, as all four new ends are measured from them. For
    // X, xMin 0, 2 pixels per unit, region Left 50, marquee left 70 and width 40 give 10 to 30.
    // For Y, yMax 100, 4 pixels per unit, region Top 20, marquee top 40 and height 20 give 90 to
    // 95, since screen Y grows downward.
    const Double xMin = xa.MinValue, yMax = ya.MaxValue;
    xa.MaxValue = xMin + static_cast<Double>(left + width - r.Left) / xa.PixelsPerUnit;
    xa.MinValue = xMin + static_cast<Double>(left - r.Left) / xa.PixelsPerUnit;
    ya.MinValue = yMax - static_cast<Double>(top + height - r.Top) / ya.PixelsPerUnit;
    ya.MaxValue = yMax - static_cast<Double>(top - r.Top) / ya.PixelsPerUnit;
    return true;
}

void cRedarEda::UndoZoom() {
    if (UndoResizeBuffer.Ubound() <= 0) return;
    AxesAutoSize(false);
    // The newest record is restored first (last in, first out), as whole numbers.
    const cUndoSizeChange& last = *UndoResizeBuffer(UndoResizeBuffer.Ubound());
    Xaxis->MaxValue = static_cast<Double>(last.MaxX);
    Xaxis->MinValue = static_cast<Double>(last.MinX);
    Yaxis->MinValue = static_cast<Double>(last.MinY);
    Yaxis->MaxValue = static_cast<Double>(last.MaxY);
    UndoResizeBuffer.Remove(UndoResizeBuffer.Ubound());
    if (UndoResizeBuffer.Ubound() < 1) AxesAutoSize(true);
}

} // namespace chart
