#pragma once
// A Core Foundation dictionary edited in place. A missing value removes its key.
#include "CFDictionary.h"

class CFMutableDictionary : public CFDictionary {
public:
    CFMutableDictionary(fw::Integer reference, bool retain) : CFDictionary(reference, retain) {}
    CFMutableDictionary();
    // Content constructors make a mutable dictionary holding the pairs.
    CFMutableDictionary(const fw::MemoryBlock* keys, const fw::MemoryBlock* values, fw::Integer count);
    CFMutableDictionary(const CFObjectList* keys, const CFObjectList* values);

    void Value(const CFObject* key, const CFObject* value);
    using CFDictionary::Value;
    void RawValue(fw::Integer key, fw::Integer value);
    using CFDictionary::RawValue;
    void Remove(const CFObject* key);
    void RemoveRaw(fw::Integer key);
    void RemoveAll();

private:
    void MakeEmpty();
    void AddPairs(const fw::MemoryBlock& keys, const fw::MemoryBlock& values, fw::Integer count);
};
