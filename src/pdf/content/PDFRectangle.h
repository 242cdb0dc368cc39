#pragma once
// PDFRectangle: a box given by its left and top edges, width and height,
// written as one closed four-corner path and a paint operator. It transforms
// its own corners (no "cm", "q" or "Q"), so line widths are never scaled.
// Negative sizes are used as they are. It measures 0 wide and high.
#include "pdf/content/PDFVectorShapeBase.h"

class PDFRectangle : public PDFVectorShapeBase {
public:
    PDFRectangle(fw::Double left, fw::Double top, fw::Double width, fw::Double height);

    fw::Double Width = 0;
    fw::Double Top = 0;
    fw::Double Left = 0;
    fw::Double Height = 0;

protected:
    void Event_AdjustLeftEvent(fw::Double distance) override { Left = Left + distance; }
    void Event_AdjustTopEvent(fw::Double distance) override { Top = Top + distance; }
    fw::Ref<PDFVector> Event_GetPointBottomLeft() override;
    fw::Ref<PDFVector> Event_GetPointBottomRight() override;
    fw::Ref<PDFVector> Event_GetPointCenter() override;
    fw::Ref<PDFVector> Event_GetPointTopLeft() override;
    fw::Ref<PDFVector> Event_GetPointTopRight() override;
    fw::String Event_GetPDFCode(const PDFXObjectList& xobjects, fw::Double pageHeight,
                                const fw::Ref<PDFGraphicsState>& state) override;
};
