#pragma once
// PDFTrueTypeCMap: a face's "cmap" table as one subtable object per encoding
// record, in record order. Records of a format this reader does not know are
// skipped; the table fails (code 6) only when that leaves no (3, 1) and no
// (1, 0) subtable.
#include "framework/core/MemoryBlock.h"
#include "framework/core/Ref.h"

#include <vector>

class PDFTrueTypeCMapSubtable;

class PDFTrueTypeCMap {
public:
    // Reads the records of the cmap bytes. OutOfBoundsException when they do
    // not lie in the bytes; PDFDocumentException code 6 as above.
    void ParseData(const fw::MemoryBlock& data);
    // The first subtable of that platform and encoding, or nil.
    fw::Ref<PDFTrueTypeCMapSubtable> GetEncodingTable(fw::Integer platformID,
                                                      fw::Integer platformSpecificID) const;

    const std::vector<fw::Ref<PDFTrueTypeCMapSubtable>>& EncodingTables() const { return mEncodingTables; }

protected:
    std::vector<fw::Ref<PDFTrueTypeCMapSubtable>> mEncodingTables;
};
