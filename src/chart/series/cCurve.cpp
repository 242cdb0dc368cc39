/*
 * Implements a series' setup, its node list, bulk edits of every node, sorting by XValue and the
 * choice of renderer. An object is default-constructed and then set up by one of the Constructor
 * overloads. Setup binds the curve to a chart, ties its vertical and horizontal axes to the
 * chart's shared Y and X axes, and gives it its own polar axis. Nodes live at indexes 1 to
 * NodeCount(). Adding or removing one clears SumsCached and piePercentagesCalculated and resets
 * barGraphGap, so cached figures are rebuilt. Most methods catch runtime exceptions themselves and
 * show a message instead of passing them on.
 */
#include "chart/series/cCurve.h"

#include "chart/axes/cAxis.h"
#include "chart/control/cNode.h"
#include "chart/control/cRedarEda.h"
#include "chart/control/cText.h"
#include "chart/geometry/PixelMath.h"
#include "chart/geometry/RotateModules.h"
#include "chart/geometry/goPolygon.h"
#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"
#include "framework/gui/Picture.h"
#include "framework/gui/SystemColors.h"
#include "framework/threads/Thread.h"

#include <cmath>

namespace chart {

cCurve::~cCurve() {
    Destructor();
}

// Releases the references to the chart's shared axes before the base teardown; PolarAxis and the
// node list are not touched here.
void cCurve::Destructor() {
    HorizontalAxis = nullptr;
    VerticalAxis = nullptr;
    cGraphObject::Destructor();
}

void cCurve::Constructor(const fw::Ref<cRedarEda>& graph, const String& name) {
    try {
        if (!graph) fw::MsgBox("The cCurve constructor is missing a vital reference - RedarEdaCanvas");
        LinearRegressionLineColour = fw::DarkBevelColor();
        BaseGP = graph;
        goInit();
        // The node positions start at -1, an index no node can have because nodes start at 1.
        MaxXValue = MinXValue = 0;
        MinXNodePos = MaxXNodePos = -1;
        MaxYValue = MinYValue = 0;
        MinYNodePos = MaxYNodePos = -1;
        // -1 makes DrawPolar use the chart's centre; a value of 0 or more overrides that one
        // coordinate.
        PieCentreX = PieCentreY = -1;
        barGraphGap = -1;
        MaxNodes = -1.0;
        NodesShowErrorBars = false;
        FillAreaUnderCurve = false;
        Comment = "";
        Join = true;
        JoinLineWidth = 1;
        ShowLineBestFit = false;
        ShowNodeLabels = false;
        ShowColumnTextBelow = false;
        PieScale = 0.7;
        drawSliceOutLines = false;
        DepthOffSet = 9;
        PieTiltScale = 1.0;
        PieStartArcAngle = 0;
        PieShowPercentages = true;
        PieDrawOutlineCircle = true;
        // One full turn, 2 pi.
        totalRadians = 6.283185307179586;
        Text = name;
        // Redim(0) leaves only slot 0, so NodeCount() is 0 and the first appended node lands at
        // index 1.
        Node.Redim(0);
        SumsCached = false;
        // CurveType holds one of the chart's k2D constants, which Event_Draw compares against.
        CurveType = graph->k2DCartesian;
        goForeColor = fw::RGB(0, 0, 0);
        pieYTotal = 0;
        PiePercentageBelow = false;
        piePercentagesCalculated = false;
        // The curve takes the chart's own Y and X axis objects, and setting it up zeroes their
        // MaxValue and MinValue, which every other curve bound to them also sees.
        VerticalAxis = graph->Yaxis;
        VerticalAxis->MaxValue = 0;
        VerticalAxis->MinValue = 0;
        HorizontalAxis = graph->Xaxis;
        HorizontalAxis->MaxValue = 0;
        HorizontalAxis->MinValue = 0;
        // Each curve gets a separate polar axis, vertical at angle 270 and labelled with the
        // curve's name; DrawPolar scales distances by its MaxValue.
        PolarAxis = fw::New<cAxis>();
        PolarAxis->Constructor(graph);
        PolarAxis->vertical = true;
        PolarAxis->Text = Text;
        PolarAxis->AXISLabelText->Text = Text;
        PolarAxis->Angle = 270;
        PolarAxis->CentreAxisText();
        BarGraphOffset = 0;
        ShowColumnTextRotationRadians = 0;
        ShowNodeRotationRadians = 0;
        ShowCurveLabel = false;
        AutoSizeAxisBufferRatio = 1.1;
        // With this on, AddNode rebuilds all statistics after each node.
        autoCalculateStats = true;
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. Exception");
    }
}

void cCurve::Constructor(const fw::Ref<cRedarEda>& graph, const String& name, Color colour) {
    // The two-argument Constructor sets goForeColor to black, so the colour has to be applied
    // after it.
    Constructor(graph, name);
    goForeColor = colour;
}

void cCurve::Event_Draw(fw::Graphics* g) {
    fw::Ref<cRedarEda> chart = BaseGP.Value();
    // The kind constants are members of the chart object read at each call, so they cannot serve
    // as switch labels; hence the chain of comparisons.
    const Integer kind = CurveType;
    if (kind == chart->k2DCartesian)
        DrawCartesian(g);
    else if (kind == chart->k2DPie)
        DrawPie(g);
    else if (kind == chart->k2DColumn)
        DrawColumn2D(g);
    else if (kind == chart->k2DColumnHorizontal)
        DrawColumn2DHorizontal(g);
    else if (kind == chart->k2DPolar)
        DrawPolar(g);
}

Integer cCurve::NodeCount() {
    try {
        // Ubound is the highest index; slot 0 is not a data node, so this is the number of nodes.
        // After an exception the count is 0.
        return Node.Ubound();
    } catch (const fw::OutOfBoundsException&) {
        fw::MsgBox("Error. OutOfBoundsException");
    } catch (const fw::NilObjectException&) {
        fw::MsgBox("Error. nilObjectException");
    }
    return 0;
}

void cCurve::AddNode(const fw::Ref<cNode>& node) {
    try {
        // A null node is refused with a message naming the curve; the list and the caches stay as
        // they were.
        if (!node) {
            fw::MsgBox("Curve '" + Text + "' did not add the last Node as the Node supplied was nil");
            return;
        }
        Node.Append(node);
        SumsCached = false;
        barGraphGap = -1;
        // Statistics are rebuilt only when autoCalculateStats is set; the pie percentage flag is
        // cleared either way, after that rebuild.
        if (autoCalculateStats) CalculateAllStats();
        piePercentagesCalculated = false;
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. ObjectException");
    }
}

void cCurve::DeleteNode(Integer index) {
    try {
        // Index 0, negative indexes and indexes past the end are ignored, so slot 0 cannot be
        // removed here.
        if (index < 1 || index > NodeCount()) return;
        Node.Remove(index);
        SumsCached = false;
        piePercentagesCalculated = false;
        barGraphGap = -1;
        // Unlike AddNode, this rebuilds the statistics whatever autoCalculateStats says.
        CalculateAllStats();
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. Exception");
    }
}

void cCurve::ClearAllNodes() {
    try {
        // The loop starts at 0, so a node in slot 0 is closed and dropped as well; each node is
        // closed before its reference is cleared.
        for (Integer i = 0; i <= Node.Ubound(); ++i) {
            if (Node(i)) Node(i)->Close();
            Node(i) = nullptr;
            fw::Thread::YieldToNext();
        }
        // This leaves a single empty slot 0, the same state Constructor leaves.
        Node.Redim(0);
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. Exception");
    }
}

fw::Ref<cNode> cCurve::CloneLastNode() {
    try {
        const Integer n = NodeCount();
        // Fallback order: a clone of the last node; then, with an empty list, a clone of a node
        // kept in slot 0; then a new node built with "circle" and black.
        if (n >= 1 && Node(n)) return Node(n)->Clone();
        if (n == 0 && Node(0)) return Node(0)->Clone();
        auto node = fw::New<cNode>();
        node->Constructor("", 0.0, 0.0, 5, 5, "circle", nullptr, fw::RGB(0, 0, 0), nullptr, false);
        return node;
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. Exception");
        // After an error the caller gets null.
        return nullptr;
    }
}

fw::Ref<cNode> cCurve::GetLastNode() {
    try {
        const Integer n = NodeCount();
        // Unlike CloneLastNode, an empty list gives null; slot 0 is never returned.
        if (n >= 1 && Node(n)) return Node(n);
        return nullptr;
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. Exception");
        return nullptr;
    }
}

void cCurve::ChangeSizeAllNodes(Integer width, Integer height) {
    try {
        fw::Ref<cRedarEda> chart = BaseGP.Value();
        const Integer n = NodeCount();
        // For each node the first matching case decides: a polygon shape wins, then column curves,
        // then pictures, then plain resizing.
        for (Integer i = 1; i <= n; ++i) {
            cNode& node = *Node(i);
            // The polygon is resized, and the node's size is read back from the polygon's edges so
            // the node matches what the polygon became.
            if (node.thePolygon) {
                node.thePolygon->Resize(width, height);
                node.Height = WrapSub(node.thePolygon->BottomEdge(), node.thePolygon->TopEdge());
                node.Width = WrapSub(node.thePolygon->RightEdge(), node.thePolygon->LeftEdge());
            } else if (CurveType == chart->k2DColumn) {
                // Column nodes take the new width only and keep their height.
                node.resized(width, node.Height);
            } else if (node.NodePict) {
                // A node of width 0 gives no scale factor: it keeps its size.
                if (node.Width != 0) {
                    // The picture is scaled by one factor, new width over current width, so its
                    // proportions stay and the height argument is not used. For example, width 40
                    // on a picture 20 wide doubles both sides, and the node then takes the
                    // picture's resulting size.
                    node.NodePict =
                        RotateModules::ScalePicture(node.NodePict, static_cast<Double>(width) / node.Width);
                    if (node.NodePict) {
                        node.Height = node.NodePict->Height();
                        node.Width = node.NodePict->Width();
                    }
                }
            } else {
                node.resized(width, height);
            }
            fw::Thread::YieldToNext();
        }
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. Exception");
    }
}

void cCurve::ChangeShapeAllNodes(const String& shape, const fw::Ref<goPolygon>& polygon) {
    try {
        // An empty shape with no polygon leaves every node as it is.
        if (shape.empty() && !polygon) return;
        const Integer n = NodeCount();
        for (Integer i = 1; i <= n; ++i) {
            cNode& node = *Node(i);
            // Without a polygon, the named shape replaces any polygon. With a polygon, each node
            // gets its own ClonePoly() result, its picture is dropped and its Shape string is left
            // unchanged.
            if (!polygon) {
                node.thePolygon = nullptr;
                node.Shape = shape;
            } else {
                node.NodePict = nullptr;
                node.thePolygon = polygon->ClonePoly();
                // Moving the node to its current position places the cloned polygon there.
                if (node.thePolygon) node.Move(node.Left, node.Top);
            }
            fw::Thread::YieldToNext();
        }
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. Exception");
    }
}

namespace {

// Applies f to nodes 1 to NodeCount() in order, yielding after each. The first runtime exception
// stops the pass and shows one message, and later nodes are left unchanged.
template <class F> void EachNode(cCurve& c, F f) {
    try {
        const Integer n = c.NodeCount();
        for (Integer i = 1; i <= n; ++i) {
            f(*c.Node(i));
            fw::Thread::YieldToNext();
        }
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. Exception");
    }
}

} // namespace

void cCurve::ChangeColourAllNodes(Color colour) {
    EachNode(*this, [&](cNode& n) { n.goForeColor = colour; });
}

void cCurve::ChangeTextSizeAllNodes(Integer size) {
    EachNode(*this, [&](cNode& n) { n.TextSize = size; });
}

void cCurve::ChangeTextFontAllNodes(const String& font) {
    EachNode(*this, [&](cNode& n) { n.TextFont = font; });
}

void cCurve::ShowErrors() {
    // Copies NodesShowErrorBars to every node, so that field has to be set first.
    EachNode(*this, [&](cNode& n) { n.ShowErrorBars = NodesShowErrorBars; });
}

void cCurve::ClearHighLight() {
    EachNode(*this, [&](cNode& n) { n.Highlight = false; });
}

void cCurve::Sort() {
    // Sorts the whole list in ascending order; slot 0 is left out.
    SortNumeric(1, NodeCount(), 1);
}

void cCurve::SortNumeric(Integer first, Integer last, Integer direction) {
    try {
        // Multiplying indexes by direction makes each "i before j" test work both ways: with -1, i
        // starts at last and walks down while j starts at first and walks up.
        Integer i = direction == 1 ? first : last;
        Integer j = direction == 1 ? last : first;
        const Integer l = i, r = j;
        // The pivot index rounds the midpoint up: first 1 and last 4 give 2.5, so node 3.
        const Integer p = fw::ToInteger(std::ceil((static_cast<Double>(first) + last) / 2));
        const Double pivot = Node(p)->XValue;
        while (static_cast<fw::Int64>(direction) * i <= static_cast<fw::Int64>(direction) * j) {
            // i skips nodes already on its side of the pivot and j skips those on its side; an
            // out-of-place pair is swapped and both move on. With -1, larger values gather toward
            // first, which gives descending order.
            while (Node(i)->XValue < pivot)
                i += direction;
            while (pivot < Node(j)->XValue)
                j -= direction;
            if (static_cast<fw::Int64>(direction) * i <= static_cast<fw::Int64>(direction) * j) {
                Swap(i, j);
                i += direction;
                j -= direction;
            }
        }
        // Both parts are sorted recursively; min and max turn reversed bounds back into first <=
        // last, the form the start of this method expects.
        if (static_cast<fw::Int64>(direction) * l < static_cast<fw::Int64>(direction) * j)
            SortNumeric(std::min(l, j), std::max(l, j), direction);
        if (static_cast<fw::Int64>(direction) * i < static_cast<fw::Int64>(direction) * r)
            SortNumeric(std::min(i, r), std::max(i, r), direction);
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("An exception has occurred in cCurve::SortNumeric");
    }
}

void cCurve::Swap(Integer a, Integer b) {
    try {
        // Both slots end up holding what Clone() returns rather than the references they held
        // before.
        fw::Ref<cNode> t = Node(b)->Clone();
        Node(b) = Node(a)->Clone();
        Node(a) = t;
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("An exception has occurred in cCurve::swap");
    }
}

} // namespace chart
