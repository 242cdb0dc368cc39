/*
 * Wraps a Core Foundation mutable array so its elements can be appended, inserted, replaced,
 * removed and swapped in place. The default and content constructors start from MakeEmpty, which
 * adopts a fresh array, and the content constructors then append each element through Append or
 * RawAppend. Each element method first checks that a reference is held, then turns its argument
 * into a raw reference: a wrapper's GetReference, a 4-byte value read from a MemoryBlock, or an
 * integer taken as is. Insert and replace positions pass through clamping helpers, so an
 * out-of-range index lands at the nearest valid slot before it reaches Core Foundation.
 */
#include "CFMutableArray.h"

#include "CFNilObjectException.h"
#include "CoreFoundation.h"

#include "macos/CoreFoundation.h"

#include <algorithm>

namespace {

// Reads the 4-byte value at offset 0 of the block as the element reference; a nil block or one
// shorter than 4 bytes raises CFNilObjectException naming the calling method.
fw::Integer PointerValue(const fw::MemoryBlock* pointer, const char* method) {
    if (!pointer || pointer->Size() < 4) throw CFNilObjectException(method, "CFMutableArray");
    return pointer->Long(0);
}

// Zero is taken as no object, so the raw overloads refuse it before it can be stored in the array.
void RequireReference(fw::Integer reference, const char* method) {
    if (reference == 0) throw CFNilObjectException(method, "CFMutableArray");
}

} // namespace

// Content constructors start from an empty mutable array and append, so the
// result can be edited.
CFMutableArray::CFMutableArray() : CFArray(Unmade{}) {
    MakeEmpty();
}

CFMutableArray::CFMutableArray(const CFObjectList* elements) : CFArray(Unmade{}) {
    // A nil list raises before MakeEmpty, so no array is created for it.
    if (!elements) throw fw::NilObjectException("Nil object");
    MakeEmpty();
    for (const auto& e : *elements) {
        // A nil entry raises NilObjectException, after any earlier entries have already been
        // appended.
        if (!e) throw fw::NilObjectException("Nil object");
        Append(e.get());
    }
}

CFMutableArray::CFMutableArray(const fw::MemoryBlock* references, fw::Integer count) : CFArray(Unmade{}) {
    if (!references) throw fw::NilObjectException("Nil object");
    MakeEmpty();
    // The count is limited to the number of whole 4-byte entries in the block, e.g. a 10-byte
    // block with count 5 gives 2 entries, read at offsets 0 and 4; a negative count gives none.
    count = std::clamp<fw::Integer>(count, 0, references->Size() / 4);
    for (fw::Integer i = 0; i < count; ++i)
        RawAppend(references->Long(4 * i));
}

void CFMutableArray::MakeEmpty() {
    fw::MemoryBlock callbacks = CoreFoundation::ArrayCallbacks();
    // Allocator 0 is the default allocator and capacity 0 leaves the size unlimited; the callbacks
    // block decides how the array treats the values it holds.
    Adopt(static_cast<fw::Integer>(macos::CFArrayCreateMutable(0, 0, callbacks.data())), "CFMutableArray");
}

fw::Integer CFMutableArray::InsertionIndex(fw::Integer index) const {
    // Count itself is allowed so that inserting there appends, e.g. with Count 3, index 7 becomes
    // 3 and index -2 becomes 0.
    return std::clamp<fw::Integer>(index, 0, Count());
}

fw::Integer CFMutableArray::ReplacementIndex(fw::Integer index) const {
    // The max keeps the upper bound at 0 on an empty array, since std::clamp needs low <= high;
    // with Count 3, index 9 becomes 2.
    return std::clamp<fw::Integer>(index, 0, std::max<fw::Integer>(Count() - 1, 0));
}

void CFMutableArray::Append(const CFObject* value) {
    AssertValidObject("Append", "CFMutableArray");
    if (!value) throw CFNilObjectException("Append", "CFMutableArray");
    // The array stores the wrapper's raw reference, so the element does not depend on the wrapper
    // object passed in.
    macos::CFArrayAppendValue(Ref(), static_cast<macos::CFTypeRef>(value->GetReference()));
}

