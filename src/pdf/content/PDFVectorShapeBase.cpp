/*
 * Holds the paint settings shared by shapes and text and turns them into content-stream operators.
 * AppendCommonPDFCode writes the colour, dash and line operators through the page's graphics
 * state. DrawCommand picks the operator that paints the path, and ShapeMatrixValue builds the
 * shape's own rotation and scale transform. CommonPDFCode is the string form of the append.
 */
#include "pdf/content/PDFVectorShapeBase.h"

#include "pdf/page/PDFDashPattern.h"
#include "pdf/page/PDFGraphicsState.h"
#include "pdf/util/PDFMatrix.h"
#include "pdf/util/PDFUtil.h"
#include "pdf/util/PDFVector.h"

#include <string>

// Calls made inside a constructor resolve to this class's setters, so a subclass override of a
// setter does not run here.
PDFVectorShapeBase::PDFVectorShapeBase() {
    DashPattern(nullptr);
    Fill(false);
    FillColor(fw::RGB(255, 255, 255));
    FillRule(0);
    LineCapStyle(0);
    LineJoinStyle(0);
    Stroke(true);
    StrokeColor(fw::RGB(0, 0, 0));
    StrokeWidth(1.0);
}

PDFVectorShapeBase::~PDFVectorShapeBase() = default;

fw::String PDFVectorShapeBase::CommonPDFCode(PDFGraphicsState& state) const {
    std::string code;
    AppendCommonPDFCode(code, state);
    return fw::String(std::move(code));
}

void PDFVectorShapeBase::AppendCommonPDFCode(std::string& out, PDFGraphicsState& state) const {
    PDFUtil::AppendPDFColorCode(out, Fill(), FillColor(), Stroke(), StrokeColor(), ColorSpace(), state);
    // A nil pattern writes "[ ] 0 d", an empty dash array, so a solid line replaces any dash in
    // force.
    const fw::Ref<PDFDashPattern> dash = DashPattern();
    if (dash)
        state.AppendProcessed(out, (dash->_GetDashPatternString() + " d").str(), 3);
    else
        state.AppendProcessed(out, "[ ] 0 d", 3);
    // Width, cap and join are written only for a stroked shape; a fill-only shape leaves them as
    // they were on the page.
    if (Stroke()) {
        std::string operands;
        PDFUtil::AppendFStr(operands, StrokeWidth(), 3);
        operands += " w";
        state.AppendProcessed(out, operands, 11);
        operands = std::to_string(LineCapStyle());
        operands += " J";
        state.AppendProcessed(out, operands, 5);
        operands = std::to_string(LineJoinStyle());
        operands += " j";
        state.AppendProcessed(out, operands, 4);
    }
}

fw::String PDFVectorShapeBase::DrawCommand() const {
    fw::String command;
    if (Fill())
        command = Stroke() ? "B" : "f";
    else
        command = Stroke() ? "S" : "n";
    // For example, Fill and Stroke with FillRule 1 give "B*"; an unfilled shape never takes the
    // star, whatever its rule.
    if (Fill() && FillRule() == 1) command += "*";
    return command;
}

fw::Ref<PDFMatrix> PDFVectorShapeBase::ShapeMatrix(fw::Double pageHeight) {
    return fw::New<PDFMatrix>(ShapeMatrixValue(pageHeight));
}

PDFMatrix PDFVectorShapeBase::ShapeMatrixValue(fw::Double pageHeight) {
    // The pivots are held in locals so that the raw pointers passed below stay valid through the
    // call.
    const fw::Ref<PDFVector> pivotOfRotation = RotationPivot();
    const fw::Ref<PDFVector> pivotOfScale = ScalePivot();
    return PDFUtil::TransformMatrixValue(nullptr, pageHeight, mRotation, pivotOfRotation.get(), mScale.get(),
                                         pivotOfScale.get(), nullptr);
}
