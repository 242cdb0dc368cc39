#pragma once
// fw::MemoryBlock: a block of bytes with typed access at byte offsets. A
// MemoryBlock is a reference: copies share the bytes and the byte order (one
// holder flipping LittleEndian changes it for every holder). Any access that
// reaches outside 0...Size raises OutOfBoundsException.
#include "String.h"

#include <memory>
#include <vector>

namespace fw {

class MemoryBlock {
public:
    explicit MemoryBlock(Integer size = 0);
    // A block holding the text's bytes.
    static MemoryBlock FromString(const String& bytes);

    Integer Size() const;
    // Keeps the leading bytes; new bytes are zero. A negative size raises
    // OutOfBoundsException.
    void Size(Integer size);

    // Byte order of the multi-byte accessors; little-endian by default.
    Boolean LittleEndian() const;
    void LittleEndian(Boolean value);

    Integer Byte(Integer offset) const; // 0...255
    void Byte(Integer offset, Integer value);
    Integer Short(Integer offset) const; // signed 16 bits
    void Short(Integer offset, Integer value);
    Integer UShort(Integer offset) const;
    void UShort(Integer offset, Integer value);
    Integer Long(Integer offset) const; // signed 32 bits
    void Long(Integer offset, Integer value);
    UInt32 ULong(Integer offset) const;
    void ULong(Integer offset, UInt32 value);
    Int64 Int64Value(Integer offset) const;
    void Int64Value(Integer offset, Int64 value);
    Single SingleValue(Integer offset) const;
    void SingleValue(Integer offset, Single value);
    Double DoubleValue(Integer offset) const;
    void DoubleValue(Integer offset, Double value);

    // `length` bytes from offset, untagged.
    String StringValue(Integer offset, Integer length) const;
    // Writes the text's bytes at offset; a length limits them.
    void StringValue(Integer offset, const String& text);
    // Bytes up to the first zero byte (OutOfBoundsException when there is none).
    String CString(Integer offset) const;
    // Writes the bytes and a zero byte.
    void CString(Integer offset, const String& text);
    // A length byte followed by that many bytes.
    String PString(Integer offset) const;
    // Writes a length byte and up to 255 bytes of the text.
    void PString(Integer offset, const String& text);

    // A new block with a copy of `length` bytes from offset and the same byte order.
    MemoryBlock MidB(Integer offset, Integer length) const;
    // Every byte, untagged.
    String ToString() const;

    unsigned char* data();
    const unsigned char* data() const;

    // Identity: the same block.
    friend bool operator==(const MemoryBlock& a, const MemoryBlock& b) { return a.m_d == b.m_d; }

private:
    struct Data {
        std::vector<unsigned char> bytes;
        bool littleEndian = true;
    };
    size_t Check(Integer offset, Integer width) const;
    UInt64 ReadUnsigned(Integer offset, int width) const;
    void WriteUnsigned(Integer offset, int width, UInt64 value);

    std::shared_ptr<Data> m_d;
};

} // namespace fw
