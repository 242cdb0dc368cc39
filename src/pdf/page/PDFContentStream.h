#pragma once
// PDFContentStream: a page's drawing code as an uncompressed stream.
#include "pdf/document/PDFObject.h"

class PDFContentStream : public PDFObject {
public:
    fw::Integer _GetObjectIndex() override { return mObjectIndex; }
    void _AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>& info) override;
    fw::String _GetPDFCode(fw::Integer byteOffset) override;
    // Content is the body, written without a copy.
    CodePieces _GetPDFCodePieces(fw::Integer byteOffset) override;
    fw::Integer _GetByteOffset() override { return mByteOffset; }
    void _ClearReferences() override {}

    // Bytes, written as they are; /Length counts them.
    fw::String Content;

protected:
    fw::Integer mObjectIndex = 0;
    fw::Integer mByteOffset = 0;
};
