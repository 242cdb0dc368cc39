#pragma once
// PDFTrueTypeCMapSubtableType8: a format-8 subtable, kept but not interpreted;
// every code gives glyph 0.
#include "pdf/fonts/PDFTrueTypeCMapSubtable.h"

class PDFTrueTypeCMapSubtableType8 : public PDFTrueTypeCMapSubtable {
public:
    PDFTrueTypeCMapSubtableType8(const fw::MemoryBlock& cmap, fw::Integer recordOffset) {
        Format = 8;
        Parse(cmap, recordOffset);
    }
};
