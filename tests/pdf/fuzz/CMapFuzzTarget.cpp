// Fuzz target: the bytes of a "cmap" table, parsed and looked up.
#include "framework/core/RuntimeException.h"
#include "pdf/fonts/PDFTrueTypeCMap.h"
#include "pdf/fonts/PDFTrueTypeCMapSubtable.h"

#include <cstdint>

// Copies the input into a MemoryBlock, parses it as a cmap table, then looks up a set of codes in
// every encoding table that results.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Inputs over 16 MiB (1 << 24 bytes) return without being parsed.
    if (size > 1 << 24) return 0;
    fw::MemoryBlock bytes(static_cast<fw::Integer>(size));
    for (size_t i = 0; i < size; ++i)
        bytes.Byte(static_cast<fw::Integer>(i), data[i]);
    // TrueType tables are big-endian, so the block is read that way.
    bytes.LittleEndian(false);
    PDFTrueTypeCMap map;
    // Parse errors are caught so that lookups still run on whatever EncodingTables holds
    // afterwards.
    try {
        map.ParseData(bytes);
    } catch (const fw::RuntimeException&) {
    }
    for (const auto& table : map.EncodingTables()) {
        // The codes cover negative values, byte edges, the top of the 16-bit range and values
        // above it.
        for (fw::Integer code : {-1, 0, 32, 65, 127, 255, 256, 0x20AC, 0xFFFF, 0x10000, 0x1F600})
            table->GetGlyphIndex(code);
    }
    return 0;
}
