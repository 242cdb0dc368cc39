#pragma once
// ParseError: a result page could not be parsed (no result pattern for its engine).
#include "framework/core/RuntimeException.h"

class ParseError : public fw::RuntimeException {
public:
    explicit ParseError(const fw::String& message) : fw::RuntimeException(message) {}
    fw::String Type() const override { return "ParseError"; }
};
