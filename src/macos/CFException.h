#pragma once
// Failures of the Core Foundation wrappers.
#include "framework/core/RuntimeException.h"

namespace macos {

class CFException : public fw::RuntimeException {
public:
    using fw::RuntimeException::RuntimeException;
    fw::String Type() const override { return "CFException"; }
};

// A Core Foundation call answered no object where the caller needs one.
class CFNilObjectException : public CFException {
public:
    using CFException::CFException;
    fw::String Type() const override { return "CFNilObjectException"; }
};

} // namespace macos
