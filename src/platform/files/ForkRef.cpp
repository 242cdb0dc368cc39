/*
 * Wraps one open File Manager fork reference number and talks to it through synchronous calls,
 * each given a fork parameter block whose fields are written in the machine's own byte order.
 * GetSize asks for the logical size. ReadData calls GetSize first, so that it can stop at the end
 * of the fork and cap the read at the block's size, then reads from an absolute position.
 * WriteData writes at the fork's current mark. Every call leaves its result in pLastError, and any
 * exception becomes 3. Destructor closes the fork and zeroes the number, so a second call does
 * nothing.
 */
#include "ForkRef.h"

#include "framework/core/RuntimeException.h"
#include "macos/FileManager.h"

#include <algorithm>
#include <bit>

namespace {

// The File Manager reads the structure in place, so its multi-byte fields must be in native order.
fw::MemoryBlock ParamBlock() {
    fw::MemoryBlock pb(macos::kFSForkIOParamSize);
    pb.LittleEndian(std::endian::native == std::endian::little);
    return pb;
}

} // namespace

// The File Manager returns the size in the block's positionOffset field. It is copied into an
// 8-byte block, also in native order.
std::optional<fw::MemoryBlock> ForkRef::GetSize() {
    try {
        fw::MemoryBlock result(8);
        result.LittleEndian(std::endian::native == std::endian::little);
        fw::MemoryBlock pb = ParamBlock();
        pb.Short(macos::forkparam::forkRefNum, pForkRefNum);
        pLastError = macos::PBGetForkSizeSync(pb.data());
        // On failure the File Manager's code stays in LastError and no size is returned.
        if (pLastError != 0) return std::nullopt;
        result.Int64Value(0, pb.Int64Value(macos::forkparam::positionOffset));
        return result;
    } catch (...) {
        pLastError = 3;
        return std::nullopt;
    }
}

// Worked case: a fork of 100 bytes, position 40 and a 128-byte block give a request of min(60,
// 128) = 60 bytes.
fw::Integer ForkRef::ReadData(fw::Integer position, fw::MemoryBlock* block) {
    try {
        std::optional<fw::MemoryBlock> size = GetSize();
        if (pLastError != 0 || !size) return -1;
        fw::Int64 total = size->Int64Value(0);
        // This comes before the nil check, so a nil block at or past the end answers 0 rather than
        // failing.
        if (total <= position) return 0;
        // The throw is caught below, which sets LastError to 3 and answers -1.
        if (!block) throw fw::NilObjectException("Nil object");
        fw::Int64 request = std::min<fw::Int64>(total - position, block->Size());
        fw::MemoryBlock pb = ParamBlock();
        pb.Short(macos::forkparam::forkRefNum, pForkRefNum);
        macos::StorePointer(pb.data(), macos::forkparam::buffer, block->data());
        pb.ULong(macos::forkparam::requestCount, static_cast<fw::UInt32>(request));
        // Mode 1 counts positionOffset from the start of the fork.
        pb.UShort(macos::forkparam::positionMode, 1);
        pb.Int64Value(macos::forkparam::positionOffset, position);
        pLastError = macos::PBReadForkSync(pb.data());
        if (pLastError != 0) return -1;
        // The count actually read, which can be less than the request.
        return static_cast<fw::Integer>(pb.ULong(macos::forkparam::actualCount));
    } catch (...) {
        pLastError = 3;
        return -1;
    }
}

fw::Integer ForkRef::WriteData(const fw::MemoryBlock* block) {
    // A nil block is answered before the try, with 2 both returned and kept.
    if (!block) {
        pLastError = 2;
        return 2;
    }
    try {
        fw::MemoryBlock pb = ParamBlock();
        pb.Short(macos::forkparam::forkRefNum, pForkRefNum);
        macos::StorePointer(pb.data(), macos::forkparam::buffer, block->data());
        pb.ULong(macos::forkparam::requestCount, static_cast<fw::UInt32>(block->Size()));
        // Mode 0 writes at the current mark, so successive calls append one after another.
        pb.UShort(macos::forkparam::positionMode, 0);
        pLastError = macos::PBWriteForkSync(pb.data());
    } catch (...) {
        pLastError = 3;
    }
    return pLastError;
}

// Called both by the destructor and directly. Zeroing the number makes later calls skip the close.
// The close's result replaces LastError.
void ForkRef::Destructor() {
    if (pForkRefNum != 0) {
        pLastError = macos::FSCloseFork(pForkRefNum);
        pForkRefNum = 0;
    }
}
