/*
 * Maps long font names to shared PDFFont objects through a process-wide cache and per-page
 * dictionaries. Encodes text as the operand of a text operator, for embedded fonts or for
 * Windows-1252. Parses cmap encoding records into subtable objects. The Mac Roman and Windows-1252
 * tables are each built once, on first use, by converting all 256 bytes to UTF-8. CreateOrGetFont
 * checks the page dictionary, then the cache, and only then has a new font add its objects; only
 * ClearFontCache removes cache entries.
 */
#include "framework/core/Encodings.h"
#include "framework/core/Utf8.h"
#include "pdf/document/PDFDocumentException.h"
#include "pdf/document/PDFDocumentInfoForPDFPage.h"
#include "pdf/fonts/PDFCIDFont.h"
#include "pdf/fonts/PDFFont.h"
#include "pdf/fonts/PDFTrueTypeCMapSubtable.h"
#include "pdf/fonts/PDFTrueTypeCMapSubtableType0.h"
#include "pdf/fonts/PDFTrueTypeCMapSubtableType10.h"
#include "pdf/fonts/PDFTrueTypeCMapSubtableType12.h"
#include "pdf/fonts/PDFTrueTypeCMapSubtableType2.h"
#include "pdf/fonts/PDFTrueTypeCMapSubtableType4.h"
#include "pdf/fonts/PDFTrueTypeCMapSubtableType6.h"
#include "pdf/fonts/PDFTrueTypeCMapSubtableType8.h"
#include "pdf/util/PDFFontDictionary.h"
#include "pdf/util/PDFUtil.h"

#include <array>
#include <cstring>
#include <string>
#include <unordered_map>

namespace PDFUtil {

namespace {

// The map is a function-local static, so it exists before its first use; it is keyed by the long
// name's bytes.
std::unordered_map<std::string, fw::Ref<PDFFont>>& FontCache() {
    static std::unordered_map<std::string, fw::Ref<PDFFont>> cache;
    return cache;
}

// The code points of the 256 codes of a one-byte encoding; codes the
// encoding leaves undefined stand for themselves.
std::array<fw::Integer, 256> CodePointsOf(const fw::Ref<fw::TextEncoding>& encoding) {
    std::array<fw::Integer, 256> table{};
    for (int c = 0; c < 256; ++c) {
        // Each byte is tagged with the encoding and converted to UTF-8 to learn its code point.
        const fw::String byte =
            fw::DefineEncoding(fw::String(std::string(1, static_cast<char>(c))), encoding);
        const std::string utf8 = fw::ConvertEncoding(byte, fw::Encodings::UTF8()).str();
        size_t i = 0;
        uint32_t cp = utf8.empty() ? 0xFFFFFFFFu : fw::utf8::Next(utf8, i);
        // A byte counts as undefined when the conversion gives nothing, invalid UTF-8, more than
        // one code point, or "?" for any byte other than "?" itself; an undefined byte stands for
        // its own value.
        const bool undefined =
            utf8.empty() || (cp & fw::utf8::kInvalidFlag) || (cp == '?' && c != '?') || i != utf8.size();
        table[static_cast<size_t>(c)] = undefined ? c : static_cast<fw::Integer>(cp);
    }
    return table;
}

struct OneByteEncoding {
    std::array<fw::Integer, 256> codePoints{};
    std::unordered_map<fw::Integer, fw::Integer> codes;
    explicit OneByteEncoding(const fw::Ref<fw::TextEncoding>& encoding) : codePoints(CodePointsOf(encoding)) {
        // The map is filled from 255 down, so when two codes share a code point the lowest code is
        // the one kept.
        for (int c = 255; c >= 0; --c)
            codes[codePoints[static_cast<size_t>(c)]] = c;
    }
    fw::Integer Code(fw::Integer cp) const {
        auto it = codes.find(cp);
        // Code points the encoding cannot show become "?".
        return it == codes.end() ? '?' : it->second;
    }
};

const OneByteEncoding& MacRoman() {
    static const OneByteEncoding table(fw::Encodings::MacRoman());
    return table;
}
const OneByteEncoding& WindowsANSI() {
    static const OneByteEncoding table(fw::Encodings::WindowsANSI());
    return table;
}

// The code points of a text; a byte that is not UTF-8 stands as "?".
template <class F> void ForEachCodePoint(const std::string& s, F&& f) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            f(static_cast<fw::Integer>(c));
            continue;
        }
        uint32_t cp = fw::utf8::Next(s, i);
        if (cp & fw::utf8::kInvalidFlag) cp = '?';
        f(static_cast<fw::Integer>(cp));
    }
}

} // namespace

