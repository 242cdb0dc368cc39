#pragma once
// Time sources: the wall clock behind `Date` (now) and the monotonic clock
// behind Ticks and Microseconds. Both can be replaced, so that tests run at a
// fixed moment; passing an empty function restores the system clock.
#include "Types.h"

#include <functional>

namespace fw {

// Seconds since 1970-01-01 00:00 UTC.
Double UnixTimeNow();
void SetWallClock(std::function<Double()> unixSeconds);

// Monotonic microseconds since an arbitrary start.
Double Microseconds();
// Sixtieths of a second on the monotonic clock; wraps at 32 bits.
Integer Ticks();
void SetMonotonicClock(std::function<Double()> microseconds);

} // namespace fw
