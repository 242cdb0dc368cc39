/*
 * Provides vector arithmetic in two flavours that differ only in how they treat a nil operand. The
 * Operator_ forms test for nil and substitute a result, while the named forms go through Need and
 * fail on it. A vector times a matrix applies that matrix's affine map.
 */
#include "pdf/util/PDFVector.h"

#include "pdf/util/PDFMatrix.h"
#include "pdf/util/PDFUtil.h"

#include <cmath>
#include <limits>

namespace {
// Dereferencing is the only check, and the named forms rely on it to refuse nil before touching
// either coordinate.
const PDFVector& Need(const PDFVectorRef& o) {
    return *o;
} // raises NilObjectException for nil
} // namespace

PDFVector::PDFVector(const PDFVectorRef& other) {
    Copy(other);
}

PDFVectorRef PDFVector::Operator_Add(const PDFVectorRef& o) const {
    return o ? Make(X + o->X, Y + o->Y) : Make(X, Y);
}
PDFVectorRef PDFVector::Operator_Subtract(const PDFVectorRef& o) const {
    return o ? Make(X - o->X, Y - o->Y) : Make(X, Y);
}
PDFVectorRef PDFVector::Operator_Multiply(fw::Double s) const {
    return Make(s * X, s * Y);
}
PDFVectorRef PDFVector::Operator_MultiplyRight(fw::Double s) const {
    return Make(s * X, s * Y);
}
PDFVectorRef PDFVector::Operator_Multiply(const PDFVectorRef& o) const {
    return o ? Make(X * o->X, Y * o->Y) : Make(0, 0);
}
// Treats the vector as a row times the 3×3 affine matrix, whose row 2 holds the translation.
// Example: unit diagonal, zero off-diagonal and v[2] = (5, 7) map (2, 3) to (7, 10).
PDFVectorRef PDFVector::Operator_Multiply(const fw::Ref<PDFMatrix>& m) const {
    const auto& v = m->values;
    return Make((X * v[0][0] + Y * v[1][0]) + v[2][0], (X * v[0][1] + Y * v[1][1]) + v[2][1]);
}
// There is no zero test, so dividing by 0 follows floating-point rules and gives infinities or
// NaN.
PDFVectorRef PDFVector::Operator_Divide(fw::Double s) const {
    return Make(X / s, Y / s);
}
PDFVectorRef PDFVector::Operator_Divide(const PDFVectorRef& o) const {
    if (!o) {
        const fw::Double inf = std::numeric_limits<fw::Double>::infinity();
        return Make(inf, inf);
    }
    return Make(X / o->X, Y / o->Y);
}
fw::Integer PDFVector::Operator_Compare(const PDFVectorRef& o) const {
    if (!o) return 1;
    if (X == o->X && Y == o->Y) return 0;
    // Unequal vectors of the same length, such as (3, 4) and (4, 3), compare as 0, so 0 does not
    // imply Equals.
    const fw::Double d = Length() - o->Length();
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

PDFVectorRef PDFVector::Plus(const PDFVectorRef& o) const {
    const auto& r = Need(o);
    return Make(X + r.X, Y + r.Y);
}
PDFVectorRef PDFVector::Minus(const PDFVectorRef& o) const {
    const auto& r = Need(o);
    return Make(X - r.X, Y - r.Y);
}
PDFVectorRef PDFVector::Times(const PDFVectorRef& o) const {
    const auto& r = Need(o);
    return Make(X * r.X, Y * r.Y);
}
PDFVectorRef PDFVector::DividedBy(const PDFVectorRef& o) const {
    const auto& r = Need(o);
    return Make(X / r.X, Y / r.Y);
}
void PDFVector::Add(const PDFVectorRef& o) {
    const auto& r = Need(o);
    X += r.X;
    Y += r.Y;
}
void PDFVector::Subtract(const PDFVectorRef& o) {
    const auto& r = Need(o);
    X -= r.X;
    Y -= r.Y;
}
void PDFVector::MultiplyBy(const PDFVectorRef& o) {
    const auto& r = Need(o);
    X *= r.X;
    Y *= r.Y;
}
void PDFVector::DivideBy(const PDFVectorRef& o) {
    const auto& r = Need(o);
    X /= r.X;
    Y /= r.Y;
}

void PDFVector::Copy(const PDFVectorRef& other) {
    if (!other) return;
    X = other->X;
    Y = other->Y;
}
fw::Boolean PDFVector::Equals(const PDFVectorRef& o) const {
    // NaN never compares equal, so a vector holding NaN is unequal even to itself.
    return o && X == o->X && Y == o->Y;
}
fw::Double PDFVector::Length() const {
    return std::sqrt(X * X + Y * Y);
}
PDFVectorRef PDFVector::_InvertedY() const {
    return Make(X, -Y);
}
fw::String PDFVector::_ToString() const {
    std::string out;
    PDFUtil::AppendFStr(out, X, 3);
    out.push_back(' ');
    PDFUtil::AppendFStr(out, Y, 3);
    return fw::String(std::move(out));
}