fw::Integer MacRomanCode(fw::Integer codePoint) {
    // ASCII is the same in Mac Roman, so only higher code points consult the table.
    if (codePoint >= 0 && codePoint < 0x80) return codePoint;
    return MacRoman().Code(codePoint);
}

fw::Integer WindowsANSICodePoint(fw::Integer code) {
    // Codes outside 0 to 255 answer "?" instead of indexing past the table.
    if (code < 0 || code > 255) return '?';
    return WindowsANSI().codePoints[static_cast<size_t>(code)];
}

fw::String EscapePDFName(const fw::String& name) {
    static const char* const kDigits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : name.str()) {
        // Printable ASCII other than the PDF delimiters and "#" stays as it is. Anything else
        // becomes "#" and two hex digits, so a space is "#20" and "#" itself is "#23".
        const bool regular =
            c > 0x20 && c < 0x7F &&
            std::string_view("#()<>[]{}/%").find(static_cast<char>(c)) == std::string_view::npos;
        if (regular) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('#');
            out.push_back(kDigits[c >> 4]);
            out.push_back(kDigits[c & 0xF]);
        }
    }
    return fw::String(std::move(out));
}

fw::String DecodeNameString(const fw::String& bytes, fw::Integer platformID) {
    fw::Ref<fw::TextEncoding> from;
    // Platforms 0 and 3 store UTF-16BE and platform 1 stores Mac Roman, and these are converted.
    // Bytes from other platforms are only tagged as UTF-8, with no conversion.
    if (platformID == 0 || platformID == 3) {
        from = fw::Encodings::UTF16BE();
    } else if (platformID == 1) {
        from = fw::Encodings::MacRoman();
    } else {
        return fw::DefineEncoding(bytes, fw::Encodings::UTF8());
    }
    return fw::ConvertEncoding(fw::DefineEncoding(bytes, from), fw::Encodings::UTF8());
}

fw::FolderItem FSSpecToFolderItem(const fw::String& path) {
    // An empty path gives a nil item without touching the file system.
    if (path.empty()) return fw::FolderItem();
    fw::FolderItem file(path);
    return file.Exists() ? file : fw::FolderItem();
}

fw::String GenerateLongFontName(const fw::String& familyName, fw::Boolean bold, fw::Boolean italic) {
    fw::String name = familyName;
    if (bold) name += " Bold";
    if (italic) name += " Italic";
    return name;
}

fw::Ref<PDFFont> CreateOrGetCachedFont(const fw::Ref<PDFFont>& font, const fw::String& longName) {
    auto& cache = FontCache();
    auto it = cache.find(longName.str());
    if (it != cache.end()) {
        it->second->RaiseLoadFailure();
        return it->second;
    }
    // The font is stored before it loads, so a load that throws still leaves it cached, and each
    // later request for that name re-raises the failure.
    cache.emplace(longName.str(), font);
    font->LoadFontData();
    // Two long names served by one face get distinct resource names.
    fw::Integer same = 0;
    // Counts the other cached fonts with the same PostScript face name: when two long names
    // already cached resolve to the face of a third, the third gets suffix 3.
    for (const auto& [name, other] : cache) {
        if (other.get() != font.get() && other->FacePostScriptName().ExactEquals(font->FacePostScriptName()))
            ++same;
    }
    if (same > 0) font->ResourceSuffix(same + 1);
    return font;
}

fw::Ref<PDFFont> CreateOrGetFont(PDFFontDictionary& fonts, const PDFObjectList& objects,
                                 const fw::String& familyName, fw::Boolean bold, fw::Boolean italic,
                                 fw::Boolean embed) {
    // A face only ever loses a flag it lacks, so a page font stored under the
    // request's own long name is the one the request resolves to; finding it
    // first spares a face look-up per text on the page.
    if (fw::Ref<PDFFont> onPage = fonts.Lookup(GenerateLongFontName(familyName, bold, italic))) return onPage;
    // The face that is found may lack the requested bold or italic. The long name is therefore
    // rebuilt from what the font reports, and the page is checked again under that name.
    auto requested = fw::New<PDFFont>(familyName, bold, italic);
    const fw::String longName =
        GenerateLongFontName(requested->FontName(), requested->Bold(), requested->Italic());
    if (fw::Ref<PDFFont> onPage = fonts.Lookup(longName)) return onPage;
    // The embed choice reaches the font only through this info object, which is passed to
    // _AddObjects.
    auto info = fw::New<PDFDocumentInfoForPDFPage>();
    info->EmbedFonts = embed;
    fw::Ref<PDFFont> font = CreateOrGetCachedFont(requested, longName);
    fonts.Value(longName, font);
    font->_AddObjects(objects, info);
    return font;
}

