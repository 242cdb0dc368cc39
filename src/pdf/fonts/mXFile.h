#pragma once
// File Manager routines over file references, and the copy of a file's data
// fork into another file's resource fork. Nothing raises: every routine keeps
// its outcome in LastError() (0 success, 2 a missing argument or source, 3 an
// internal failure, else the File Manager's code) and answers its failure
// result. On Linux a file has no resource fork: opening one answers 0 with
// errFSForkNotFound, so the copy fails; the font reader reads a ".dfont"'s
// resource map from its data fork instead.
#include "framework/core/MemoryBlock.h"
#include "framework/files/FolderItem.h"

#include <optional>

namespace mXFile {

fw::Integer LastError();

// The reference of a volume's folder; no value on failure.
std::optional<fw::MemoryBlock> XFile_GetFSRef(fw::Integer vRefNum, fw::Integer dirID);
// The reference of an existing item; no value on failure.
std::optional<fw::MemoryBlock> XFile_GetFSRef(const fw::FolderItem& f);
// The resource fork's name as UTF-16 text; "" on failure.
fw::String XFile_GetResForkName();
// The opened resource fork's reference number; 0 on failure.
fw::Integer XFile_OpenResFork(const std::optional<fw::MemoryBlock>& fsRef, bool write);
// Writes the bytes at the fork's mark: 0 or the error.
fw::Integer XFile_WriteToResFork(fw::Integer forkRef, const fw::String& data);
// Copies source's data fork into dest's resource fork in chunk-byte pieces,
// creating dest when missing; the fork is closed again at the end.
bool XFile_CopyDataForkToResourceFork(const fw::FolderItem& source, fw::FolderItem dest, fw::Integer chunk);

} // namespace mXFile
