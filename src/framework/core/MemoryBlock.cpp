/*
 * Holds a byte vector and a byte-order flag in one shared Data block, so copies of a block see the
 * same bytes and order. Every typed accessor passes its offset and width through Check before it
 * touches memory. Integer and floating accessors are built on ReadUnsigned and WriteUnsigned,
 * which place bytes by the shared flag. String accessors copy raw bytes and hand back untagged
 * text.
 */
#include "MemoryBlock.h"

#include "RuntimeException.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace fw {

namespace {
[[noreturn]] void OutOfBounds() {
    throw OutOfBoundsException("Offset out of bounds");
}
} // namespace

MemoryBlock::MemoryBlock(Integer size) : m_d(std::make_shared<Data>()) {
    // A negative size raises before any storage is made.
    if (size < 0) OutOfBounds();
    m_d->bytes.resize(static_cast<size_t>(size));
}

MemoryBlock MemoryBlock::FromString(const String& bytes) {
    MemoryBlock mb;
    // Copies the bytes only; the new block keeps the default little-endian order.
    mb.m_d->bytes.assign(bytes.str().begin(), bytes.str().end());
    return mb;
}

Integer MemoryBlock::Size() const {
    return static_cast<Integer>(m_d->bytes.size());
}

void MemoryBlock::Size(Integer size) {
    if (size < 0) OutOfBounds();
    // Growing pads with zeros; shrinking drops trailing bytes. Pointers from data() may become
    // invalid after a resize.
    m_d->bytes.resize(static_cast<size_t>(size), 0);
}

Boolean MemoryBlock::LittleEndian() const {
    return m_d->littleEndian;
}
void MemoryBlock::LittleEndian(Boolean value) {
    m_d->littleEndian = value;
}

size_t MemoryBlock::Check(Integer offset, Integer width) const {
    // The sum is taken in Int64 so a large offset plus width cannot overflow. A zero width is
    // accepted at offset Size.
    if (offset < 0 || width < 0 || static_cast<Int64>(offset) + width > static_cast<Int64>(m_d->bytes.size()))
        OutOfBounds();
    return static_cast<size_t>(offset);
}

UInt64 MemoryBlock::ReadUnsigned(Integer offset, int width) const {
    const unsigned char* p = m_d->bytes.data() + Check(offset, width);
    UInt64 v = 0;
    for (int i = 0; i < width; ++i) {
        // Byte i carries bits 8*i in little-endian order and the mirrored position otherwise:
        // bytes 01 02 read 0x0201 little-endian and 0x0102 big-endian.
        const int shift = m_d->littleEndian ? 8 * i : 8 * (width - 1 - i);
        v |= static_cast<UInt64>(p[i]) << shift;
    }
    return v;
}

void MemoryBlock::WriteUnsigned(Integer offset, int width, UInt64 value) {
    unsigned char* p = m_d->bytes.data() + Check(offset, width);
    for (int i = 0; i < width; ++i) {
        const int shift = m_d->littleEndian ? 8 * i : 8 * (width - 1 - i);
        // Only the low `width` bytes of the value are stored; Byte set to 300 stores 300 & 0xFF,
        // which is 44.
        p[i] = static_cast<unsigned char>(value >> shift);
    }
}

Integer MemoryBlock::Byte(Integer offset) const {
    return static_cast<Integer>(ReadUnsigned(offset, 1));
}
void MemoryBlock::Byte(Integer offset, Integer value) {
    WriteUnsigned(offset, 1, static_cast<UInt32>(value));
}
Integer MemoryBlock::Short(Integer offset) const {
    // Narrowing to int16_t sign-extends: bytes FF FF read as -1, while UShort reads them as 65535.
    return static_cast<int16_t>(ReadUnsigned(offset, 2));
}
void MemoryBlock::Short(Integer offset, Integer value) {
    WriteUnsigned(offset, 2, static_cast<UInt32>(value));
}
Integer MemoryBlock::UShort(Integer offset) const {
    return static_cast<uint16_t>(ReadUnsigned(offset, 2));
}
void MemoryBlock::UShort(Integer offset, Integer value) {
    WriteUnsigned(offset, 2, static_cast<UInt32>(value));
}
Integer MemoryBlock::Long(Integer offset) const {
    return static_cast<Integer>(ReadUnsigned(offset, 4));
}
void MemoryBlock::Long(Integer offset, Integer value) {
    WriteUnsigned(offset, 4, static_cast<UInt32>(value));
}
UInt32 MemoryBlock::ULong(Integer offset) const {
    return static_cast<UInt32>(ReadUnsigned(offset, 4));
}
void MemoryBlock::ULong(Integer offset, UInt32 value) {
    WriteUnsigned(offset, 4, value);
}
Int64 MemoryBlock::Int64Value(Integer offset) const {
    return static_cast<Int64>(ReadUnsigned(offset, 8));
}
void MemoryBlock::Int64Value(Integer offset, Int64 value) {
    WriteUnsigned(offset, 8, static_cast<UInt64>(value));
}

