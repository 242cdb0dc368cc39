/*
 * Describes a box by its top-left corner and size in top-down page coordinates, so the bottom
 * corners lie at Top + Height. The point queries serve placement, and Event_GetPDFCode turns the
 * four corners into one closed path.
 */
#include "pdf/content/PDFRectangle.h"

#include "pdf/page/PDFGraphicsState.h"
#include "pdf/util/PDFMatrix.h"
#include "pdf/util/PDFUtil.h"
#include "pdf/util/PDFVector.h"

PDFRectangle::PDFRectangle(fw::Double left, fw::Double top, fw::Double width, fw::Double height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

fw::Ref<PDFVector> PDFRectangle::Event_GetPointBottomLeft() {
    return fw::New<PDFVector>(Left, Top + Height);
}
fw::Ref<PDFVector> PDFRectangle::Event_GetPointBottomRight() {
    return fw::New<PDFVector>(Left + Width, Top + Height);
}
fw::Ref<PDFVector> PDFRectangle::Event_GetPointCenter() {
    return fw::New<PDFVector>(Left + Width / 2, Top + Height / 2);
}
fw::Ref<PDFVector> PDFRectangle::Event_GetPointTopLeft() {
    return fw::New<PDFVector>(Left, Top);
}
fw::Ref<PDFVector> PDFRectangle::Event_GetPointTopRight() {
    return fw::New<PDFVector>(Left + Width, Top);
}

fw::String PDFRectangle::Event_GetPDFCode(const PDFXObjectList& xobjects, fw::Double pageHeight,
                                          const fw::Ref<PDFGraphicsState>& state) {
    const fw::Ref<PDFMatrix> m = ShapeMatrix(pageHeight);
    // Each corner has y negated before the shape matrix is applied, so the path itself is
    // transformed and the stroke width is left alone.
    auto corner = [&](fw::Double x, fw::Double y) {
        return PDFVector(x, -y).Operator_Multiply(m)->_ToString();
    };
    fw::String code = CommonPDFCode(*state);
    code += corner(Left, Top) + " m ";
    code += corner(Left + Width, Top) + " l ";
    code += corner(Left + Width, Top + Height) + " l ";
    // h closes the path back to the first corner before DrawCommand adds the paint operator.
    code += corner(Left, Top + Height) + " l h ";
    code += DrawCommand() + PDFUtil::kLF();
    return code;
}
