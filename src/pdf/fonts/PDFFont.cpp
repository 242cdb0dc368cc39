/*
 * Implements a font of PDF text. The constructor picks an installed face by trying the family name
 * with style suffixes. LoadFontData builds the CID companion (descriptor, file, widths) and the
 * ToUnicode map. The width methods then answer through that companion and keep per-code caches:
 * fixed arrays for codes 0-255, flagged by mLatinKnown, and a hash map for every other code; both
 * are emptied on each load and by _ClearReferences. _AddObjects must run before _GetPDFCode,
 * because it decides ShouldEmbed, appends the companions ahead of the font and fixes the object
 * index the dictionary refers to.
 */
#include "pdf/fonts/PDFFont.h"

#include "framework/core/RuntimeException.h"
#include "framework/core/Utf8.h"
#include "macos/FontFinder.h"
#include "pdf/document/PDFDocumentException.h"
#include "pdf/document/PDFDocumentInfoForPDFPage.h"
#include "pdf/fonts/PDFCIDFont.h"
#include "pdf/fonts/PDFFontDescriptor.h"
#include "pdf/fonts/PDFFontGlyphMetricsArray.h"
#include "pdf/fonts/PDFToUnicodeCMap.h"
#include "pdf/fonts/PDFTrueTypeFontTable.h"
#include "pdf/util/PDFUtil.h"

#include <initializer_list>

PDFFont::PDFFont(const fw::String& familyName, fw::Boolean bold, fw::Boolean italic)
    : mBold(bold), mFontName(familyName), mItalic(italic) {
    FindATSFontHandle();
}

void PDFFont::FindATSFontHandle() {
    // Each call tries its suffixes in order and stops at the first one that yields a non-zero
    // handle. Once a handle is found, every later call returns at once, so chained attempts keep
    // the first match.
    auto attempt = [this](std::initializer_list<const char*> suffixes) {
        for (const char* s : suffixes) {
            if (mATSFontHandle != 0) return;
            mATSFontHandle = macos::ATSFontFindFromName(mFontName + s, 0);
        }
    };
    if (mBold && mItalic) {
        attempt({" Bold Italic", " Bold Oblique", " Italic", " Oblique"});
        // When no bold-italic face exists, italic is dropped and the bold face is tried, so the
        // flags end up describing the face that was found; Matches compares those adjusted flags.
        if (mATSFontHandle == 0) {
            mItalic = false;
            attempt({" Bold"});
        }
    } else if (mBold) {
        attempt({" Bold"});
    } else if (mItalic) {
        attempt({" Italic", " Oblique"});
    }
    // The last resort is the plain family with both flags cleared. For example, "Foo" asked as
    // bold with only "Foo Regular" installed: " Bold" fails, "" fails, " Regular" succeeds, and
    // mBold becomes false.
    if (mATSFontHandle == 0) {
        mBold = false;
        mItalic = false;
        attempt({"", " Regular", " Roman"});
    }
    if (mATSFontHandle == 0) {
        throw PDFDocumentException("Could not find font \"" + mFontName + ".\"", 7);
    }
}

fw::Boolean PDFFont::Matches(const fw::Ref<PDFFont>& other) const {
    return other && mFontName == other->mFontName && mBold == other->mBold && mItalic == other->mItalic;
}

void PDFFont::ResourceSuffix(fw::Integer n) {
    mResourceSuffix = n;
    NamesChanged();
}

// A suffix below 2 keeps the bare escaped name; suffix 3 gives "Name_3". Both names are built from
// mPostScriptFontName, so this must run after ReadPostScriptName has filled it.
void PDFFont::NamesChanged() {
    mBaseFontName = PDFUtil::EscapePDFName(mPostScriptFontName);
    mResourceName =
        mResourceSuffix < 2 ? mBaseFontName : mBaseFontName + "_" + PDFUtil::FStr(mResourceSuffix, 0);
}

// Exact comparisons against the five family names. A matching font that is not embedded is written
// as Type1, with no descriptor or widths object.
fw::Boolean PDFFont::IsStandardFont() const {
    for (const char* name : {"Times", "Helvetica", "Courier", "Symbol", "Zapf Dingbats"}) {
        if (mFontName == name) return true;
    }
    return false;
}

const fw::Ref<PDFCIDFont>& PDFFont::Companion() const {
    // Throws before LoadFontData has succeeded and after _ClearReferences, and every forwarding
    // getter below inherits this.
    if (!CIDFont) throw fw::NilObjectException("The font's data are not loaded");
    return CIDFont;
}

