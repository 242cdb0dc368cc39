#pragma once
// PDFDocumentInfoObject: the document information dictionary: the time of
// writing and the document's metadata texts, copied when it is made.
#include "pdf/document/PDFObject.h"

class PDFDocument;

class PDFDocumentInfoObject : public PDFObject {
public:
    // Copies the metadata; a nil document leaves every text empty.
    explicit PDFDocumentInfoObject(const fw::Ref<PDFDocument>& document);

    fw::String _GetPDFCode(fw::Integer byteOffset) override;
    fw::Integer _GetObjectIndex() override { return mObjectIndex; }
    fw::Integer _GetByteOffset() override { return mByteOffset; }
    void _AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>& info) override;
    void _ClearReferences() override {}

    fw::String mDocumentCreator;
    fw::String mDocumentProducer;

protected:
    fw::Integer mByteOffset = 0;
    fw::Integer mObjectIndex = 0;
    fw::String mDocumentAuthor;
    fw::String mDocumentTitle;
    fw::String mDocumentSubject;
    fw::String mDocumentKeywords;
};
