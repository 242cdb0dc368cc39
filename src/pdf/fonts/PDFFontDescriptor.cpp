/*
 * Writes a font's /FontDescriptor dictionary from the file reader and metrics it owns. The
 * constructor parses the font file at once. GetFontMetrics must run before _GetPDFCode, which
 * dereferences Metrics. The font is held weakly, and its ShouldEmbed flag decides whether the file
 * object is appended and referenced through /FontFile2.
 */
#include "pdf/fonts/PDFFontDescriptor.h"

#include "pdf/fonts/PDFFont.h"
#include "pdf/fonts/PDFFontFile.h"
#include "pdf/fonts/PDFFontMetrics.h"
#include "pdf/util/PDFUtil.h"

PDFFontDescriptor::PDFFontDescriptor(const fw::Ref<PDFFont>& font) : mFont(font) {
    mFontFile = fw::New<PDFFontFile>(font, true);
}

fw::Ref<PDFTrueTypeFontTable> PDFFontDescriptor::GetTable(const fw::String& tag) const {
    return mFontFile->GetTable(tag);
}

fw::Ref<PDFTrueTypeCMap> PDFFontDescriptor::GetCMap() const {
    return mFontFile->CMap;
}

void PDFFontDescriptor::GetFontMetrics() {
    // Replaces any earlier Metrics with ones computed from the live font.
    Metrics = fw::New<PDFFontMetrics>(mFont.Value());
}

void PDFFontDescriptor::_AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>&) {
    fw::Ref<PDFFont> font = mFont.Value();
    // The file is appended before the descriptor, so its object index is set when /FontFile2 is
    // written.
    if (font->ShouldEmbed) mFontFile->_AddObjects(objects, nullptr);
    objects.Append(Self());
    mObjectIndex = objects.Ubound();
}

fw::String PDFFontDescriptor::_GetPDFCode(fw::Integer byteOffset) {
    mByteOffset = byteOffset;
    fw::Ref<PDFFont> font = mFont.Value();
    const PDFFontMetrics& m = *Metrics;
    std::string out;
    auto num = [&out](fw::Double v, fw::Integer decimals) { PDFUtil::AppendFStr(out, v, decimals); };
    num(mObjectIndex, 3);
    out += " 0 obj << /Type /FontDescriptor /FontName /";
    out += font->BaseFontName().str();
    // /Flags is fixed at 4. The bounding box is built from the minimum left side bearing, the
    // descent, the maximum advance and the ascent, each rounded to whole units. /MissingWidth
    // repeats the average advance.
    out += " /Flags 4 /FontBBox [ ";
    num(m.MinLeftSideBearing, 0);
    out += ' ';
    num(m.Descent, 0);
    out += ' ';
    num(m.MaxAdvanceWidth, 0);
    out += ' ';
    num(m.Ascent, 0); // the box's top: the hhea ascender
    out += " ] /ItalicAngle ";
    num(m.ItalicAngle, 3);
    out += " /Ascent ";
    num(m.Ascent, 3);
    out += " /Descent ";
    num(m.Descent, 3);
    out += " /Leading ";
    num(m.Leading, 3);
    out += " /CapHeight ";
    num(m.CapHeight, 3);
    out += " /XHeight ";
    num(m.xHeight, 3);
    out += " /StemV ";
    num(m.StemV, 3);
    out += " /AvgWidth ";
    num(m.AvgAdvanceWidth, 3);
    out += " /MaxWidth ";
    num(m.MaxAdvanceWidth, 3);
    out += " /MissingWidth ";
    num(m.AvgAdvanceWidth, 3);
    if (font->ShouldEmbed) {
        out += " /FontFile2 ";
        num(mFontFile->_GetObjectIndex(), 3);
        out += " 0 R";
    }
    out += " >> endobj\n";
    return fw::String(std::move(out));
}

void PDFFontDescriptor::_ClearReferences() {
    Metrics = nullptr;
    // Releasing the font and the file lets the objects be freed after the document is written.
    mFont = fw::WeakRef<PDFFont>();
    mFontFile = nullptr;
}
