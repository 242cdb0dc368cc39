/*
 * Creates, resolves and serializes alias records kept in a Memory Manager handle that the object
 * owns and frees in Destructor. There are three constructors: one adopts a handle, one asks the
 * Alias Manager for a new record made from file-reference records, and one copies raw bytes into a
 * new handle. Both Resolve overloads check their inputs and then share ResolveFrom. Most
 * operations leave their result code in pLastError.
 */
#include "AliasData.h"

#include "framework/core/Encodings.h"
#include "framework/core/RuntimeException.h"
#include "macos/AliasManager.h"

#include <cstring>
#include <memory>

AliasData::AliasData(const FSRef* target, const FSRef* relativeFrom) {
    if (!target) {
        pLastError = 2;
        throw fw::NilObjectException("Nil object");
    }
    std::optional<fw::MemoryBlock> targetRecord = target->GetFSRefStruct();
    if (!targetRecord) throw fw::NilObjectException("Nil object");
    macos::Handle handle = 0;
    // With relativeFrom, FSNewAlias records the target relative to it; without it,
    // FSNewAliasMinimal makes the record alone.
    if (relativeFrom) {
        std::optional<fw::MemoryBlock> fromRecord = relativeFrom->GetFSRefStruct();
        if (!fromRecord) throw fw::NilObjectException("Nil object");
        pLastError = macos::FSNewAlias(fromRecord->data(), targetRecord->data(), &handle);
    } else {
        pLastError = macos::FSNewAliasMinimal(targetRecord->data(), &handle);
    }
    // Only a zero handle counts as failure here; the result code stays in pLastError either way.
    if (handle == 0) throw fw::NilObjectException("Nil object");
    pAliasHandle = static_cast<fw::Integer>(handle);
}

AliasData::AliasData(const fw::String& data) {
    // LenB counts bytes, so the handle is sized to the string's bytes, not its characters.
    fw::Integer size = fw::LenB(data);
    macos::Handle handle = macos::NewHandle(size);
    pAliasHandle = static_cast<fw::Integer>(handle);
    // When NewHandle fails the object holds 0, which GetData answers with "" and Resolve with
    // error 2.
    if (handle == 0) return;
    // The handle is locked so its block cannot move while the pointer from HandleData is in use.
    macos::HLock(handle);
    if (size > 0) std::memcpy(macos::HandleData(handle), data.str().data(), static_cast<size_t>(size));
    macos::HUnlock(handle);
}

fw::Ref<FSRef> AliasData::ResolveFrom(const unsigned char* fromRecord, bool& changed) {
    fw::MemoryBlock found(macos::kFSRefSize);
    bool wasChanged = false;
    // A null fromRecord asks for resolution without a relative starting point.
    pLastError = macos::FSResolveAlias(fromRecord, static_cast<macos::Handle>(pAliasHandle), found.data(),
                                       &wasChanged);
    if (pLastError != 0) return nullptr;
    // Written only on success, so on failure the caller's variable keeps its earlier value.
    changed = wasChanged;
    return std::make_shared<FSRef>(found);
}

fw::Ref<FSRef> AliasData::Resolve(bool& changed) {
    if (pAliasHandle == 0) {
        pLastError = 2;
        return nullptr;
    }
    return ResolveFrom(nullptr, changed);
}

fw::Ref<FSRef> AliasData::Resolve(const FSRef* relativeFrom, bool& changed) {
    std::optional<fw::MemoryBlock> fromRecord;
    if (relativeFrom) fromRecord = relativeFrom->GetFSRefStruct();
    // A nil relativeFrom fails with 2; it does not fall back to resolving without a starting
    // point.
    if (pAliasHandle == 0 || !fromRecord) {
        pLastError = 2;
        return nullptr;
    }
    return ResolveFrom(fromRecord->data(), changed);
}

fw::String AliasData::GetData() const {
    auto handle = static_cast<macos::Handle>(pAliasHandle);
    if (handle == 0) return fw::String();
    macos::HLock(handle);
    const unsigned char* data = macos::HandleData(handle);
    // GetPtrSize takes the block's byte count from its data pointer.
    fw::Integer size = macos::GetPtrSize(data);
    std::string bytes =
        data ? std::string(reinterpret_cast<const char*>(data), static_cast<size_t>(size)) : std::string();
    macos::HUnlock(handle);
    // Tagged with no encoding so the raw bytes go back through the string constructor unchanged.
    return fw::DefineEncoding(fw::String(bytes), nullptr);
}

void AliasData::Destructor() {
    DisposeHandle(pAliasHandle);
    // Zeroing the field means a second call, such as the destructor after an explicit Destructor,
    // disposes nothing.
    pAliasHandle = 0;
}

void AliasData::DisposeHandle(fw::Integer handle) {
    if (handle != 0) macos::DisposeHandle(static_cast<macos::Handle>(handle));
}
