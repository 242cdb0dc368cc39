#pragma once
// ResourceFile: the resources of a Mac resource file held in memory (the
// published resource-map format), such as the data fork of a ".dfont" file.
// Resources of a type are addressed by a 0-based index in map order. Every
// read is checked against the bytes; a map that points outside them raises
// OutOfBoundsException.
#include "framework/core/MemoryBlock.h"

#include <vector>

namespace macos {

class ResourceFile {
public:
    // Reads the map; OutOfBoundsException when it does not lie in the bytes.
    explicit ResourceFile(const fw::MemoryBlock& bytes);

    fw::Integer ResourceCount(const fw::String& type) const;
    fw::Integer ResourceID(const fw::String& type, fw::Integer index) const;
    fw::String ResourceName(const fw::String& type, fw::Integer index) const;
    // The bytes of the resource with that id; an empty block when none has it.
    fw::MemoryBlock GetResource(const fw::String& type, fw::Integer id) const;

private:
    struct Entry {
        std::string type;
        fw::Integer id;
        fw::String name;
        fw::Integer dataOffset; // from the start of the bytes, at the length word
    };
    const Entry* At(const fw::String& type, fw::Integer index) const;

    fw::MemoryBlock m_bytes;
    std::vector<Entry> m_entries;
};

} // namespace macos
