#pragma once
// PDFPage: one page: its content objects in drawing order, the visible area
// and four margins (the sheet is the visible area with the margins around
// it), and the /Page object. Margin setters keep the sheet's size.
#include "pdf/document/PDFObject.h"

class PDFPageContentObject;
class PDFResourcesDictionary;
class PDFDocumentPagesObject;
class PDFContentStream;

class PDFPage : public PDFObject {
public:
    // The sheet's width and height; the margins are then taken out of the visible area.
    PDFPage(fw::Double width = 0, fw::Double height = 0, fw::Integer marginLeft = 0,
            fw::Integer marginRight = 0, fw::Integer marginTop = 0, fw::Integer marginBottom = 0);
    // Sets the sizes and margins; called by the constructor.
    void Constructor(fw::Double width, fw::Double height, fw::Integer marginLeft, fw::Integer marginRight,
                     fw::Integer marginTop, fw::Integer marginBottom);

    void _AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>& info) override;
    fw::String _GetPDFCode(fw::Integer byteOffset) override;
    fw::Integer _GetObjectIndex() override { return mObjectIndex; }
    fw::Integer _GetByteOffset() override { return mByteOffset; }
    void _ClearReferences() override;

    virtual void Append(const fw::Ref<PDFPageContentObject>& content);
    // That very object, first occurrence; nothing when absent.
    virtual void Remove(const fw::Ref<PDFPageContentObject>& content);
    virtual void Remove(fw::Integer index);
    virtual fw::Integer Count() const;
    virtual fw::Ref<PDFPageContentObject> Item(fw::Integer index) const;

    virtual fw::Integer MarginLeft() const { return mMarginLeft; }
    virtual fw::Integer MarginRight() const { return mMarginRight; }
    virtual fw::Integer MarginTop() const { return mMarginTop; }
    virtual fw::Integer MarginBottom() const { return mMarginBottom; }
    virtual void MarginLeft(fw::Integer v);
    virtual void MarginRight(fw::Integer v);
    virtual void MarginTop(fw::Integer v);
    virtual void MarginBottom(fw::Integer v);
    virtual fw::Integer PhysicalWidth() const { return VisibleWidth + mMarginLeft + mMarginRight; }
    virtual fw::Integer PhysicalHeight() const { return VisibleHeight + mMarginTop + mMarginBottom; }
    virtual void PhysicalWidth(fw::Integer v) { VisibleWidth = v - mMarginLeft - mMarginRight; }
    virtual void PhysicalHeight(fw::Integer v) { VisibleHeight = v - mMarginTop - mMarginBottom; }

    fw::Integer VisibleWidth = 0;
    fw::Integer VisibleHeight = 0;

    // The content text for the objects collected by the last _AddObjects,
    // as the write makes it.
    fw::String ContentText() const;

protected:
    // The page's drawing code: the frame of its margins, then every content
    // object, appended to `text`.
    void AppendContentText(std::string& text) const;

    fw::Array<fw::Ref<PDFPageContentObject>> mContents;
    fw::Integer mObjectIndex = 0;
    fw::Integer mByteOffset = 0;
    fw::Ref<PDFResourcesDictionary> mResourcesObject;
    fw::Ref<PDFDocumentPagesObject> mParentPagesObject;
    fw::Ref<PDFContentStream> mContentsObject;
    fw::Boolean AlreadyAdded = false;
    fw::Integer mMarginTop = 0;
    fw::Integer mMarginRight = 0;
    fw::Integer mMarginLeft = 0;
    fw::Integer mMarginBottom = 0;
};
