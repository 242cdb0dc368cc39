#pragma once
#include "framework/core/Types.h"

namespace Math {

// The largest multiple of 10 not above n (47 -> 40, -1 -> -10).
fw::Integer roundIntDown(fw::Integer n);

} // namespace Math
