/*
 * Reads one encoding record, copies the subtable it points to and then hands off to the format
 * class through Event_ParseData, which sees only RawData in big-endian order.
 */
#include "pdf/fonts/PDFTrueTypeCMapSubtable.h"

#include "framework/core/RuntimeException.h"

void PDFTrueTypeCMapSubtable::Parse(const fw::MemoryBlock& cmap, fw::Integer recordOffset) {
    PlatformID = cmap.UShort(recordOffset);
    PlatformSpecificID = cmap.UShort(recordOffset + 2);
    const fw::UInt32 s = cmap.ULong(recordOffset + 4);
    if (s > static_cast<fw::UInt32>(cmap.Size()))
        throw fw::OutOfBoundsException("cmap subtable outside its table");
    const auto at = static_cast<fw::Integer>(s);
    mSubtableOffset = at;
    fw::Int64 length = 0;
    // Formats up to 6 keep a 16-bit length at 2 and language at 4; later formats keep a 32-bit
    // length at 4 and language at 8.
    if (Format <= 6) {
        length = cmap.UShort(at + 2);
        Language = cmap.UShort(at + 4);
    } else {
        length = cmap.ULong(at + 4);
        Language = cmap.Long(at + 8);
    }
    // A subtable that claims more bytes than its table holds is cut at the table's end.
    const fw::Int64 available = cmap.Size() - static_cast<fw::Int64>(at);
    // A subtable at 100 in a 300-byte table that claims 500 bytes keeps 200.
    if (length > available) length = available;
    RawData = cmap.MidB(at, static_cast<fw::Integer>(length));
    RawData.LittleEndian(false);
    Event_ParseData();
}
