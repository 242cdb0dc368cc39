#include "chart/control/cRedarEda.h"

#include "chart/axes/cAxis.h"
#include "chart/control/cGraphObject.h"
#include "chart/series/cCurve.h"
#include "chart/series/cCurveSeparator.h"

#include <cmath>
#include <limits>

namespace chart {

cRedarEda::cRedarEda(fw::ControlParent parent) : fw::Canvas(parent), m_self(this, [](cRedarEda*) {}) {
    GraphRegion = fw::New<cGraphObject>();
    GraphRegion->Constructor(0, 0, 0, 0);
}

cRedarEda::~cRedarEda() {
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

Double cRedarEda::removeINFnNAN(Double value) {
    if (std::isnan(value) || value == std::numeric_limits<Double>::infinity()) return 0;
    return value;
}

} // namespace chart
