#pragma once
// A Core Foundation dictionary of Core Foundation keys and values, read as
// the factory's wrappers or as raw references (4 bytes each in blocks, the
// i-th key belonging to the i-th value), and walked pair by pair.
#include "CFArray.h"
#include "CFObject.h"
#include "CFPropertyList.h"
#include "iCFDictionaryApplier.h"

#include "framework/core/MemoryBlock.h"
#include "framework/core/Ref.h"

class CFMutableDictionary;

class CFDictionary : public CFObject, public CFPropertyList {
public:
    CFDictionary(fw::Integer reference, bool retain) : CFObject(reference, retain) {}
    // count pairs from two blocks of references; a nil block raises
    // CFNilObjectException("Constructor(MemoryBlocks)").
    CFDictionary(const fw::MemoryBlock* keys, const fw::MemoryBlock* values, fw::Integer count);
    // One pair per key; fewer values than keys raise OutOfBoundsException.
    CFDictionary(const CFObjectList* keys, const CFObjectList* values);

    fw::Ref<CFMutableDictionary> GetMutableCopy() const;
    fw::Integer Count() const;
    // Nil when absent; a nil key raises NilObjectException.
    fw::Ref<CFObject> Value(const CFObject* key) const;
    fw::Integer RawValue(fw::Integer key) const; // 0 when absent
    bool HasKey(fw::Integer key) const;          // false for 0
    bool HasKey(const CFObject* key) const;      // false for nil
    // Hands every pair to the applier, which stays the module's current one.
    void ApplyFunction(fw::Ref<iCFDictionaryApplier> applier, fw::Integer context) const;
    void GetRawKeysAndValues(fw::MemoryBlock& keys, fw::MemoryBlock& values) const;
    // Parallel lists; a 0 reference gives a nil entry.
    void GetKeysAndValues(CFObjectList& keys, CFObjectList& values) const;
    fw::MemoryBlock GetRawKeys() const;
    CFObjectList GetKeys() const;
    fw::MemoryBlock GetRawValues() const;
    CFObjectList GetValues() const;

protected:
    struct Unmade {};
    explicit CFDictionary(Unmade) {}
    void MakeFromBlocks(const fw::MemoryBlock* keys, const fw::MemoryBlock* values, fw::Integer count);
    static void BuildBlocks(const CFObjectList* keys, const CFObjectList* values, fw::MemoryBlock& keyBlock,
                            fw::MemoryBlock& valueBlock);

private:
    CFObjectList Wrap(const fw::MemoryBlock& block) const;
};
