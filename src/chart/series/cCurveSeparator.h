#pragma once
// cCurveSeparator: a one-pixel line across the plot region half-way between
// the last node of Curve1 and the first node of Curve2 (VerticalAngle 0: a
// vertical line; 90: a horizontal one), with an optional text above it.
#include "chart/control/cGraphObject.h"

namespace chart {

class cCurve;

class cCurveSeparator : public cGraphObject {
public:
    ~cCurveSeparator() override;

    fw::Ref<cCurve> Curve1;
    fw::Ref<cCurve> Curve2;

    void Destructor() override;
    // Places the line from the two series and draws it in black.
    void Event_Draw(fw::Graphics* g) override;
};

} // namespace chart
