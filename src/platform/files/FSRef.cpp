/*
 * Builds and uses File Manager reference records held in pFSRefStruct. Constructors and assignment
 * run through Construct, which clears the record on any failure and turns other exceptions into
 * FSRefException(4). A FolderItem becomes a reference through its parent directory's reference
 * plus its UTF-16 name, or through its volume when it sits at the top. GetFolderItem goes the
 * other way: it climbs parent ids to the root, then descends from the matching volume by child
 * names. Catalog information and permissions travel through FSCatalogInfo records, with result
 * codes kept in pLastError.
 */
#include "FSRef.h"

#include "FSRefException.h"

#include "framework/threads/Thread.h"
#include "macos/CoreFoundation.h"
#include "macos/FileManager.h"

#include <bit>
#include <cstring>
#include <vector>

namespace {

fw::MemoryBlock NewBlock(int size) {
    fw::MemoryBlock b(size);
    // Native byte order, because the File Manager reads these blocks directly.
    b.LittleEndian(std::endian::native == std::endian::little);
    return b;
}

// The reference block, or NilObjectException when there is none; a short
// block answers "no such item" rather than being read past its end.
const unsigned char* RecordOf(const std::optional<fw::MemoryBlock>& block, fw::MemoryBlock& scratch) {
    if (!block) throw fw::NilObjectException("Nil object");
    if (block->Size() >= macos::kFSRefSize) return block->data();
    // The scratch block belongs to the caller, so the returned pointer stays valid only as long as
    // the caller's scratch does.
    scratch = NewBlock(macos::kFSRefSize);
    return scratch.data();
}

} // namespace

template <class Body> void FSRef::Construct(Body body) {
    try {
        body();
    } catch (FSRefException&) {
        // Clearing the record leaves a failed construction or assignment with no reference at all,
        // rather than an old or half-built one.
        pFSRefStruct.reset();
        throw;
    } catch (...) {
        pFSRefStruct.reset();
        // Any other exception, such as a failed allocation, becomes code 4, so callers only need
        // to catch FSRefException.
        throw FSRefException(4);
    }
}

FSRef::FSRef(const fw::FolderItem& f) {
    Construct([&] { MakeFromFolderItem(f); });
}

FSRef::FSRef(fw::Integer vRefNum, fw::Integer dirID) {
    Construct([&] { MakeFromDirectory(vRefNum, dirID); });
}

FSRef::FSRef(fw::Integer vRefNum) {
    Construct([&] { MakeFromVolume(vRefNum); });
}

FSRef& FSRef::operator=(const fw::FolderItem& f) {
    Construct([&] { MakeFromFolderItem(f); });
    return *this;
}

void FSRef::MakeFromFolderItem(const fw::FolderItem& f) {
    // A null or missing item fails with 2 before any File Manager call.
    if (f.IsNull() || !f.Exists()) throw FSRefException(2);
    // A parentless item, or one whose MacDirID is 1, is referenced through its volume.
    if (f.Parent().IsNull() || f.MacDirID() == 1) {
        MakeFromVolume(f.MacVRefNum());
        return;
    }
    // The parent is referenced by volume and directory id; the item is then found by name inside
    // it.
    FSRef parent(f.MacVRefNum(), f.MacDirID());
    std::optional<fw::MemoryBlock> parentRecord = parent.GetFSRefStruct();
    if (!parentRecord) throw FSRefException(4);

    fw::MemoryBlock pb = NewBlock(macos::kFSRefParamSize);
    // The parameter block holds pointers to the name, spec and new-record blocks, so those blocks
    // must outlive the PBMakeFSRefUnicodeSync call below; as locals and a member, they do.
    macos::StorePointer(pb.data(), macos::fsrefparam::ref, parentRecord->data());
    std::u16string units = macos::ToUTF16(f.Name());
    fw::MemoryBlock name = NewBlock(static_cast<int>(units.size() * 2));
    if (!units.empty()) std::memcpy(name.data(), units.data(), units.size() * 2);
    // nameLength counts UTF-16 units, not bytes: "abc" gives 3 while the name block is 6 bytes.
    pb.ULong(macos::fsrefparam::nameLength, static_cast<fw::UInt32>(units.size()));
    macos::StorePointer(pb.data(), macos::fsrefparam::name, name.data());
    fw::MemoryBlock spec = NewBlock(macos::kFSSpecSize);
    macos::StorePointer(pb.data(), macos::fsrefparam::spec, spec.data());
    // The new record is the call's output, so it is in place before the call; on an error
    // Construct clears it again.
    pFSRefStruct = NewBlock(macos::kFSRefSize);
    macos::StorePointer(pb.data(), macos::fsrefparam::newRef, pFSRefStruct->data());
    pb.ULong(macos::fsrefparam::textEncodingHint, macos::kTextEncodingUnicodeDefault);
    macos::OSErr err = macos::PBMakeFSRefUnicodeSync(pb.data());
    if (err != macos::noErr) throw FSRefException(err);
}

