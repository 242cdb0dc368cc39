#pragma once
// Memory Manager handles: heap blocks in a table, reached by 32-bit handles
// (0 = none). Locking is accepted and changes nothing: blocks never move
// while a caller holds their address.
#include "framework/core/Types.h"

namespace macos {

using Handle = fw::UInt32;

// 0 for a negative size.
Handle NewHandle(fw::Integer size);
void DisposeHandle(Handle h); // nothing for 0 or an unknown handle
void HLock(Handle h);
void HUnlock(Handle h);
// The block's address (the master pointer's target); null for 0, an unknown
// handle or an empty block.
unsigned char* HandleData(Handle h);
fw::Integer GetHandleSize(Handle h); // 0 for an unknown handle
// The size of the block that starts at p; 0 for any other address.
fw::Integer GetPtrSize(const void* p);

} // namespace macos
