/*
 * Writes the array as one indirect object, `N 0 obj [ w0 w1 ... w255 ] endobj`, where N is the
 * index that _AddObjects took from the object list, so _AddObjects must run before _GetPDFCode.
 */
#include "pdf/fonts/PDFFontGlyphMetricsArray.h"

#include "pdf/fonts/PDFCIDFont.h"
#include "pdf/util/PDFUtil.h"

fw::String PDFFontGlyphMetricsArray::_GetPDFCode(fw::Integer byteOffset) {
    mByteOffset = byteOffset;
    std::string out;
    PDFUtil::AppendFStr(out, mObjectIndex, 3);
    out += " 0 obj [ ";
    for (fw::Integer c = 0; c < 256; ++c) {
        // The array is read by WinAnsi code; its width is that character's.
        PDFUtil::AppendFStr(out, mCIDFont->CharacterWidth(PDFUtil::WindowsANSICodePoint(c)), 0);
        out.push_back(' ');
    }
    out += "] endobj\n";
    return fw::String(std::move(out));
}

void PDFFontGlyphMetricsArray::_AddObjects(const PDFObjectList& objects,
                                           const fw::Ref<PDFDocumentInfoForPDFPage>&) {
    objects.Append(Self());
    // The object's number is its index in the list right after the append.
    mObjectIndex = objects.Ubound();
}
