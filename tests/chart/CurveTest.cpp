// Series model: constructor defaults, node-list operations, all-node
// operations, sorting and swapping, and the failures they report.
#include "ChartFixture.h"
#include "chart/geometry/goPolygon.h"
#include "framework/core/MessageDialog.h"
#include "framework/gui/GraphicsRecorder.h"
#include "framework/gui/Picture.h"
#include "framework/gui/SystemColors.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace chart;
using charttest::ChartFixture;

namespace {

// A property of a new curve and the value it should start with; flags,
// counts and values alike are compared as numbers.
struct Field {
    // Any flag, count or value is converted to double here, so the table below can mix bools, ints
    // and doubles and compare them all with one EXPECT_EQ.
    template <typename T>
    Field(const char* n, T v, double e) : name(n), value(static_cast<double>(v)), expected(e) {}
    const char* name;
    double value, expected;
};

// A plain 5 × 5 black circle node with an empty label and no picture or polygon.
fw::Ref<cNode> NodeAt(double x, double y) {
    auto n = fw::New<cNode>();
    n->Constructor("", x, y, 5, 5, "circle", nullptr, fw::RGB(0, 0, 0), nullptr, false);
    return n;
}

// Nodes are indexed from 1 to NodeCount.
std::vector<double> Xs(cCurve& c) {
    std::vector<double> out;
    for (int i = 1; i <= c.NodeCount(); ++i)
        out.push_back(c.Node(i)->XValue);
    return out;
}

// A square with corners (0,0), (size,0), (size,size) and (0,size), in that order.
fw::Ref<goPolygon> Box(int size) {
    auto p = fw::New<goPolygon>();
    for (auto [x, y] : {std::pair{0, 0}, {size, 0}, {size, size}, {0, size}})
        p->AddPoint(x, y);
    return p;
}

} // namespace

// The axis limits are set to non-zero values before the curve exists, so the two table rows at the
// end show that the constructor puts them back to 0.
TEST(cCurve, ConstructorDefaults) {
    ChartFixture f;
    f.chart->Xaxis->MaxValue = 50;
    f.chart->Yaxis->MinValue = -3;
    auto c = f.AddCurve("Series", fw::RGB(10, 20, 30));
    const double twoPi = 6.283185307179586;
    const Field fields[] = {
        {"Join", c->Join, 1},
        {"MaxXValue", c->MaxXValue, 0},
        {"MinXValue", c->MinXValue, 0},
        {"MinYNodePos", double(c->MinYNodePos), -1},
        {"MaxYValue", c->MaxYValue, 0},
        {"MinYValue", c->MinYValue, 0},
        {"MaxXNodePos", double(c->MaxXNodePos), -1},
        {"MaxYNodePos", double(c->MaxYNodePos), -1},
        {"MinXNodePos", double(c->MinXNodePos), -1},
        {"Slope", c->Slope, 0},
        {"SumX", c->SumX, 0},
        {"NodesShowErrorBars", c->NodesShowErrorBars, 0},
        {"MaxNodes", c->MaxNodes, -1},
        {"FillAreaUnderCurve", c->FillAreaUnderCurve, 0},
        {"ShowLineBestFit", c->ShowLineBestFit, 0},
        {"SumsCached", c->SumsCached, 0},
        {"ShowNodeLabels", c->ShowNodeLabels, 0},
        {"DepthOffSet", double(c->DepthOffSet), 9},
        {"CurveType", double(c->CurveType), 1},
        {"JoinLineWidth", double(c->JoinLineWidth), 1},
        {"PieScale", c->PieScale, 0.7},
        {"totalRadians", c->totalRadians, twoPi},
        {"PieTiltScale", c->PieTiltScale, 1},
        {"PieStartArcAngle", c->PieStartArcAngle, 0},
        {"PieShowPercentages", c->PieShowPercentages, 1},
        {"autoCalculateStats", c->autoCalculateStats, 1},
        {"pieYTotal", c->pieYTotal, 0},
        {"PiePercentageBelow", c->PiePercentageBelow, 0},
        {"piePercentagesCalculated", c->piePercentagesCalculated, 0},
        {"drawSliceOutLines", c->drawSliceOutLines, 0},
        {"idx", double(c->idx), 1},
        {"PieDrawOutlineCircle", c->PieDrawOutlineCircle, 1},
        {"PieCentreX", double(c->PieCentreX), -1},
        {"PieCentreY", double(c->PieCentreY), -1},
        {"ShowColumnTextBelow", c->ShowColumnTextBelow, 0},
        {"barGraphGap", double(c->barGraphGap), -1},
        {"ShowNodeValue", c->ShowNodeValue, 0},
        {"BarGraphOffset", double(c->BarGraphOffset), 0},
        {"ShowColumnTextRotationRadians", c->ShowColumnTextRotationRadians, 0},
        {"ShowNodeRotationRadians", c->ShowNodeRotationRadians, 0},
        {"diameter", c->diameter, 0},
        {"ShowPolarAxis", c->ShowPolarAxis, 0},
        {"AutoSizeAxisBufferRatio", c->AutoSizeAxisBufferRatio, 1.1},
        {"ShowCurveLabel", c->ShowCurveLabel, 0},
        {"UseInflectionPlaneY", c->UseInflectionPlaneY, 0},
        {"DrawInflectionPlaneY", c->DrawInflectionPlaneY, 0},
        {"Visible", c->Visible, 1},
        // Constructing a curve resets the chart's shared ranges.
        {"X MaxValue", f.chart->Xaxis->MaxValue, 0},
        {"Y MinValue", f.chart->Yaxis->MinValue, 0},
    };
    // Comparisons are exact, including 2π, 0.7 and 1.1. The field name is streamed so that a
    // failure shows which default differs.
    for (const Field& fd : fields)
        EXPECT_EQ(fd.value, fd.expected) << fd.name;
    EXPECT_EQ(c->Text, "Series");
    EXPECT_EQ(c->goForeColor, fw::RGB(10, 20, 30));
    EXPECT_EQ(c->LinePattern, "");
    EXPECT_EQ(c->Comment, "");
    EXPECT_EQ(c->LinearRegressionLineColour, fw::DarkBevelColor());
    EXPECT_EQ(c->VerticalAxis, f.chart->Yaxis);
    EXPECT_EQ(c->HorizontalAxis, f.chart->Xaxis);
    EXPECT_EQ(c->NodeCount(), 0);
    // The polar axis: vertical, named after the series, its label still sized
    // for "Untitled".
    cAxis& p = *c->PolarAxis;
    EXPECT_TRUE(p.vertical);
    EXPECT_EQ(p.Text, "Series");
    EXPECT_EQ(p.Angle, 270);
    EXPECT_EQ(p.AXISLabelText->Text, "Series");
    EXPECT_EQ(p.Height, 0);
}

