#pragma once
// What the Core Foundation wrappers share beyond CFObject: reference
// operations, the type factory, the callback records of the collections the
// wrappers make, and the relay of a dictionary walk.
#include "CFObject.h"
#include "iCFDictionaryApplier.h"

#include "framework/core/MemoryBlock.h"
#include "framework/core/Ref.h"
#include "framework/core/Types.h"

namespace CoreFoundation {

// CFRetain of the reference; nothing for 0.
void Retain(fw::Integer reference);
// The Core Foundation type id of the reference (not tested for 0).
fw::Integer GetTypeOfObject(fw::Integer reference);

// The wrapper of the reference's type; nil for 0. retain true takes a retain
// for the wrapper (a borrowed reference), false takes over the caller's. A
// type without a wrapper raises KeyNotFoundException (after that retain).
fw::Ref<CFObject> CreateObjectFromReference(fw::Integer reference, bool retain);
void InitFactory();
// Entries in the factory; 0 until its first use.
fw::Integer FactorySize();

// The three callback records, built on first use and the same block ever
// after: 32-bit fields version (0), retain, release, copyDescription, equal
// (and hash for keys), the functions named by their ids.
fw::MemoryBlock ArrayCallbacks();
fw::MemoryBlock DictionaryKeyCallbacks();
fw::MemoryBlock DictionaryValueCallbacks();
fw::UInt32 RetainCallback(fw::UInt32 allocator, fw::UInt32 value);
void ReleaseCallback(fw::UInt32 allocator, fw::UInt32 value);
fw::UInt32 CopyDescriptionCallback(fw::UInt32 value);
bool EqualCallback(fw::UInt32 value1, fw::UInt32 value2);
fw::UInt32 HashCallback(fw::UInt32 value);

// The per-entry relay of a dictionary walk: wraps key, then value, and hands
// them to the current applier; nothing without one.
void DictionaryApplierFunction(fw::UInt32 key, fw::UInt32 value, fw::UInt32 context);
// A new 4-byte block holding the relay's function id.
fw::MemoryBlock GetDictionaryApplierFunction();
// One applier for the whole program: kept until the next walk replaces it.
void CustomDictionaryApplier(fw::Ref<iCFDictionaryApplier> applier);
fw::Ref<iCFDictionaryApplier> CurrentDictionaryApplier();

} // namespace CoreFoundation
