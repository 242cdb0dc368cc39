#pragma once
// PDFOval: the ellipse inscribed in a box, written as four cubic Bézier
// curves from the middle of the left edge clockwise round (as seen on the
// page) and a paint operator; no "h". CurveFactor places the control points:
// each lies (0.5 - CurveFactor) of the box's width or height from its anchor.
// It transforms its own points (no "cm", "q" or "Q"). It measures 0 wide and
// high.
#include "pdf/content/PDFVectorShapeBase.h"

class PDFOval : public PDFVectorShapeBase {
public:
    PDFOval(fw::Double left, fw::Double top, fw::Double width, fw::Double height);

    fw::Double Width = 0;
    fw::Double Height = 0;
    fw::Double Left = 0;
    fw::Double Top = 0;
    fw::Double CurveFactor = 0.225;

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
