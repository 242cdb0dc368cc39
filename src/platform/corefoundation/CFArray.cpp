/*
 * Builds a Core Foundation array from a list of wrappers, from a block of 4-byte references, or
 * with no elements, and reads elements back as raw references or as factory wrappers. A non-empty
 * list is first packed into a block, so every non-empty construction ends in MakeFromBlock with
 * the shared array callbacks.
 */
#include "CFArray.h"

#include "CFMutableArray.h"
#include "CoreFoundation.h"

#include "framework/core/RuntimeException.h"
#include "framework/threads/Thread.h"
#include "macos/CoreFoundation.h"

#include <algorithm>
#include <memory>

CFArray::CFArray(const CFObjectList* elements) {
    MakeFromList(elements);
}

CFArray::CFArray(const fw::MemoryBlock* references, fw::Integer count) {
    MakeFromBlock(references, count);
}

CFArray::CFArray() {
    MakeEmpty();
}

void CFArray::MakeEmpty() {
    Adopt(static_cast<fw::Integer>(macos::CFArrayCreate(0, nullptr, 0, nullptr)), "CFArray");
}

void CFArray::MakeFromBlock(const fw::MemoryBlock* references, fw::Integer count) {
    if (!references) throw fw::NilObjectException("Nil object");
    // count is kept between 0 and the number of whole 4-byte slots in the block: a 10-byte block
    // with count 5 gives 2 references.
    count = std::clamp<fw::Integer>(count, 0, references->Size() / 4);
    std::vector<fw::UInt32> refs(static_cast<size_t>(count));
    for (fw::Integer i = 0; i < count; ++i)
        refs[static_cast<size_t>(i)] = references->ULong(4 * i);
    fw::MemoryBlock callbacks = CoreFoundation::ArrayCallbacks();
    Adopt(static_cast<fw::Integer>(macos::CFArrayCreate(0, refs.data(), count, callbacks.data())), "CFArray");
}

void CFArray::MakeFromList(const CFObjectList* elements) {
    if (!elements) throw fw::NilObjectException("Nil object");
    fw::Integer n = static_cast<fw::Integer>(elements->size());
    if (n == 0) {
        MakeEmpty();
        return;
    }
    // Four bytes per element reference, written at offsets 0, 4, 8 and so on.
    fw::MemoryBlock block(n * 4);
    for (fw::Integer i = 0; i < n; ++i) {
        const fw::Ref<CFObject>& e = (*elements)[static_cast<size_t>(i)];
        if (!e) throw fw::NilObjectException("Nil object");
        block.Long(4 * i, e->GetReference());
        // Each element yields to other threads, as each step of the RawValues and Values loops
        // does.
        fw::Thread::YieldToNext();
    }
    MakeFromBlock(&block, n);
}

fw::Integer CFArray::Count() const {
    AssertValidObject("Count", "CFArray");
    return macos::CFArrayGetCount(static_cast<macos::CFArrayRef>(pCFObjectRef));
}

fw::Integer CFArray::RawValue(fw::Integer index) const {
    AssertValidObject("RawValue", "CFArray");
    return static_cast<fw::Integer>(
        macos::CFArrayGetValueAtIndex(static_cast<macos::CFArrayRef>(pCFObjectRef), index));
}

fw::Ref<CFObject> CFArray::Value(fw::Integer index) const {
    fw::Integer raw = RawValue(index);
    // A 0 element gives nil; any other element is wrapped by the factory, which takes a retain of
    // its own.
    if (raw == 0) return nullptr;
    return CoreFoundation::CreateObjectFromReference(raw, true);
}

std::vector<fw::Integer> CFArray::RawValues(fw::Integer start, fw::Integer count) const {
    AssertValidObject("RawValues", "CFArray");
    std::vector<fw::Integer> out;
    fw::Integer size = Count();
    count = std::min(count, size);
    start = std::max<fw::Integer>(start, 0);
    // A range past the end reads what lies inside the array.
    count = std::clamp<fw::Integer>(count, 0, std::max<fw::Integer>(size - start, 0));
    std::vector<fw::UInt32> refs(static_cast<size_t>(count));
    macos::CFArrayGetValues(static_cast<macos::CFArrayRef>(pCFObjectRef), start, count, refs.data());
    for (fw::UInt32 r : refs) {
        out.push_back(static_cast<fw::Integer>(r));
        fw::Thread::YieldToNext();
    }
    return out;
}

CFObjectList CFArray::Values(fw::Integer start, fw::Integer count) const {
    CFObjectList out;
    for (fw::Integer r : RawValues(start, count)) {
        // 0 references are left out, so the returned list can be shorter than the range.
        if (r != 0) out.push_back(CoreFoundation::CreateObjectFromReference(r, true));
        fw::Thread::YieldToNext();
    }
    return out;
}

fw::Ref<CFMutableArray> CFArray::GetMutableCopy() const {
    AssertValidObject("GetMutableCopy", "CFArray");
    auto copy = macos::CFArrayCreateMutableCopy(0, 0, static_cast<macos::CFArrayRef>(pCFObjectRef));
    if (copy == 0) return nullptr;
    // The copy is already owned, so the wrapper adopts it without another retain; a failed copy
    // gives nil.
    return std::make_shared<CFMutableArray>(static_cast<fw::Integer>(copy), false);
}
