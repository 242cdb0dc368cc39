/*
 * Implements the chart control's set-up, layout and drawing. OnOpen runs SetUp, which sets
 * constants and defaults, builds the plot region, five axes, the title and the legend, and raises
 * the owner's Open. It then lays everything out again, because the owner may have changed it.
 * ChartResized recomputes the region from the control's size and insets, then scales labels, title
 * and legend by the ratio of new to old region size. OnPaint raises the owner's Paint, then
 * DrawGraph composes the chart in CachePicture in a fixed order and copies it to the target. Mouse
 * moves are flagged to be ignored while laying out and drawing.
 */
#include "chart/control/cRedarEda.h"

#include "chart/axes/cAxis.h"
#include "chart/control/ChartGuard.h"
#include "chart/control/NodeTip.h"
#include "chart/control/cGraphObject.h"
#include "chart/control/cLegend.h"
#include "chart/control/cText.h"
#include "chart/control/cUndoSizeChange.h"
#include "chart/series/cCurve.h"
#include "chart/series/cCurveSeparator.h"
#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"
#include "framework/gui/DoubleClickTime.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/gui/SystemColors.h"

#include <cmath>
#include <limits>

namespace chart {

using fw::Int64;
using fw::ToInteger;
using namespace guard;

namespace {
constexpr Color kWhite(0xFFFFFF);
constexpr Color kBlack(0x000000);

// a * b / c with the product in integers and the division in doubles.
Integer Scaled(Integer a, Integer b, Integer c) {
    // The product is taken in 64 bits so large coordinates cannot overflow Integer: Scaled(200,
    // 600, 300) is 400.
    return ToInteger(static_cast<Double>(static_cast<Int64>(a) * b) / static_cast<Double>(c));
}
} // namespace

// m_self holds this with a no-op deleter, so Self() hands out shared references that never delete
// the control.
cRedarEda::cRedarEda(fw::ControlParent parent) : DoubleBufferCanvas(parent), m_self(this, [](cRedarEda*) {}) {
    // A plot region from the start, so that series and axes built before the
    // control opens (tests, off-screen charts) have one to read.
    GraphRegion = fw::New<cGraphObject>();
    GraphRegion->Constructor(0, 0, 0, 0);
}

cRedarEda::~cRedarEda() {
    // The tip window is closed here because the window system, not the control, owns it.
    if (TheNodeTip) TheNodeTip->Close();
    m_self.reset(); // the objects' BaseGP go nil from here on
}

void cRedarEda::SetConstants() {
    k2DCartesian = 1;
    k2DPie = 2;
    k2DColumn = 3;
    k3DColumn = 4;
    k2DColumnHorizontal = 5;
    k2DPolar = 6;
}

Integer cRedarEda::NumberOfCurves() {
    return Guarded2<Integer>([&] { return Curve.Ubound(); }, kOutOfBounds, kNilObject, 0);
}

Double cRedarEda::removeINFnNAN(Double value) {
    // isnan is needed because NaN compares unequal to everything, itself included.
    if (std::isnan(value) || value == std::numeric_limits<Double>::infinity()) return 0;
    return value;
}

Integer cRedarEda::CalcDoubleClickTimeRedarEda() {
    try {
        return fw::DoubleClickTime();
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("An exception Error has occured in CalcDoubleClickTimeRedarEda");
    }
    // 0 is returned only after a failure has been reported.
    return 0;
}

void cRedarEda::SetRange(Integer xRange, Integer yRange) {
    xDoubleClickRange = xRange;
    yDoubleClickRange = yRange;
}

Integer cRedarEda::ReturnStringWidth(const String& text) {
    // Measured with the control's own graphics, whatever target is being drawn.
    return ToInteger(Graphics()->StringWidth(text));
}

Boolean cRedarEda::FIreLegendDrawEvent(fw::Graphics* g, const fw::Ref<cLegend>& legend) {
    return DrawLegend ? DrawLegend(g, legend) : false;
}

// ---- opening and painting ----

void cRedarEda::Event_ChartOpen() {
    DoubleBufferCanvas::OnOpen(); // the owner's Open
}

Boolean cRedarEda::Event_DrawTitle(fw::Graphics* g, const String& text) {
    return DrawTitle ? DrawTitle(g, text) : false;
}

void cRedarEda::OnOpen() {
    try {
        // Only out-of-bounds and nil-object exceptions are reported here; any other escapes
        // OnOpen.
        SetUp();
    } catch (const fw::OutOfBoundsException&) {
        fw::MsgBox("Error. OutOfBoundsException when opening");
    } catch (const fw::NilObjectException&) {
        fw::MsgBox("Error. nilObjectException when opening");
    }
}

void cRedarEda::PlacePlotRegion() {
    // With a 400 x 300 control and insets of 50, the region is 300 x 200 at (50, 50).
    GraphRegion->Position(RegionGraphInsetDistanceLeft, RegionGraphInsetDistanceTop,
                          Width() - RegionGraphInsetDistanceLeft - RegionGraphInsetDistanceRight,
                          Height() - RegionGraphInsetDistanceTop - RegionGraphInsetDistanceBottom);
}

void cRedarEda::SetUp() {
    // Constants come first, because GraphType and curve kinds read them.
    SetConstants();
    doubleClickTime = CalcDoubleClickTimeRedarEda();
    GraphType = k2DCartesian;
    CachePicture = nullptr;
    TitleKeepCentred = true;
    xDoubleClickRange = 5;
    yDoubleClickRange = 5;
    IgnoreChange = false;
    DrawOutline = false;
    DrawOutlineColour = kBlack;
    BevelledOutline = true;
    BackGroundColour = kWhite;

    // This replaces the region built by the constructor; a reference taken to that one earlier is
    // no longer the region that gets drawn.
    GraphRegion = fw::New<cGraphObject>();
    GraphRegion->Constructor(0, 0, 0, 0);
    GraphRegion->HasBackgroundColor = true;
    GraphRegion->goForeColor = kWhite;

    RegionGraphInsetDistanceLeft = RegionGraphInsetDistanceTop = 50;
    RegionGraphInsetDistanceRight = RegionGraphInsetDistanceBottom = 50;
    ShowVerticalGrid = ShowHorizontalGrid = false;
    PlacePlotRegion();

    struct Spec {
        const char* name;
        bool vertical;
        const char* placement;
        Integer width, height;
        Color label;
    };
    const Color blue(0x0000FF), red(0xFF0000);
    // The sizes given here are provisional; the Position calls below replace them.
    const Spec specs[] = {{"X", false, "below", 0, 26, blue},
                          {"Y", true, "left", 1, 0, red},
                          {"X2", false, "above", 0, 1, red},
                          {"Y2", true, "right", 1, 0, blue},
                          {"Z", true, "left", 1, 0, blue}};
    for (const Spec& s : specs) {
        auto axis = fw::New<cAxis>();
        // Axes receive Self(), so they hold the chart weakly.
        axis->Constructor(Self(), s.vertical, s.name, s.placement, 0, 0, s.width, s.height, 5, 2, kBlack,
                          s.label, nullptr);
        AddAxis(axis);
    }
    Xaxis = GetAXIS("X");
    Yaxis = GetAXIS("Y");
    Y2axis = GetAXIS("Y2");
    X2Axis = GetAXIS("X2");
    AXISSetVisible("Z", false);
    // The standard charts show only X and Y; the others are there to be shown.
    AXISSetVisible("X2", false);
    AXISSetVisible("Y2", false);

    ShowNodeInfo = true;
    AllowNodeDoubleClick = true;

    title = fw::New<cText>();
    title->Constructor();
    title->Move(0, 10);
    TitleCentre();
    title->IsDraggable = true;
    title->CanDragHorizontal = title->CanDragVertical = true;
    // The title and legend stay hidden until an owner shows them.
    title->Visible = false;

    const cGraphObject& r = *GraphRegion;
    Legend = fw::New<cLegend>();
    // Binding the legend to the chart raises the legend's own Open.
    Legend->Constructor(Self());
    Legend->DrawOutline = false;
    Legend->Move(Width() / 2 - 58, r.Top + r.Height / 2);
    Legend->IsDraggable = true;
    Legend->CanDragHorizontal = Legend->CanDragVertical = true;
    Legend->Visible = false;

    {
        // First layout, done before the owner's Open so that the owner sees placed axes and
        // labels.
        const Integer L = r.Left, T = r.Top, W = r.Width, H = r.Height;
        fw::Ref<cAxis> x = GetAXIS("X"), y = GetAXIS("Y"), x2 = GetAXIS("X2"), y2 = GetAXIS("Y2");
        x->Position(L, T + H, W, 26);
        x->AXISLabelText->Move(L + W / 2, T + H + 22);
        y->Position(L, T, 1, H);
        y->AXISLabelText->Move(L - 40, T + H / 2 - ReturnStringWidth(y->AXISLabelText->Text));
        x2->Position(L + 1, T, W, 1);
        x2->AXISLabelText->Move(L + W / 2, T - 26);
        y2->Position(L + W, T, 1, H);
        y2->AXISLabelText->Move(L + W + 32, T + H / 2 - ReturnStringWidth(y2->AXISLabelText->Text));
    }

    // The owner's Open runs after all defaults exist and can change any of them; the steps below
    // lay the chart out again to match.
    Event_ChartOpen();

    for (Integer i = 1; i <= Axis.Ubound(); ++i) {
        Axis(i)->AutoSizeMax = true;
        Axis(i)->AutoSizeMin = true;
    }
    PlacePlotRegion();
    // Ratios of 1 leave the X and X2 labels' Left unchanged.
    PositionAxes(1, 1);
    for (Integer i = 1; i <= Curve.Ubound(); ++i)
        if (Curve(i)) Curve(i)->SyncWithAxis();
    TitleCentre();
    // The legend is re-centred because the region may have changed in the owner's Open.
    Legend->Move(Width() / 2 - 58, GraphRegion->Top + GraphRegion->Height / 2);
}

void cRedarEda::OnPaint(fw::Graphics& g) {
    // A hidden control neither raises Paint nor draws.
    if (!Visible()) return;
    try {
        DoubleBufferCanvas::OnPaint(g); // the owner's Paint
    } catch (const std::exception&) {
        fw::MsgBox("Error. An exception has occurred.");
        // After an exception in the owner's Paint the chart is not drawn.
        return;
    }
    DrawGraph(&g);
}

// ---- layout ----

void cRedarEda::ChartResized() {
    ignoreMouseMove = true;
    try {
        cGraphObject& r = *GraphRegion;
        const Integer oldW = r.Width, oldH = r.Height;
        r.Width = Width() - RegionGraphInsetDistanceLeft - RegionGraphInsetDistanceRight;
        r.Height = Height() - RegionGraphInsetDistanceTop - RegionGraphInsetDistanceBottom;
        r.Move(RegionGraphInsetDistanceLeft, RegionGraphInsetDistanceTop);
        const Integer L = r.Left, T = r.Top, W = r.Width, H = r.Height;
        CentreX = ToInteger(L + W / 2.0);
        CentreY = ToInteger(T + H / 2.0);
        // A previous region of no width or height (a control no larger than
        // its insets) gives no ratio: 1, and the title and legend stay.
        const bool scaleW = oldW > 0, scaleH = oldH > 0;
        // A region growing from 300 to 400 wide gives a width ratio of about 1.333.
        const Double wr = scaleW ? static_cast<Double>(W) / oldW : 1.0;
        const Double hr = scaleH ? static_cast<Double>(H) / oldH : 1.0;
        PositionAxes(wr, hr);
        const Integer axes = NumberOfAxes();
        for (Integer pass = 1; pass <= axes; ++pass)
            for (Integer i = 1; i <= Curve.Ubound(); ++i)
                Curve(i)->SyncWithAxis();
        // The title moves only horizontally: Left 100, with the region going from 300 to 600 wide,
        // becomes 200.
        if (title->Visible && scaleW) title->Move(Scaled(title->Left, W, oldW), title->Top);
        // The legend moves only when both ratios are real, scaling both of its coordinates.
        if (Legend->Visible && scaleW && scaleH)
            Legend->Move(Scaled(Legend->Left, W, oldW), Scaled(Legend->Top, H, oldH));
        // The owner's Resized and tick-format events run before the repaint, so their changes are
        // drawn.
        if (Resized) Resized();
        if (UpdateMajorTickFormatSpec) UpdateMajorTickFormatSpec();
        Redraw();
        ignoreMouseMove = false;
    } catch (const fw::OutOfBoundsException&) {
        fw::MsgBox("Error. OutOfBoundsException");
    } catch (const fw::NilObjectException&) {
        fw::MsgBox("Error. nilObjectException");
    }
}

void cRedarEda::PositionAxes(Double widthRatio, Double heightRatio) {
    try {
        const cGraphObject& r = *GraphRegion;
        const Integer L = r.Left, T = r.Top, W = r.Width, H = r.Height;
        // Hidden axes are neither positioned nor have their labels moved.
        if (AxisIsVisible("X")) {
            fw::Ref<cAxis> a = GetAXIS("X");
            a->Position(L, T + H, W, 26);
            cText& label = *a->AXISLabelText;
            // The X label's horizontal place is scaled by the ratio; it always sits 22 pixels
            // below the region.
            label.Move(ToInteger(label.Left * widthRatio), T + H + 22);
        }
        if (AxisIsVisible("Y")) {
            fw::Ref<cAxis> a = GetAXIS("Y");
            a->Position(L, T, 1, H);
            cText& label = *a->AXISLabelText;
            label.Move(label.Left,
                       ToInteger(static_cast<Double>(T + H / 2 - label.Height / 2) - heightRatio));
        }
        if (AxisIsVisible("X2")) {
            fw::Ref<cAxis> a = GetAXIS("X2");
            a->Position(L + 1, T, W, 1);
            cText& label = *a->AXISLabelText;
            label.Move(ToInteger(widthRatio * label.Left), T - 26);
        }
        if (AxisIsVisible("Y2")) {
            fw::Ref<cAxis> a = GetAXIS("Y2");
            a->Position(L + W, T, 1, H);
            // The Y2 label goes to a fixed place right of the region and is not scaled.
            a->AXISLabelText->Move(L + W + 32, T + H / 2);
        }
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. Exception in PositionAxes");
    }
}

void cRedarEda::TitleChange(const String& text) {
    GuardedAll(
        [&] {
            if (title) title->ChangeText(text, Graphics().get());
            // Re-centring happens only while TitleKeepCentred is set.
            if (TitleKeepCentred) TitleCentre();
        },
        "Error. Exception in TitleChange");
}

void cRedarEda::TitleCentre() {
    GuardedAll(
        [&] {
            if (!title) return;
            const cGraphObject& r = *GraphRegion;
            // The title is centred over the region by its text width; its Top is kept.
            title->Move(r.Left + r.Width / 2 - ReturnStringWidth(title->Text) / 2, title->Top);
        },
        "Error. Exception in TitleCentre");
}

// ---- drawing ----

void cRedarEda::DrawGraph(Boolean) {
    Redraw();
}

void cRedarEda::DrawGraph(fw::Graphics* g) {
    if (g == nullptr) return;
    ignoreMouseMove = true;
    try {
        const Integer w = g->Width(), h = g->Height();
        // The buffer is rebuilt only when the target's size changes; otherwise it is reused and
        // cleared.
        if (!CachePicture || CachePicture->Height() != h || CachePicture->Width() != w) {
            // No window is asked about: reports draw charts that were never shown.
            CachePicture = (w > 0 && h > 0) ? fw::Picture::New(w, h, 32) : nullptr;
        }
        // A target of zero width or height draws nothing.
        if (!CachePicture) return;
        fw::Ref<fw::Graphics> bufRef = CachePicture->Graphics();
        fw::Graphics* b = bufRef.get();
        b->ForeColor(BackGroundColour);
        b->FillRect(0, 0, w, h);
        if (DrawOutline) {
            b->PenWidth(1);
            b->PenHeight(1);
            b->ForeColor(DrawOutlineColour);
            b->DrawRect(0, 0, w, h);
        }
        // The bevel is two pixels wide: light along the top and left edges, dark along the right
        // and bottom.
        if (BevelledOutline) {
            b->PenWidth(2);
            b->PenHeight(2);
            b->ForeColor(fw::LightTingeColor());
            b->DrawLine(1, 1, w - 3, 1);
            b->DrawLine(1, 1, 1, h - 4);
            b->ForeColor(fw::DarkTingeColor());
            b->DrawLine(w - 3, 2, w - 3, h - 3);
            b->DrawLine(2, h - 3, w - 4, h - 3);
        }
        // The pen goes back to 1 pixel so the chart's objects draw with the default pen.
        b->PenWidth(1);
        b->PenHeight(1);
        if (!GraphRegion) return;
        // Each layer covers the previous one: region, axes, curves, separators, title, legend,
        // then the dragged object.
        GraphRegion->goDraw(b);
        for (Integer i = 1; i <= Axis.Ubound(); ++i)
            if (Axis(i) && Axis(i)->Visible) Axis(i)->goDraw(b);
        for (Integer i = 1; i <= Curve.Ubound(); ++i) {
            // Curves draw in CurveDrawOrder's order, so an order list shorter than the curve list
            // draws only as many curves as it has entries.
            if (i > CurveDrawOrder.Ubound()) break;
            const Integer k = CurveDrawOrder(i);
            // Order entries that name no curve are skipped.
            if (k < 1 || k > Curve.Ubound()) continue;
            fw::Ref<cCurve> c = Curve(k);
            if (c && c->Visible) c->goDraw(b);
        }
        for (Integer i = 1; i <= CurveSeparator.Ubound(); ++i)
            if (CurveSeparator(i) && CurveSeparator(i)->Visible) CurveSeparator(i)->goDraw(b);
        if (title && title->Visible) {
            // True from the owner's DrawTitle replaces the built-in title drawing.
            if (!Event_DrawTitle(b, title->Text)) title->goDraw(b);
        }
        if (Legend && Legend->Visible) Legend->goDraw(b);
        if (DragGraphObject && DragGraphObject->Visible) DragGraphObject->goDraw(b);
        // The finished picture is copied in one call, so the target never shows a half-drawn
        // chart.
        g->DrawPicture(CachePicture, 0, 0);
        ignoreMouseMove = false;
    } catch (const std::exception&) {
        fw::MsgBox("Exception in DrawGraph");
    }
}

} // namespace chart
