/*
 * Builds a Type 2 CID font object from a TrueType face reached through its descriptor.
 * Construction reads the widths and picks a character map, failing with code 5 when a required
 * table is missing. It also caches glyph numbers for codes 0 to 255. Collection appends the
 * descriptor before the font. Writing emits the font dictionary with an identity CID-to-glyph map,
 * so its width list is indexed by glyph number.
 */
#include "pdf/fonts/PDFCIDFont.h"

#include "framework/core/Numbers.h"
#include "pdf/document/PDFDocumentException.h"
#include "pdf/fonts/PDFFont.h"
#include "pdf/fonts/PDFFontDescriptor.h"
#include "pdf/fonts/PDFTrueTypeCMap.h"
#include "pdf/fonts/PDFTrueTypeCMapSubtable.h"
#include "pdf/fonts/PDFTrueTypeFontTable.h"
#include "pdf/util/PDFUtil.h"

PDFCIDFont::PDFCIDFont(const fw::Ref<PDFFont>& font) : mFont(font) {
    FontDescriptor = fw::New<PDFFontDescriptor>(font);
    FillWidthsArray();
    // The Windows Unicode map (platform 3, encoding 1) is preferred, with the Mac Roman map (1, 0)
    // as the fallback.
    mDefaultEncodingTable = GetCMap()->GetEncodingTable(3, 1);
    if (!mDefaultEncodingTable) mDefaultEncodingTable = GetCMap()->GetEncodingTable(1, 0);
    if (!mDefaultEncodingTable) {
        throw PDFDocumentException("Could not find a usable encoding table for font " + FontName() + ".", 5);
    }
    for (fw::Integer c = 0; c < 256; ++c) {
        // The glyph and its four hex digits are computed once for each single-byte code.
        mLatinGlyphs[c] = LookUpGlyphIndex(c);
        PDFUtil::WriteHex4(mLatinGlyphHex[c], mLatinGlyphs[c]);
    }
}

fw::String PDFCIDFont::FontName() const {
    fw::Ref<PDFFont> font = mFont.Value();
    // The font is held weakly; once it is gone, the name is empty.
    return font ? font->FontName() : fw::String();
}

void PDFCIDFont::FillWidthsArray() {
    fw::Ref<PDFTrueTypeFontTable> hhea = GetTable("hhea");
    fw::Ref<PDFTrueTypeFontTable> head = GetTable("head");
    fw::Ref<PDFTrueTypeFontTable> hmtx = GetTable("hmtx");
    const fw::String tail = fw::String("\"") + FontName() + ".\"";
    if (!hhea) throw PDFDocumentException("'hhea' table missing from font " + tail, 5);
    fw::MemoryBlock h = hhea->Data;
    h.LittleEndian(false);
    // numberOfHMetrics sits at byte 34 of hhea. The tables are big-endian, hence
    // LittleEndian(false).
    const fw::Integer count = h.UShort(34);
    if (!head) throw PDFDocumentException("'head' table missing from font " + tail, 5);
    fw::MemoryBlock hd = head->Data;
    hd.LittleEndian(false);
    // unitsPerEm sits at byte 18 of head.
    UnitsPerEM = hd.UShort(18);
    // A face that gives no units per em is read as the common 1000, so every
    // width stays a number.
    if (UnitsPerEM == 0) UnitsPerEM = 1000;
    if (!hmtx) throw PDFDocumentException("'hmtx' table missing from font " + tail, 5);
    fw::MemoryBlock m = hmtx->Data;
    m.LittleEndian(false);
    // Records that lie outside the table are absent.
    const fw::Integer present = std::min<fw::Integer>(count, m.Size() / 4);
    mGlyphWidths.assign(static_cast<size_t>(present), 0);
    for (fw::Integer g = 0; g < present; ++g) {
        // The advance is scaled to 1000 units per em: 1024 at 2048 units per em gives 500.
        mGlyphWidths[static_cast<size_t>(g)] = static_cast<fw::Double>(m.UShort(4 * g)) / UnitsPerEM * 1000;
    }
    if (auto maxp = GetTable("maxp"); maxp && maxp->Data.Size() >= 6) {
        fw::MemoryBlock mp = maxp->Data;
        mp.LittleEndian(false);
        // numGlyphs at byte 4 needs at least 6 bytes of maxp; otherwise the count keeps its
        // earlier value.
        mGlyphCount = mp.UShort(4);
    }
}

