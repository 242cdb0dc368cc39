#pragma once
// PDFVector: a point, displacement or factor pair in points. Shared by
// reference; every operation that yields a vector makes a new one, and only
// Copy, Add, Subtract, MultiplyBy and DivideBy change the receiver. The
// operators take a nil operand as the zero vector; the named operations
// refuse it with NilObjectException.
#include "framework/core/Ref.h"
#include "framework/core/String.h"

class PDFMatrix;
class PDFVector;
using PDFVectorRef = fw::Ref<PDFVector>;

class PDFVector {
public:
    PDFVector() = default;
    PDFVector(fw::Double x, fw::Double y) : X(x), Y(y) {}
    // A copy of other; (0, 0) for nil.
    explicit PDFVector(const PDFVectorRef& other);

    fw::Double X = 0;
    fw::Double Y = 0;

    static PDFVectorRef Make(fw::Double x, fw::Double y) { return fw::New<PDFVector>(x, y); }

    // Operators: nil is the zero vector (v + nil = v, v * nil = 0, v / nil = +inf).
    PDFVectorRef Operator_Add(const PDFVectorRef& o) const;
    PDFVectorRef Operator_Subtract(const PDFVectorRef& o) const;
    PDFVectorRef Operator_Multiply(fw::Double s) const;
    PDFVectorRef Operator_MultiplyRight(fw::Double s) const;
    PDFVectorRef Operator_Multiply(const PDFVectorRef& o) const;
    // NilObjectException for a nil matrix.
    PDFVectorRef Operator_Multiply(const fw::Ref<PDFMatrix>& m) const;
    PDFVectorRef Operator_Divide(fw::Double s) const;
    PDFVectorRef Operator_Divide(const PDFVectorRef& o) const;
    // 0 when equal; otherwise the sign of the difference of the lengths; 1 for nil.
    fw::Integer Operator_Compare(const PDFVectorRef& o) const;

    // Named forms: NilObjectException for nil, the receiver unchanged.
    PDFVectorRef Plus(const PDFVectorRef& o) const;
    PDFVectorRef Minus(const PDFVectorRef& o) const;
    PDFVectorRef Times(const PDFVectorRef& o) const;
    PDFVectorRef DividedBy(const PDFVectorRef& o) const;
    void Add(const PDFVectorRef& o);
    void Subtract(const PDFVectorRef& o);
    void MultiplyBy(const PDFVectorRef& o);
    void DivideBy(const PDFVectorRef& o);

    // Takes other's coordinates; nil changes nothing.
    void Copy(const PDFVectorRef& other);
    // Exact comparison; False for nil.
    fw::Boolean Equals(const PDFVectorRef& o) const;
    fw::Double Length() const;
    PDFVectorRef _InvertedY() const;
    // "x y", each through FStr with 3 decimals.
    fw::String _ToString() const;
};
