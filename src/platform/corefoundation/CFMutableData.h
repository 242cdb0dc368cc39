#pragma once
// Core Foundation data edited in place. Callers keep ranges inside the data.
#include "CFData.h"

class CFMutableData : public CFData {
public:
    CFMutableData(fw::Integer reference, bool retain) : CFData(reference, retain) {}
    // Empty mutable data.
    CFMutableData();
    // Content constructors make mutable data holding the bytes.
    CFMutableData(const fw::MemoryBlock* block, fw::Integer length);
    explicit CFMutableData(const fw::String& bytes);
    explicit CFMutableData(const fw::MemoryBlock* block);

    void Append(const fw::MemoryBlock* block);
    void Append(const fw::MemoryBlock* block, fw::Integer length);
    void Delete(fw::Integer start, fw::Integer length);
    void Length(fw::Integer newLength);
    using CFData::Length;
    void IncreaseLength(fw::Integer extra);
    // A nil block deletes the range.
    void ReplaceBytes(fw::Integer start, fw::Integer length, const fw::MemoryBlock* block);

protected:
    void MakeEmpty() override;
};
