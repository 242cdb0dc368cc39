#pragma once
// A Core Foundation array of Core Foundation objects. Elements go in as
// wrappers or raw references and come out as the factory's wrappers (each
// holding a retain of its own) or raw references (not retained). A "pointer
// block" stands for a reference held in its first 4 bytes. Indices count
// from 0.
#include "CFObject.h"
#include "CFPropertyList.h"

#include "framework/core/MemoryBlock.h"
#include "framework/core/Ref.h"

#include <vector>

class CFMutableArray;

using CFObjectList = std::vector<fw::Ref<CFObject>>;

class CFArray : public CFObject, public CFPropertyList {
public:
    CFArray(fw::Integer reference, bool retain) : CFObject(reference, retain) {}
    // Holds the elements' references (retained by the array); a nil list or
    // element raises NilObjectException.
    explicit CFArray(const CFObjectList* elements);
    // count references from a block of 4-byte references.
    CFArray(const fw::MemoryBlock* references, fw::Integer count);
    // An empty array.
    CFArray();

    fw::Integer Count() const;
    // Nil for a 0 element; a type without a wrapper raises KeyNotFoundException.
    fw::Ref<CFObject> Value(fw::Integer index) const;
    // The range's wrappers, 0 elements left out.
    CFObjectList Values(fw::Integer start, fw::Integer count) const;
    fw::Integer RawValue(fw::Integer index) const;
    // count is cut to Count, start raised to 0.
    std::vector<fw::Integer> RawValues(fw::Integer start, fw::Integer count) const;
    fw::Ref<CFMutableArray> GetMutableCopy() const;

protected:
    struct Unmade {};
    explicit CFArray(Unmade) {}
    virtual void MakeEmpty();
    void MakeFromBlock(const fw::MemoryBlock* references, fw::Integer count);
    void MakeFromList(const CFObjectList* elements);
};
