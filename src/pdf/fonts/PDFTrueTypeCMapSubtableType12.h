#pragma once
// PDFTrueTypeCMapSubtableType12: a format-12 subtable, kept but not interpreted;
// every code gives glyph 0.
#include "pdf/fonts/PDFTrueTypeCMapSubtable.h"

class PDFTrueTypeCMapSubtableType12 : public PDFTrueTypeCMapSubtable {
public:
    PDFTrueTypeCMapSubtableType12(const fw::MemoryBlock& cmap, fw::Integer recordOffset) {
        Format = 12;
        Parse(cmap, recordOffset);
    }
};
