#pragma once
// Polygon: the chart's polygon of 32-bit integer corners in pixel space (y
// down). Points is the flat list that Graphics.FillPolygon and DrawPolygon
// take whole: element 0 is never a coordinate, then x1, y1, x2, y2, ...
// Point indexes count from 1. No operation catches errors: a point that does
// not exist raises OutOfBoundsException from the point list.
#include "framework/core/Array.h"
#include "framework/core/Ref.h"
#include "framework/core/Types.h"

namespace chart {

using fw::Boolean;
using fw::Double;
using fw::Integer;

class Polygon {
public:
    Polygon() = default;
    virtual ~Polygon() = default;
    Polygon(const Polygon&) = delete;
    Polygon& operator=(const Polygon&) = delete;

    fw::Array<Integer> Points{0};

    // Working lines: rows 1 and 2 hold a segment each (start x, start y, end x,
    // end y in columns 1 to 4); row 0 columns 1 and 2 the meeting point.
    // Rows or columns outside 0...2 and 0...4 raise OutOfBoundsException.
    Double& Line(Integer row, Integer column);

    virtual Integer NumberOfPoints();
    virtual Integer XCenter();
    virtual Integer YCenter();
    virtual Integer RightEdge();
    virtual Integer LeftEdge();
    virtual Integer BottomEdge();
    virtual Integer TopEdge();
    virtual Double Ascent(Integer k);
    virtual void AddPoint(Integer x, Integer y);
    virtual void RemovePoint(Integer k);
    virtual void InsertPoint(Integer k, Integer x, Integer y);
    virtual Double HypoAscent(Integer k);
    virtual fw::Ref<Polygon> Copy();
    virtual Integer NextPointAfter(Integer k);
    virtual Integer PointBefore(Integer k);
    virtual void SwapPoints(Integer a, Integer b);
    virtual Integer StepPointsAway(Integer k, Integer steps);
    virtual void IterateBackward();
    virtual void IterateForward();
    virtual void MoveBy(Integer dx, Integer dy);
    virtual void FlipHorizontal();
    virtual void FlipVertical();
    virtual void Scale(Double horizontalPercent, Double verticalPercent);
    virtual void Skew(Double horizontalPercent, Double verticalPercent);
    virtual void Carve(Integer distance);
    virtual Boolean LinesIntersect();
    virtual void ShiftLine(Integer line, Integer distance);
    virtual void GetIntersection();
    virtual Boolean IsWithin(Integer x, Integer y);
    virtual void IteratePoints(Integer steps);
    virtual void FlipRange(Integer first, Integer steps);
    virtual Boolean MergeWith(const fw::Ref<Polygon>& other);

protected:
    Integer X(Integer k) const { return Points(2 * k - 1); }
    Integer Y(Integer k) const { return Points(2 * k); }
    void SetPoint(Integer k, Integer x, Integer y) {
        Points(2 * k - 1) = x;
        Points(2 * k) = y;
    }

private:
    Double m_line[3][5] = {};
};

} // namespace chart
