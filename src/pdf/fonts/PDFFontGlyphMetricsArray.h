/*
 * Holds a strong reference to the CID font that supplies the widths, from construction until
 * _ClearReferences drops it; the object number and byte offset stay 0 until _AddObjects and
 * _GetPDFCode set them.
 */
#pragma once
// PDFFontGlyphMetricsArray: the /Widths array of a simple TrueType font, the
// widths of the codes 0...255.
#include "pdf/document/PDFObject.h"

class PDFCIDFont;

class PDFFontGlyphMetricsArray : public PDFObject {
public:
    explicit PDFFontGlyphMetricsArray(const fw::Ref<PDFCIDFont>& cidFont) : mCIDFont(cidFont) {}

    fw::String _GetPDFCode(fw::Integer byteOffset) override;
    void _AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>& info) override;
    fw::Integer _GetObjectIndex() override { return mObjectIndex; }
    fw::Integer _GetByteOffset() override { return mByteOffset; }
    // _GetPDFCode reads through mCIDFont, so it must not be called after this.
    void _ClearReferences() override { mCIDFont = nullptr; }

protected:
    fw::Integer mByteOffset = 0;
    fw::Integer mObjectIndex = 0;
    fw::Ref<PDFCIDFont> mCIDFont;
};
