#pragma once
// Writeable: a sink of bytes (files, buffers).
#include "framework/core/String.h"

namespace fw {

class Writeable {
public:
    virtual ~Writeable() = default;
    virtual void Write(const String& bytes) = 0;
    virtual void Flush() = 0;
    virtual bool WriteError() const = 0;
};

} // namespace fw