void FSRef::MakeFromDirectory(fw::Integer vRefNum, fw::Integer dirID) {
    fw::MemoryBlock pb = NewBlock(macos::kFSRefParamSize);
    // The volume number is stored as 16 bits, so only its low 16 bits reach the File Manager.
    pb.Short(macos::fsrefparam::ioVRefNum, static_cast<int16_t>(vRefNum));
    pb.ULong(macos::fsrefparam::ioDirID, static_cast<fw::UInt32>(dirID));
    fw::MemoryBlock spec = NewBlock(macos::kFSSpecSize);
    macos::StorePointer(pb.data(), macos::fsrefparam::spec, spec.data());
    pFSRefStruct = NewBlock(macos::kFSRefSize);
    macos::StorePointer(pb.data(), macos::fsrefparam::newRef, pFSRefStruct->data());
    macos::OSErr err = macos::PBMakeFSRefSync(pb.data());
    if (err != macos::noErr) throw FSRefException(err);
}

void FSRef::MakeFromVolume(fw::Integer vRefNum) {
    fw::MemoryBlock block = NewBlock(macos::kFSRefSize);
    macos::OSErr err =
        macos::FSGetVolumeInfo(static_cast<int16_t>(vRefNum), 0, nullptr, 0, nullptr, nullptr, block.data());
    if (err != macos::noErr) {
        // Of the three builders, only this one records the error in pLastError before throwing.
        pLastError = err;
        throw FSRefException(err);
    }
    pFSRefStruct = block;
}

fw::Ref<FSCatalogInfo> FSRef::GetCatalogInfo(fw::UInt32 whichInfo) const {
    auto info = fw::New<FSCatalogInfo>();
    fw::MemoryBlock record = info->GetFSCatalogInfoStruct();
    if (record.Size() < macos::kFSCatalogInfoSize) throw FSRefException(4);
    fw::MemoryBlock scratch;
    const unsigned char* ref = RecordOf(pFSRefStruct, scratch);
    // Only the catalog block is filled; name, spec and parent are not requested.
    macos::OSErr err = macos::FSGetCatalogInfo(ref, whichInfo, record.data(), nullptr, nullptr, nullptr);
    if (err != macos::noErr) throw FSRefException(err);
    return info;
}

