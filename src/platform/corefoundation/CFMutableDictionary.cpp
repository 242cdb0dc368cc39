/*
 * Wraps a Core Foundation mutable dictionary whose pairs are set and removed in place by raw
 * reference. The default and content constructors create an empty dictionary with MakeEmpty; the
 * content constructors then feed key and value references, held as 4-byte entries in two
 * MemoryBlocks, through AddPairs and RawValue. Value and RawValue share one rule: a zero key
 * raises CFNilObjectException and a nil or zero value removes the key instead of storing it.
 * Remove and RemoveRaw drop one key, RemoveAll every pair.
 */
#include "CFMutableDictionary.h"

#include "CFNilObjectException.h"
#include "CoreFoundation.h"

#include "framework/core/RuntimeException.h"
#include "macos/CoreFoundation.h"

#include <algorithm>

// Content constructors start from an empty mutable dictionary and add the
// pairs, so the result can be edited.
CFMutableDictionary::CFMutableDictionary() : CFDictionary(Unmade{}) {
    MakeEmpty();
}

CFMutableDictionary::CFMutableDictionary(const fw::MemoryBlock* keys, const fw::MemoryBlock* values,
                                         fw::Integer count)
    : CFDictionary(Unmade{}) {
    // The exception names CFDictionary as the class, while later methods name CFMutableDictionary.
    if (!keys || !values) throw CFNilObjectException("Constructor(MemoryBlocks)", "CFDictionary");
    MakeEmpty();
    AddPairs(*keys, *values, count);
}

CFMutableDictionary::CFMutableDictionary(const CFObjectList* keys, const CFObjectList* values)
    : CFDictionary(Unmade{}) {
    fw::MemoryBlock k, v;
    // The lists are turned into key and value blocks before MakeEmpty, so an exception raised here
    // leaves no dictionary to release.
    BuildBlocks(keys, values, k, v);
    MakeEmpty();
    // The count comes from the key list; AddPairs still limits it to the entries present in both
    // blocks.
    AddPairs(k, v, static_cast<fw::Integer>(keys->size()));
}

void CFMutableDictionary::MakeEmpty() {
    fw::MemoryBlock keyCallbacks = CoreFoundation::DictionaryKeyCallbacks();
    fw::MemoryBlock valueCallbacks = CoreFoundation::DictionaryValueCallbacks();
    // Allocator 0 is the default allocator and capacity 0 leaves the size unlimited; the two
    // callback blocks decide how keys and values are treated.
    Adopt(static_cast<fw::Integer>(
              macos::CFDictionaryCreateMutable(0, 0, keyCallbacks.data(), valueCallbacks.data())),
          "CFMutableDictionary");
}

void CFMutableDictionary::AddPairs(const fw::MemoryBlock& keys, const fw::MemoryBlock& values,
                                   fw::Integer count) {
    // The count is limited by the shorter block, e.g. 12 bytes of keys, 8 bytes of values and
    // count 5 give 2 pairs.
    count = std::clamp<fw::Integer>(count, 0, std::min(keys.Size(), values.Size()) / 4);
    for (fw::Integer i = 0; i < count; ++i)
        RawValue(keys.Long(4 * i), values.Long(4 * i));
}

void CFMutableDictionary::Value(const CFObject* key, const CFObject* value) {
    AssertValidObject("Value", "CFMutableDictionary");
    if (!key) throw CFNilObjectException("Value", "CFMutableDictionary");
    if (!value) {
        RemoveRaw(key->GetReference());
        return;
    }
    RawValue(key->GetReference(), value->GetReference());
}

void CFMutableDictionary::RawValue(fw::Integer key, fw::Integer value) {
    AssertValidObject("RawValue", "CFMutableDictionary");
    if (key == 0) throw CFNilObjectException("RawValue", "CFMutableDictionary");
    if (value == 0) {
        RemoveRaw(key);
        return;
    }
    // Setting a key that is already present replaces its value instead of adding a second pair.
    macos::CFDictionarySetValue(static_cast<macos::CFDictionaryRef>(pCFObjectRef),
                                static_cast<macos::CFTypeRef>(key), static_cast<macos::CFTypeRef>(value));
}

void CFMutableDictionary::Remove(const CFObject* key) {
    // A nil key raises NilObjectException here, while a zero key reaching RemoveRaw raises
    // CFNilObjectException.
    if (!key) throw fw::NilObjectException("Nil object");
    RemoveRaw(key->GetReference());
}

void CFMutableDictionary::RemoveRaw(fw::Integer key) {
    AssertValidObject("Remove", "CFMutableDictionary");
    if (key == 0) throw CFNilObjectException("Remove", "CFMutableDictionary");
    macos::CFDictionaryRemoveValue(static_cast<macos::CFDictionaryRef>(pCFObjectRef),
                                   static_cast<macos::CFTypeRef>(key));
}

void CFMutableDictionary::RemoveAll() {
    AssertValidObject("RemoveAll", "CFMutableDictionary");
    macos::CFDictionaryRemoveAllValues(static_cast<macos::CFDictionaryRef>(pCFObjectRef));
}
