/*
 * Reads typed values from a memory block at a movable Position. Every read checks its width
 * against the block's size first. When the bytes would run past the end, the read answers 0 or an
 * empty result and leaves Position unchanged.
 */
#include "pdf/util/PDFReadOnlyRAMStream.h"

#include "framework/core/Numbers.h"

PDFReadOnlyRAMStream::PDFReadOnlyRAMStream(const fw::MemoryBlock& data) : mData(data) {}

bool PDFReadOnlyRAMStream::Fits(fw::Integer width) const {
    // The sum is taken in 64 bits so that a Position near the Integer limit cannot wrap round and
    // pass the test; a negative Position or width never fits.
    return Position >= 0 && width >= 0 && static_cast<fw::Int64>(Position) + width <= mData.Size();
}

fw::String PDFReadOnlyRAMStream::Read(fw::Integer count, fw::Integer encodingCode) {
    if (!Fits(count)) return fw::String();
    fw::String s = mData.StringValue(Position, count);
    s.SetEncodingCode(encodingCode);
    Position += count;
    return s;
}

fw::Single PDFReadOnlyRAMStream::ReadSingle() {
    if (!Fits(4)) return 0;
    const fw::Single v = mData.SingleValue(Position);
    Position += 4;
    return v;
}

fw::Integer PDFReadOnlyRAMStream::ReadShort() {
    if (!Fits(2)) return 0;
    const fw::Integer v = mData.Short(Position);
    Position += 2;
    return v;
}

fw::Integer PDFReadOnlyRAMStream::ReadByte() {
    if (!Fits(1)) return 0;
    // The post-increment moves Position past the one byte just read.
    return mData.Byte(Position++);
}

fw::Integer PDFReadOnlyRAMStream::ReadUShort() {
    if (!Fits(2)) return 0;
    const fw::Integer v = mData.UShort(Position);
    Position += 2;
    return v;
}

fw::Integer PDFReadOnlyRAMStream::ReadLong() {
    if (!Fits(4)) return 0;
    const fw::Integer v = mData.Long(Position);
    Position += 4;
    return v;
}

fw::Integer PDFReadOnlyRAMStream::ReadDouble() {
    if (!Fits(8)) return 0;
    const fw::Double v = mData.DoubleValue(Position);
    Position += 8;
    // The eight bytes are read as a double, but the caller gets the value through fw::ToInteger,
    // so any fraction is lost.
    return fw::ToInteger(v);
}

bool PDFReadOnlyRAMStream::EndOfFile() const {
    return Position == mData.Size();
}

fw::Integer PDFReadOnlyRAMStream::Length() const {
    return mData.Size();
}

fw::Boolean PDFReadOnlyRAMStream::LittleEndian() const {
    return mData.LittleEndian();
}

void PDFReadOnlyRAMStream::LittleEndian(fw::Boolean value) {
    fw::MemoryBlock block = mData; // the same shared block
    block.LittleEndian(value);
}

fw::MemoryBlock PDFReadOnlyRAMStream::ReadMemoryblock(fw::Integer count) {
    if (!Fits(count)) {
        // The empty block keeps the stream's byte order, so later reads from it behave the same
        // way.
        fw::MemoryBlock empty(0);
        empty.LittleEndian(mData.LittleEndian());
        return empty;
    }
    fw::MemoryBlock block = mData.MidB(Position, count);
    Position += count;
    return block;
}
