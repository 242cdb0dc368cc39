#pragma once
// goPolygon: the polygon the chart makes its node shapes, pie slices and
// polar fill areas from. Adds placing, copying, turning and resizing.
// Positive degrees turn clockwise on screen.
#include "chart/geometry/Polygon.h"

namespace chart {

class goPolygon : public Polygon {
public:
    // Translates so that LeftEdge becomes x and TopEdge y.
    virtual void MoveTo(Integer x, Integer y);
    // A moved copy; nil after a failure (reported).
    virtual fw::Ref<goPolygon> ReturnDisplacedPolygon(Integer dx, Integer dy);
    // An independent copy of every element of Points; nil after a failure.
    virtual fw::Ref<goPolygon> ClonePoly();
    virtual void RotateAroundCentre(Double degrees);
    virtual void RotateAround(Integer x, Integer y, Double degrees);
    // Scales about the centre by whole percents toward width x height. An axis
    // without extent is scaled by 100 %.
    virtual void Resize(Double width, Double height);
    virtual void ScaleByFactor(Double factor);

private:
    void TurnPoint(Integer k, Double cx, Double cy, Double step);
};

} // namespace chart
