#pragma once
// Integer arithmetic of the chart's pixel values: 32-bit sums and products
// wrap as the kit's integers do (no undefined overflow); Sat brings a 64-bit
// pixel sum back into 32 bits by saturating.
#include "framework/core/Types.h"

#include <cstdint>
#include <limits>

namespace chart {

inline fw::Integer WrapAdd(fw::Integer a, fw::Integer b) {
    return static_cast<fw::Integer>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline fw::Integer WrapSub(fw::Integer a, fw::Integer b) {
    return static_cast<fw::Integer>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
inline fw::Integer Sat(fw::Int64 v) {
    if (v > std::numeric_limits<fw::Integer>::max()) return std::numeric_limits<fw::Integer>::max();
    if (v < std::numeric_limits<fw::Integer>::min()) return std::numeric_limits<fw::Integer>::min();
    return static_cast<fw::Integer>(v);
}

} // namespace chart