fw::Ref<PDFTrueTypeCMap> PDFFont::GetCMap() const {
    return Companion()->GetCMap();
}
fw::Ref<PDFTrueTypeFontTable> PDFFont::GetTable(const fw::String& tag) const {
    return Companion()->GetTable(tag);
}
fw::Double PDFFont::GetGlyphWidth(fw::Integer glyph) const {
    return Companion()->GlyphWidth(glyph);
}
fw::Ref<PDFTrueTypeCMapSubtable> PDFFont::GetDefaultEncodingTable() const {
    return Companion()->DefaultEncodingTable();
}
fw::Ref<PDFFontMetrics> PDFFont::GetFontMetrics() const {
    return Companion()->FontMetrics();
}

const PDFFontMetrics& PDFFont::Metrics() const {
    return *Companion()->FontDescriptor->Metrics;
}

// Codes 0-255 are cached in the flagged arrays and all others, negatives included, in the map. The
// first request for a code asks the CID font, then stores the answer.
fw::Double PDFFont::GetCharacterWidth(fw::Integer code) {
    if (code >= 0 && code < 256 && mLatinKnown[code]) return mLatinWidths[code];
    if (code < 0 || code >= 256) {
        auto it = mCachedCharacterWidths.find(code);
        if (it != mCachedCharacterWidths.end()) return it->second;
    }
    const fw::Double w = Companion()->CharacterWidth(code);
    if (code >= 0 && code < 256) {
        mLatinWidths[code] = w;
        mLatinKnown[code] = true;
    } else {
        mCachedCharacterWidths[code] = w;
    }
    return w;
}

fw::Double PDFFont::GetNormalizedStringWidth(const fw::String& text) {
    return NormalizedWidth(text.str());
}

// ASCII bytes take the array path with no call. A byte of 0x80 or above starts a sequence that
// fw::utf8::Next decodes while advancing i. For example, "Aé" measures 'A' (0x41, one byte), then
// reads 0xC3 0xA9 as 233 and measures GetCharacterWidth(233).
fw::Double PDFFont::NormalizedWidth(std::string_view s) {
    fw::Double width = 0;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            // Measuring is most of laying out a report's texts: known widths without a call.
            width += mLatinKnown[c] ? mLatinWidths[c] : GetCharacterWidth(c);
            continue;
        }
        uint32_t cp = fw::utf8::Next(s, i);
        if (cp & fw::utf8::kInvalidFlag) cp = '?';
        width += GetCharacterWidth(static_cast<fw::Integer>(cp));
    }
    return width;
}

fw::Boolean PDFFont::CanLegallyEmbed() const {
    fw::Ref<PDFTrueTypeFontTable> os2 = GetTable("OS/2");
    if (!os2 || os2->Data.Size() < 10) return true;
    fw::MemoryBlock d = os2->Data;
    // fsType is the big-endian ushort at byte 8 of "OS/2". A missing table, or one shorter than 10
    // bytes, allows embedding. For example, 0x0008 & 0x000F is 8, which gives true, while 0x0002
    // gives false.
    d.LittleEndian(false);
    // Only the usage bits decide: 2 is restricted-licence embedding.
    return (d.UShort(8) & 0x000F) != 2;
}

void PDFFont::LoadFontData() {
    fw::Ref<PDFFont> self = fw::RefCast<PDFFont>(Self());
    // Cleared first, so a load that succeeds forgets an earlier failure.
    mLoadFailure = nullptr;
    try {
        // The order matters. The CID font must exist before GetCharacterWidth can reach it, and
        // the caches are reset before mSpaceWidth is measured so that no width from a previous
        // face is reused. The PostScript name is read before ToUnicode is built.
        CIDFont = fw::New<PDFCIDFont>(self);
        mCachedCharacterWidths.clear();
        std::fill(std::begin(mLatinKnown), std::end(mLatinKnown), false);
        mSpaceWidth = GetCharacterWidth(32);
        CIDFont->GetFontMetrics();
        FindPostScriptName();
        ToUnicode = fw::New<PDFToUnicodeCMap>(self);
    } catch (const fw::OutOfBoundsException&) {
        // A face whose tables point outside its bytes is a broken file.
        mLoadFailure = std::make_exception_ptr(
            PDFDocumentException("Could not parse font file for font \"" + mFontName + "\".", 10));
    } catch (...) {
        // The exception is kept so that RaiseLoadFailure can raise it again later, for instance
        // when the font is used after a failed load.
        mLoadFailure = std::current_exception();
    }
    if (mLoadFailure) {
        // Nothing half-read is used: the companions go with the failure.
        CIDFont = nullptr;
        ToUnicode = nullptr;
        std::rethrow_exception(mLoadFailure);
    }
}

void PDFFont::RaiseLoadFailure() const {
    if (mLoadFailure) std::rethrow_exception(mLoadFailure);
}

void PDFFont::FindPostScriptName() {
    ReadPostScriptName();
    NamesChanged();
}

