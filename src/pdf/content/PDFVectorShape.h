#pragma once
// PDFVectorShape: the paint settings of every shape and text block.
#include "framework/core/Color.h"
#include "framework/core/Ref.h"

class PDFDashPattern;

class PDFVectorShape {
public:
    virtual ~PDFVectorShape() = default;

    // Nil: a solid line. The pattern object itself is kept, not a copy.
    virtual fw::Ref<PDFDashPattern> DashPattern() const = 0;
    virtual void DashPattern(const fw::Ref<PDFDashPattern>& pattern) = 0;
    virtual fw::Boolean Fill() const = 0;
    virtual void Fill(fw::Boolean value) = 0;
    virtual fw::Color FillColor() const = 0;
    virtual void FillColor(fw::Color value) = 0;
    // 1 even-odd; anything else non-zero winding.
    virtual fw::Integer FillRule() const = 0;
    virtual void FillRule(fw::Integer value) = 0;
    virtual fw::Integer LineCapStyle() const = 0;
    virtual void LineCapStyle(fw::Integer value) = 0;
    virtual fw::Integer LineJoinStyle() const = 0;
    virtual void LineJoinStyle(fw::Integer value) = 0;
    virtual fw::Boolean Stroke() const = 0;
    virtual void Stroke(fw::Boolean value) = 0;
    virtual fw::Color StrokeColor() const = 0;
    virtual void StrokeColor(fw::Color value) = 0;
    // Points.
    virtual fw::Double StrokeWidth() const = 0;
    virtual void StrokeWidth(fw::Double value) = 0;
};
