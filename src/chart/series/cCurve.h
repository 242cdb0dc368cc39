/*
 * Declares the series class with forward declarations for cAxis, cNode and goPolygon, so the
 * header pulls in only the base object and array headers. The in-class initialisers are mostly
 * zeros. The working defaults come from Constructor, which callers run after default construction:
 * it turns Join on, sets PieScale to 0.7, sets PieCentreX and PieCentreY to -1 and creates
 * PolarAxis. Every public method except SortNumeric is virtual or an override, so a subclass can
 * replace any drawing or statistics step.
 */
#pragma once
// cCurve: one data series of a chart: a 1-based list of nodes (element 0 is
// empty or a template node), its drawing style, cached statistics of its
// values, and its binding to the chart's axes. It draws as one of the chart's
// curve kinds (cartesian, pie, columns, horizontal bars, polar).
#include "chart/control/cGraphObject.h"
#include "framework/core/Array.h"

namespace chart {

class cAxis;
class cNode;
class goPolygon;

class cCurve : public cGraphObject {
public:
    cCurve() = default;
    ~cCurve() override;

    // Nodes sit at indexes 1 to NodeCount(). Slot 0 may hold a node that CloneLastNode clones when
    // the list is empty; ClearAllNodes closes that node too.
    fw::Array<fw::Ref<cNode>> Node{nullptr};
    Boolean Join = false;
    // DrawPolar treats MaxXValue as one full turn of the circle.
    Double MaxXValue = 0;
    Double MinXValue = 0;
    // The four NodePos fields are node indexes of the extreme values, set to -1 by Constructor;
    // cCurveSeparator reads them to place its line.
    Integer MinYNodePos = 0;
    Double MaxYValue = 0;
    Double MinYValue = 0;
    Integer MaxXNodePos = 0;
    Integer MaxYNodePos = 0;
    Integer MinXNodePos = 0;
    Double Slope = 0;
    Double Intercept = 0;
    Double RegCoeff = 0;
    Double SumX = 0;
    Double SumY = 0;
    Double SumXY = 0;
    Double SumXX = 0;
    Double SumYY = 0;
    Double sdX = 0;
    Double MeanX = 0;
    Double corr = 0;
    Double MeanY = 0;
    Double sdY = 0;
    String LinePattern;
    Boolean NodesShowErrorBars = false;
    Double MaxNodes = 0;
    Boolean FillAreaUnderCurve = false;
    String Comment;
    Boolean ShowLineBestFit = false;
    // Cleared by AddNode and DeleteNode so the sums are computed again.
    Boolean SumsCached = false;
    Double sumx2 = 0;
    Double sumy2 = 0;
    Boolean ShowNodeLabels = false;
    Integer DepthOffSet = 0;
    // Compared in Event_Draw with the chart's k2DCartesian, k2DPie, k2DColumn, k2DColumnHorizontal
    // and k2DPolar.
    Integer CurveType = 0;
    Integer JoinLineWidth = 0;
    Double PieScale = 0;
    // 2 pi after Constructor.
    Double totalRadians = 0;
    Double PieTiltScale = 0;
    Double PieStartArcAngle = 0;
    Boolean PieShowPercentages = false;
    // Constructor turns this on; AddNode rebuilds the statistics after each node only when it is
    // set.
    Boolean autoCalculateStats = false;
    Double pieYTotal = 0;
    Boolean PiePercentageBelow = false;
    Boolean piePercentagesCalculated = false;
    Boolean drawSliceOutLines = false;
    Integer idx = 0;
    Boolean PieDrawOutlineCircle = false;
    // The centre used by DrawPolar; a negative value, -1 after Constructor, means the chart's
    // centre.
    Integer PieCentreX = 0;
    Integer PieCentreY = 0;
    Boolean ShowColumnTextBelow = false;
    // Set by Constructor to the chart's Yaxis and Xaxis, whose ranges it zeroes; Destructor drops
    // them.
    fw::Ref<cAxis> VerticalAxis;
    fw::Ref<cAxis> HorizontalAxis;
    // -1 after Constructor and after every AddNode or DeleteNode.
    Integer barGraphGap = 0;
    Boolean ShowNodeValue = false;
    Integer BarGraphOffset = 0;
    Double ShowColumnTextRotationRadians = 0;
    Double ShowNodeRotationRadians = 0;
    // Written by DrawPolar on each draw as the smaller side of the plot region.
    Double diameter = 0;
    Boolean ShowPolarAxis = false;
    // Made per curve by Constructor. DrawPolar divides every node's YValue by its MaxValue even
    // when ShowPolarAxis is false, so it has to exist.
    fw::Ref<cAxis> PolarAxis;
    Double AutoSizeAxisBufferRatio = 0;
    Color LinearRegressionLineColour;
    Double t = 0;
    Boolean ShowCurveLabel = false;
    Boolean UseInflectionPlaneY = false;
    Boolean DrawInflectionPlaneY = false;

    // Calls the renderer of CurveType; other kinds draw nothing.
    void Event_Draw(fw::Graphics* g) override;
    virtual Integer NodeCount();
    virtual void ChangeSizeAllNodes(Integer width, Integer height);
    using cGraphObject::Constructor;
    virtual void Constructor(const fw::Ref<cRedarEda>& graph, const String& name, Color colour);
    virtual void CalcMaxMinValues();
    virtual void AddNode(const fw::Ref<cNode>& node);
    virtual void ChangeColourAllNodes(Color colour);
    virtual void LinearRegression();
    virtual void CalcSums();
    virtual void StandardDeviations();
    virtual Double NormalDistribution(Double x);
    virtual void Correlation();
    virtual void tTest(Boolean independent, Double difference);
    virtual void ChangeShapeAllNodes(const String& shape, const fw::Ref<goPolygon>& polygon);
    virtual void ShowErrors();
    virtual fw::Ref<cNode> CloneLastNode();
    virtual void ClearAllNodes();
    virtual void DeleteNode(Integer index);
    virtual void CalculateAllStats();
    virtual void DrawColumn2D(fw::Graphics* g);
    virtual void DrawCartesian(fw::Graphics* g);
    virtual void Swap(Integer a, Integer b);
    virtual void ClearHighLight();
    virtual fw::Ref<cNode> GetLastNode();
    virtual void ChangeTextSizeAllNodes(Integer size);
    virtual void ChangeTextFontAllNodes(const String& font);
    virtual void SyncWithAxis();
    virtual void DrawColumn2DHorizontal(fw::Graphics* g);
    virtual void DrawPie(fw::Graphics* g);
    virtual void DrawPolar(fw::Graphics* g);
    virtual void Constructor(const fw::Ref<cRedarEda>& graph, const String& name);
    virtual void Sort();
    void Destructor() override;

    // Quicksort of nodes first..last by XValue; direction 1 ascending, -1
    // descending. Public for callers that sort a range or descending.
    void SortNumeric(Integer first, Integer last, Integer direction);

private:
    void NodePass(fw::Graphics* g, Integer n, Integer rl, Integer rt, Integer rw, Integer rh, Double sx,
                  Double sy, std::vector<Integer>& points);
    void DrawColumns(fw::Graphics* g, bool horizontal);
};

} // namespace chart
