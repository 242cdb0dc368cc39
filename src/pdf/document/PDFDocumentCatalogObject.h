#pragma once
// PDFDocumentCatalogObject: the document catalog (/Root): the page-tree root
// and, when the document has one, the outline.
#include "pdf/document/PDFObject.h"

class PDFDocumentPagesObject;
class PDFDocumentOutlineNode;

class PDFDocumentCatalogObject : public PDFObject {
public:
    fw::Integer _GetObjectIndex() override { return mObjectIndex; }
    void _AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>& info) override;
    fw::String _GetPDFCode(fw::Integer byteOffset) override;
    fw::Integer _GetByteOffset() override { return mByteOffset; }
    void _ClearReferences() override;

    fw::Ref<PDFDocumentPagesObject> PagesObject;
    fw::Ref<PDFDocumentOutlineNode> OutlinesObject;

protected:
    fw::Integer mObjectIndex = 0;
    fw::Integer mByteOffset = 0;
};
