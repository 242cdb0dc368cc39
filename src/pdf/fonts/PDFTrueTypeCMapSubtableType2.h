#pragma once
// PDFTrueTypeCMapSubtableType2: a format-2 subtable, kept but not interpreted;
// every code gives glyph 0.
#include "pdf/fonts/PDFTrueTypeCMapSubtable.h"

class PDFTrueTypeCMapSubtableType2 : public PDFTrueTypeCMapSubtable {
public:
    PDFTrueTypeCMapSubtableType2(const fw::MemoryBlock& cmap, fw::Integer recordOffset) {
        Format = 2;
        Parse(cmap, recordOffset);
    }
};