fw::Ref<PDFTrueTypeFontTable> PDFCIDFont::GetTable(const fw::String& tag) const {
    return FontDescriptor->GetTable(tag);
}

fw::Ref<PDFTrueTypeCMap> PDFCIDFont::GetCMap() const {
    return FontDescriptor->GetCMap();
}

fw::Integer PDFCIDFont::LookUpGlyphIndex(fw::Integer code) const {
    // A Mac table is keyed by Mac Roman codes, so the code is converted first.
    if (mDefaultEncodingTable->PlatformID == 1) code = PDFUtil::MacRomanCode(code);
    return mDefaultEncodingTable->GetGlyphIndex(code);
}

fw::Double PDFCIDFont::CharacterWidth(fw::Integer code) const {
    return GlyphWidth(GlyphIndex(code));
}

fw::Double PDFCIDFont::GlyphWidth(fw::Integer glyph) const {
    if (glyph < 0 || mGlyphWidths.empty()) return 0;
    // Glyphs past the metrics take the last advance, as in TrueType.
    if (static_cast<size_t>(glyph) >= mGlyphWidths.size()) return mGlyphWidths.back();
    return mGlyphWidths[static_cast<size_t>(glyph)];
}

fw::Ref<PDFFontMetrics> PDFCIDFont::FontMetrics() const {
    return FontDescriptor->Metrics;
}

void PDFCIDFont::GetFontMetrics() {
    FontDescriptor->GetFontMetrics();
}

void PDFCIDFont::_AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>&) {
    // The descriptor is appended first, so it is numbered before the font that references it.
    FontDescriptor->_AddObjects(objects, nullptr);
    objects.Append(Self());
    mObjectIndex = objects.Ubound();
}

fw::String PDFCIDFont::GetWidthsArray() const {
    std::string out = "0 [ ";
    for (fw::Double w : mGlyphWidths) {
        PDFUtil::AppendFStr(out, w, 0);
        out.push_back(' ');
    }
    out += "]";
    // Glyphs past the last horizontal metric take its advance.
    const auto n = static_cast<fw::Integer>(mGlyphWidths.size());
    // Example: three widths and 10 glyphs give '0 [ a b c ] 3 9 c'.
    if (n > 0 && mGlyphCount > n) {
        out += ' ';
        PDFUtil::AppendFStr(out, n, 3);
        out += ' ';
        PDFUtil::AppendFStr(out, mGlyphCount - 1, 3);
        out += ' ';
        PDFUtil::AppendFStr(out, mGlyphWidths.back(), 0);
    }
    return fw::String(std::move(out));
}

fw::String PDFCIDFont::_GetPDFCode(fw::Integer byteOffset) {
    mByteOffset = byteOffset;
    fw::Ref<PDFFont> font = mFont.Value();
    fw::MemoryBlock hhea = GetTable("hhea")->Data;
    hhea.LittleEndian(false);
    // /DW is the hhea advanceWidthMax at byte 10, scaled like the widths.
    const fw::Integer dw = fw::ToInteger(static_cast<fw::Double>(hhea.UShort(10)) / UnitsPerEM * 1000);
    bool fixedPitch = false;
    if (auto post = GetTable("post")) {
        fw::MemoryBlock p = post->Data;
        p.LittleEndian(false);
        // isFixedPitch is the 32-bit field at byte 12 of post; a shorter table counts as
        // proportional.
        fixedPitch = p.Size() >= 16 && p.ULong(12) != 0;
    }
    std::string out;
    PDFUtil::AppendFStr(out, mObjectIndex, 3);
    out += " 0 obj << /Type /Font /Subtype /CIDFontType2 /BaseFont /";
    out += font->BaseFontName().str();
    out += " /CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> /FontDescriptor ";
    PDFUtil::AppendFStr(out, FontDescriptor->_GetObjectIndex(), 3);
    out += " 0 R /CIDToGIDMap /Identity /DW ";
    PDFUtil::AppendFStr(out, dw, 3);
    out += ' ';
    // A fixed-pitch face omits /W, so every glyph takes /DW.
    if (!fixedPitch) {
        out += "/W [ ";
        out += GetWidthsArray().str();
        out += " ] ";
    }
    out += ">> endobj\n";
    return fw::String(std::move(out));
}

void PDFCIDFont::_ClearReferences() {
    FontDescriptor = nullptr;
    mDefaultEncodingTable = nullptr;
    mFont = fw::WeakRef<PDFFont>();
}
