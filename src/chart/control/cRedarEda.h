#pragma once
// cRedarEda: the chart control. This holds what the series and axes read of
// it: the curve kinds, the curve, separator and axis lists (1-based, element
// 0 empty), the standard axes, the plot region and its centre, the grid
// switches, and the control's own graphics as the surface texts are measured
// on. The chart's objects hold it weakly (BaseGP): Self() hands out the
// reference, which goes nil when the control is destroyed.
#include "framework/core/Array.h"
#include "framework/core/Ref.h"
#include "framework/gui/Canvas.h"

namespace chart {

using fw::Boolean;
using fw::Double;
using fw::Integer;

class cAxis;
class cCurve;
class cCurveSeparator;
class cGraphObject;

class cRedarEda : public fw::Canvas {
public:
    explicit cRedarEda(fw::ControlParent parent = fw::ControlParent(static_cast<fw::Window*>(nullptr)));
    ~cRedarEda() override;

    // Curve kinds: 0 until SetConstants.
    Integer k2DCartesian = 0;
    Integer k2DPie = 0;
    Integer k2DColumn = 0;
    Integer k3DColumn = 0;
    Integer k2DColumnHorizontal = 0;
    Integer k2DPolar = 0;

    fw::Array<fw::Ref<cCurve>> Curve{nullptr};
    fw::Array<Integer> CurveDrawOrder{0};
    fw::Array<fw::Ref<cCurveSeparator>> CurveSeparator{nullptr};
    fw::Array<fw::Ref<cAxis>> Axis{nullptr};
    fw::Ref<cAxis> Xaxis;
    fw::Ref<cAxis> Yaxis;
    fw::Ref<cAxis> X2Axis;
    fw::Ref<cAxis> Y2axis;
    // The plot region; its goForeColor is the region's colour.
    fw::Ref<cGraphObject> GraphRegion;
    Integer CentreX = 0;
    Integer CentreY = 0;
    Boolean ShowHorizontalGrid = false;
    Boolean ShowVerticalGrid = false;

    void SetConstants();
    // 0 for NaN and +infinity; any other value (-infinity too) unchanged.
    Double removeINFnNAN(Double value);

    fw::Ref<cRedarEda> Self() const { return m_self; }

private:
    // Non-owning: the window owns the control.
    std::shared_ptr<cRedarEda> m_self;
};

} // namespace chart
