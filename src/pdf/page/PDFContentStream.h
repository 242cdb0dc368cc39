#pragma once
// PDFContentStream: a page's drawing code as an uncompressed stream.
#include "pdf/document/PDFObject.h"

#include <functional>
#include <string>

class PDFContentStream : public PDFObject {
public:
    fw::Integer _GetObjectIndex() override { return mObjectIndex; }
    void _AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>& info) override;
    fw::String _GetPDFCode(fw::Integer byteOffset) override;
    // Content is the body, written without a copy.
    CodePieces _GetPDFCodePieces(fw::Integer byteOffset) override;
    fw::Integer _GetByteOffset() override { return mByteOffset; }
    void _ClearReferences() override { Generate = nullptr; }

    // Bytes, written as they are; /Length counts them.
    fw::String Content;
    // When set, makes the bytes (appending them to its argument) at the
    // moment they are written, in place of Content: a page's drawing code is
    // then held only while it is written, not for the whole write.
    std::function<void(std::string&)> Generate;

protected:
    fw::Integer mObjectIndex = 0;
    fw::Integer mByteOffset = 0;
};