// Passing no chart raises the missing-reference dialog and then a generic one. The text is still
// stored, but the later steps, including switching automatic statistics on, do not run.
TEST(cCurve, ConstructorFailures) {
    charttest::EnsureApp();
    fw::ScriptedDialogs::Scope dialogs;
    auto c = fw::New<cCurve>();
    c->Constructor(nullptr, "Lost");
    ASSERT_EQ(dialogs->shown.size(), 2u);
    EXPECT_EQ(dialogs->shown[0].Main, "The cCurve constructor is missing a vital reference - RedarEdaCanvas");
    EXPECT_EQ(dialogs->shown[1].Main, "Error. Exception");
    EXPECT_EQ(c->Text, "Lost");
    EXPECT_FALSE(c->autoCalculateStats); // steps after the chart's first use are not carried out
}

TEST(cCurve, NodeListOperations) {
    ChartFixture f;
    auto c = f.AddCurve("A", fw::RGB(0, 0, 0));
    fw::ScriptedDialogs::Scope dialogs;

    // With no nodes there is no last node. CloneLastNode still hands back a default 5-pixel circle
    // without adding it to the list.
    EXPECT_FALSE(c->GetLastNode());
    auto fresh = c->CloneLastNode();
    EXPECT_EQ(fresh->Width, 5);
    EXPECT_EQ(fresh->Shape, "circle");
    EXPECT_EQ(c->NodeCount(), 0);

    auto tmpl = NodeAt(9, 9);
    tmpl->Text = "template";
    // When the list is empty, slot 0 is what CloneLastNode copies.
    c->Node(0) = tmpl;
    EXPECT_EQ(c->CloneLastNode()->Text, "template");

    // A null node is refused with one dialog and the count stays 0. The final check shows this is
    // the only dialog in the whole block.
    c->AddNode(nullptr);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].Main, "Curve 'A' did not add the last Node as the Node supplied was nil");
    EXPECT_EQ(c->NodeCount(), 0);

    // Adding x = 3, 1, 2 keeps insertion order. It also recomputes the extremes (maximum 3) and
    // caches the sums.
    for (double x : {3, 1, 2})
        c->AddNode(NodeAt(x, x * 10));
    EXPECT_EQ(c->NodeCount(), 3);
    EXPECT_EQ(c->GetLastNode(), c->Node(3));
    EXPECT_NE(c->CloneLastNode(), c->Node(3));
    EXPECT_EQ(c->MaxXValue, 3);
    EXPECT_TRUE(c->SumsCached);

    // Indices 0 and NodeCount + 1 are ignored silently; only 1 to NodeCount delete.
    c->DeleteNode(0);
    c->DeleteNode(4);
    EXPECT_EQ(c->NodeCount(), 3);
    // Deleting node 1 removes x = 3 and the maximum falls to 2.
    c->DeleteNode(1);
    EXPECT_EQ(Xs(*c), (std::vector<double>{1, 2}));
    EXPECT_EQ(c->MaxXValue, 2);

    // Without automatic statistics adding runs none; deleting still does.
    c->autoCalculateStats = false;
    // The new node at x = 50 is stored, but the maximum is not updated. The DeleteNode that
    // follows recomputes over what remains (50) and switches automatic statistics back on.
    c->AddNode(NodeAt(50, 0));
    EXPECT_EQ(c->MaxXValue, 2);
    c->DeleteNode(1);
    EXPECT_EQ(c->MaxXValue, 50);
    EXPECT_TRUE(c->autoCalculateStats);

    // The held reference shows that ClearAllNodes closes each node, leaving it Transparent. It
    // also empties slot 0 and leaves the extremes as they were.
    auto held = c->Node(1);
    c->ClearAllNodes();
    EXPECT_EQ(c->NodeCount(), 0);
    EXPECT_FALSE(c->Node(0));
    EXPECT_TRUE(held->Transparent) << "closed";
    EXPECT_EQ(c->MaxXValue, 50) << "extremes stay";
    EXPECT_EQ(dialogs->shown.size(), 1u);
}

