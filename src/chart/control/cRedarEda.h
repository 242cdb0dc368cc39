#pragma once
// cRedarEda: the chart control. It holds the whole model of one chart (curves,
// axes, title, legend, separators, the plot region), lays it out for its size,
// composes it in one back-buffer picture and copies that onto the screen or
// onto any graphics (reports draw it into pictures, with no window). Around
// that: node tips that follow the mouse, draggable labels, zoom by a dragged
// rectangle with undo, double clicks to the owner, clipboard export.
//
// Collections are 1-based (element 0 stays empty). The chart's objects hold it
// weakly (BaseGP): Self() hands out the reference, which goes nil when the
// control is destroyed. Owners customise it through the std::function events
// below; an unbound event counts as False (MouseOverNode: an empty text).
#include "controls/DoubleBufferCanvas.h"
#include "framework/core/Array.h"
#include "framework/core/Date.h"
#include "framework/core/Ref.h"
#include "framework/gui/Canvas.h"

#include <functional>
#include <memory>

namespace chart {

using fw::Boolean;
using fw::Color;
using fw::Double;
using fw::Integer;
using fw::String;

class cAxis;
class cCurve;
class cCurveSeparator;
class cGraphObject;
class cLegend;
class cNode;
class cText;
class cUndoSizeChange;
class goPolygon;
class NodeTip;

} // namespace chart
namespace fw {
class ContextualMenu;
class TextField;
} // namespace fw
namespace chart {

class cRedarEda : public DoubleBufferCanvas {
public:
    explicit cRedarEda(fw::ControlParent parent = fw::ControlParent(static_cast<fw::Window*>(nullptr)));
    ~cRedarEda() override;

    fw::Array<fw::Ref<cCurve>> Curve{nullptr};
    fw::Ref<cText> title;
    fw::Array<fw::Ref<cAxis>> Axis{nullptr};
    Color BackGroundColour;
    // The plot region; its goForeColor is the region's colour.
    fw::Ref<cGraphObject> GraphRegion;
    Integer RegionGraphInsetDistanceLeft = 0;
    Integer LastMouseUp = 0;
    Integer lastX = 0;
    Integer lastY = 0;
    Integer yDoubleClickRange = 0;
    Integer xDoubleClickRange = 0;
    fw::Ref<cText> Stats;
    fw::Ref<cLegend> Legend;
    Boolean IgnoreChange = false;
    // The object being dragged, or the zoom marquee; drawn last.
    fw::Ref<cGraphObject> DragGraphObject;
    Boolean BevelledOutline = false;
    Boolean ShowNodeInfo = false;
    Integer RegionGraphInsetDistanceRight = 0;
    Integer RegionGraphInsetDistanceTop = 0;
    Integer RegionGraphInsetDistanceBottom = 0;
    Boolean AllowNodeDoubleClick = false;
    Boolean ShowHorizontalGrid = false;
    Boolean ShowVerticalGrid = false;
    fw::Array<fw::Ref<cUndoSizeChange>> UndoResizeBuffer{nullptr};
    String GraphName;
    Boolean TitleKeepCentred = false;
    fw::Array<Integer> CurveDrawOrder{0};
    // Curve kinds: 0 until SetConstants.
    Integer k2DCartesian = 0;
    Integer k2DPie = 0;
    Integer k2DColumn = 0;
    Integer doubleClickTime = 0;
    Integer RedarEdaScreenNumber = 0;
    Integer InitX = 0;
    Integer InitY = 0;
    Integer CentreX = 0;
    Integer CentreY = 0;
    // The back buffer the chart is composed in; kept while the target's size stays.
    fw::Ref<fw::Picture> CachePicture;
    Integer k3DColumn = 0;
    Boolean DrawCrossHair = false;
    Integer k2DColumnHorizontal = 0;
    Color DrawOutlineColour;
    Boolean DrawOutline = false;
    Integer k2DPolar = 0;
    fw::Ref<cAxis> Xaxis;
    fw::Ref<cAxis> Yaxis;
    fw::Ref<cAxis> X2Axis;
    fw::Ref<cAxis> Y2axis;
    fw::Array<fw::Ref<cCurveSeparator>> CurveSeparator{nullptr};
    // The field for editing a label in place and the menu of a contextual
    // press, when an owner supplies them (not owned; none after set-up).
    fw::TextField* InLineEditField = nullptr;
    fw::ContextualMenu* MyContextualMenu = nullptr;
    // Another platform's tip object: declared, never set or read here.
    void* theWin32NodeTip = nullptr;

