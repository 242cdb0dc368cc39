#pragma once
// A Core Foundation array edited in place. Insertion positions are clamped to
// 0...Count, replacement positions to 0...Count - 1.
#include "CFArray.h"

class CFMutableArray : public CFArray {
public:
    CFMutableArray(fw::Integer reference, bool retain) : CFArray(reference, retain) {}
    CFMutableArray();
    // Content constructors make a mutable array holding the elements.
    explicit CFMutableArray(const CFObjectList* elements);
    CFMutableArray(const fw::MemoryBlock* references, fw::Integer count);

    void Append(const CFObject* value);
    void RawAppend(const fw::MemoryBlock* pointer);
    void RawAppend(fw::Integer reference);
    void Insert(fw::Integer index, const CFObject* value);
    void RawInsert(fw::Integer index, const fw::MemoryBlock* pointer);
    void RawInsert(fw::Integer index, fw::Integer reference);
    void Value(fw::Integer index, const CFObject* value);
    using CFArray::Value;
    void RawValue(fw::Integer index, const fw::MemoryBlock* pointer);
    void RawValue(fw::Integer index, fw::Integer reference);
    using CFArray::RawValue;
    // Nothing for an index outside the array.
    void Remove(fw::Integer index);
    void RemoveAll();
    void Exchange(fw::Integer index1, fw::Integer index2);

protected:
    void MakeEmpty() override;

private:
    fw::Integer InsertionIndex(fw::Integer index) const;
    fw::Integer ReplacementIndex(fw::Integer index) const;
    fw::UInt32 Ref() const { return static_cast<fw::UInt32>(pCFObjectRef); }
};
