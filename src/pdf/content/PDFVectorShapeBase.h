#pragma once
// PDFVectorShapeBase: the base of shapes and text blocks painted with PDF's
// path model. It keeps the paint settings and writes them as graphics-state
// operators (CommonPDFCode), each only when it differs from what is in force
// on the page, and the path-painting operator that ends a path (DrawCommand).
// Values are stored as given, without range checks.
#include "pdf/content/PDFContentBase.h"
#include "pdf/content/PDFVectorShape.h"

class PDFMatrix;

class PDFVectorShapeBase : public PDFContentBase, public PDFVectorShape {
public:
    ~PDFVectorShapeBase() override;

    fw::Ref<PDFDashPattern> DashPattern() const override { return mDashPattern; }
    void DashPattern(const fw::Ref<PDFDashPattern>& pattern) override { mDashPattern = pattern; }
    fw::Boolean Fill() const override { return mFill; }
    void Fill(fw::Boolean value) override { mFill = value; }
    fw::Color FillColor() const override { return mFillColor; }
    void FillColor(fw::Color value) override { mFillColor = value; }
    fw::Integer FillRule() const override { return mFillRule; }
    void FillRule(fw::Integer value) override { mFillRule = value; }
    fw::Integer LineCapStyle() const override { return mLineCapStyle; }
    void LineCapStyle(fw::Integer value) override { mLineCapStyle = value; }
    fw::Integer LineJoinStyle() const override { return mLineJoinStyle; }
    void LineJoinStyle(fw::Integer value) override { mLineJoinStyle = value; }
    fw::Boolean Stroke() const override { return mStroke; }
    void Stroke(fw::Boolean value) override { mStroke = value; }
    fw::Color StrokeColor() const override { return mStrokeColor; }
    void StrokeColor(fw::Color value) override { mStrokeColor = value; }
    fw::Double StrokeWidth() const override { return mStrokeWidth; }
    void StrokeWidth(fw::Double value) override { mStrokeWidth = value; }

protected:
    // Stroked in black, 1 point wide, not filled (fill colour white), solid,
    // cap and join 0, non-zero winding.
    PDFVectorShapeBase();

    // Colours, dash, and for a stroked shape width, cap and join, each through
    // the state so that a value already in force is left out.
    fw::String CommonPDFCode(PDFGraphicsState& state) const;
    // The same operators appended to `out`.
    void AppendCommonPDFCode(std::string& out, PDFGraphicsState& state) const;
    // "B", "f", "S" or "n", with "*" when filling by the even-odd rule.
    fw::String DrawCommand() const;

    // The transform a shape applies to its own points: no position, its
    // rotation and scale about their pivots (the centre when nil).
    fw::Ref<PDFMatrix> ShapeMatrix(fw::Double pageHeight);
    // The same matrix as a value.
    PDFMatrix ShapeMatrixValue(fw::Double pageHeight);

    fw::Ref<PDFDashPattern> mDashPattern;
    fw::Integer mLineCapStyle = 0;
    fw::Integer mLineJoinStyle = 0;
    fw::Color mStrokeColor;
    fw::Double mStrokeWidth = 1.0;
    fw::Boolean mStroke = true;
    fw::Boolean mFill = false;
    fw::Color mFillColor;
    fw::Integer mFillRule = 0;
};
