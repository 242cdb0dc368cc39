#pragma once
// PDFDocumentPagesObject: the page-tree root, one flat node whose kids are
// every page of the document in document order.
#include "pdf/document/PDFObject.h"

class PDFPage;
class PDFResourcesDictionary;

class PDFDocumentPagesObject : public PDFObject {
public:
    fw::Integer _GetObjectIndex() override { return mObjectIndex; }
    void _AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>& info) override;
    fw::String _GetPDFCode(fw::Integer byteOffset) override;
    fw::Integer _GetByteOffset() override { return mByteOffset; }
    void _ClearReferences() override;

    fw::Array<fw::Ref<PDFPage>> Pages;
    // Resources shared by every page; never set by this system.
    fw::Ref<PDFResourcesDictionary> ResourcesDictionary;

protected:
    fw::Integer mObjectIndex = 0;
    fw::Integer mByteOffset = 0;
};
