/*
 * Format 0 maps codes 0...255 directly to the 256 glyph bytes that follow the six-byte header.
 * They are copied into Characters once, and codes outside that range give glyph 0.
 */
#include "pdf/fonts/PDFTrueTypeCMapSubtableType0.h"

PDFTrueTypeCMapSubtableType0::PDFTrueTypeCMapSubtableType0(const fw::MemoryBlock& cmap,
                                                           fw::Integer recordOffset) {
    Format = 0;
    Parse(cmap, recordOffset);
}

void PDFTrueTypeCMapSubtableType0::Event_ParseData() {
    RawData.Byte(6 + 255); // the whole body must be there
    Characters.resize(256);
    for (int i = 0; i < 256; ++i)
        Characters[static_cast<size_t>(i)] = RawData.Byte(6 + i);
}

fw::Integer PDFTrueTypeCMapSubtableType0::Event_GlyphIndex(fw::Integer code) {
    if (code < 0 || code > 255) return 0;
    return Characters[static_cast<size_t>(code)];
}
