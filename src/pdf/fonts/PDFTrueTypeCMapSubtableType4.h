#pragma once
// PDFTrueTypeCMapSubtableType4: segment mapping to delta values (the usual
// Unicode BMP table). Segments are scanned in order; the first one that holds
// the code decides.
#include "pdf/fonts/PDFTrueTypeCMapSubtable.h"

#include <vector>

class PDFTrueTypeCMapSubtableType4 : public PDFTrueTypeCMapSubtable {
public:
    PDFTrueTypeCMapSubtableType4(const fw::MemoryBlock& cmap, fw::Integer recordOffset);

    fw::Integer SegCountX2 = 0;
    fw::Integer SearchRange = 0;
    fw::Integer EntrySelector = 0;
    fw::Integer RangeShift = 0;
    std::vector<fw::Integer> EndCode;
    fw::Integer ReservedPad = 0;
    std::vector<fw::Integer> StartCode;
    std::vector<fw::Integer> IDDelta;
    std::vector<fw::Integer> IDRangeOffset;
    std::vector<fw::Integer> GlyphIndexArray;

    // The number of codes the segments cover.
    fw::Integer GetGlyphCount() const;

protected:
    fw::Integer Event_GlyphIndex(fw::Integer code) override;
    void Event_ParseData() override;
};
