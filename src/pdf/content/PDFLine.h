#pragma once
// PDFLine: a straight segment between PointA and PointB, always written as a
// stroked path ("S"). It transforms its own end points (no "cm", "q" or
// "Q"), so the graphics state it writes stays in force after it. The end
// points are the caller's vector objects, changed in place by the setters and
// by moving; a nil point counts as (0, 0). It measures 0 wide and high.
#include "pdf/content/PDFVectorShapeBase.h"

class PDFLine : public PDFVectorShapeBase {
public:
    PDFLine(fw::Double x1, fw::Double y1, fw::Double x2, fw::Double y2);
    // A nil point is replaced by a new (0, 0).
    PDFLine(const fw::Ref<PDFVector>& pointA, const fw::Ref<PDFVector>& pointB);

    fw::Ref<PDFVector> PointA;
    fw::Ref<PDFVector> PointB;

    // The getters answer 0 for a nil point; the setters first put a new (0, 0)
    // in its place.
    fw::Double X1() const;
    void X1(fw::Double value);
    fw::Double Y1() const;
    void Y1(fw::Double value);
    fw::Double X2() const;
    void X2(fw::Double value);
    fw::Double Y2() const;
    void Y2(fw::Double value);

protected:
    void Event_AdjustLeftEvent(fw::Double distance) override;
    void Event_AdjustTopEvent(fw::Double distance) override;
    fw::Ref<PDFVector> Event_GetPointBottomLeft() override;
    fw::Ref<PDFVector> Event_GetPointBottomRight() override;
    fw::Ref<PDFVector> Event_GetPointCenter() override;
    fw::Ref<PDFVector> Event_GetPointTopLeft() override;
    fw::Ref<PDFVector> Event_GetPointTopRight() override;
    fw::String Event_GetPDFCode(const PDFXObjectList& xobjects, fw::Double pageHeight,
                                const fw::Ref<PDFGraphicsState>& state) override;
    void Event_AppendPDFCode(std::string& out, const PDFXObjectList& xobjects, fw::Double pageHeight,
                             const fw::Ref<PDFGraphicsState>& state) override;
};
