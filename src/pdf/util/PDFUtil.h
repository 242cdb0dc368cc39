#pragma once
// PDFUtil: the free functions shared by every PDF class: number and string
// formatting, placement transforms, colour operators, the per-document font
// cache and the encoding of text for a font.
#include "framework/core/Color.h"
#include "framework/core/MemoryBlock.h"
#include "framework/core/String.h"
#include "framework/files/FolderItem.h"
#include "pdf/document/PDFObject.h"
#include "pdf/util/PDFMatrix.h"
#include "pdf/util/PDFVector.h"

#include <vector>

class PDFFont;
class PDFFontDictionary;
class PDFGraphicsState;
class PDFTrueTypeCMapSubtable;

namespace PDFUtil {

// A real as PDF number text: at most `decimals` (0 to 10) decimals, "." as the
// point, no grouping, no exponent, no trailing zeros, never "-0". Half-way
// values round away from zero; NaN and infinities give "0".
fw::String FStr(fw::Double x, fw::Integer decimals);
// The room WriteFStr may need: the longest number it writes, with its sign.
inline constexpr size_t kFStrRoom = 320;
// The general cases of AppendFStr and WriteFStr, out of line.
void AppendFStrSlow(std::string& out, fw::Double x, fw::Integer decimals);
char* WriteFStrSlow(char* p, fw::Double x, fw::Integer decimals);
// The digit FStr gives for x when x is one of 0 to 9, else 0. Most operands a
// page writes are (matrices, spacings, colours): those go in without a call.
inline char SingleDigit(fw::Double x) {
    if (!(x >= 0 && x < 10)) return 0;
    const int digit = static_cast<int>(x);
    return digit == x ? static_cast<char>('0' + digit) : 0;
}
// Appends FStr(x, decimals) to `out` without a temporary.
inline void AppendFStr(std::string& out, fw::Double x, fw::Integer decimals) {
    if (const char digit = SingleDigit(x)) {
        out.push_back(digit);
        return;
    }
    AppendFStrSlow(out, x, decimals);
}
// Writes FStr(x, decimals) at p, which has kFStrRoom bytes of room, and
// answers the end: operators are put together on the stack and appended once.
inline char* WriteFStr(char* p, fw::Double x, fw::Integer decimals) {
    if (const char digit = SingleDigit(x)) {
        *p = digit;
        return p + 1;
    }
    return WriteFStrSlow(p, x, decimals);
}
// Writes the four upper-case hexadecimal digits of v's low 16 bits at p
// (a glyph code as embedded text shows it); answers the end.
inline char* WriteHex4(char* p, fw::Integer v) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    p[0] = kDigits[(v >> 12) & 0xF];
    p[1] = kDigits[(v >> 8) & 0xF];
    p[2] = kDigits[(v >> 4) & 0xF];
    p[3] = kDigits[v & 0xF];
    return p + 4;
}

// The line separator of every PDF text: one LF byte.
const fw::String& kLF();

// Text as the bytes of a PDF text string: FE FF and UTF-16BE, with "\", "("
// and ")" bytes escaped. Invalid UTF-8 bytes become U+FFFD.
fw::String EncodeStringForPDF(const fw::String& text);

// Two upper-case hexadecimal digits per byte.
fw::String HexString(const fw::String& bytes);

// Upper-case hexadecimal digits of value; with digits > 0 padded with zeros
// and cut to the last `digits` characters.
fw::String FHex(fw::Integer value, fw::Integer digits);

// The largest of values (NaN never wins). An empty list raises
// OutOfBoundsException. The flag has no effect.
fw::Double MaxD(const std::vector<fw::Double>& values, fw::Boolean flag = false);

// --- Placement transforms ---
// Page coordinates have their origin at the top-left of the visible area with
// y downward; the transforms flip points to PDF's y upward (pageHeight - y).
// Absent arguments switch their step off; the caller's vectors never change.

// The placement as one matrix: extra scale, then the position, then scaling
// about pointOfScale, then rotation (radians, counter-clockwise) about
// pointOfRotation.
PDFMatrixRef GetTransformMatrix(const PDFVectorRef& position, fw::Double pageHeight, fw::Double rotation,
                                const PDFVectorRef& pointOfRotation, const PDFVectorRef& scale,
                                const PDFVectorRef& pointOfScale, const PDFVectorRef& extraScale);
// The same matrix as a value, with the same arguments as pointers (null for nil).
PDFMatrix TransformMatrixValue(const PDFVector* position, fw::Double pageHeight, fw::Double rotation,
                               const PDFVector* pointOfRotation, const PDFVector* scale,
                               const PDFVector* pointOfScale, const PDFVector* extraScale);
