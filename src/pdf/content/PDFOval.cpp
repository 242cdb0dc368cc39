/*
 * Builds an ellipse from its box. The twelve points of four Bézier segments are computed in page
 * units, and each point's y is negated before it is multiplied by the shape matrix. The result is
 * written after the shape's common operators and ends with its paint operator.
 */
#include "pdf/content/PDFOval.h"

#include "pdf/page/PDFGraphicsState.h"
#include "pdf/util/PDFMatrix.h"
#include "pdf/util/PDFUtil.h"
#include "pdf/util/PDFVector.h"

PDFOval::PDFOval(fw::Double left, fw::Double top, fw::Double width, fw::Double height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
    // The constructor sets the default factor again, so every new oval starts with 0.225 whatever
    // the member initializer holds.
    CurveFactor = 0.225;
}

fw::Ref<PDFVector> PDFOval::Event_GetPointBottomLeft() {
    return fw::New<PDFVector>(Left, Top + Height);
}
fw::Ref<PDFVector> PDFOval::Event_GetPointBottomRight() {
    return fw::New<PDFVector>(Left + Width, Top + Height);
}
fw::Ref<PDFVector> PDFOval::Event_GetPointCenter() {
    return fw::New<PDFVector>(Left + Width / 2, Top + Height / 2);
}
fw::Ref<PDFVector> PDFOval::Event_GetPointTopLeft() {
    return fw::New<PDFVector>(Left, Top);
}
fw::Ref<PDFVector> PDFOval::Event_GetPointTopRight() {
    return fw::New<PDFVector>(Left + Width, Top);
}

fw::String PDFOval::Event_GetPDFCode(const PDFXObjectList& xobjects, fw::Double pageHeight,
                                     const fw::Ref<PDFGraphicsState>& state) {
    const fw::Double l = Left, t = Top, w = Width, h = Height;
    // With k 0.225 and w 100, controls near the top anchor (x 50) fall at x 22.5 and 77.5, each
    // 27.5 from it.
    const fw::Double k = CurveFactor, k1 = 1 - k;
    const fw::Ref<PDFMatrix> m = ShapeMatrix(pageHeight);
    // Indices 0, 3, 6 and 9 are the anchors at the left, top, right and bottom middles; each pair
    // between them holds the controls of one curve.
    const fw::Double points[12][2] = {
        {l, t + h / 2},      {l, t + k * h},     {l + k * w, t},     {l + w / 2, t},
        {l + k1 * w, t},     {l + w, t + k * h}, {l + w, t + h / 2}, {l + w, t + k1 * h},
        {l + k1 * w, t + h}, {l + w / 2, t + h}, {l + k * w, t + h}, {l, t + k1 * h},
    };
    fw::String p[12];
    for (int i = 0; i < 12; ++i)
        p[i] = PDFVector(points[i][0], -points[i][1]).Operator_Multiply(m)->_ToString();

    fw::String code = CommonPDFCode(*state);
    code += p[0] + " m ";
    code += p[1] + " " + p[2] + " " + p[3] + " c ";
    code += p[4] + " " + p[5] + " " + p[6] + " c ";
    code += p[7] + " " + p[8] + " " + p[9] + " c ";
    // The last curve ends at p[0], which closes the outline without an "h".
    code += p[10] + " " + p[11] + " " + p[0] + " c ";
    code += DrawCommand() + PDFUtil::kLF();
    return code;
}
