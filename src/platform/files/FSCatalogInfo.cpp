/*
 * Holds a catalog-information record in a block of kFSCatalogInfoSize bytes, set to the machine's
 * byte order so the accessors and the File Manager read the same layout. Each accessor checks the
 * block's size first and raises FSRefException(4) when it is short.
 */
#include "FSCatalogInfo.h"

#include "FSRefException.h"

#include "macos/FileManager.h"

#include <bit>
#include <cstring>

FSCatalogInfo::FSCatalogInfo() : pFSCatalogInfoStruct(macos::kFSCatalogInfoSize) {
    // Native order, because the File Manager reads and writes this block directly.
    pFSCatalogInfoStruct.LittleEndian(std::endian::native == std::endian::little);
}

fw::UInt32 FSCatalogInfo::NodeID() const {
    if (pFSCatalogInfoStruct.Size() < macos::kFSCatalogInfoSize) throw FSRefException(4);
    return pFSCatalogInfoStruct.ULong(macos::catinfo::nodeID);
}

void FSCatalogInfo::NodeID(fw::UInt32 id) {
    if (pFSCatalogInfoStruct.Size() < macos::kFSCatalogInfoSize) throw FSRefException(4);
    pFSCatalogInfoStruct.ULong(macos::catinfo::nodeID, id);
}

fw::MemoryBlock FSCatalogInfo::Permissions() const {
    if (pFSCatalogInfoStruct.Size() < macos::kFSCatalogInfoSize) throw FSRefException(4);
    // MidB returns a copy, so changing it does not reach the record.
    return pFSCatalogInfoStruct.MidB(macos::catinfo::permissions, 16);
}

void FSCatalogInfo::Permissions(const fw::MemoryBlock& value) {
    if (pFSCatalogInfoStruct.Size() < macos::kFSCatalogInfoSize) throw FSRefException(4);
    // A short block is an error, never a read past its end.
    if (value.Size() < 16) throw fw::OutOfBoundsException("Permissions need 16 bytes");
    std::memcpy(pFSCatalogInfoStruct.data() + macos::catinfo::permissions, value.data(), 16);
}
