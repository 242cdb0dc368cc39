#pragma once
// PDFTrueTypeCMapSubtableType10: a format-10 subtable, kept but not interpreted;
// every code gives glyph 0.
#include "pdf/fonts/PDFTrueTypeCMapSubtable.h"

class PDFTrueTypeCMapSubtableType10 : public PDFTrueTypeCMapSubtable {
public:
    PDFTrueTypeCMapSubtableType10(const fw::MemoryBlock& cmap, fw::Integer recordOffset) {
        Format = 10;
        Parse(cmap, recordOffset);
    }
};