fw::FolderItem FSRef::GetFolderItem() {
    try {
        macos::FSWalkScope walk;
        fw::MemoryBlock cat = NewBlock(macos::kFSCatalogInfoSize);
        fw::MemoryBlock name = NewBlock(macos::kHFSUniStr255Size);
        fw::MemoryBlock spec = NewBlock(macos::kFSSpecSize);
        fw::MemoryBlock parent = NewBlock(macos::kFSRefSize);
        fw::MemoryBlock scratch;
        const unsigned char* ref = RecordOf(pFSRefStruct, scratch);
        pLastError = macos::FSGetCatalogInfo(ref, macos::kFSCatInfoParentDirID, cat.data(), name.data(),
                                             spec.data(), parent.data());
        if (pLastError != macos::noErr) return fw::FolderItem();
        // The volume number comes from the first two bytes of the spec the first lookup filled.
        fw::Integer vRefNum = spec.Short(0);

        std::vector<fw::String> names;
        // Each pass records the current name and steps up one level; the walk stops once the
        // parent id is 1, so the volume's own name is never collected. For Vol/A/b.txt, names ends
        // up as "b.txt" then "A".
        while (cat.ULong(macos::catinfo::parentDirID) != 1) {
            fw::Integer length = name.UShort(0);
            // An empty name adds nothing to the path.
            if (length > 0) {
                // The length is capped at 255 units, the most the name block holds, so the copy
                // stays inside it.
                std::u16string units(static_cast<size_t>(std::min<fw::Integer>(length, 255)), u'\0');
                std::memcpy(units.data(), name.data() + 2, units.size() * 2);
                names.push_back(macos::FromUTF16(units));
            }
            // The parent block is both the reference asked about and where that item's own parent
            // is written, so each pass climbs one level.
            pLastError = macos::FSGetCatalogInfo(parent.data(), macos::kFSCatInfoParentDirID, cat.data(),
                                                 name.data(), spec.data(), parent.data());
            if (pLastError != macos::noErr) return fw::FolderItem();
            // Yields between levels so a deep walk does not hold up other threads.
            fw::Thread::YieldToNext();
        }

        fw::FolderItem current;
        // Searches the mounted volumes for the one with the same volume number; finding none gives
        // nsvErr.
        for (fw::Integer i = 0; i < fw::FolderItem::VolumeCount(); ++i) {
            fw::FolderItem volume = fw::FolderItem::Volume(i);
            if (volume.MacVRefNum() == vRefNum) {
                current = volume;
                break;
            }
            fw::Thread::YieldToNext();
        }
        if (current.IsNull()) {
            pLastError = macos::nsvErr;
            return fw::FolderItem();
        }
        // The names are replayed in reverse, from the topmost folder down to the item itself.
        for (auto it = names.rbegin(); it != names.rend(); ++it) {
            current = current.Child(*it);
            // A missing or invalid child at any level gives fnfErr and a null item.
            if (current.IsNull() || current.HasInvalidName()) {
                pLastError = macos::fnfErr;
                return fw::FolderItem();
            }
            fw::Thread::YieldToNext();
        }
        return current;
    } catch (...) {
        // Any exception becomes 3 and a null item; nothing is thrown to the caller.
        pLastError = 3;
        return fw::FolderItem();
    }
}

fw::MemoryBlock FSRef::GetPermissions() const {
    return GetCatalogInfo(macos::kFSCatInfoPermissions)->Permissions();
}

fw::Integer FSRef::SetCatalogInfo(const FSCatalogInfo* info, fw::UInt32 whichInfo) {
    // The assignment both stores 3 and returns it.
    if (!info) return pLastError = 3;
    try {
        fw::MemoryBlock scratch;
        const unsigned char* ref = RecordOf(pFSRefStruct, scratch);
        fw::MemoryBlock record = info->GetFSCatalogInfoStruct();
        // A short record gives 3 here rather than an FSRefException.
        if (record.Size() < macos::kFSCatalogInfoSize) return pLastError = 3;
        pLastError = macos::FSSetCatalogInfo(ref, whichInfo, record.data());
    } catch (...) {
        pLastError = 3;
    }
    return pLastError;
}

fw::Integer FSRef::SetPermissions(const fw::MemoryBlock& permissions) {
    FSCatalogInfo info;
    // A block under 16 bytes raises OutOfBoundsException here, before any File Manager call;
    // whichInfo below limits the write to permissions.
    info.Permissions(permissions);
    return SetCatalogInfo(&info, macos::kFSCatInfoPermissions);
}

fw::Integer FSRef::CopyPermissions(const FSRef* source) {
    if (!source) throw fw::NilObjectException("Nil object");
    fw::MemoryBlock permissions = source->GetPermissions();
    // A nonzero code from source is returned without writing anything to this item.
    if (source->LastError() != 0) return source->LastError();
    return SetPermissions(permissions);
}
