/*
 * Format 6 maps the codes FirstChar...FirstChar+count-1 to the count glyph indices after the
 * ten-byte header; codes outside that run give glyph 0.
 */
#include "pdf/fonts/PDFTrueTypeCMapSubtableType6.h"

PDFTrueTypeCMapSubtableType6::PDFTrueTypeCMapSubtableType6(const fw::MemoryBlock& cmap,
                                                           fw::Integer recordOffset) {
    Format = 6;
    Parse(cmap, recordOffset);
}

void PDFTrueTypeCMapSubtableType6::Event_ParseData() {
    FirstChar = RawData.UShort(6);
    const fw::Integer count = RawData.UShort(8);
    if (count > 0) RawData.UShort(10 + 2 * (count - 1)); // every entry must be there
    mCharacters.resize(static_cast<size_t>(count));
    for (fw::Integer i = 0; i < count; ++i)
        mCharacters[static_cast<size_t>(i)] = RawData.UShort(10 + 2 * i);
}

fw::Integer PDFTrueTypeCMapSubtableType6::Event_GlyphIndex(fw::Integer code) {
    // FirstChar 32 with 95 entries: code 65 reads entry 33, while code 127 gives 0.
    const fw::Int64 k = static_cast<fw::Int64>(code) - FirstChar;
    if (k < 0 || k >= static_cast<fw::Int64>(mCharacters.size())) return 0;
    return mCharacters[static_cast<size_t>(k)];
}
