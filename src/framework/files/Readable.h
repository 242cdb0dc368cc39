#pragma once
// Readable: a source of bytes that the reader pulls from (files, buffers).
#include "framework/core/String.h"

namespace fw {

class Readable {
public:
    virtual ~Readable() = default;
    // At most `count` bytes; fewer at the end. The result carries no encoding
    // unless `encodingCode` names one (the bytes are only tagged, not converted).
    virtual String Read(Integer count, Integer encodingCode = String::kEncodingNone) = 0;
    // The framework's EOF (the C macro of that name rules out the literal name).
    virtual bool EndOfFile() const = 0;
    virtual bool ReadError() const = 0;
};

} // namespace fw
