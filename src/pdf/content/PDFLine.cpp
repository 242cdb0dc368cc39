/*
 * A segment whose end points are shared vector objects. Nil points are replaced with (0, 0) before
 * they are written to, and moving shifts both ends by the same amount. The bounding box is that of
 * the two ends. The segment is written as a moveto, a lineto and a stroke, with each point taken
 * through the shape's matrix.
 */
#include "pdf/content/PDFLine.h"

#include "pdf/page/PDFGraphicsState.h"
#include "pdf/util/PDFMatrix.h"
#include "pdf/util/PDFUtil.h"
#include "pdf/util/PDFVector.h"

#include <algorithm>

namespace {

// Replaces a nil point in place, so the member keeps the new vector, and returns it so a setter
// can assign a coordinate directly.
fw::Ref<PDFVector>& Ensure(fw::Ref<PDFVector>& point) {
    if (!point) point = fw::New<PDFVector>(0.0, 0.0);
    return point;
}

} // namespace

PDFLine::PDFLine(fw::Double x1, fw::Double y1, fw::Double x2, fw::Double y2)
    : PDFLine(fw::New<PDFVector>(x1, y1), fw::New<PDFVector>(x2, y2)) {}

PDFLine::PDFLine(const fw::Ref<PDFVector>& pointA, const fw::Ref<PDFVector>& pointB) {
    // A caller's non-nil vector is kept itself, not copied, so later changes to it move the line.
    PointA = pointA ? pointA : fw::New<PDFVector>(0.0, 0.0);
    PointB = pointB ? pointB : fw::New<PDFVector>(0.0, 0.0);
}

fw::Double PDFLine::X1() const {
    return PointA ? PointA->X : 0;
}
void PDFLine::X1(fw::Double value) {
    Ensure(PointA)->X = value;
}
fw::Double PDFLine::Y1() const {
    return PointA ? PointA->Y : 0;
}
void PDFLine::Y1(fw::Double value) {
    Ensure(PointA)->Y = value;
}
fw::Double PDFLine::X2() const {
    return PointB ? PointB->X : 0;
}
void PDFLine::X2(fw::Double value) {
    Ensure(PointB)->X = value;
}
fw::Double PDFLine::Y2() const {
    return PointB ? PointB->Y : 0;
}
void PDFLine::Y2(fw::Double value) {
    Ensure(PointB)->Y = value;
}

void PDFLine::Event_AdjustLeftEvent(fw::Double distance) {
    // Both ends shift equally, so length and direction stay as they were.
    X1(X1() + distance);
    X2(X2() + distance);
}

void PDFLine::Event_AdjustTopEvent(fw::Double distance) {
    Y1(Y1() + distance);
    Y2(Y2() + distance);
}

fw::Ref<PDFVector> PDFLine::Event_GetPointTopLeft() {
    // The box comes from the smaller and larger coordinate of each axis; for (10, 5) and (2, 8)
    // the top-left is (2, 5) and the bottom-right is (10, 8).
    return fw::New<PDFVector>(std::min(X1(), X2()), std::min(Y1(), Y2()));
}
fw::Ref<PDFVector> PDFLine::Event_GetPointTopRight() {
    return fw::New<PDFVector>(std::max(X1(), X2()), std::min(Y1(), Y2()));
}
fw::Ref<PDFVector> PDFLine::Event_GetPointBottomLeft() {
    return fw::New<PDFVector>(std::min(X1(), X2()), std::max(Y1(), Y2()));
}
fw::Ref<PDFVector> PDFLine::Event_GetPointBottomRight() {
    return fw::New<PDFVector>(std::max(X1(), X2()), std::max(Y1(), Y2()));
}
fw::Ref<PDFVector> PDFLine::Event_GetPointCenter() {
    return fw::New<PDFVector>((X1() + X2()) / 2, (Y1() + Y2()) / 2);
}

fw::String PDFLine::Event_GetPDFCode(const PDFXObjectList& xobjects, fw::Double pageHeight,
                                     const fw::Ref<PDFGraphicsState>& state) {
    std::string code;
    Event_AppendPDFCode(code, xobjects, pageHeight, state);
    return fw::String(std::move(code));
}

void PDFLine::Event_AppendPDFCode(std::string& out, const PDFXObjectList& xobjects, fw::Double pageHeight,
                                  const fw::Ref<PDFGraphicsState>& state) {
    // Guarantees both points exist, so the dereferences in the lambda below cannot meet nil.
    Ensure(PointA);
    Ensure(PointB);
    const PDFMatrix m = ShapeMatrixValue(pageHeight);
    // The shape's common operators come first so they apply to the stroke.
    AppendCommonPDFCode(out, *state);
    // Each end point with y flipped, through the shape's transform: a table
    // draws its borders as lines.
    const auto& v = m.values;
    auto point = [&](const PDFVector& p, const char* op) {
        // The y is negated before the matrix, which is expected to supply the page-height offset.
        const fw::Double x = p.X, y = -p.Y;
        // Row-vector product: x' = x·v00 + y·v10 + v20. With identity values, (10, 20) gives x' 10
        // and y' −20.
        PDFUtil::AppendFStr(out, (x * v[0][0] + y * v[1][0]) + v[2][0], 3);
        out += ' ';
        PDFUtil::AppendFStr(out, (x * v[0][1] + y * v[1][1]) + v[2][1], 3);
        out += op;
    };
    point(*PointA, " m ");
    point(*PointB, " l ");
    // Always stroked; no fill or close operator is written for a line.
    out += "S\n";
}
