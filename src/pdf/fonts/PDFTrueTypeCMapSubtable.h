#pragma once
// PDFTrueTypeCMapSubtable: one encoding subtable of a TrueType "cmap" table,
// made by PDFUtil::ParseEncodingSubtable. Each format class sets Format, then
// Parse reads the encoding record and copies the subtable's bytes (cut at the
// end of the table) into RawData, from which the class reads its body.
// GlyphIndex answers 0 for a code the table does not map.
#include "framework/core/MemoryBlock.h"

class PDFTrueTypeCMapSubtable {
public:
    virtual ~PDFTrueTypeCMapSubtable() = default;

    fw::Integer PlatformID = 0;
    fw::Integer PlatformSpecificID = 0;
    fw::MemoryBlock RawData;
    fw::Single Format = 0;
    fw::Integer Language = 0;

    // Reads the record at recordOffset of the cmap bytes and the subtable it
    // points to. OutOfBoundsException when either lies outside the bytes.
    void Parse(const fw::MemoryBlock& cmap, fw::Integer recordOffset);
    fw::Integer GetGlyphIndex(fw::Integer code) { return Event_GlyphIndex(code); }
    // The subtable's offset in the cmap bytes, as its record gives it.
    fw::Integer SubtableOffset() const { return mSubtableOffset; }

protected:
    PDFTrueTypeCMapSubtable() = default;
    virtual void Event_ParseData() {}
    virtual fw::Integer Event_GlyphIndex(fw::Integer) { return 0; }

private:
    fw::Integer mSubtableOffset = 0;
};
