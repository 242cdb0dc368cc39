#pragma once
// PDFReadOnlyRAMStream: typed, byte-order-aware reads over a byte block (the
// caller's block, not a copy; LittleEndian is the block's own flag). A read
// whose bytes do not all lie in the block answers 0 or an empty value and
// leaves Position where it was; nothing outside the block is ever touched.
#include "framework/core/MemoryBlock.h"
#include "framework/files/Readable.h"

class PDFReadOnlyRAMStream : public fw::Readable {
public:
    explicit PDFReadOnlyRAMStream(const fw::MemoryBlock& data);

    fw::Integer Position = 0;

    // `count` bytes declared in the encoding with that code; "" when they are not all there.
    fw::String Read(fw::Integer count, fw::Integer encodingCode = fw::String::kEncodingNone) override;
    fw::Single ReadSingle();
    fw::Integer ReadShort();
    fw::Integer ReadByte();
    fw::Integer ReadUShort();
    fw::Integer ReadLong();
    // The double converted to an Integer (truncated, NaN 0, saturated).
    fw::Integer ReadDouble();
    // True when Position is exactly at the end.
    bool EndOfFile() const override;
    bool ReadError() const override { return false; }
    fw::Integer Length() const;
    fw::Boolean LittleEndian() const;
    void LittleEndian(fw::Boolean value);
    // A copy of `count` bytes with the block's byte order; an empty block when
    // they are not all there.
    fw::MemoryBlock ReadMemoryblock(fw::Integer count);

private:
    bool Fits(fw::Integer width) const;

    fw::MemoryBlock mData;
};
