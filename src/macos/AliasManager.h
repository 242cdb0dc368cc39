#pragma once
// Alias Manager calls answered from Linux. An alias record is a Memory
// Manager handle holding our own tagged record: "RVAl", the target's absolute
// path and, for an alias made relative to an item, the target's path from
// that item. Resolving tries the relative path (from the item given, else the
// one the alias was made from), then the absolute one, and sets wasChanged
// when it had to fall back; neither existing answers fnfErr.
#include "FileManager.h"
#include "MemoryManager.h"

namespace macos {

// fromRef may be null (then like FSNewAliasMinimal).
OSErr FSNewAlias(const unsigned char* fromRef, const unsigned char* targetRef, Handle* alias);
OSErr FSNewAliasMinimal(const unsigned char* targetRef, Handle* alias);
// A record that is not ours or is cut short answers paramErr.
OSErr FSResolveAlias(const unsigned char* fromRef, Handle alias, unsigned char* targetRef, bool* wasChanged);

} // namespace macos