    // Events to the owner beyond the canvas's Open, Paint, MouseDown and
    // MouseMove, which the control raises through the inherited slots.
    std::function<Boolean(Integer x, Integer y)> DoubleClick;
    std::function<void()> Resized;
    std::function<String(Integer x, Integer y, const fw::Ref<cCurve>& curve, Integer drawIndex,
                         const fw::Ref<cNode>& node, Integer nodeIndex)>
        MouseOverNode;
    std::function<Boolean(Integer curveIndex, Integer nodeIndex, Integer x, Integer y)> NodeDoubleClick;
    std::function<void()> UpdateMajorTickFormatSpec;
    std::function<Boolean(Integer axisIndex, Integer x, Integer y)> DoubleClickAXISlabel;
    std::function<Boolean(fw::Graphics* g, const fw::Ref<cLegend>& legend)> DrawLegend;
    std::function<Boolean(fw::Graphics* g, const String& text)> DrawTitle;

    // Mouse handling (public so owners and tests can drive it directly). Of
    // the events handled here only MouseDown and MouseMove reach the owner.
    void Event_MouseExit() override;
    void Event_MouseMove(Integer x, Integer y) override;
    void Event_MouseDrag(Integer x, Integer y) override;
    void Event_MouseUp(Integer x, Integer y) override;
    Boolean Event_MouseDown(Integer x, Integer y) override;

    // Model and constants.
    void SetConstants();
    Integer NumberOfCurves();
    // 0 for NaN and +infinity; any other value (-infinity too) unchanged.
    Double removeINFnNAN(Double value);

    // Layout and drawing.
    void ChartResized();
    void PositionAxes(Double widthRatio, Double heightRatio);
    Integer ReturnStringWidth(const String& text);
    void TitleChange(const String& text);
    void TitleCentre();
    // Composes the chart in CachePicture and copies it onto g at (0, 0).
    void DrawGraph(fw::Graphics* g);
    void DrawGraph(fw::Graphics& g) { DrawGraph(&g); }
    // Asks for a repaint; the flag has no effect.
    void DrawGraph(Boolean);
    Integer CalcDoubleClickTimeRedarEda();

    // Curves and nodes.
    void AddCurve(const String& name);
    void AddCurve(const fw::Ref<cCurve>& curve);
    Integer GetCurveIndexFromCurveName(const String& name);
    fw::Ref<cCurve> GetCurve(const String& name);
    fw::Ref<cCurveSeparator> AddCurveSeparator(const fw::Ref<cCurve>& first, const fw::Ref<cCurve>& second);
    void AddNode(Integer index, const fw::Ref<cNode>& node);
    void AddNode(Integer index, Double x, Double y);
    void AddNode(Integer index, const fw::Ref<fw::Date>& date, Double y);
    void AddNode(Double x, Double y);
    void AddNode(const fw::Ref<fw::Date>& date, Double y);
    void AddNode(Double y);
    void AddNode(Double x, Double y, const String& text);
    void AddNode(const String& name, Double x, Double y);
    void AddColouredNode(Integer index, Double x, Double y, Color colour);
    void AddColouredNode(Double x, Double y, Color colour);
    void AddColouredNode(Double x, Double y, Color colour, const String& text);
    void AddColouredNode(const String& name, Double x, Double y, Color colour);
    void AddDefaultNode(const String& name, Double x, Double y);
    fw::Ref<cNode> NodeCloneLast(Integer index);
    fw::Ref<cNode> GetNode(const String& name, Integer nodeIndex);
    fw::Ref<cNode> GetNode(Integer index, Integer nodeIndex);
    fw::Ref<cNode> CurveGetLastNode(Integer index);
    fw::Ref<cNode> CurveGetLastNode(const String& name);
    Integer CurveNodeCount(Integer index);
    Integer CurveNodeCount(const String& name);
    void NodeChangeTitle(const String& text, Integer nodeIndex, Integer index);
    void CurveColour(const String& name, Color colour);
    void CurveChangeColourAllNodes(const String& name, Color colour);
    void CurveSetVisible(Integer index, Boolean visible);
    void CurveSetVisible(const String& name, Boolean visible);
    void CurveFillAreaUnderLine(Integer index, Boolean fill);
    void CurveFillAreaUnderLine(const String& name, Boolean fill);
    void CurveShowLineBestFit(Integer index, Boolean show);
    void CurveShowLineBestFit(const String& name, Boolean show);
    void CurveShowErrorBars(Integer index, Boolean show);
    void CurveChangeAllNodeSize(Integer index, Integer width, Integer height);
    void CurveChangeShapeAllNodes(Integer index, const String& shape, const fw::Ref<goPolygon>& polygon);
    void CurveChangeTextSizeAllNodes(Integer index, Integer size);
    void CurveChangeTextFontAllNodes(Integer index, const String& font);
    void CurveChangeComment(const String& name, const String& text);
    void CurveAppendComment(const String& name, const String& text);
    String CurveGetComment(Integer index);
    String CurveGetComment(const String& name);
    void ClearAllNodes();
    void DeleteAllNodes();
    void CurveClearAllNodes(Integer index);
    void CurveClearAllNodes(const String& name);
    void ClearAllVisibleNodes();
    void HideAllCurves();
    void HideAllCurvesExcept(const String& name);
    void CurveSort(Integer index, Boolean flag);
    void CurveSort(const String& name, Boolean flag);
    void CurveCalcSums(Integer index);
    void CurveCalcSums(const String& name);

