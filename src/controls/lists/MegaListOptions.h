#pragma once
// MegaListOptions: the option texts of one list column, in menu order. The
// object keeps the very array it is given, so later changes to that array show
// in the next menu.
#include "framework/core/Array.h"
#include "framework/core/String.h"

class MegaListOptions {
public:
    MegaListOptions() = default;
    explicit MegaListOptions(fw::Array<fw::String> options) : Options(std::move(options)) {}
    virtual ~MegaListOptions() = default;

    fw::Array<fw::String> Options;
};
