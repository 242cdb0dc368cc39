#pragma once
// PDFMatrix: an affine transformation in PDF's row-vector convention. A point
// is the row [x y 1]; A * B applies A first. The six numbers a b c d e f are
// values[0][0], [0][1], [1][0], [1][1], [2][0], [2][1].
#include "framework/core/Ref.h"
#include "framework/core/String.h"

class PDFMatrix;
using PDFMatrixRef = fw::Ref<PDFMatrix>;

class PDFMatrix {
public:
    // The identity.
    PDFMatrix();
    PDFMatrix(fw::Double a, fw::Double b, fw::Double c, fw::Double d, fw::Double e, fw::Double f);

    static PDFMatrixRef Make(fw::Double a, fw::Double b, fw::Double c, fw::Double d, fw::Double e,
                             fw::Double f) {
        return fw::New<PDFMatrix>(a, b, c, d, e, f);
    }

    fw::Double values[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};

    // self * other as a new matrix; NilObjectException for nil.
    PDFMatrixRef Operator_Multiply(const PDFMatrixRef& other) const;
    PDFMatrix Multiplied(const PDFMatrix& other) const;
    // Exact comparison with the identity (-0 equals 0).
    fw::Boolean IsIdentity() const;
    // "" for the identity, else "a b c d e f Tm " or "... cm ".
    fw::String PDFCode(fw::Boolean isText) const;
    // The same text appended to `out`.
    void AppendPDFCode(std::string& out, fw::Boolean isText) const;
};