TEST(cCurve, SortAndSwapPutCopies) {
    ChartFixture f;
    auto c = f.AddCurve("A", fw::RGB(0, 0, 0));
    for (double x : {3, 1, 2, 1, 5})
        c->AddNode(NodeAt(x, 0));
    // Each old node is kept alive, so a copy can never land at a freed address and compare equal
    // by chance.
    std::vector<fw::Ref<cNode>> before; // held, so no address is reused
    for (int i = 1; i <= 5; ++i)
        before.push_back(c->Node(i));
    // Sort writes copies in ascending x order, so no sorted slot is any of the original nodes.
    c->Sort();
    EXPECT_EQ(Xs(*c), (std::vector<double>{1, 1, 2, 3, 5}));
    for (int i = 1; i <= 5; ++i)
        for (const auto& old : before)
            EXPECT_NE(c->Node(i), old);

    // A direction of -1 over the range 1 to 5 sorts descending.
    c->SortNumeric(1, 5, -1);
    EXPECT_EQ(Xs(*c), (std::vector<double>{5, 3, 2, 1, 1}));

    auto one = f.AddCurve("B", fw::RGB(0, 0, 0));
    one->AddNode(NodeAt(1, 1));
    fw::Ref<cNode> only = one->Node(1);
    // Even a single node is replaced by a copy.
    one->Sort();
    EXPECT_NE(one->Node(1), only);

    fw::ScriptedDialogs::Scope dialogs;
    auto empty = f.AddCurve("C", fw::RGB(0, 0, 0));
    // Sorting an empty curve fails inside SortNumeric and reports one dialog.
    empty->Sort();
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].Main, "An exception has occurred in cCurve::SortNumeric");
    // Index 9 is past the 5 nodes, so Swap reports its own dialog.
    c->Swap(1, 9);
    EXPECT_EQ(dialogs->shown.back().Main, "An exception has occurred in cCurve::swap");
}

