#pragma once
// A wrapper holds no reference, or a required argument is missing.
#include "CFException.h"

class CFNilObjectException : public CFException {
public:
    using CFException::CFException;
    fw::String Type() const override { return "CFNilObjectException"; }
};
