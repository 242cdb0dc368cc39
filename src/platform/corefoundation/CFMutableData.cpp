/*
 * Wraps Core Foundation mutable data so bytes can be appended, deleted, replaced and resized in
 * place. The default and content constructors adopt an empty mutable buffer through MakeEmpty and
 * then append the initial bytes, taken from a MemoryBlock or from the raw bytes of a string.
 * Append clamps its length to the block's size, while Delete, Length, IncreaseLength and
 * ReplaceBytes pass their ranges to Core Foundation unchanged after checking that a reference is
 * held.
 */
#include "CFMutableData.h"

#include "framework/core/RuntimeException.h"
#include "macos/CoreFoundation.h"

#include <algorithm>

// Content constructors start from empty mutable data and append, so the
// result can be edited (a plain create would make it immutable).
CFMutableData::CFMutableData() : CFData(Unmade{}) {
    MakeEmpty();
}

CFMutableData::CFMutableData(const fw::MemoryBlock* block, fw::Integer length) : CFData(Unmade{}) {
    MakeEmpty();
    // With a zero length the block is never touched, so a nil block is accepted in that case; any
    // other length sends a nil block to Append, which raises.
    if (length != 0) Append(block, length);
}

CFMutableData::CFMutableData(const fw::String& bytes) : CFData(Unmade{}) {
    MakeEmpty();
    fw::MemoryBlock block = fw::MemoryBlock::FromString(bytes);
    // An empty string appends nothing and leaves the empty data.
    if (block.Size() > 0) Append(&block);
}

CFMutableData::CFMutableData(const fw::MemoryBlock* block) : CFData(Unmade{}) {
    if (!block) throw fw::NilObjectException("Nil object");
    MakeEmpty();
    if (block->Size() > 0) Append(block);
}

void CFMutableData::MakeEmpty() {
    Adopt(static_cast<fw::Integer>(macos::CFDataCreateMutable(0, 0)), "CFMutableData");
}

void CFMutableData::Append(const fw::MemoryBlock* block) {
    if (!block) throw fw::NilObjectException("Nil object");
    Append(block, block->Size());
}

void CFMutableData::Append(const fw::MemoryBlock* block, fw::Integer length) {
    if (!block) throw fw::NilObjectException("Nil object");
    AssertValidObject("Append", "CFMutableData");
    // The length never reads past the block, e.g. a 10-byte block with length 50 appends 10 bytes
    // and a negative length appends none.
    length = std::clamp<fw::Integer>(length, 0, block->Size());
    macos::CFDataAppendBytes(static_cast<macos::CFDataRef>(pCFObjectRef), block->data(), length);
}

void CFMutableData::Delete(fw::Integer start, fw::Integer length) {
    AssertValidObject("Delete", "CFMutableData");
    macos::CFDataDeleteBytes(static_cast<macos::CFDataRef>(pCFObjectRef), start, length);
}

void CFMutableData::Length(fw::Integer newLength) {
    AssertValidObject("Length", "CFMutableData");
    macos::CFDataSetLength(static_cast<macos::CFDataRef>(pCFObjectRef), newLength);
}

void CFMutableData::IncreaseLength(fw::Integer extra) {
    AssertValidObject("IncreaseLength", "CFMutableData");
    macos::CFDataIncreaseLength(static_cast<macos::CFDataRef>(pCFObjectRef), extra);
}

void CFMutableData::ReplaceBytes(fw::Integer start, fw::Integer length, const fw::MemoryBlock* block) {
    if (!block) {
        // The nil case is checked before AssertValidObject here, so a missing reference raises
        // through Delete under the method name "Delete".
        Delete(start, length);
        return;
    }
    AssertValidObject("ReplaceBytes", "CFMutableData");
    // The whole block replaces the range, so the data grows by the block size minus length, e.g.
    // replacing 2 bytes with a 5-byte block adds 3.
    macos::CFDataReplaceBytes(static_cast<macos::CFDataRef>(pCFObjectRef), start, length, block->data(),
                              block->Size());
}
