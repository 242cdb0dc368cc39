#pragma once
// Random numbers. Every draw comes from one process-wide source, which tests
// can replace with a function answering values in [0, 1); passing an empty
// function restores the default generator.
#include "Types.h"

#include <functional>

namespace fw {

// A value in [0, 1).
Double Rnd();
void SetRandomSource(std::function<Double()> source);

class Random {
public:
    // A value in [0, 1).
    Double Number() const { return Rnd(); }
    // An integer from lo to hi, both included (the bounds may come in either order).
    Integer InRange(Integer lo, Integer hi) const;
};

} // namespace fw
