/*
 * Answers wall-clock Unix seconds and monotonic microseconds from the system clocks unless a
 * replacement function is set, and derives sixtieth-of-a-second ticks from the monotonic value.
 */
#include "Clock.h"

#include <chrono>
#include <cmath>

namespace fw {

namespace {
std::function<Double()>& WallSource() {
    static std::function<Double()> f;
    return f;
}
std::function<Double()>& MonotonicSource() {
    static std::function<Double()> f;
    return f;
}
} // namespace

Double UnixTimeNow() {
    if (WallSource()) return WallSource()();
    using namespace std::chrono;
    return duration<Double>(system_clock::now().time_since_epoch()).count();
}

void SetWallClock(std::function<Double()> unixSeconds) {
    WallSource() = std::move(unixSeconds);
}

Double Microseconds() {
    if (MonotonicSource()) return MonotonicSource()();
    using namespace std::chrono;
    return duration<Double, std::micro>(steady_clock::now().time_since_epoch()).count();
}

Integer Ticks() {
    // Unsigned arithmetic, so the count wraps instead of overflowing.
    Double us = Microseconds();
    // Non-finite or negative readings, which a replaced clock can give, yield 0.
    if (!std::isfinite(us) || us < 0) return 0;
    // 1,500,000 microseconds give 90 ticks; only the low 32 bits are kept.
    auto ticks = static_cast<UInt64>(us * 60.0 / 1e6);
    return static_cast<Integer>(static_cast<UInt32>(ticks));
}

void SetMonotonicClock(std::function<Double()> microseconds) {
    MonotonicSource() = std::move(microseconds);
}

} // namespace fw
