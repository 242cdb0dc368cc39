/*
 * Parses the map of a big-endian resource file once, in the constructor, into a flat list of
 * entries (type, id, name, data offset) kept in map order. Index lookups count only the entries of
 * the requested type. GetResource reads the 4-byte length at an entry's data offset and returns
 * the bytes that follow it. Every offset sum goes through Offset, which limits it to 0 through
 * 0x7FFFFFFF.
 */
#include "macos/ResourceFile.h"

#include "framework/core/RuntimeException.h"

namespace macos {

namespace {

// Offsets come from the file: their sums are checked instead of overflowing.
fw::Integer Offset(fw::Int64 a, fw::Int64 b = 0) {
    // The sum is computed in 64 bits, so two 32-bit inputs cannot overflow. For example,
    // 0x7FFFFFF0 + 0x20 is over the limit and throws.
    const fw::Int64 sum = a + b;
    if (sum < 0 || sum > 0x7FFFFFFF) throw fw::OutOfBoundsException("Resource map offset out of range");
    return static_cast<fw::Integer>(sum);
}

} // namespace

ResourceFile::ResourceFile(const fw::MemoryBlock& bytes) : m_bytes(bytes) {
    // The resource format is big-endian; the block is read through a copy flagged so.
    fw::MemoryBlock b = bytes;
    const bool little = b.LittleEndian();
    b.LittleEndian(false);
    try {
        const fw::Integer dataStart = Offset(b.ULong(0));
        const fw::Integer mapStart = Offset(b.ULong(4));
        // The type list and name list offsets are 16-bit values at map+24 and map+26, counted from
        // the start of the map.
        const fw::Integer typeList = Offset(mapStart, b.UShort(Offset(mapStart, 24)));
        const fw::Integer nameList = Offset(mapStart, b.UShort(Offset(mapStart, 26)));
        // The type count is stored minus one, so a stored -1 means there are no types.
        const fw::Integer types = b.Short(typeList) + 1;
        for (fw::Integer t = 0; t < types; ++t) {
            // Each type entry is 8 bytes and follows the 2-byte count. It holds a 4-character
            // type, its reference count minus one, and the offset of its reference list from the
            // type list.
            const fw::Integer entry = Offset(typeList, 2 + 8 * static_cast<fw::Int64>(t));
            const std::string type = b.StringValue(entry, 4).str();
            const fw::Integer count = b.UShort(Offset(entry, 4)) + 1;
            const fw::Integer refs = Offset(typeList, b.UShort(Offset(entry, 6)));
            // The whole reference list must lie in the bytes before any entry is kept.
            b.Byte(Offset(refs, 12 * static_cast<fw::Int64>(count) - 1));
            for (fw::Integer r = 0; r < count; ++r) {
                const fw::Integer ref = Offset(refs, 12 * static_cast<fw::Int64>(r));
                Entry e;
                e.type = type;
                e.id = b.Short(ref);
                // -1 means the resource has no name. Any other value is a 16-bit unsigned offset
                // into the name list, so it is masked before being added.
                const fw::Integer nameOffset = b.Short(Offset(ref, 2));
                if (nameOffset != -1) e.name = b.PString(Offset(nameList, nameOffset & 0xFFFF));
                // Only the low 24 bits of this word are the offset within the data section; the
                // high byte is dropped.
                e.dataOffset = Offset(dataStart, b.ULong(Offset(ref, 4)) & 0x00FFFFFF);
                m_entries.push_back(std::move(e));
            }
        }
    } catch (...) {
        // The flag is restored before the exception is rethrown to the caller.
        b.LittleEndian(little);
        throw;
    }
    b.LittleEndian(little);
}

const ResourceFile::Entry* ResourceFile::At(const fw::String& type, fw::Integer index) const {
    fw::Integer seen = 0;
    for (const Entry& e : m_entries) {
        if (e.type != type.str()) continue;
        // The index is 0-based among entries of the matching type only; `seen` is compared before
        // it is incremented.
        if (seen++ == index) return &e;
    }
    return nullptr;
}

fw::Integer ResourceFile::ResourceCount(const fw::String& type) const {
    fw::Integer n = 0;
    for (const Entry& e : m_entries)
        n += e.type == type.str() ? 1 : 0;
    return n;
}

fw::Integer ResourceFile::ResourceID(const fw::String& type, fw::Integer index) const {
    const Entry* e = At(type, index);
    if (!e) throw fw::OutOfBoundsException("No resource at that index");
    return e->id;
}

fw::String ResourceFile::ResourceName(const fw::String& type, fw::Integer index) const {
    const Entry* e = At(type, index);
    if (!e) throw fw::OutOfBoundsException("No resource at that index");
    return e->name;
}

fw::MemoryBlock ResourceFile::GetResource(const fw::String& type, fw::Integer id) const {
    for (const Entry& e : m_entries) {
        if (e.type != type.str() || e.id != id) continue;
        const fw::Integer at = e.dataOffset;
        // The big-endian length is built byte by byte, so it does not depend on m_bytes' endian
        // flag.
        const fw::Integer length = static_cast<fw::Integer>(static_cast<fw::UInt32>(m_bytes.Byte(at)) << 24) |
                                   (m_bytes.Byte(Offset(at, 1)) << 16) | (m_bytes.Byte(Offset(at, 2)) << 8) |
                                   m_bytes.Byte(Offset(at, 3));
        return m_bytes.MidB(Offset(at, 4), length);
    }
    // When no entry matches, a zero-size block is returned.
    return fw::MemoryBlock(0);
}

} // namespace macos
