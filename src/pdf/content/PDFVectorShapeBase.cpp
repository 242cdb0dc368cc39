#include "pdf/content/PDFVectorShapeBase.h"

#include "pdf/page/PDFDashPattern.h"
#include "pdf/page/PDFGraphicsState.h"
#include "pdf/util/PDFMatrix.h"
#include "pdf/util/PDFUtil.h"
#include "pdf/util/PDFVector.h"

#include <string>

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
    fw::String code =
        PDFUtil::GetPDFColorCode(Fill(), FillColor(), Stroke(), StrokeColor(), ColorSpace(), state);
    const fw::Ref<PDFDashPattern> dash = DashPattern();
    code += state.Process(dash ? dash->_GetDashPatternString() + " d" : fw::String("[ ] 0 d"), 3);
    if (Stroke()) {
        code += state.Process(PDFUtil::FStr(StrokeWidth(), 3) + " w", 11);
        code += state.Process(fw::String(std::to_string(LineCapStyle())) + " J", 5);
        code += state.Process(fw::String(std::to_string(LineJoinStyle())) + " j", 4);
    }
    return code;
}

fw::String PDFVectorShapeBase::DrawCommand() const {
    fw::String command;
    if (Fill())
        command = Stroke() ? "B" : "f";
    else
        command = Stroke() ? "S" : "n";
    if (Fill() && FillRule() == 1) command += "*";
    return command;
}

fw::Ref<PDFMatrix> PDFVectorShapeBase::ShapeMatrix(fw::Double pageHeight) {
    fw::Ref<PDFVector> pivotOfRotation = RotationPivot();
    fw::Ref<PDFVector> pivotOfScale = ScalePivot();
    return PDFUtil::GetTransformMatrix(nullptr, pageHeight, mRotation, pivotOfRotation, mScale, pivotOfScale,
                                       nullptr);
}