// The same matrix as "a b c d e f cm ", or "" when it is the identity.
fw::String GetTransformCode(const PDFVectorRef& position, fw::Double pageHeight, fw::Double rotation,
                            const PDFVectorRef& pointOfRotation, const PDFVectorRef& scale,
                            const PDFVectorRef& pointOfScale, const PDFVectorRef& extraScale);
// The same code appended to `out`, for the position (x, y) and without the
// extra scale; pivots and scale may be null.
void AppendTransformCode(std::string& out, fw::Double x, fw::Double y, fw::Double pageHeight,
                         fw::Double rotation, const PDFVector* pointOfRotation, const PDFVector* scale,
                         const PDFVector* pointOfScale);
// Appends the translation to the flipped point (unless it is the origin) and
// the rotation; answers point, or nil when rotation is 0.
PDFVectorRef AppendRotationCode(fw::Double rotation, const PDFVectorRef& point,
                                std::vector<PDFMatrix>& matrices);
// Appends the translation to the flipped point and the scaling; answers point,
// or nil when scale is (1, 1).
PDFVectorRef AppendScalingCode(const PDFVectorRef& scale, const PDFVectorRef& point,
                               std::vector<PDFMatrix>& matrices);

// --- Colours ---
// "r g b rg " / "c m y k k " for the fill, then "RG" / "K" for the stroke,
// each through the state's filter; "" for a colour space other than 0 (RGB)
// and 1 (CMYK).
// The same operators appended to `out`.
void AppendPDFColorCode(std::string& out, fw::Boolean fill, fw::Color fillColor, fw::Boolean stroke,
                        fw::Color strokeColor, fw::Integer colorSpace, PDFGraphicsState& state);
fw::String GetPDFColorCode(fw::Boolean fill, fw::Color fillColor, fw::Boolean stroke, fw::Color strokeColor,
                           fw::Integer colorSpace, PDFGraphicsState& state);
// The operands of a colour operator: three numbers (RGB) or four (CMYK).
fw::String GetColorString(fw::Color color, fw::Integer colorSpace);

// --- Fonts of a document ---
// One PDFFont per long font name while a document is collected and written
// (a process-wide cache, emptied at the start and end of every write), and
// one per page font dictionary.

// The family, then " Bold" when bold, then " Italic" when italic.
fw::String GenerateLongFontName(const fw::String& familyName, fw::Boolean bold, fw::Boolean italic);
// The cached font of that long name; otherwise `font`, cached first and then
// loaded. A cached font whose load failed raises that failure again.
fw::Ref<PDFFont> CreateOrGetCachedFont(const fw::Ref<PDFFont>& font, const fw::String& longName);
// The page's font for the face; a font new to the page is taken from the
// cache and adds its objects to the document (once per document).
fw::Ref<PDFFont> CreateOrGetFont(PDFFontDictionary& fonts, const PDFObjectList& objects,
                                 const fw::String& familyName, fw::Boolean bold, fw::Boolean italic,
                                 fw::Boolean embed);
void ClearFontCache();
// Fonts in the cache (for tests and the writer's checks).
fw::Integer FontCacheCount();

// The text as the operand of a text operator for the font: "<glyph ids>" for
// an embedded font, else "(Windows-1252 bytes)" with "\", "(" and ")"
// escaped; "" for empty text. Characters the encoding lacks become "?".
fw::String EncodeTextForPDFWithFont(const fw::String& text, const fw::Ref<PDFFont>& font);
// The same operand appended to `out`.
void AppendTextForPDFWithFont(std::string& out, const fw::String& text, const PDFFont& font);

// The subtable object of the encoding record at recordOffset of the cmap
// bytes. PDFDocumentException code 6 for a format it does not know.
fw::Ref<PDFTrueTypeCMapSubtable> ParseEncodingSubtable(const fw::MemoryBlock& cmap, fw::Integer recordOffset);

// The file the font finder named: the file when it exists, else nil.
fw::FolderItem FSSpecToFolderItem(const fw::String& path);

// --- Character codes ---
// The Mac Roman code of a Unicode code point; "?" (63) when it has none.
fw::Integer MacRomanCode(fw::Integer codePoint);
// The Unicode code point of a Windows-1252 code (0...255).
fw::Integer WindowsANSICodePoint(fw::Integer code);
// A name's bytes as written after "/": bytes outside the regular printable
// characters, and the delimiters, as #xx.
fw::String EscapePDFName(const fw::String& name);
// A "name" table string as UTF-8: platforms 0 and 3 UTF-16BE, 1 Mac Roman,
// others UTF-8.
fw::String DecodeNameString(const fw::String& bytes, fw::Integer platformID);

} // namespace PDFUtil
