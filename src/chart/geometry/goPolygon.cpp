/*
 * Adds placing, copying and turning to the polygon operations, working on the same point list
 * through X, Y, SetPoint and the edge methods. TurnPoint turns one corner about a centre in polar
 * form, and both rotate methods call it for each point. Resize turns target pixel sizes into the
 * percentages that Scale takes.
 */
#include "chart/geometry/goPolygon.h"

#include "chart/geometry/PixelMath.h"
#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"

#include <cmath>

namespace chart {

using fw::Int64;
using fw::ToInteger;

void goPolygon::MoveTo(Integer x, Integer y) {
    try {
        const Integer t = TopEdge();
        const Integer l = LeftEdge();
        const Integer n = NumberOfPoints();
        // The shift puts the box's top-left corner at (x, y): with left 10 and top 20, MoveTo(0,
        // 0) moves every point by (-10, -20).
        const Integer dx = WrapSub(x, l), dy = WrapSub(y, t);
        for (Integer k = 1; k <= n; ++k)
            SetPoint(k, WrapAdd(X(k), dx), WrapAdd(Y(k), dy));
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. ObjectException");
    }
}

fw::Ref<goPolygon> goPolygon::ReturnDisplacedPolygon(Integer dx, Integer dy) {
    try {
        auto result = fw::New<goPolygon>();
        const Integer n = NumberOfPoints();
        // The result has room for exactly n points, and this polygon is left as it is.
        result->Points.Redim(2 * n);
        for (Integer k = 1; k <= n; ++k)
            result->SetPoint(k, WrapAdd(X(k), dx), WrapAdd(Y(k), dy));
        return result;
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. ObjectException");
        return nullptr;
    }
}

fw::Ref<goPolygon> goPolygon::ClonePoly() {
    try {
        auto result = fw::New<goPolygon>();
        result->Points = Points.Clone();
        return result;
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. ObjectException");
        return nullptr;
    }
}

void goPolygon::TurnPoint(Integer k, Double cx, Double cy, Double step) {
    const Double dx = X(k) - cx, dy = Y(k) - cy;
    const Double r = std::sqrt(dx * dx + dy * dy);
    // A point at the centre has no angle and stays where it is.
    if (!(r > 0)) return;
    Double a = std::acos(dx / r);
    // acos gives 0...pi, so points above the centre take the negative angle. With y down, a
    // positive step turns clockwise on screen: (10, 0) turned 90 degrees about (0, 0) goes to (0,
    // 10).
    if (Y(k) < cy) a = -a;
    a += step;
    SetPoint(k, ToInteger(cx + r * std::cos(a)), ToInteger(cy + r * std::sin(a)));
}

void goPolygon::RotateAroundCentre(Double degrees) {
    try {
        if (degrees == 0) return;
        const Double cx = XCenter(), cy = YCenter();
        const Double step = (degrees * 3.141592653589793) / 180;
        const Integer n = NumberOfPoints();
        for (Integer k = 1; k <= n; ++k)
            TurnPoint(k, cx, cy, step);
        // Turning and rounding can move the box centre; this shift puts it back on the old one.
        MoveBy(ToInteger(cx - XCenter()), ToInteger(cy - YCenter()));
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error: Exception");
    }
}

void goPolygon::RotateAround(Integer x, Integer y, Double degrees) {
    const Double step = (degrees * 3.141592653589793) / 180;
    const Integer n = NumberOfPoints();
    for (Integer k = 1; k <= n; ++k)
        TurnPoint(k, x, y, step);
}

void goPolygon::Resize(Double width, Double height) {
    const Int64 w = static_cast<Int64>(RightEdge()) - LeftEdge();
    const Int64 h = static_cast<Int64>(BottomEdge()) - TopEdge();
    // Target sizes become whole percentages: a width of 200 resized to 300 gives 150. A side with
    // no extent keeps 100.
    const Double ph = w == 0 ? 100 : ToInteger((width / static_cast<Double>(w)) * 100);
    const Double pv = h == 0 ? 100 : ToInteger((height / static_cast<Double>(h)) * 100);
    Scale(ph, pv);
}

void goPolygon::ScaleByFactor(Double factor) {
    const Integer n = NumberOfPoints();
    if (n <= 1) return;
    const Integer cx = XCenter(), cy = YCenter();
    for (Integer k = 1; k <= n; ++k) {
        const Integer x = WrapAdd(cx, ToInteger(factor * static_cast<Double>(static_cast<Int64>(X(k)) - cx)));
        const Integer y = WrapAdd(cy, ToInteger(factor * static_cast<Double>(static_cast<Int64>(Y(k)) - cy)));
        SetPoint(k, x, y);
    }
}

} // namespace chart
