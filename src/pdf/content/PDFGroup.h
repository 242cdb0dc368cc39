#pragma once
// PDFGroup: an ordered list of content objects drawn together under one
// transform, so that they move, rotate and scale as one. The contents are
// placed relative to the group's origin (Left, Top) and may be held by other
// containers too; nothing checks for nil or duplicate entries (a nil entry
// raises NilObjectException when a pass reaches it).
//
// Subclasses change the group's behaviour through the SubOverride hooks, which
// answer True when they have done the work themselves.
#include "pdf/content/PDFContentBase.h"

#include <boost/container/small_vector.hpp>

class PDFGroup : public PDFContentBase {
public:
    PDFGroup();

    // Sets the colour space of every content object, in list order; the
    // group's own stored code is left as it is.
    void ColorSpace(fw::Integer code) override;
    // The code all contents share; -1 when the group is empty or they differ.
    fw::Integer ColorSpace() const override;

    void Append(const fw::Ref<PDFPageContentObject>& content);
    // Index 0...Count; OutOfBoundsException otherwise.
    void Insert(fw::Integer index, const fw::Ref<PDFPageContentObject>& content);
    fw::Ref<PDFPageContentObject> Item(fw::Integer index) const;
    void Remove(fw::Integer index);
    // Removes the first entry that is that very object; nothing when absent.
    void Remove(const fw::Ref<PDFPageContentObject>& content);
    fw::Integer Count() const { return static_cast<fw::Integer>(mContents.size()); }

    // The group's origin in the coordinates of its container.
    fw::Double Left = 0;
    fw::Double Top = 0;

protected:
    void Event_AddObjects(const PDFObjectList& objects, const fw::Ref<PDFResourcesDictionary>& resources,
                          fw::Boolean embedFonts) override;
    void Event_AdjustLeftEvent(fw::Double distance) override;
    void Event_AdjustTopEvent(fw::Double distance) override;
    fw::Ref<PDFVector> Event_GetPointTopLeft() override;
    fw::Ref<PDFVector> Event_GetPointTopRight() override;
    fw::Ref<PDFVector> Event_GetPointCenter() override;
    fw::Ref<PDFVector> Event_GetPointBottomRight() override;
    fw::Ref<PDFVector> Event_GetPointBottomLeft() override;
    fw::String Event_GetPDFCode(const PDFXObjectList& xobjects, fw::Double pageHeight,
                                const fw::Ref<PDFGraphicsState>& state) override;
    void Event_AppendPDFCode(std::string& out, const PDFXObjectList& xobjects, fw::Double pageHeight,
                             const fw::Ref<PDFGraphicsState>& state) override;
    fw::Double Event_GetObjectWidth() override;
    fw::Double Event_GetObjectHeight() override;
    fw::Double Event_GetObjectLeft() override { return Left; }
    fw::Double Event_GetObjectTop() override { return Top; }

    virtual fw::Boolean SubOverrideAddObjects(const PDFObjectList& objects,
                                              const fw::Ref<PDFResourcesDictionary>& resources,
                                              fw::Boolean embedFonts) {
        return false;
    }
    virtual fw::Boolean SubOverrideAdjustLeft(fw::Double distance) { return false; }
    virtual fw::Boolean SubOverrideAdjustTop(fw::Double distance) { return false; }
    // `code` receives the subclass's operators when it answers True.
    virtual fw::Boolean SubOverrideGetPDFCode(const PDFXObjectList& xobjects, fw::Double pageHeight,
                                              const fw::Ref<PDFGraphicsState>& state, fw::String& code) {
        return false;
    }
    // The appending form; by default what SubOverrideGetPDFCode gives.
    virtual fw::Boolean SubOverrideAppendPDFCode(std::string& out, const PDFXObjectList& xobjects,
                                                 fw::Double pageHeight,
                                                 const fw::Ref<PDFGraphicsState>& state);

    // Entry i; OutOfBoundsException outside the list.
    const fw::Ref<PDFPageContentObject>& Content(fw::Integer index) const;

    // Later entries are painted over earlier ones. Held directly, the first
    // in place: a table makes one group per cell, most with one text.
    boost::container::small_vector<fw::Ref<PDFPageContentObject>, 1> mContents;
};
