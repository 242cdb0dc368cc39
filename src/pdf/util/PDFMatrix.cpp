/*
 * Builds, multiplies and prints 3×3 affine matrices, and turns a matrix into a PDF cm or Tm
 * operator unless it is the identity.
 */
#include "pdf/util/PDFMatrix.h"

#include "pdf/util/PDFUtil.h"

PDFMatrix::PDFMatrix() {
    values[0][0] = 1;
    values[1][1] = 1;
    values[2][2] = 1;
}

PDFMatrix::PDFMatrix(fw::Double a, fw::Double b, fw::Double c, fw::Double d, fw::Double e, fw::Double f) {
    values[0][0] = a;
    values[0][1] = b;
    values[1][0] = c;
    values[1][1] = d;
    values[2][0] = e;
    values[2][1] = f;
    values[2][2] = 1;
}

// This is the full row-by-column product, so with row vectors self's transform comes first:
// translate(10, 20) times scale(2, 2) gives e = 10·2 = 20 and f = 40.
PDFMatrix PDFMatrix::Multiplied(const PDFMatrix& other) const {
    PDFMatrix r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r.values[i][j] = (values[i][0] * other.values[0][j] + values[i][1] * other.values[1][j]) +
                             values[i][2] * other.values[2][j];
        }
    }
    return r;
}

PDFMatrixRef PDFMatrix::Operator_Multiply(const PDFMatrixRef& other) const {
    return fw::New<PDFMatrix>(Multiplied(*other));
}

fw::Boolean PDFMatrix::IsIdentity() const {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (values[i][j] != (i == j ? 1.0 : 0.0)) return false;
        }
    }
    return true;
}

fw::String PDFMatrix::PDFCode(fw::Boolean isText) const {
    std::string out;
    AppendPDFCode(out, isText);
    return fw::String(std::move(out));
}

void PDFMatrix::AppendPDFCode(std::string& out, fw::Boolean isText) const {
    // An identity matrix writes nothing at all, not even the operator.
    if (IsIdentity()) return;
    for (const fw::Double v :
         {values[0][0], values[0][1], values[1][0], values[1][1], values[2][0], values[2][1]}) {
        // Each number gets three decimals with trailing zeros dropped, so Make(1, 0, 0, 1, 10.5,
        // 20) prints "1 0 0 1 10.5 20 cm ".
        PDFUtil::AppendFStr(out, v, 3);
        out.push_back(' ');
    }
    out += isText ? "Tm " : "cm ";
}
