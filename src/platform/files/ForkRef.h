#pragma once
// One open fork of a file, closed when the object goes (also a fork adopted
// from a reference number someone else opened). Results of the last call are
// kept in LastError: 0 success, 2 a missing block, 3 an unexpected failure,
// else the File Manager's code.
#include "framework/core/MemoryBlock.h"

#include <optional>

class ForkRef {
public:
    explicit ForkRef(fw::Integer forkRefNum) : pForkRefNum(forkRefNum) {}
    ~ForkRef() { Destructor(); }
    ForkRef(const ForkRef&) = delete;
    ForkRef& operator=(const ForkRef&) = delete;

    fw::Integer GetRefNum() const { return pForkRefNum; }
    // The logical size as a signed 64-bit integer in the machine's order.
    std::optional<fw::MemoryBlock> GetSize();
    fw::Integer LastError() const { return pLastError; }
    // Closes the fork once.
    void Destructor();
    // Reads from position into the block: the bytes read, 0 at or past the
    // end, -1 on failure.
    fw::Integer ReadData(fw::Integer position, fw::MemoryBlock* block);
    // Writes the whole block at the fork's mark; 2 for a nil block.
    fw::Integer WriteData(const fw::MemoryBlock* block);

private:
    fw::Integer pForkRefNum = 0;
    fw::Integer pLastError = 0;
};
