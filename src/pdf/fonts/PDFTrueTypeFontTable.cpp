/*
 * Reads a table through its sfnt directory entry and writes it back. Reading jumps to the table's
 * bytes and returns to the directory, so entries can be read one after another. Saving fills a
 * 16-byte entry and advances a running offset shared by all tables being written.
 */
#include "pdf/fonts/PDFTrueTypeFontTable.h"

#include "pdf/util/PDFReadOnlyRAMStream.h"

fw::UInt32 PDFTrueTypeFontTable::ReadDirectoryEntryAndLoadData(PDFReadOnlyRAMStream& stream) {
    Tag = stream.ReadMemoryblock(4);
    Checksum = stream.ReadLong();
    const fw::Integer offset = stream.ReadLong();
    const fw::Integer length = stream.ReadLong();
    const fw::Integer next = stream.Position;
    // The stream moves to the table and is then restored, which leaves it at the next directory
    // entry.
    stream.Position = offset;
    Data = stream.ReadMemoryblock(length);
    stream.Position = next;
    return static_cast<fw::UInt32>(length);
}

fw::String PDFTrueTypeFontTable::Save(fw::MemoryBlock& entry, fw::Integer& offset) const {
    std::string bytes;
    AppendSaved(bytes, entry, offset);
    return fw::String(std::move(bytes));
}

void PDFTrueTypeFontTable::AppendSaved(std::string& out, fw::MemoryBlock& entry, fw::Integer& offset) const {
    entry.LittleEndian(false);
    for (int i = 0; i < 4; ++i)
        entry.Byte(i, i < Tag.Size() ? Tag.Byte(i) : 0x20);
    entry.Long(4, Checksum);
    entry.Long(8, offset);
    const fw::Integer size = Data.Size();
    entry.Long(12, size);
    // A 13-byte table gets 3 zero bytes and moves the offset by 16.
    const fw::Integer pad = (4 - size % 4) % 4;
    offset += size + pad;
    out.append(reinterpret_cast<const char*>(Data.data()), static_cast<size_t>(size));
    out.append(static_cast<size_t>(pad), '\0');
}

fw::Boolean PDFTrueTypeFontTable::IsGreaterThan(const fw::Ref<PDFTrueTypeFontTable>& other) const {
    if (!other) return true;
    // The tag strings are compared character by character, so uppercase tags sort before lowercase
    // ones.
    return Tag.ToString().str() > other->Tag.ToString().str();
}
