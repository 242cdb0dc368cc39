#pragma once
// A file reference or catalog record could not be made; Error() tells why.
#include "framework/core/RuntimeException.h"

class FSRefException : public fw::RuntimeException {
public:
    explicit FSRefException(fw::Integer error) : pError(error) {}
    fw::String Type() const override { return "FSRefException"; }
    fw::Integer Error() const { return pError; }

private:
    fw::Integer pError;
};