void CFMutableArray::RawAppend(const fw::MemoryBlock* pointer) {
    AssertValidObject("RawAppend:MemoryBlock", "CFMutableArray");
    macos::CFArrayAppendValue(Ref(),
                              static_cast<macos::CFTypeRef>(PointerValue(pointer, "RawAppend:MemoryBlock")));
}

void CFMutableArray::RawAppend(fw::Integer reference) {
    AssertValidObject("RawAppend:Integer", "CFMutableArray");
    RequireReference(reference, "RawAppend:Integer");
    macos::CFArrayAppendValue(Ref(), static_cast<macos::CFTypeRef>(reference));
}

void CFMutableArray::Insert(fw::Integer index, const CFObject* value) {
    AssertValidObject("Insert", "CFMutableArray");
    if (!value) throw CFNilObjectException("Insert", "CFMutableArray");
    macos::CFArrayInsertValueAtIndex(Ref(), InsertionIndex(index),
                                     static_cast<macos::CFTypeRef>(value->GetReference()));
}

void CFMutableArray::RawInsert(fw::Integer index, const fw::MemoryBlock* pointer) {
    AssertValidObject("RawInsert:MemoryBlock", "CFMutableArray");
    fw::Integer reference = PointerValue(pointer, "RawInsert:MemoryBlock");
    macos::CFArrayInsertValueAtIndex(Ref(), InsertionIndex(index), static_cast<macos::CFTypeRef>(reference));
}

void CFMutableArray::RawInsert(fw::Integer index, fw::Integer reference) {
    AssertValidObject("RawInsert:Integer", "CFMutableArray");
    RequireReference(reference, "RawInsert:Integer");
    macos::CFArrayInsertValueAtIndex(Ref(), InsertionIndex(index), static_cast<macos::CFTypeRef>(reference));
}

void CFMutableArray::Value(fw::Integer index, const CFObject* value) {
    AssertValidObject("Value", "CFMutableArray");
    if (!value) throw CFNilObjectException("Value", "CFMutableArray");
    macos::CFArraySetValueAtIndex(Ref(), ReplacementIndex(index),
                                  static_cast<macos::CFTypeRef>(value->GetReference()));
}

void CFMutableArray::RawValue(fw::Integer index, const fw::MemoryBlock* pointer) {
    AssertValidObject("RawValue:MemoryBlock", "CFMutableArray");
    fw::Integer reference = PointerValue(pointer, "RawValue:MemoryBlock");
    macos::CFArraySetValueAtIndex(Ref(), ReplacementIndex(index), static_cast<macos::CFTypeRef>(reference));
}

void CFMutableArray::RawValue(fw::Integer index, fw::Integer reference) {
    AssertValidObject("RawValue:Integer", "CFMutableArray");
    RequireReference(reference, "RawValue:Integer");
    macos::CFArraySetValueAtIndex(Ref(), ReplacementIndex(index), static_cast<macos::CFTypeRef>(reference));
}

void CFMutableArray::Remove(fw::Integer index) {
    AssertValidObject("Remove", "CFMutableArray");
    // Removal, unlike insertion and replacement, ignores an out-of-range index instead of clamping
    // it, e.g. with Count 3, index 3 removes nothing.
    if (index < 0 || index >= Count()) return;
    macos::CFArrayRemoveValueAtIndex(Ref(), index);
}

void CFMutableArray::RemoveAll() {
    AssertValidObject("RemoveAll", "CFMutableArray");
    macos::CFArrayRemoveAllValues(Ref());
}

void CFMutableArray::Exchange(fw::Integer index1, fw::Integer index2) {
    AssertValidObject("Exchange", "CFMutableArray");
    // Both indices reach Core Foundation unclamped, so callers keep them inside 0...Count - 1.
    macos::CFArrayExchangeValuesAtIndices(Ref(), index1, index2);
}
