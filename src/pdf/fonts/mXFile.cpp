/*
 * Wraps File Manager calls that take parameter blocks. Each function fills a memory block at the
 * field offsets the macos layer gives, points it at buffers it holds, makes one synchronous call
 * and keeps the result in a shared last-error value. Callers read LastError after each call: a
 * caught exception sets it to 3, and a null or missing file sets it to 2. The calls chain
 * together: a folder item becomes an FSRef through its parent directory's FSRef, that FSRef opens
 * the resource fork, and data is then written to the fork in chunks.
 */
#include "mXFile.h"

#include "framework/core/Encodings.h"
#include "framework/files/BinaryStream.h"
#include "framework/files/TextOutputStream.h"
#include "framework/threads/Thread.h"
#include "macos/CoreFoundation.h"
#include "macos/FileManager.h"

#include <bit>
#include <cstring>

namespace mXFile {

namespace {

// Shared by every function here and overwritten by each of them, so it must be read before the
// next call.
fw::Integer gLastError = 0;

fw::MemoryBlock Block(fw::Integer size) {
    fw::MemoryBlock b(size);
    // Blocks use the machine's byte order because the system reads these parameter blocks as
    // native structures.
    b.LittleEndian(std::endian::native == std::endian::little);
    return b;
}

} // namespace

fw::Integer LastError() {
    return gLastError;
}

// Makes the FSRef of a directory from its volume and directory ID; only the FSRef is returned, and
// the FSSpec buffer is dropped.
std::optional<fw::MemoryBlock> XFile_GetFSRef(fw::Integer vRefNum, fw::Integer dirID) {
    try {
        fw::MemoryBlock ref = Block(macos::kFSRefSize);
        fw::MemoryBlock pb = Block(macos::kFSRefParamSize);
        fw::MemoryBlock spec = Block(macos::kFSSpecSize);
        pb.Short(macos::fsrefparam::ioVRefNum, vRefNum);
        pb.ULong(macos::fsrefparam::ioDirID, static_cast<fw::UInt32>(dirID));
        macos::StorePointer(pb.data(), macos::fsrefparam::spec, spec.data());
        macos::StorePointer(pb.data(), macos::fsrefparam::newRef, ref.data());
        gLastError = macos::PBMakeFSRefSync(pb.data());
        if (gLastError != 0) return std::nullopt;
        return ref;
    } catch (...) {
        gLastError = 3;
        return std::nullopt;
    }
}

// Makes the FSRef of a file: first the FSRef of its parent folder, then the file's name looked up
// within it.
std::optional<fw::MemoryBlock> XFile_GetFSRef(const fw::FolderItem& f) {
    try {
        if (f.IsNull() || !f.Exists()) {
            gLastError = 2;
            return std::nullopt;
        }
        std::optional<fw::MemoryBlock> parent = XFile_GetFSRef(f.MacVRefNum(), f.MacDirID());
        if (!parent) return std::nullopt;
        fw::MemoryBlock ref = Block(macos::kFSRefSize);
        fw::MemoryBlock pb = Block(macos::kFSRefParamSize);
        fw::MemoryBlock spec = Block(macos::kFSSpecSize);
        std::u16string units = macos::ToUTF16(f.Name());
        // The name is passed as UTF-16 code units, and nameLength counts units, not bytes:
        // "font.ttf" is 8 units, 16 bytes.
        fw::MemoryBlock name = Block(static_cast<fw::Integer>(units.size() * 2));
        if (!units.empty()) std::memcpy(name.data(), units.data(), units.size() * 2);
        // The pointers stored in pb point into parent, name, spec and ref, which must stay alive
        // until the call returns.
        macos::StorePointer(pb.data(), macos::fsrefparam::ref, parent->data());
        pb.ULong(macos::fsrefparam::nameLength, static_cast<fw::UInt32>(units.size()));
        macos::StorePointer(pb.data(), macos::fsrefparam::name, name.data());
        macos::StorePointer(pb.data(), macos::fsrefparam::spec, spec.data());
        macos::StorePointer(pb.data(), macos::fsrefparam::newRef, ref.data());
        pb.ULong(macos::fsrefparam::textEncodingHint,
                 static_cast<fw::UInt32>(fw::Encodings::UTF16()->Code()));
        gLastError = macos::PBMakeFSRefUnicodeSync(pb.data());
        if (gLastError != 0) return std::nullopt;
        return ref;
    } catch (...) {
        gLastError = 3;
        return std::nullopt;
    }
}

fw::String XFile_GetResForkName() {
    try {
        fw::MemoryBlock buffer = Block(4096);
        gLastError = macos::FSGetResourceForkName(buffer.data());
        if (gLastError != 0) return fw::String();
        fw::Integer n = buffer.UShort(0);
        // The buffer holds a 16-bit unit count followed by UTF-16 units, so n units take 2n bytes
        // from offset 2.
        return fw::DefineEncoding(buffer.StringValue(2, 2 * n), fw::Encodings::UTF16());
    } catch (...) {
        gLastError = 3;
        return fw::String();
    }
}

// Opens the resource fork of the given FSRef, read-only or with write permission, and answers its
// fork reference number, or 0 on failure with LastError set.
fw::Integer XFile_OpenResFork(const std::optional<fw::MemoryBlock>& fsRef, bool write) {
    try {
        if (!fsRef) {
            gLastError = 2;
            return 0;
        }
        fw::String name = XFile_GetResForkName();
        // XFile_GetResForkName reports failure only through the last error, so the error is
        // checked here.
        if (gLastError != 0) return 0;
        fw::MemoryBlock nameBlock = fw::MemoryBlock::FromString(name);
        fw::MemoryBlock pb = Block(macos::kFSForkIOParamSize);
        // 1 asks for read permission, 2 for write.
        pb.Byte(macos::forkparam::permissions, write ? 2 : 1);
        macos::StorePointer(pb.data(), macos::forkparam::ref, fsRef->data());
        // The length is in UTF-16 units: the name's byte count halved.
        pb.ULong(macos::forkparam::forkNameLength, static_cast<fw::UInt32>(nameBlock.Size() / 2));
        macos::StorePointer(pb.data(), macos::forkparam::forkName, nameBlock.data());
        gLastError = macos::PBOpenForkSync(pb.data());
        return gLastError == 0 ? pb.Short(macos::forkparam::forkRefNum) : 0;
    } catch (...) {
        gLastError = 3;
        return 0;
    }
}

// Writes the string's bytes at the fork's current mark (position mode 0) and answers the error
// code, 0 on success.
fw::Integer XFile_WriteToResFork(fw::Integer forkRef, const fw::String& data) {
    try {
        fw::MemoryBlock bytes = fw::MemoryBlock::FromString(data);
        fw::MemoryBlock pb = Block(macos::kFSForkIOParamSize);
        pb.Short(macos::forkparam::forkRefNum, forkRef);
        macos::StorePointer(pb.data(), macos::forkparam::buffer, bytes.data());
        pb.ULong(macos::forkparam::requestCount, static_cast<fw::UInt32>(bytes.Size()));
        pb.UShort(macos::forkparam::positionMode, 0);
        gLastError = macos::PBWriteForkSync(pb.data());
    } catch (...) {
        gLastError = 3;
    }
    return gLastError;
}

// Copies source's data fork into dest's resource fork in chunks of at most chunk bytes, first
// creating dest as an empty file if it does not exist. Answers True only when the last error is 0
// at the end.
bool XFile_CopyDataForkToResourceFork(const fw::FolderItem& source, fw::FolderItem dest, fw::Integer chunk) {
    fw::Integer fork = 0;
    try {
        if (source.IsNull() || dest.IsNull() || !source.Exists() || chunk < 1) {
            gLastError = 2;
            return false;
        }
        // An FSRef can only be made for a file that exists, so an empty file is created and
        // closed; only its resource fork then gets data.
        if (!dest.Exists()) {
            if (auto out = dest.CreateTextFile()) out->Close();
            if (!dest.Exists()) {
                gLastError = 3;
                return false;
            }
        }
        fw::FolderItem from = source;
        std::shared_ptr<fw::BinaryStream> in = from.OpenAsBinaryFile(false);
        if (!in) {
            gLastError = 3;
            return false;
        }
        std::optional<fw::MemoryBlock> ref = XFile_GetFSRef(dest);
        if (!ref) return false;
        fork = XFile_OpenResFork(ref, true);
        if (gLastError != 0) return false;
        auto remaining = static_cast<fw::Integer>(in->Length());
        while (remaining >= 1) {
            // 10000 bytes in chunks of 4096 are written as 4096, 4096 and 1808.
            fw::Integer n = remaining < chunk ? remaining : chunk;
            remaining -= n;
            // A failed write stops the loop and leaves its error as the result.
            if (XFile_WriteToResFork(fork, in->Read(n)) != 0) break;
            // Yields between chunks so that other threads run during a long copy.
            fw::Thread::YieldToNext();
        }
    } catch (...) {
        gLastError = 3;
    }
    // The fork is ours to close: left open it would stay held by nobody.
    if (fork != 0) macos::FSCloseFork(fork);
    // An exception or a failed write gives False; closing the fork does not change the last error.
    return gLastError == 0;
}

} // namespace mXFile
