#pragma once
// PDFDocumentHeader: element 0 of every file: the version line and a comment
// of four high bytes, 15 bytes in all. Not a numbered object.
#include "pdf/document/PDFObject.h"

class PDFDocumentHeader : public PDFObject {
public:
    fw::String _GetPDFCode(fw::Integer byteOffset) override;
    void _AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>& info) override;
    fw::Integer _GetObjectIndex() override { return -1; }
    fw::Integer _GetByteOffset() override { return mByteOffset; }
    void _ClearReferences() override {}

protected:
    fw::Integer mByteOffset = 0;
};
