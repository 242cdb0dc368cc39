#pragma once
// PDFXObject: base of a page's external objects. It joins the object list
// once and leaves the text, the placing, the clearing and the equality test
// to its subclass's hooks, whose defaults answer "", False or nothing.
#include "pdf/document/PDFObject.h"

class PDFXObject : public PDFObject {
public:
    fw::String _GetPDFCode(fw::Integer byteOffset) override;
    // Appends the object once; SubOverrideAddPDFObjects may place it instead.
    void _AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>& info) override;
    fw::Integer _GetObjectIndex() override { return mObjectIndex; }
    fw::Integer _GetByteOffset() override { return mByteOffset; }
    void _ClearReferences() override { ClearReferences(); }
    // True when `other` can stand for this object.
    fw::Boolean Matches(const fw::Ref<PDFXObject>& other) { return DoesMatch(other); }

protected:
    virtual fw::String GetPDFCode() { return fw::String(); }
    virtual fw::Boolean SubOverrideAddPDFObjects(const PDFObjectList&) { return false; }
    virtual void ClearReferences() {}
    virtual fw::Boolean DoesMatch(const fw::Ref<PDFXObject>&) { return false; }

    fw::Integer mObjectIndex = 0;
    fw::Integer mByteOffset = 0;
};

using PDFXObjectList = fw::Array<fw::Ref<PDFXObject>>;
