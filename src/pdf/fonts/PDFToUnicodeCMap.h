#pragma once
// PDFToUnicodeCMap: the ToUnicode stream of an embedded font, mapping back
// the glyph of each character code 0...255 to the lowest code that shows it.
#include "pdf/document/PDFObject.h"

class PDFFont;

class PDFToUnicodeCMap : public PDFObject {
public:
    explicit PDFToUnicodeCMap(const fw::Ref<PDFFont>& font) : mFont(font) {}

    fw::String _GetPDFCode(fw::Integer byteOffset) override;
    void _AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>& info) override;
    fw::Integer _GetObjectIndex() override { return mObjectIndex; }
    fw::Integer _GetByteOffset() override { return mByteOffset; }
    void _ClearReferences() override { mFont = fw::WeakRef<PDFFont>(); }

protected:
    fw::Integer mObjectIndex = 0;
    fw::Integer mByteOffset = 0;
    fw::WeakRef<PDFFont> mFont;
};
