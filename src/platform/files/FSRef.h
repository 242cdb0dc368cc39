#pragma once
// A File Manager reference to one file or folder: an 80-byte record. Made
// from a file object, a volume and directory, a volume, or a block that
// already holds a record; turned back into a file object by walking up to the
// volume and down again by names.
#include "FSCatalogInfo.h"

#include "framework/core/MemoryBlock.h"
#include "framework/core/Ref.h"
#include "framework/files/FolderItem.h"

#include <optional>

class AliasData;
class ForkRef;

class FSRef {
public:
    // FSRefException 2 for a nil or missing item; else the File Manager's result.
    explicit FSRef(const fw::FolderItem& f);
    FSRef(fw::Integer vRefNum, fw::Integer dirID);
    // The volume's root folder; a failure is also kept in LastError.
    explicit FSRef(fw::Integer vRefNum);
    // Keeps the block itself as the record, unchecked.
    explicit FSRef(const fw::MemoryBlock& block) : pFSRefStruct(block) {}

    // The record block itself (shared); no value when there is none.
    std::optional<fw::MemoryBlock> GetFSRefStruct() const { return pFSRefStruct; }
    fw::Ref<FSCatalogInfo> GetCatalogInfo(fw::UInt32 whichInfo) const;
    // Nil on failure, with LastError set.
    fw::FolderItem GetFolderItem();
    fw::Integer LastError() const { return pLastError; }
    operator fw::FolderItem() { return GetFolderItem(); }
    FSRef& operator=(const fw::FolderItem& f);

    fw::MemoryBlock GetPermissions() const;
    fw::Integer SetCatalogInfo(const FSCatalogInfo* info, fw::UInt32 whichInfo);
    fw::Integer SetPermissions(const fw::MemoryBlock& permissions);
    // Keeps the source's own LastError test: a source whose last recorded
    // operation failed gives that error and nothing is written.
    fw::Integer CopyPermissions(const FSRef* source);

    // A new alias of this item (minimal without relativeFrom); the alias's
    // exceptions reach the caller.
    fw::Ref<AliasData> GetAlias(const FSRef* relativeFrom) const;
    // The resource fork, opened for writing (permission 2) or reading (1);
    // nil on failure with LastError set. A Linux file has no resource fork.
    fw::Ref<ForkRef> OpenResFork(bool forWriting);
    fw::Integer DeleteResourceFork();

private:
    void MakeFromFolderItem(const fw::FolderItem& f);
    void MakeFromDirectory(fw::Integer vRefNum, fw::Integer dirID);
    void MakeFromVolume(fw::Integer vRefNum);
    template <class Body> void Construct(Body body);

    std::optional<fw::MemoryBlock> pFSRefStruct;
    fw::Integer pLastError = 0;
};