void ClearFontCache() {
    FontCache().clear();
}

fw::Integer FontCacheCount() {
    return static_cast<fw::Integer>(FontCache().size());
}

fw::String EncodeTextForPDFWithFont(const fw::String& text, const fw::Ref<PDFFont>& font) {
    // Empty text returns "" before the font is dereferenced.
    if (text.empty()) return fw::String();
    std::string out;
    AppendTextForPDFWithFont(out, text, *font);
    return fw::String(std::move(out));
}

void AppendTextForPDFWithFont(std::string& out, const fw::String& text, const PDFFont& font) {
    if (text.empty()) return;
    // Embedded fonts take a hex string of glyph ids; other fonts take a literal string of one-byte
    // codes.
    if (font.ShouldEmbed) {
        const PDFCIDFont& cid = *font.CIDFont;
        // At most four digits per byte of text: the room is made once and
        // the digits written straight into it.
        const size_t start = out.size();
        // Each code point consumes at least one byte of text, which is why size × 4 + 2 is enough
        // room; the unused tail is trimmed after the closing ">".
        out.resize(start + text.size() * 4 + 2);
        char* p = out.data() + start;
        *p++ = '<';
        ForEachCodePoint(text.str(), [&](fw::Integer cp) {
            // Codes 0 to 255 use the CID font's precomputed four hex digits; higher code points
            // look up their glyph index.
            if (cp >= 0 && cp < 256) {
                std::memcpy(p, cid.LatinGlyphHex(cp), 4);
                p += 4;
                return;
            }
            p = WriteHex4(p, cid.GlyphIndex(cp));
        });
        *p++ = '>';
        out.resize(static_cast<size_t>(p - out.data()));
    } else {
        const OneByteEncoding& ansi = WindowsANSI();
        out.reserve(out.size() + text.size() + 2);
        out.push_back('(');
        ForEachCodePoint(text.str(), [&](fw::Integer cp) {
            // Code points above ASCII go through the Windows-1252 table and become "?" when it has
            // no code for them.
            const fw::Integer code = cp < 0x80 ? cp : ansi.Code(cp);
            // Backslash and the parentheses are escaped so the literal string stays balanced.
            if (code == '\\' || code == '(' || code == ')') out.push_back('\\');
            out.push_back(static_cast<char>(code));
        });
        out.push_back(')');
    }
}

fw::Ref<PDFTrueTypeCMapSubtable> ParseEncodingSubtable(const fw::MemoryBlock& bytes,
                                                       fw::Integer recordOffset) {
    fw::MemoryBlock cmap = bytes; // the same block, read big-endian
    cmap.LittleEndian(false);
    // An encoding record is the platform ID (2 bytes), the encoding ID (2 bytes) and the
    // subtable's 32-bit offset, hence the +4.
    const fw::UInt32 offset = cmap.ULong(recordOffset + 4);
    if (offset > static_cast<fw::UInt32>(cmap.Size()))
        throw fw::OutOfBoundsException("cmap subtable outside its table");
    const auto at = static_cast<fw::Integer>(offset);
    const fw::Integer format = cmap.UShort(at);
    // Each known format builds its own subtable class from the record offset.
    switch (format) {
    case 0:
        return fw::New<PDFTrueTypeCMapSubtableType0>(cmap, recordOffset);
    case 2:
        return fw::New<PDFTrueTypeCMapSubtableType2>(cmap, recordOffset);
    case 4:
        return fw::New<PDFTrueTypeCMapSubtableType4>(cmap, recordOffset);
    case 6:
        return fw::New<PDFTrueTypeCMapSubtableType6>(cmap, recordOffset);
    case 8:
        return fw::New<PDFTrueTypeCMapSubtableType8>(cmap, recordOffset);
    case 10:
        return fw::New<PDFTrueTypeCMapSubtableType10>(cmap, recordOffset);
    case 12:
        return fw::New<PDFTrueTypeCMapSubtableType12>(cmap, recordOffset);
    default:
        break;
    }
    fw::Double asSingle = 0;
    // For the error message, the same bytes are also shown as a float when four bytes are
    // available.
    if (static_cast<fw::Int64>(at) + 4 <= cmap.Size()) asSingle = cmap.SingleValue(at);
    throw PDFDocumentException("Invalid encoding subtable version " + FStr(format, 3) + " (int) or " +
                                   FStr(asSingle, 3) + " (float).",
                               6);
}

} // namespace PDFUtil
