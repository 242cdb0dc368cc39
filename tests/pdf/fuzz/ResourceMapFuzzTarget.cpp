// Fuzz target: a resource file (the data fork of a ".dfont").
#include "framework/core/RuntimeException.h"
#include "macos/ResourceFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Inputs over 16 MiB return without being parsed.
    if (size > 1 << 24) return 0;
    fw::MemoryBlock bytes(static_cast<fw::Integer>(size));
    for (size_t i = 0; i < size; ++i)
        bytes.Byte(static_cast<fw::Integer>(i), data[i]);
    // Any RuntimeException from parsing or lookup ends the input quietly.
    try {
        macos::ResourceFile file(bytes);
        const fw::Integer count = file.ResourceCount("sfnt");
        // For each "sfnt" index, the name is read and the resource is fetched by the ID stored at
        // that index.
        for (fw::Integer i = 0; i < count; ++i) {
            file.ResourceName("sfnt", i);
            file.GetResource("sfnt", file.ResourceID("sfnt", i));
        }
    } catch (const fw::RuntimeException&) {
    }
    return 0;
}
