/*
 * Reads a format-4 subtable into its header fields and four parallel arrays of segCount entries,
 * and takes the bytes after them as the glyph index array. Lookup walks the segments one by one.
 */
#include "pdf/fonts/PDFTrueTypeCMapSubtableType4.h"

PDFTrueTypeCMapSubtableType4::PDFTrueTypeCMapSubtableType4(const fw::MemoryBlock& cmap,
                                                           fw::Integer recordOffset) {
    Format = 4;
    Parse(cmap, recordOffset);
}

void PDFTrueTypeCMapSubtableType4::Event_ParseData() {
    SegCountX2 = RawData.UShort(6);
    SearchRange = RawData.UShort(8);
    EntrySelector = RawData.UShort(10);
    RangeShift = RawData.UShort(12);
    const fw::Integer segCount = SegCountX2 / 2;
    // The four arrays must lie in the subtable before anything is reserved.
    RawData.UShort(14 + 8 * segCount);
    fw::Integer p = 14;
    auto fill = [&](std::vector<fw::Integer>& v) {
        v.resize(static_cast<size_t>(segCount));
        for (auto& x : v) {
            x = RawData.UShort(p);
            p += 2;
        }
    };
    fill(EndCode);
    ReservedPad = RawData.UShort(p);
    p += 2;
    fill(StartCode);
    fill(IDDelta);
    fill(IDRangeOffset);
    // Everything from after idRangeOffset to the end of RawData is taken as the glyph index array;
    // an odd trailing byte is dropped.
    GlyphIndexArray.reserve(static_cast<size_t>((RawData.Size() - p) / 2));
    for (; p <= RawData.Size() - 2; p += 2)
        GlyphIndexArray.push_back(RawData.UShort(p));
}

fw::Integer PDFTrueTypeCMapSubtableType4::GetGlyphCount() const {
    fw::Integer n = 0;
    for (size_t i = 0; i < EndCode.size(); ++i)
        n += EndCode[i] - StartCode[i] + 1;
    return n;
}

fw::Integer PDFTrueTypeCMapSubtableType4::Event_GlyphIndex(fw::Integer c) {
    const fw::Integer segCount = static_cast<fw::Integer>(StartCode.size());
    if (segCount == 0 || c < StartCode[0]) return 0;
    for (fw::Integer i = 0; i < segCount; ++i) {
        const auto k = static_cast<size_t>(i);
        if (StartCode[k] > c || c > EndCode[k]) continue;
        // IDDelta is read unsigned, so a delta of 65507 stands for -29: code 65 gives (65 + 65507)
        // % 65536 = 36.
        if (IDRangeOffset[k] == 0) return (c + IDDelta[k]) % 65536;
        // The range offset counts bytes from this segment's own idRangeOffset entry. Halving it
        // and subtracting the segCount - i entries left in that array gives an index into
        // GlyphIndexArray: with 4 segments, segment 1, offset 8 and code start+2, the index is 4 +
        // 2 - 3 = 3.
        const fw::Int64 j = IDRangeOffset[k] / 2 + (c - StartCode[k]) - (segCount - i);
        if (j < 0 || j >= static_cast<fw::Int64>(GlyphIndexArray.size())) return 0;
        const fw::Integer g = GlyphIndexArray[static_cast<size_t>(j)];
        // A zero entry stays glyph 0; any other entry gets the delta.
        return g == 0 ? 0 : (g + IDDelta[k]) % 65536;
    }
    return 0;
}
