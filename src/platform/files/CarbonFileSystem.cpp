/*
 * Asks the File Manager for the resource fork's name. The call's result code stays in a file-wide
 * variable that LastError reads, and any exception thrown along the way is reported as 3.
 */
#include "CarbonFileSystem.h"

#include "framework/core/Encodings.h"
#include "framework/core/MemoryBlock.h"
#include "macos/FileManager.h"

namespace CarbonFileSystem {

namespace {
fw::Integer gLastError = 0;
}

fw::String GetResForkName() {
    try {
        fw::MemoryBlock block(4096);
        gLastError = macos::FSGetResourceForkName(block.data());
        if (gLastError != 0) return fw::String();
        // The first two bytes give the length in UTF-16 units, so 4 units means 8 text bytes from
        // offset 2.
        fw::Integer length = block.UShort(0);
        return fw::DefineEncoding(block.StringValue(2, length * 2), fw::Encodings::UTF16());
    } catch (...) {
        gLastError = 3;
        return fw::String();
    }
}

fw::Integer LastError() {
    return gLastError;
}

} // namespace CarbonFileSystem
