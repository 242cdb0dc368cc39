#pragma once
// PDFDocumentFooter: the trailer (/Size, /Root, /Info), "startxref" and the
// end-of-file marker. Not a numbered object; the last element of the list.
#include "pdf/document/PDFObject.h"

class PDFDocumentCrossReferenceTable;
class PDFDocumentInfoObject;
class PDFDocumentCatalogObject;

class PDFDocumentFooter : public PDFObject {
public:
    fw::Integer _GetByteOffset() override { return mByteOffset; }
    void _AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>& info) override;
    fw::Integer _GetObjectIndex() override { return -1; }
    fw::String _GetPDFCode(fw::Integer byteOffset) override;
    void _ClearReferences() override;

    fw::Ref<PDFDocumentCrossReferenceTable> XrefTable;
    fw::Ref<PDFDocumentInfoObject> DocumentInfoObject;
    fw::Ref<PDFDocumentCatalogObject> DocumentCatalogObject;

protected:
    fw::Integer mByteOffset = 0;
};
