#pragma once
// PDFResourcesDictionary: a page's /Resources: the image objects its content
// draws (named /XObj0, /XObj1... by position) and its fonts by long name.
#include "pdf/document/PDFObject.h"
#include "pdf/page/PDFXObject.h"
#include "pdf/util/PDFFontDictionary.h"

class PDFResourcesDictionary : public PDFObject {
public:
    fw::Integer _GetObjectIndex() override { return mObjectIndex; }
    void _AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>& info) override;
    fw::String _GetPDFCode(fw::Integer byteOffset) override;
    fw::Integer _GetByteOffset() override { return mByteOffset; }
    void _ClearReferences() override;

    PDFXObjectList XObjects;
    PDFFontDictionary Fonts;

protected:
    fw::Integer mObjectIndex = 0;
    fw::Integer mByteOffset = 0;
};
