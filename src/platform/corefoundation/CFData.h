#pragma once
// A Core Foundation data object: bytes in and out as byte blocks and byte
// strings, every read a fresh copy; readable as a property list.
#include "CFObject.h"
#include "CFPropertyList.h"

#include "framework/core/MemoryBlock.h"
#include "framework/core/Ref.h"

class CFMutableData;

class CFData : public CFObject, public CFPropertyList {
public:
    CFData(fw::Integer reference, bool retain) : CFObject(reference, retain) {}
    // The first length bytes of block; length 0 gives empty data (the block
    // may then be nil), any other length needs a block (NilObjectException).
    CFData(const fw::MemoryBlock* block, fw::Integer length);
    // The string's bytes as stored, with no conversion.
    explicit CFData(const fw::String& bytes);
    // Empty data.
    CFData();
    // The whole block; a nil block raises NilObjectException.
    explicit CFData(const fw::MemoryBlock* block);

    fw::Integer Length() const;
    // Gives up the held data and holds the string's bytes.
    CFData& operator=(const fw::String& bytes);
    operator fw::String() const { return GetBytesAsString(); }
    fw::Ref<CFMutableData> GetMutableCopy() const;
    fw::MemoryBlock Value() const { return GetBytes(); }
    // length 0 means all bytes; longer requests are cut to the data.
    fw::MemoryBlock Value(fw::Integer start, fw::Integer length) const { return GetBytes(start, length); }
    // The root of the property list the bytes hold, or nil with the reason in
    // errorText (always set, empty on success).
    fw::Ref<CFObject> CreateObjectFromPropertyList(fw::String& errorText) const;

protected:
    struct Unmade {};
    explicit CFData(Unmade) {}
    // Empty data of the object's own kind.
    virtual void MakeEmpty();
    void Make(const fw::MemoryBlock* block, fw::Integer length);
    void MakeFromString(const fw::String& bytes);

private:
    fw::MemoryBlock GetBytes(fw::Integer start, fw::Integer length) const;
    fw::MemoryBlock GetBytes() const { return GetBytes(0, 0); }
    fw::String GetBytesAsString() const;
};