TEST(cCurve, AllNodeOperations) {
    ChartFixture f;
    auto c = f.AddCurve("A", fw::RGB(0, 0, 0));
    for (double x : {1, 2})
        c->AddNode(NodeAt(x, 0));
    c->Node(1)->NodePict = fw::Picture::New(10, 10, 32);
    c->Node(1)->Width = 10;

    // An empty shape name leaves the shapes unchanged. A named shape applies to the non-picture
    // nodes, and the picture node keeps its picture.
    c->ChangeShapeAllNodes("", nullptr);
    EXPECT_EQ(c->Node(2)->Shape, "circle");
    c->ChangeShapeAllNodes("square", nullptr);
    EXPECT_EQ(c->Node(2)->Shape, "square");
    EXPECT_TRUE(c->Node(1)->NodePict);

    // Picture nodes scale their picture by the new width; height plays no part.
    c->ChangeSizeAllNodes(20, 5);
    EXPECT_EQ(c->Node(1)->Width, 20);
    EXPECT_EQ(c->Node(1)->Height, 20);
    EXPECT_EQ(c->Node(2)->Width, 20);
    EXPECT_EQ(c->Node(2)->Height, 5);
    // A picture node of width 0 keeps its size.
    c->Node(1)->Width = 0;
    c->ChangeSizeAllNodes(30, 30);
    EXPECT_EQ(c->Node(1)->Width, 0);
    EXPECT_EQ(c->Node(1)->NodePict->Width(), 20);

    // When a polygon is given, every node gets its own copy rather than the caller's polygon, and
    // any picture is dropped. The shape name is left as it was ("square"), and the copy is placed
    // relative to the node moved to (100, 100).
    auto box = Box(10);
    c->Node(2)->Move(100, 100);
    c->ChangeShapeAllNodes("ignored", box);
    EXPECT_FALSE(c->Node(1)->NodePict);
    EXPECT_NE(c->Node(1)->thePolygon, c->Node(2)->thePolygon);
    EXPECT_NE(c->Node(2)->thePolygon, box);
    EXPECT_EQ(c->Node(2)->Shape, "square");
    EXPECT_EQ(c->Node(2)->thePolygon->LeftEdge(), 94);

    // In a column curve, the plain circle added here keeps its height of 33 and takes only the new
    // width, while the polygon node takes both sizes.
    c->CurveType = f.chart->k2DColumn;
    auto plain = NodeAt(3, 0);
    plain->Height = 33;
    c->AddNode(plain);
    c->ChangeSizeAllNodes(14, 14);
    EXPECT_EQ(c->Node(3)->Width, 14);
    EXPECT_EQ(c->Node(3)->Height, 33);
    EXPECT_EQ(c->Node(2)->Width, 14);
    EXPECT_EQ(c->Node(2)->Height, 14);

    c->ChangeColourAllNodes(fw::RGB(1, 2, 3));
    c->ChangeTextSizeAllNodes(17);
    c->ChangeTextFontAllNodes("Courier");
    c->NodesShowErrorBars = true;
    c->ShowErrors();
    c->Node(1)->Highlight = true;
    c->ClearHighLight();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(c->Node(i)->goForeColor, fw::RGB(1, 2, 3));
        EXPECT_EQ(c->Node(i)->TextSize, 17);
        EXPECT_EQ(c->Node(i)->TextFont, "Courier");
        EXPECT_TRUE(c->Node(i)->ShowErrorBars);
        EXPECT_FALSE(c->Node(i)->Highlight);
    }

    fw::ScriptedDialogs::Scope dialogs;
    // A null node after the third makes the loop fail there. One generic dialog is shown, and
    // nodes 1 to 3 have already been recoloured.
    c->Node.Append(nullptr);
    c->ChangeColourAllNodes(fw::RGB(9, 9, 9));
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].Main, "Error. Exception");
    EXPECT_EQ(c->Node(3)->goForeColor, fw::RGB(9, 9, 9)) << "nodes before the failing one stay changed";
}

TEST(cCurve, DrawDispatchesByKind) {
    ChartFixture f;
    auto c = f.AddCurve("A", fw::RGB(0, 0, 0));
    c->AddNode(NodeAt(1, 1));
    // Sync runs before drawing. The 3D column kind then records no calls, while the 2D Cartesian
    // kind records some.
    f.Sync();
    c->CurveType = f.chart->k3DColumn;
    fw::GraphicsRecorder g(600, 500);
    c->goDraw(&g);
    EXPECT_TRUE(g.Calls().empty());
    c->CurveType = f.chart->k2DCartesian;
    c->goDraw(&g);
    EXPECT_FALSE(g.Calls().empty());
}
