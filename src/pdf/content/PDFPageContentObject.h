#pragma once
// PDFPageContentObject: what a page, a group, a table cell or a table knows of
// anything drawn on a page. Coordinates are points from the top-left corner of
// the area drawn into, y growing downward; an object maps its point (x, y) to
// (x, pageHeight - y) when it writes its operators. Rotations are radians,
// counterclockwise as seen on the page.
//
// Every write of a document runs two passes over a page's objects in append
// order: _AddObjects (fonts and image objects registered, text laid out), then
// _GetPDFCode (the operators, each line ended by one LF).
#include "framework/core/Array.h"
#include "framework/core/Ref.h"
#include "framework/core/String.h"

#include <string>

class PDFObject;
class PDFXObject;
class PDFResourcesDictionary;
class PDFGraphicsState;
class PDFVector;

using PDFObjectList = fw::Array<fw::Ref<PDFObject>>;
using PDFXObjectList = fw::Array<fw::Ref<PDFXObject>>;

class PDFPageContentObject {
public:
    virtual ~PDFPageContentObject() = default;

    // The object's content-stream operators; empty when it draws nothing.
    // `xobjects` is the page's image-object list, `pageHeight` the height of the
    // enclosing space (0 inside a group, cell, row or table).
    virtual fw::String _GetPDFCode(const PDFXObjectList& xobjects, fw::Double pageHeight,
                                   const fw::Ref<PDFGraphicsState>& state) = 0;
    // The same operators appended to `out`: containers pass their own buffer
    // down, so a page's text is built once instead of copied at every level.
    virtual void _AppendPDFCode(std::string& out, const PDFXObjectList& xobjects, fw::Double pageHeight,
                                const fw::Ref<PDFGraphicsState>& state) {
        out += _GetPDFCode(xobjects, pageHeight, state).str();
    }
    // Registers the fonts and images the object needs.
    virtual void _AddObjects(const PDFObjectList& objects, const fw::Ref<PDFResourcesDictionary>& resources,
                             fw::Boolean embedFonts) = 0;
    virtual void AdjustTop(fw::Double distance) = 0;
    virtual void AdjustLeft(fw::Double distance) = 0;

    virtual fw::Double Rotation() const = 0;
    virtual void Rotation(fw::Double radians) = 0;
    // 0 RGB, 1 CMYK.
    virtual fw::Integer ColorSpace() const = 0;
    virtual void ColorSpace(fw::Integer code) = 0;
    // Nil: the object's centre.
    virtual fw::Ref<PDFVector> PointOfRotation() const = 0;
    virtual void PointOfRotation(const fw::Ref<PDFVector>& point) = 0;

    // Corners and centre of the unrotated, unscaled bounding box; a new vector
    // per call, or nil when the object has none.
    virtual fw::Ref<PDFVector> GetTopRightPoint() = 0;
    virtual fw::Ref<PDFVector> GetTopLeftPoint() = 0;
    virtual fw::Ref<PDFVector> GetCenterPoint() = 0;
    virtual fw::Ref<PDFVector> GetBottomLeftPoint() = 0;
    virtual fw::Ref<PDFVector> GetBottomRightPoint() = 0;

    // Horizontal and vertical factors; the stored vector itself, not a copy.
    virtual fw::Ref<PDFVector> Scale() const = 0;
    virtual void Scale(const fw::Ref<PDFVector>& factors) = 0;
    // Nil: the object's centre.
    virtual fw::Ref<PDFVector> PointOfScale() const = 0;
    virtual void PointOfScale(const fw::Ref<PDFVector>& point) = 0;

    // Drops references that would keep other objects alive.
    virtual void _ClearReferences() = 0;

    // Extent and position of the bounding box; 0 when the object has none.
    virtual fw::Double GetWidth() = 0;
    virtual fw::Double GetHeight() = 0;
    virtual fw::Double GetLeft() = 0;
    virtual fw::Double GetTop() = 0;
};
