// cRedarEda: the curve and node family. Curves are found by name (any case,
// first from index 1; -1 when missing) or by index (1 ... NumberOfCurves). Only
// the node size, shape and font changes lay out again; clearing, sorting,
// error bars and node colours repaint; everything else changes the model only.
#include "chart/axes/cAxis.h"
#include "chart/control/ChartGuard.h"
#include "chart/control/cNode.h"
#include "chart/control/cRedarEda.h"
#include "chart/series/cCurve.h"
#include "chart/series/cCurveSeparator.h"
#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"

namespace chart {

using namespace guard;

namespace {
// Red is the colour for the "Untitled Curve" made by the unnamed AddNode overloads; black is used
// for named curves and for the coloured-node helpers.
constexpr Color kRed(0xFF0000);
constexpr Color kBlack(0x000000);
constexpr const char* kObject = "Error. ObjectException";
constexpr const char* kRedarEda = "An exception has occurred in Redar Eda ";
constexpr const char* kNotPresent = "Could not add Node to curve as the specified curve was not present";
} // namespace

// ---- curves ----

void cRedarEda::AddCurve(const String& name) {
    GuardedAll(
        [&] {
            // The curve is created in black and registered through the Ref overload, which sets
            // its idx and draw order.
            auto c = fw::New<cCurve>();
            c->Constructor(Self(), name, kBlack);
            AddCurve(c);
        },
        kObject);
}

void cRedarEda::AddCurve(const fw::Ref<cCurve>& curve) {
    GuardedAll(
        [&] {
            if (!curve) return;
            Curve.Append(curve);
            // idx records the curve's 1-based slot, and the same number is appended to
            // CurveDrawOrder, so draw order starts as insertion order. Every curve added this way
            // keeps idx equal to its slot.
            curve->idx = Curve.Ubound();
            CurveDrawOrder.Append(Curve.Ubound());
        },
        kObject);
}

Integer cRedarEda::GetCurveIndexFromCurveName(const String& name) {
    return Guarded2<Integer>(
        [&]() -> Integer {
            // Null slots are skipped. The first name match wins, and -1 means none.
            for (Integer i = 1; i <= Curve.Ubound(); ++i)
                if (Curve(i) && Curve(i)->Text == name) return i;
            return -1;
        },
        kOutOfBounds, kNilObject, 0);
}

fw::Ref<cCurve> cRedarEda::GetCurve(const String& name) {
    return Guarded2<fw::Ref<cCurve>>(
        [&]() -> fw::Ref<cCurve> {
            const Integer i = GetCurveIndexFromCurveName(name);
            return i >= 1 ? Curve(i) : nullptr;
        },
        kOutOfBounds, kNilObject, nullptr);
}

fw::Ref<cCurveSeparator> cRedarEda::AddCurveSeparator(const fw::Ref<cCurve>& first,
                                                      const fw::Ref<cCurve>& second) {
    // Both curves are required; otherwise nullptr is returned and nothing is appended.
    if (!first || !second) return nullptr;
    auto s = fw::New<cCurveSeparator>();
    s->Constructor(0, 1, 2, 1);
    s->Curve1 = first;
    s->Curve2 = second;
    // The separator holds the two curves and a reference back to this control. ClearAllNodes drops
    // it together with the curves.
    s->BaseGP = Self();
    CurveSeparator.Append(s);
    return s;
}

fw::Ref<cCurve> cRedarEda::LastCurveOrNew(Color colour) {
    // A new curve is made when there are no curves or the last slot is null. Either way the result
    // is the last slot, so callers always address curve NumberOfCurves.
    if (NumberOfCurves() < 1 || !Curve(NumberOfCurves())) {
        auto c = fw::New<cCurve>();
        c->Constructor(Self(), "Untitled Curve", colour);
        AddCurve(c);
    }
    return Curve(NumberOfCurves());
}

// ---- adding nodes ----

void cRedarEda::AddNode(Integer index, const fw::Ref<cNode>& node) {
    Guarded2(
        [&] {
            // Unlike AddColouredNode, a bad index here shows a message before returning.
            if (index < 1 || index > NumberOfCurves()) {
                fw::MsgBox(kNotPresent);
                return;
            }
            if (!node) {
                fw::MsgBox("Redar Eda could not add the last Node as it was nil");
                return;
            }
            cCurve& c = *Curve(index);
            // For example, with MaxNodes = 3 and three nodes, the fourth makes NodeCount 4, so
            // node 1 (the oldest) is deleted and three remain. MaxNodes = -1 never trims.
            c.AddNode(node);
            // One node per call at most: a full curve slides over its newest nodes.
            if (c.MaxNodes != -1 && c.MaxNodes < c.NodeCount()) c.DeleteNode(1);
        },
        kOutOfBounds, kNilObject);
}

void cRedarEda::AddNode(Integer index, Double x, Double y) {
    Guarded2(
        [&] {
            if (index < 1 || index > NumberOfCurves()) {
                fw::MsgBox(kNotPresent);
                return;
            }
            // The new node is a clone of the curve's last node, so it keeps that node's settings,
            // and only the values and text set below change.
            fw::Ref<cNode> n = NodeCloneLast(index);
            if (!n) {
                fw::MsgBox("Redar Eda could not add the last Node as it was empty");
                return;
            }
            n->XValue = x;
            n->YValue = y;
            // The text is the position the node takes when appended: a curve with 4 nodes labels
            // it "5". If MaxNodes then trims, the label can exceed the count; with MaxNodes = 3,
            // the node labelled "4" ends up as node 3.
            n->Text = fw::Str(Curve(index)->NodeCount() + 1);
            AddNode(index, n);
        },
        kOutOfBounds, kNilObject);
}

void cRedarEda::AddNode(Integer index, const fw::Ref<fw::Date>& date, Double y) {
    Guarded2(
        [&] {
            if (index < 1 || index > NumberOfCurves()) {
                fw::MsgBox(kNotPresent);
                return;
            }
            fw::Ref<cNode> n = NodeCloneLast(index);
            if (!n) {
                fw::MsgBox("Redar Eda could not add the last Node as it was empty");
                return;
            }
            // X holds the date's TotalSeconds so dates plot on a numeric axis; DateX keeps the
            // Date and Text shows its long form.
            n->XValue = date->TotalSeconds();
            n->DateX = date;
            n->YValue = y;
            n->Text = date->LongDate();
            AddNode(index, n);
        },
        kOutOfBounds, kNilObject);
}

void cRedarEda::AddColouredNode(Integer index, Double x, Double y, Color colour) {
    Guarded2(
        [&] {
            // Failures here return without a message, unlike AddNode.
            if (index < 1 || index > NumberOfCurves()) return;
            fw::Ref<cNode> n = NodeCloneLast(index);
            if (!n) return;
            n->Text = fw::Str(Curve(index)->NodeCount() + 1);
            n->XValue = x;
            n->YValue = y;
            // The colour is set on this node only, not on the curve.
            n->goForeColor = colour;
            AddNode(index, n);
        },
        kOutOfBounds, kNilObject);
}

void cRedarEda::AddNode(Double x, Double y) {
    Guarded2(
        [&] {
            // Nodes go to the last curve, which is created in red as "Untitled Curve" if needed.
            LastCurveOrNew(kRed);
            AddNode(NumberOfCurves(), x, y);
        },
        kOutOfBounds, kNilObject);
}

void cRedarEda::AddNode(const fw::Ref<fw::Date>& date, Double y) {
    if (!date) return;
    Guarded2(
        [&] {
            LastCurveOrNew(kRed);
            AddNode(NumberOfCurves(), date, y);
        },
        kOutOfBounds, kNilObject);
}

void cRedarEda::AddNode(Double y) {
    Guarded2(
        [&] {
            LastCurveOrNew(kRed);
            // X is the node's next position: a curve holding 4 nodes gets x = 5.0.
            AddNode(NumberOfCurves(), static_cast<Double>(CurveNodeCount(NumberOfCurves()) + 1), y);
        },
        kOutOfBounds, kNilObject);
}

void cRedarEda::AddNode(Double x, Double y, const String& text) {
    Guarded2(
        [&] {
            fw::Ref<cCurve> c = LastCurveOrNew(kRed);
            // This node is built fresh rather than cloned, and it is added by c->AddNode directly,
            // so MaxNodes trimming in AddNode(index, node) does not apply.
            auto n = fw::New<cNode>();
            n->Constructor(x, y);
            c->AddNode(n);
            // The title goes to the node just appended, found by NodeCount in the curve's own idx
            // slot.
            NodeChangeTitle(text, c->NodeCount(), c->idx);
        },
        kOutOfBounds, kNilObject);
}

void cRedarEda::AddNode(const String& name, Double x, Double y) {
    Guarded2(
        [&] {
            // A missing name creates a black curve of that name, then looks it up again for its
            // slot.
            Integer i = GetCurveIndexFromCurveName(name);
            if (i == -1) {
                auto c = fw::New<cCurve>();
                c->Constructor(Self(), name, kBlack);
                AddCurve(c);
                i = GetCurveIndexFromCurveName(name);
            }
            if (i >= 1) AddNode(i, x, y);
        },
        kOutOfBounds, kNilObject);
}

void cRedarEda::AddColouredNode(Double x, Double y, Color colour) {
    Guarded2(
        [&] {
            LastCurveOrNew(kBlack);
            AddColouredNode(NumberOfCurves(), x, y, colour);
        },
        kOutOfBounds, kNilObject);
}

void cRedarEda::AddColouredNode(Double x, Double y, Color colour, const String& text) {
    Guarded2(
        [&] {
            LastCurveOrNew(kBlack);
            AddColouredNode(NumberOfCurves(), x, y, colour);
            // Titles the node just added, the last one of the last curve.
            NodeChangeTitle(text, Curve(NumberOfCurves())->NodeCount(), NumberOfCurves());
        },
        kOutOfBounds, kNilObject);
}

void cRedarEda::AddColouredNode(const String& name, Double x, Double y, Color colour) {
    GuardedAll(
        [&] {
            Integer i = GetCurveIndexFromCurveName(name);
            if (i == -1) {
                auto c = fw::New<cCurve>();
                c->Constructor(Self(), name, kBlack);
                AddCurve(c);
                i = GetCurveIndexFromCurveName(name);
            }
            if (i >= 1) AddColouredNode(i, x, y, colour);
        },
        kObject);
}

void cRedarEda::AddDefaultNode(const String& name, Double x, Double y) {
    Guarded2(
        [&] {
            Integer i = GetCurveIndexFromCurveName(name);
            if (i == -1) {
                auto c = fw::New<cCurve>();
                c->Constructor(Self(), name, kBlack);
                AddCurve(c);
                i = GetCurveIndexFromCurveName(name);
            }
            // The default is cloned from the curve's last node, so it shares that node's style.
            fw::Ref<cNode> n = i >= 1 ? NodeCloneLast(i) : nullptr;
            if (!n) {
                fw::MsgBox("Error adding default Node");
                return;
            }
            n->XValue = x;
            n->YValue = y;
            n->Text = "default";
            // The default is stored at slot 0, outside the 1...NodeCount range that the other node
            // loops walk, and it replaces any default already there.
            Curve(i)->Node(0) = n;
        },
        kOutOfBounds, kNilObject);
}

fw::Ref<cNode> cRedarEda::NodeCloneLast(Integer index) {
    // No bounds check is made here; every caller checks the index first.
    return Curve(index)->CloneLastNode();
}

// ---- reading nodes ----

fw::Ref<cNode> cRedarEda::GetNode(const String& name, Integer nodeIndex) {
    return GuardedAll<fw::Ref<cNode>>(
        [&]() -> fw::Ref<cNode> {
            const Integer i = GetCurveIndexFromCurveName(name);
            // Lookup misses (-1) and the 0 fallback both give nullptr.
            return i >= 1 ? GetNode(i, nodeIndex) : nullptr;
        },
        kRedarEda, nullptr);
}

fw::Ref<cNode> cRedarEda::GetNode(Integer index, Integer nodeIndex) {
    return GuardedAll<fw::Ref<cNode>>(
        [&]() -> fw::Ref<cNode> {
            if (index < 1 || index > NumberOfCurves()) return nullptr;
            cCurve& c = *Curve(index);
            // nodeIndex 0 is accepted, which reaches the default slot written by AddDefaultNode.
            if (nodeIndex < 0 || nodeIndex > c.NodeCount()) return nullptr;
            return c.Node(nodeIndex);
        },
        kRedarEda, nullptr);
}

fw::Ref<cNode> cRedarEda::CurveGetLastNode(Integer index) {
    return Guarded2<fw::Ref<cNode>>(
        [&]() -> fw::Ref<cNode> {
            if (index < 1 || index > NumberOfCurves()) return nullptr;
            cCurve& c = *Curve(index);
            // With no nodes, NodeCount is 0, so this returns Node(0), the default slot.
            return c.Node(c.NodeCount());
        },
        kOutOfBounds, kNilObject, nullptr);
}

fw::Ref<cNode> cRedarEda::CurveGetLastNode(const String& name) {
    // An empty name returns nullptr without a lookup.
    if (name.empty()) return nullptr;
    return CurveGetLastNode(GetCurveIndexFromCurveName(name));
}

Integer cRedarEda::CurveNodeCount(Integer index) {
    return Guarded2<Integer>(
        [&]() -> Integer {
            // -1 marks a bad index, while the guard's fallback is 0; callers test for > 0 to
            // exclude both.
            if (index < 1 || index > NumberOfCurves()) return -1;
            return Curve(index)->NodeCount();
        },
        kOutOfBounds, kNilObject, 0);
}

Integer cRedarEda::CurveNodeCount(const String& name) {
    return CurveNodeCount(GetCurveIndexFromCurveName(name));
}

void cRedarEda::NodeChangeTitle(const String& text, Integer nodeIndex, Integer index) {
    Guarded2(
        [&] {
            if (index < 1 || index > NumberOfCurves()) return;
            cCurve& c = *Curve(index);
            // Indexes 0...NodeCount are accepted, the same range as GetNode.
            if (nodeIndex < 0 || nodeIndex > c.NodeCount()) return;
            c.Node(nodeIndex)->Text = text;
        },
        kOutOfBounds, kNilObject);
}

// ---- curve settings ----

void cRedarEda::CurveColour(const String& name, Color colour) {
    GuardedAll(
        [&] {
            // Only the curve's own colour changes; node colours need CurveChangeColourAllNodes.
            if (fw::Ref<cCurve> c = GetCurve(name)) c->goForeColor = colour;
        },
        kObject);
}

void cRedarEda::CurveChangeColourAllNodes(const String& name, Color colour) {
    Guarded2(
        [&] {
            if (fw::Ref<cCurve> c = GetCurve(name)) c->ChangeColourAllNodes(colour);
        },
        kOutOfBounds, kNilObject);
    // Redraw runs outside the guard, so it happens even when the name is not found.
    Redraw();
}

void cRedarEda::CurveSetVisible(Integer index, Boolean visible) {
    Guarded2(
        [&] {
            if (index >= 1 && index <= NumberOfCurves()) Curve(index)->Visible = visible;
        },
        kOutOfBounds, kNilObject);
}

void cRedarEda::CurveSetVisible(const String& name, Boolean visible) {
    CurveSetVisible(GetCurveIndexFromCurveName(name), visible);
}

void cRedarEda::CurveFillAreaUnderLine(Integer index, Boolean fill) {
    Guarded2(
        [&] {
            if (index >= 1 && index <= NumberOfCurves()) Curve(index)->FillAreaUnderCurve = fill;
        },
        kOutOfBounds, kNilObject);
}

void cRedarEda::CurveFillAreaUnderLine(const String& name, Boolean fill) {
    CurveFillAreaUnderLine(GetCurveIndexFromCurveName(name), fill);
}

void cRedarEda::CurveShowLineBestFit(Integer index, Boolean show) {
    Guarded2(
        [&] {
            if (index < 1 || index > NumberOfCurves()) return;
            cCurve& c = *Curve(index);
            // The flag changes only on a visible curve; a hidden curve keeps its previous setting.
            if (c.Visible) c.ShowLineBestFit = show;
        },
        kOutOfBounds, kNilObject);
}

void cRedarEda::CurveShowLineBestFit(const String& name, Boolean show) {
    CurveShowLineBestFit(GetCurveIndexFromCurveName(name), show);
}

void cRedarEda::CurveShowErrorBars(Integer index, Boolean show) {
    Guarded2(
        [&] {
            if (index < 1 || index > NumberOfCurves()) return;
            cCurve& c = *Curve(index);
            c.NodesShowErrorBars = show;
            // The flag is stored first so ShowErrors works from the new value, and Redraw then
            // shows it.
            c.ShowErrors();
            Redraw();
        },
        kOutOfBounds, kNilObject);
}

void cRedarEda::CurveChangeAllNodeSize(Integer index, Integer width, Integer height) {
    Guarded2(
        [&] {
            if (index < 1 || index > NumberOfCurves()) return;
            Curve(index)->ChangeSizeAllNodes(width, height);
            ChartResized();
        },
        kOutOfBounds, kNilObject);
}

void cRedarEda::CurveChangeShapeAllNodes(Integer index, const String& shape,
                                         const fw::Ref<goPolygon>& polygon) {
    GuardedAll(
        [&] {
            if (index < 1 || index > NumberOfCurves()) return;
            // A shape name or a polygon is needed; with neither, the call changes nothing.
            if (shape.empty() && !polygon) return;
            Curve(index)->ChangeShapeAllNodes(shape, polygon);
            ChartResized();
        },
        kObject);
}

void cRedarEda::CurveChangeTextSizeAllNodes(Integer index, Integer size) {
    GuardedAll(
        [&] {
            // Negative sizes are rejected; size 0 is passed through.
            if (index < 1 || index > NumberOfCurves() || size < 0) return;
            Curve(index)->ChangeTextSizeAllNodes(size);
            ChartResized();
        },
        kObject);
}

void cRedarEda::CurveChangeTextFontAllNodes(Integer index, const String& font) {
    GuardedAll(
        [&] {
            if (index < 1 || index > NumberOfCurves() || font.empty()) return;
            Curve(index)->ChangeTextFontAllNodes(font);
            ChartResized();
        },
        kObject);
}

void cRedarEda::CurveChangeComment(const String& name, const String& text) {
    GuardedAll(
        [&] {
            if (fw::Ref<cCurve> c = GetCurve(name)) c->Comment = text;
        },
        kObject);
}

void cRedarEda::CurveAppendComment(const String& name, const String& text) {
    Guarded2(
        [&] {
            // The text is appended with no separator.
            if (fw::Ref<cCurve> c = GetCurve(name)) c->Comment = c->Comment + text;
        },
        kOutOfBounds, kNilObject);
}

String cRedarEda::CurveGetComment(Integer index) {
    return Guarded2<String>(
        [&]() -> String {
            if (index < 1 || index > NumberOfCurves()) return String();
            return Curve(index)->Comment;
        },
        kOutOfBounds, kNilObject, String());
}

String cRedarEda::CurveGetComment(const String& name) {
    if (name.empty()) return String();
    return CurveGetComment(GetCurveIndexFromCurveName(name));
}

// ---- clearing, hiding, order and sums ----

void cRedarEda::ClearAllNodes() {
    Guarded2(
        [&] {
            // Each curve's nodes are cleared first. The Redim(0) calls then leave only slot 0 in
            // the curve, draw order and separator arrays, so the curves themselves are dropped.
            // The next unnamed AddNode therefore starts a new curve 1.
            for (Integer i = 1; i <= NumberOfCurves(); ++i)
                if (Curve(i)) Curve(i)->ClearAllNodes();
            Curve.Redim(0);
            CurveDrawOrder.Redim(0);
            CurveSeparator.Redim(0);
            // Every axis is returned to autoscaling at both ends, so new data sets the range
            // afresh.
            for (Integer i = 1; i <= Axis.Ubound(); ++i) {
                Axis(i)->AutoSizeMax = true;
                Axis(i)->AutoSizeMin = true;
            }
        },
        kOutOfBounds, kNilObject);
}

void cRedarEda::DeleteAllNodes() {
    ClearAllNodes();
}

void cRedarEda::CurveClearAllNodes(Integer index) {
    GuardedAll(
        [&] {
            if (index < 1 || index > NumberOfCurves()) return;
            // Only nodes are removed; the curve and its settings stay in place.
            Curve(index)->ClearAllNodes();
            Redraw();
        },
        kObject);
}

void cRedarEda::CurveClearAllNodes(const String& name) {
    CurveClearAllNodes(GetCurveIndexFromCurveName(name));
}

void cRedarEda::ClearAllVisibleNodes() {
    Guarded2(
        [&] {
            // CurveClearAllNodes is called once per visible curve, so each one triggers its own
            // Redraw.
            for (Integer i = 1; i <= NumberOfCurves(); ++i)
                if (Curve(i) && Curve(i)->Visible) CurveClearAllNodes(i);
        },
        kOutOfBounds, kNilObject);
}

void cRedarEda::HideAllCurves() {
    Guarded2(
        [&] {
            // Only the flag changes; nothing is repainted here.
            for (Integer i = 1; i <= NumberOfCurves(); ++i)
                Curve(i)->Visible = false;
        },
        kOutOfBounds, kNilObject);
}

void cRedarEda::HideAllCurvesExcept(const String& name) {
    Guarded2(
        [&] {
            // Everything is hidden first, then the match is shown. An unknown name leaves all
            // curves hidden.
            HideAllCurves();
            if (fw::Ref<cCurve> c = GetCurve(name)) c->Visible = true;
        },
        kOutOfBounds, kNilObject);
}

void cRedarEda::CurveSort(Integer index, Boolean) {
    GuardedAll(
        [&] {
            // A null curve in the slot is skipped quietly.
            if (index < 1 || index > NumberOfCurves() || !Curve(index)) return;
            Curve(index)->Sort();
            Redraw();
        },
        kRedarEda);
}

void cRedarEda::CurveSort(const String& name, Boolean flag) {
    CurveSort(GetCurveIndexFromCurveName(name), flag);
}

void cRedarEda::CurveCalcSums(Integer index) {
    Guarded2(
        [&] {
            if (index >= 0) Curve(index)->CalcSums();
        },
        kOutOfBounds, kNilObject);
}

void cRedarEda::CurveCalcSums(const String& name) {
    Guarded2(
        [&] {
            // Sums are recalculated only on request; clipboard summaries read MeanX, MeanY and the
            // maxima as last stored.
            if (fw::Ref<cCurve> c = GetCurve(name)) c->CalcSums();
        },
        kOutOfBounds, kNilObject);
}

} // namespace chart
