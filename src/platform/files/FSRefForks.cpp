// The fork and alias operations of file references.
#include "AliasData.h"
#include "CarbonFileSystem.h"
#include "FSRef.h"
#include "ForkRef.h"

#include "framework/core/MemoryBlock.h"
#include "macos/FileManager.h"

#include <bit>
#include <memory>

namespace {

// A fork parameter block with native byte order, because the File Manager reads its multi-byte
// fields in place.
fw::MemoryBlock ParamBlock() {
    fw::MemoryBlock pb(macos::kFSForkIOParamSize);
    pb.LittleEndian(std::endian::native == std::endian::little);
    return pb;
}

// The fork name's UTF-16 bytes, exactly as many as the name has.
fw::MemoryBlock NameBlock(const fw::String& name) {
    return fw::MemoryBlock::FromString(name);
}

} // namespace

fw::Ref<AliasData> FSRef::GetAlias(const FSRef* relativeFrom) const {
    return std::make_shared<AliasData>(this, relativeFrom);
}

fw::Ref<ForkRef> FSRef::OpenResFork(bool forWriting) {
    try {
        // Without a record there is nothing to open: error 3, no fork.
        if (!pFSRefStruct) {
            pLastError = 3;
            return nullptr;
        }
        // An error from the fork-name lookup is passed through unchanged as this reference's
        // LastError.
        fw::String name = CarbonFileSystem::GetResForkName();
        if (CarbonFileSystem::LastError() != 0) {
            pLastError = CarbonFileSystem::LastError();
            return nullptr;
        }
        fw::MemoryBlock nameBlock = NameBlock(name);
        fw::MemoryBlock pb = ParamBlock();
        pb.Byte(macos::forkparam::permissions, forWriting ? 2 : 1);
        // Both stored pointers refer to pFSRefStruct and nameBlock, which stay alive until the
        // synchronous call below returns.
        macos::StorePointer(pb.data(), macos::forkparam::ref, pFSRefStruct->data());
        // The length is counted in UTF-16 units, so a 16-byte name gives 8.
        pb.ULong(macos::forkparam::forkNameLength, static_cast<fw::UInt32>(nameBlock.Size() / 2));
        macos::StorePointer(pb.data(), macos::forkparam::forkName, nameBlock.data());
        pLastError = macos::PBOpenForkSync(pb.data());
        if (pLastError != 0) return nullptr;
        // The call fills in the fork reference number, and the new ForkRef takes ownership of it.
        return std::make_shared<ForkRef>(pb.Short(macos::forkparam::forkRefNum));
    } catch (...) {
        pLastError = 3;
        return nullptr;
    }
}

// Checks the fork name before the record (the opposite order to OpenResFork) and sets no
// permissions. The result of the deletion is both kept and returned.
fw::Integer FSRef::DeleteResourceFork() {
    try {
        fw::String name = CarbonFileSystem::GetResForkName();
        if (CarbonFileSystem::LastError() != 0) {
            pLastError = CarbonFileSystem::LastError();
            return pLastError;
        }
        if (!pFSRefStruct) {
            pLastError = 3;
            return pLastError;
        }
        fw::MemoryBlock nameBlock = NameBlock(name);
        fw::MemoryBlock pb = ParamBlock();
        macos::StorePointer(pb.data(), macos::forkparam::ref, pFSRefStruct->data());
        pb.ULong(macos::forkparam::forkNameLength, static_cast<fw::UInt32>(nameBlock.Size() / 2));
        macos::StorePointer(pb.data(), macos::forkparam::forkName, nameBlock.data());
        pLastError = macos::PBDeleteForkSync(pb.data());
    } catch (...) {
        pLastError = 3;
    }
    return pLastError;
}