Single MemoryBlock::SingleValue(Integer offset) const {
    // The four bytes are reinterpreted as a float without conversion, so the byte order applies to
    // the raw bits.
    return std::bit_cast<Single>(static_cast<UInt32>(ReadUnsigned(offset, 4)));
}
void MemoryBlock::SingleValue(Integer offset, Single value) {
    WriteUnsigned(offset, 4, std::bit_cast<UInt32>(value));
}
Double MemoryBlock::DoubleValue(Integer offset) const {
    return std::bit_cast<Double>(ReadUnsigned(offset, 8));
}
void MemoryBlock::DoubleValue(Integer offset, Double value) {
    WriteUnsigned(offset, 8, std::bit_cast<UInt64>(value));
}

String MemoryBlock::StringValue(Integer offset, Integer length) const {
    const size_t at = Check(offset, length);
    String s(reinterpret_cast<const char*>(m_d->bytes.data()) + at, static_cast<size_t>(length));
    // Marks the copy as untagged, since the bytes come from raw memory.
    s.SetEncodingCode(String::kEncodingNone);
    return s;
}

void MemoryBlock::StringValue(Integer offset, const String& text) {
    // The length is clamped to INT32_MAX, and the whole text must fit at the offset or nothing is
    // written.
    const Integer n = static_cast<Integer>(std::min<size_t>(text.size(), INT32_MAX));
    const size_t at = Check(offset, n);
    std::memcpy(m_d->bytes.data() + at, text.data(), static_cast<size_t>(n));
}

String MemoryBlock::CString(Integer offset) const {
    // A zero width only checks that the offset lies within 0...Size.
    const size_t at = Check(offset, 0);
    const auto begin = m_d->bytes.begin() + static_cast<std::ptrdiff_t>(at);
    const auto zero = std::find(begin, m_d->bytes.end(), 0);
    // The scan stops at the block's end, so a string without a terminator raises instead of
    // reading beyond it.
    if (zero == m_d->bytes.end()) OutOfBounds();
    return StringValue(offset, static_cast<Integer>(zero - begin));
}

void MemoryBlock::CString(Integer offset, const String& text) {
    const Integer n = static_cast<Integer>(std::min<size_t>(text.size(), INT32_MAX - 1));
    // Checks that the bytes and the terminator both fit before anything is written, so a write
    // that fails leaves the block unchanged.
    Check(offset, n + 1);
    StringValue(offset, text);
    m_d->bytes[static_cast<size_t>(offset + n)] = 0;
}

String MemoryBlock::PString(Integer offset) const {
    // Reads the length byte first: bytes 03 'a' 'b' 'c' give "abc".
    return StringValue(offset + 1, Byte(offset));
}

void MemoryBlock::PString(Integer offset, const String& text) {
    // Text longer than 255 bytes is cut to 255, because the length must fit in one byte.
    const Integer n = static_cast<Integer>(std::min<size_t>(text.size(), 255));
    Check(offset, n + 1);
    Byte(offset, n);
    // Writes the bytes after the length byte, truncated to the same count by LeftB.
    StringValue(offset + 1, LeftB(text, n));
}

MemoryBlock MemoryBlock::MidB(Integer offset, Integer length) const {
    // The new block gets its own vector, so changes to it do not reach this block.
    const size_t at = Check(offset, length);
    MemoryBlock mb;
    mb.m_d->bytes.assign(m_d->bytes.begin() + static_cast<std::ptrdiff_t>(at),
                         m_d->bytes.begin() + static_cast<std::ptrdiff_t>(at + static_cast<size_t>(length)));
    mb.m_d->littleEndian = m_d->littleEndian;
    return mb;
}

String MemoryBlock::ToString() const {
    return StringValue(0, Size());
}

unsigned char* MemoryBlock::data() {
    return m_d->bytes.data();
}
const unsigned char* MemoryBlock::data() const {
    return m_d->bytes.data();
}

} // namespace fw
