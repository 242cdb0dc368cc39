#pragma once
// PDFDocumentCrossReferenceTable: the classic cross-reference section, one
// 20-byte entry per numbered object of the list in list order. Not a
// numbered object itself.
#include "pdf/document/PDFObject.h"

class PDFDocumentCrossReferenceTable : public PDFObject {
public:
    fw::Integer _GetByteOffset() override { return mByteOffset; }
    void _AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>& info) override;
    fw::Integer _GetObjectIndex() override { return -1; }
    fw::String _GetPDFCode(fw::Integer byteOffset) override;
    // The entries in use written by the last _GetPDFCode (object 0 not counted).
    fw::Integer GetDocumentObjectCount() const { return mDocumentObjectCount; }
    void _ClearReferences() override { ObjectArray = PDFObjectList(); }

    // The writer's whole object list, the very same list.
    PDFObjectList ObjectArray;

protected:
    fw::Integer mByteOffset = 0;
    fw::Integer mDocumentObjectCount = 0;
};
