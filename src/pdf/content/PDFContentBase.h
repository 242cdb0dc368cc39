#pragma once
// PDFContentBase: the base of every page content class. It keeps the rotation,
// colour space, scale and the two pivots, and turns each geometric and output
// operation into a protected hook. A hook that a class leaves alone answers
// the fixed default (empty text, nil, 0, nothing), and callers rely on those:
// a text block, for instance, measures 0 wide.
//
// Vectors are shared: the getters answer the stored vector and the setters
// store the caller's vector itself.
#include "pdf/content/PDFPageContentObject.h"

#include <memory>

class PDFContentBase : public PDFPageContentObject, public std::enable_shared_from_this<PDFContentBase> {
public:
    ~PDFContentBase() override;

    fw::Double Rotation() const override { return mRotation; }
    void Rotation(fw::Double radians) override { mRotation = radians; }
    fw::Integer ColorSpace() const override { return mColorSpace; }
    void ColorSpace(fw::Integer code) override { mColorSpace = code; }
    fw::Ref<PDFVector> PointOfRotation() const override { return mPointOfRotation; }
    void PointOfRotation(const fw::Ref<PDFVector>& point) override { mPointOfRotation = point; }

    fw::Ref<PDFVector> GetBottomLeftPoint() override { return Event_GetPointBottomLeft(); }
    fw::Ref<PDFVector> GetBottomRightPoint() override { return Event_GetPointBottomRight(); }
    fw::Ref<PDFVector> GetCenterPoint() override { return Event_GetPointCenter(); }
    fw::Ref<PDFVector> GetTopLeftPoint() override { return Event_GetPointTopLeft(); }
    fw::Ref<PDFVector> GetTopRightPoint() override { return Event_GetPointTopRight(); }

    // The default (1, 1) is made on first request: most objects never scale.
    fw::Ref<PDFVector> Scale() const override;
    void Scale(const fw::Ref<PDFVector>& factors) override {
        mScale = factors;
        mUnitScale = false;
    }
    fw::Ref<PDFVector> PointOfScale() const override { return mPointOfScale; }
    void PointOfScale(const fw::Ref<PDFVector>& point) override { mPointOfScale = point; }

    void _ClearReferences() override { Event_ClearReferences(); }
    fw::String _GetPDFCode(const PDFXObjectList& xobjects, fw::Double pageHeight,
                           const fw::Ref<PDFGraphicsState>& state) override {
        return Event_GetPDFCode(xobjects, pageHeight, state);
    }
    void _AppendPDFCode(std::string& out, const PDFXObjectList& xobjects, fw::Double pageHeight,
                        const fw::Ref<PDFGraphicsState>& state) override {
        Event_AppendPDFCode(out, xobjects, pageHeight, state);
    }
    void _AddObjects(const PDFObjectList& objects, const fw::Ref<PDFResourcesDictionary>& resources,
                     fw::Boolean embedFonts) override {
        Event_AddObjects(objects, resources, embedFonts);
    }
    void AdjustTop(fw::Double distance) override { Event_AdjustTopEvent(distance); }
    void AdjustLeft(fw::Double distance) override { Event_AdjustLeftEvent(distance); }
    fw::Double GetHeight() override { return Event_GetObjectHeight(); }
    fw::Double GetWidth() override { return Event_GetObjectWidth(); }
    fw::Double GetLeft() override { return Event_GetObjectLeft(); }
    fw::Double GetTop() override { return Event_GetObjectTop(); }

protected:
    // Rotation 0, colour space 0, scale (1, 1), no pivots.
    PDFContentBase();
    // Without the defaults: rotation 0, colour space 0 and every vector nil
    // (a nil scale means no scaling). For classes whose constructor does not
    // run the base's.
    struct NoDefaults {};
    explicit PDFContentBase(NoDefaults);

    // Hooks with the defaults of classes that leave them out.
    virtual void Event_AddObjects(const PDFObjectList& objects,
                                  const fw::Ref<PDFResourcesDictionary>& resources, fw::Boolean embedFonts) {}
    virtual void Event_AdjustLeftEvent(fw::Double distance) {}
    virtual void Event_AdjustTopEvent(fw::Double distance) {}
    virtual fw::Ref<PDFVector> Event_GetPointTopRight() { return nullptr; }
    virtual fw::Ref<PDFVector> Event_GetPointTopLeft() { return nullptr; }
    virtual fw::Ref<PDFVector> Event_GetPointBottomLeft() { return nullptr; }
    virtual fw::Ref<PDFVector> Event_GetPointBottomRight() { return nullptr; }
    virtual fw::Ref<PDFVector> Event_GetPointCenter() { return nullptr; }
    virtual fw::String Event_GetPDFCode(const PDFXObjectList& xobjects, fw::Double pageHeight,
                                        const fw::Ref<PDFGraphicsState>& state) {
        return fw::String();
    }
    // Appends what Event_GetPDFCode answers. Classes drawn in numbers (a
    // table's cells and texts) write here instead and answer Event_GetPDFCode
    // from it, so both give the same bytes.
    virtual void Event_AppendPDFCode(std::string& out, const PDFXObjectList& xobjects, fw::Double pageHeight,
                                     const fw::Ref<PDFGraphicsState>& state) {
        out += Event_GetPDFCode(xobjects, pageHeight, state).str();
    }
    virtual void Event_ClearReferences() {}
    virtual fw::Double Event_GetObjectHeight() { return 0; }
    virtual fw::Double Event_GetObjectWidth() { return 0; }
    virtual fw::Double Event_GetObjectLeft() { return 0; }
    virtual fw::Double Event_GetObjectTop() { return 0; }

    // The placement operator ("cm") of a class drawn under a transform: at
    // `position`, rotated about the point of rotation (the centre when nil)
    // and scaled about the point of scale (the centre when nil).
    fw::String TransformCode(const fw::Ref<PDFVector>& position, fw::Double pageHeight);
    // The same, appended, for the position (x, y).
    void AppendTransformCode(std::string& out, fw::Double x, fw::Double y, fw::Double pageHeight);
    // The pivots of a transform: the stored point, else the centre. Nil when
    // the object is not turned (or not scaled), which the transform then
    // ignores anyway, so no extent or layout is computed for nothing.
    fw::Ref<PDFVector> RotationPivot();
    fw::Ref<PDFVector> ScalePivot();
    fw::Boolean IsScaled() const;

    fw::Double mRotation = 0;
    fw::Integer mColorSpace = 0;
    fw::Ref<PDFVector> mPointOfRotation;
    // Nil with mUnitScale set: the default (1, 1), not yet asked for. A nil
    // scale reads as no scaling wherever a transform is built.
    mutable fw::Ref<PDFVector> mScale;
    mutable fw::Boolean mUnitScale = false;
    fw::Ref<PDFVector> mPointOfScale;
};
