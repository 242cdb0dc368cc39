#pragma once
// PDFTrueTypeFontTable: one table of an sfnt file as its directory entry
// names it, with its own copy of the table's bytes.
#include "framework/core/MemoryBlock.h"
#include "framework/core/Ref.h"

class PDFReadOnlyRAMStream;

class PDFTrueTypeFontTable {
public:
    fw::MemoryBlock Tag{4};
    fw::Integer Checksum = 0;
    fw::MemoryBlock Data;

    // Reads the 16-byte directory entry at the stream's position and the
    // table's bytes; a table that does not lie in the data gets no bytes.
    // Answers the length the entry claims.
    fw::UInt32 ReadDirectoryEntryAndLoadData(PDFReadOnlyRAMStream& stream);
    // Writes the directory entry (at the running offset) into `entry` and
    // answers the table's bytes padded with zeros to a multiple of 4; the
    // offset moves past them.
    fw::String Save(fw::MemoryBlock& entry, fw::Integer& offset) const;
    // Save, with the padded bytes appended to out.
    void AppendSaved(std::string& out, fw::MemoryBlock& entry, fw::Integer& offset) const;
    // True when other is nil or this tag sorts after other's.
    fw::Boolean IsGreaterThan(const fw::Ref<PDFTrueTypeFontTable>& other) const;
    // The four tag characters.
    fw::String TagText() const { return Tag.ToString(); }
};
