/*
 * Builds itself through the base Parse, which calls back into Event_ParseData; lookups then read
 * only the copied Characters.
 */
#pragma once
// PDFTrueTypeCMapSubtableType0: byte encoding, one glyph byte per code 0...255.
#include "pdf/fonts/PDFTrueTypeCMapSubtable.h"

#include <vector>

class PDFTrueTypeCMapSubtableType0 : public PDFTrueTypeCMapSubtable {
public:
    PDFTrueTypeCMapSubtableType0(const fw::MemoryBlock& cmap, fw::Integer recordOffset);

    // Index is the code, value the glyph.
    std::vector<fw::Integer> Characters;

protected:
    fw::Integer Event_GlyphIndex(fw::Integer code) override;
    void Event_ParseData() override;
};
