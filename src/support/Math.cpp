/*
 * Rounds integers down to a multiple of ten using floating-point floor.
 */
#include "Math.h"

#include <cmath>

namespace Math {

fw::Integer roundIntDown(fw::Integer n) {
    return static_cast<fw::Integer>(std::floor(n / 10.0) * 10.0);
}

} // namespace Math
