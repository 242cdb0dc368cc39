#pragma once
// One 144-byte catalog-information record: node id at 8, parent directory id
// at 4, 16 bytes of permissions at 56 (owner, group, access byte, mode).
#include "framework/core/MemoryBlock.h"

class FSCatalogInfo {
public:
    FSCatalogInfo();

    // The record itself (shared, not copied).
    fw::MemoryBlock GetFSCatalogInfoStruct() const { return pFSCatalogInfoStruct; }
    fw::UInt32 NodeID() const;
    void NodeID(fw::UInt32 id);
    // A new 16-byte copy of the permissions.
    fw::MemoryBlock Permissions() const;
    // Copies the first 16 bytes of the block into the record.
    void Permissions(const fw::MemoryBlock& value);

private:
    fw::MemoryBlock pFSCatalogInfoStruct;
};
