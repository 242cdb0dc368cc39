#pragma once
// PDFTrueTypeCMapSubtableType6: a dense run of glyph indices from FirstChar.
#include "pdf/fonts/PDFTrueTypeCMapSubtable.h"

#include <vector>

class PDFTrueTypeCMapSubtableType6 : public PDFTrueTypeCMapSubtable {
public:
    PDFTrueTypeCMapSubtableType6(const fw::MemoryBlock& cmap, fw::Integer recordOffset);

protected:
    fw::Integer Event_GlyphIndex(fw::Integer code) override;
    void Event_ParseData() override;

    std::vector<fw::Integer> mCharacters;
    fw::Integer FirstChar = 0;
};
