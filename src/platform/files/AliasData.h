#pragma once
// One alias record in a Memory Manager handle, owned by the object: made from
// file references, resolved back to one, and kept as a string of bytes.
// LastError: 0 success, 2 a missing target, item or handle, 3 no working
// memory, else the Alias Manager's code.
#include "FSRef.h"

#include "framework/core/Ref.h"

class AliasData {
public:
    // Adopts an existing alias record.
    explicit AliasData(fw::Integer handle) : pAliasHandle(handle) {}
    // A new record of target, relative to relativeFrom when given; raises
    // NilObjectException when no record results.
    AliasData(const FSRef* target, const FSRef* relativeFrom);
    // A new handle holding the bytes.
    explicit AliasData(const fw::String& data);
    ~AliasData() { Destructor(); }
    AliasData(const AliasData&) = delete;
    AliasData& operator=(const AliasData&) = delete;

    fw::Integer Handle() const { return pAliasHandle; }
    fw::Integer LastError() const { return pLastError; }
    // Nil on failure; changed is written only on success.
    fw::Ref<FSRef> Resolve(bool& changed);
    fw::Ref<FSRef> Resolve(const FSRef* relativeFrom, bool& changed);
    // The record's bytes; "" without a record.
    fw::String GetData() const;
    void Destructor();

    fw::Integer pAliasHandle = 0;

private:
    fw::Ref<FSRef> ResolveFrom(const unsigned char* fromRecord, bool& changed);
    static void DisposeHandle(fw::Integer handle);

    fw::Integer pLastError = 0;
};
