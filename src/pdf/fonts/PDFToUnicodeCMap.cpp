/*
 * Writes the ToUnicode CMap as a stream object. The CMap text is built in full first because its
 * byte count goes into /Length, and then it is wrapped as `N 0 obj << /Length L >> stream ...
 * endstream endobj`. The font is held weakly and read through its CID font's GlyphIndex.
 * _AddObjects must run first to give the object its number.
 */
#include "pdf/fonts/PDFToUnicodeCMap.h"

#include "pdf/fonts/PDFCIDFont.h"
#include "pdf/fonts/PDFFont.h"
#include "pdf/util/PDFUtil.h"

#include <algorithm>
#include <vector>

namespace {

void AppendHex4(std::string& out, fw::Integer v) {
    out += PDFUtil::FHex(v, 4).str();
}

// Moves a pending block into the map as `count beginKIND ... endKIND`, then empties it and zeroes
// its count so that a new block of the same kind can start.
void CloseBlock(std::string& map, std::string& block, fw::Integer& count, const char* kind) {
    PDFUtil::AppendFStr(map, count, 3);
    map += " begin";
    map += kind;
    map += '\n';
    map += block;
    map += "end";
    map += kind;
    map += '\n';
    block.clear();
    count = 0;
}

} // namespace

fw::String PDFToUnicodeCMap::_GetPDFCode(fw::Integer byteOffset) {
    mByteOffset = byteOffset;
    fw::Ref<PDFFont> font = mFont.Value();
    const PDFCIDFont& cid = *font->CIDFont;
    std::string map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo <</Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapType 2 def\n1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";

    // Glyphs in ascending order, each with the lowest code that shows it.
    std::vector<fw::Integer> glyphs, codes;
    // Insertion keeps glyphs sorted with codes kept parallel. Because codes are scanned upward, a
    // glyph that is already present was reached by a lower code and is skipped: if codes 32 and
    // 160 both give glyph 3, only 32 is kept.
    for (fw::Integer c = 0; c <= 255; ++c) {
        const fw::Integer g = cid.GlyphIndex(c);
        auto at = std::lower_bound(glyphs.begin(), glyphs.end(), g);
        if (at != glyphs.end() && *at == g) continue;
        const auto p = at - glyphs.begin();
        glyphs.insert(at, g);
        codes.insert(codes.begin() + p, c);
    }

    std::string singles, ranges;
    fw::Integer singleCount = 0, rangeCount = 0;
    const size_t n = glyphs.size();
    for (size_t m = 0; m < n;) {
        size_t i = m;
        // The run grows while the next glyph is one higher: glyphs 5, 6, 7, 9 give the run 5...7
        // and then 9 alone.
        while (i + 1 < n && glyphs[i + 1] == glyphs[i] + 1)
            ++i;
        // A lone glyph goes to bfchar. A run goes to bfrange with an array of one code per glyph,
        // because the codes of consecutive glyphs need not be consecutive.
        if (i == m) {
            singles += '<';
            AppendHex4(singles, glyphs[m]);
            singles += "><";
            AppendHex4(singles, codes[m]);
            singles += ">\n";
            // Each block is closed at 100 entries and a new one begun, so full bfchar and bfrange
            // blocks can alternate in the map.
            if (++singleCount == 100) CloseBlock(map, singles, singleCount, "bfchar");
        } else {
            ranges += '<';
            AppendHex4(ranges, glyphs[m]);
            ranges += "><";
            AppendHex4(ranges, glyphs[i]);
            ranges += "> [";
            for (size_t k = m; k <= i; ++k) {
                ranges += '<';
                AppendHex4(ranges, codes[k]);
                ranges += '>';
            }
            ranges += "]\n";
            if (++rangeCount == 100) CloseBlock(map, ranges, rangeCount, "bfrange");
        }
        m = i + 1;
    }
    // Leftover partial blocks are flushed, bfchar before bfrange.
    if (singleCount > 0) CloseBlock(map, singles, singleCount, "bfchar");
    if (rangeCount > 0) CloseBlock(map, ranges, rangeCount, "bfrange");
    map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";

    std::string out;
    PDFUtil::AppendFStr(out, mObjectIndex, 3);
    out += " 0 obj\n<< /Length ";
    // The length counts the CMap bytes only, including the newline that ends them before
    // endstream.
    PDFUtil::AppendFStr(out, static_cast<fw::Double>(map.size()), 3);
    out += " >>\nstream\n";
    out += map;
    out += "endstream\nendobj\n";
    return fw::String(std::move(out));
}

void PDFToUnicodeCMap::_AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>&) {
    objects.Append(Self());
    mObjectIndex = objects.Ubound();
}