    // Axes.
    void AddAxis(const fw::Ref<cAxis>& axis);
    Integer GetAxisIndexFromAxisName(const String& name);
    fw::Ref<cAxis> GetAXIS(const String& name);
    Integer NumberOfAxes();
    String AXISGetText(Integer index);
    Boolean AxisIsVisible(const String& name);
    void AXISSetVisible(const String& name, Boolean visible);
    void AxesAutoSize(Boolean autoSize);
    void AXISChangeLabelText(const String& name, const String& text);
    void AXISMajorTickFormat(const String& name, const String& format);
    void AXISSetHairLine(const String& name, Boolean show, Double value);
    void AXISSetColour(const String& name, Color colour);
    void AXISSetMajorTickStrings(const String& name, const fw::Array<String>& labels);

    // Legend: raises DrawLegend; False when the owner does not handle it.
    virtual Boolean FIreLegendDrawEvent(fw::Graphics* g, const fw::Ref<cLegend>& legend);

    // Clipboard.
    void CurveCopyToClipboard(const String& name);
    void CurveCopyToClipboard(Integer index);
    void CurveCopyAllToClipboard(Boolean horizontal);
    void Copy();

    fw::Ref<cRedarEda> Self() const { return m_self; }
    Boolean IgnoringMouseMove() const { return ignoreMouseMove; }
    NodeTip* Tip() const { return TheNodeTip; }

protected:
    // Set-up when the canvas opens, and its paint.
    void OnOpen() override;
    void OnPaint(fw::Graphics& g) override;
    void SetRange(Integer xRange, Integer yRange);
    // The chart's Open, raised between its default set-up and its first
    // layout; the default raises Open to the owner.
    virtual void Event_ChartOpen();
    // DrawTitle, raised by DrawGraph for a visible title; True when the title
    // was drawn. The default asks the owner's slot.
    virtual Boolean Event_DrawTitle(fw::Graphics* g, const String& text);

    Integer GraphType = 0;
    // The tip window, made on first use; the window system owns it, the
    // control closes it when it goes.
    NodeTip* TheNodeTip = nullptr;
    fw::Ref<cNode> ToolTipOverNode;
    Boolean ignoreMouseMove = false;

private:
    void SetUp();
    fw::Ref<cCurve> LastCurveOrNew(Color colour);
    void PlacePlotRegion();
    void ShowTip(const String& text, Integer x, Integer y);
    void HideTip();
    Boolean ZoomTo(Integer x1, Integer y1, Integer x2, Integer y2);
    void UndoZoom();
    String CurveText(Integer index);

    fw::Ref<cAxis> Z;
    // Non-owning: the window owns the control.
    std::shared_ptr<cRedarEda> m_self;
};

} // namespace chart