// The "name" table header gives the record count at byte 2 and the string-storage offset at byte
// 4. The 12-byte records start at byte 6, and nameID 6 at +6 selects the PostScript name. The
// first in-bounds record with that ID wins. For example, storage 54 and a string offset of 20 with
// length 10 read bytes 74-83. The Int64 sums keep large offsets from wrapping.
void PDFFont::ReadPostScriptName() {
    fw::Ref<PDFTrueTypeFontTable> name = GetTable("name");
    fw::MemoryBlock d = name->Data; // a face without a "name" table is refused here
    d.LittleEndian(false);
    // Cleared first, so every early return leaves an empty name.
    mPostScriptFontName = fw::String();
    if (d.Size() < 6) return;
    const fw::Integer count = d.UShort(2);
    const fw::Integer strings = d.UShort(4);
    for (fw::Integer i = 0; i < count; ++i) {
        const fw::Int64 record = 6 + 12 * static_cast<fw::Int64>(i);
        if (record + 12 > d.Size()) return; // records outside the table are absent
        const auto r = static_cast<fw::Integer>(record);
        if (d.UShort(r + 6) != 6) continue;
        const fw::Integer platform = d.UShort(r);
        const fw::Integer length = d.UShort(r + 8);
        const fw::Int64 at = static_cast<fw::Int64>(strings) + d.UShort(r + 10);
        if (at + length > d.Size()) continue; // a string outside the table reads as absent
        const fw::String bytes = d.StringValue(static_cast<fw::Integer>(at), length);
        mPostScriptFontName = PDFUtil::DecodeNameString(bytes, platform);
        return;
    }
}

void PDFFont::_AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>& info) {
    // Runs only once: a set object index means the font is already in the list. Embedded fonts
    // append the CID font and the ToUnicode map, non-standard fonts that are not embedded append
    // the descriptor and a widths array, and standard fonts append only themselves.
    if (mObjectIndex >= 1) return;
    const PDFDocumentInfoForPDFPage& context = *info;
    // ShouldEmbed is decided here and read later by the descriptor's _AddObjects and by
    // _GetPDFCode, so both depend on this call coming first.
    ShouldEmbed = context.EmbedFonts && CanLegallyEmbed();
    if (ShouldEmbed) {
        Companion()->_AddObjects(objects, nullptr);
        ToUnicode->_AddObjects(objects, nullptr);
    } else if (!IsStandardFont()) {
        Companion()->FontDescriptor->_AddObjects(objects, nullptr);
        mWidthsForSimpleFont = fw::New<PDFFontGlyphMetricsArray>(CIDFont);
        mWidthsForSimpleFont->_AddObjects(objects, nullptr);
    }
    objects.Append(Self());
    mObjectIndex = objects.Ubound();
}

// The three dictionary shapes mirror the branches of _AddObjects, and each "0 R" reference uses an
// index assigned there.
fw::String PDFFont::_GetPDFCode(fw::Integer byteOffset) {
    mByteOffset = byteOffset;
    std::string out;
    PDFUtil::AppendFStr(out, mObjectIndex, 3);
    out += " 0 obj << /Type /Font ";
    const std::string name = BaseFontName().str();
    if (ShouldEmbed) {
        out += "/Subtype /Type0 /BaseFont /" + name + " /Encoding /Identity-H /DescendantFonts [ ";
        PDFUtil::AppendFStr(out, CIDFont->_GetObjectIndex(), 3);
        out += " 0 R ] /ToUnicode ";
        PDFUtil::AppendFStr(out, ToUnicode->_GetObjectIndex(), 3);
        out += " 0 R ";
    } else if (IsStandardFont()) {
        out += "/Subtype /Type1 /BaseFont /" + name + " /Encoding /WinAnsiEncoding ";
    } else {
        out += "/Subtype /TrueType /BaseFont /" + name +
               " /Encoding /WinAnsiEncoding /FirstChar 0 /LastChar 255 /Widths ";
        PDFUtil::AppendFStr(out, mWidthsForSimpleFont->_GetObjectIndex(), 3);
        out += " 0 R /FontDescriptor ";
        PDFUtil::AppendFStr(out, CIDFont->FontDescriptor->_GetObjectIndex(), 3);
        out += " 0 R ";
    }
    out += ">> endobj\n";
    return fw::String(std::move(out));
}

void PDFFont::_ClearReferences() {
    // Drops the companions and caches but keeps the names and mLoadFailure. Width calls then throw
    // until LoadFontData runs again.
    CIDFont = nullptr;
    mCachedCharacterWidths.clear();
    std::fill(std::begin(mLatinKnown), std::end(mLatinKnown), false);
    mWidthsForSimpleFont = nullptr;
    ToUnicode = nullptr;
}
