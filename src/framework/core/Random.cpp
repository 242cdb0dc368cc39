/*
 * Supplies uniform draws in [0, 1) and maps them onto inclusive integer ranges. Each draw first
 * checks a function-local slot for an injected source and falls back to a Mersenne Twister seeded
 * once, on first use. SetRandomSource writes that slot, so a change applies from the next draw.
 */
#include "Random.h"

#include <cmath>
#include <random>

namespace fw {

namespace {
std::function<Double()>& Source() {
    static std::function<Double()> f;
    return f;
}
} // namespace

Double Rnd() {
    if (Source()) {
        Double r = Source()();
        // Keep injected values inside the promised range.
        if (!(r >= 0)) return 0;
        return r < 1 ? r : std::nextafter(1.0, 0.0);
    }
    static std::mt19937_64 engine{std::random_device{}()};
    return static_cast<Double>(engine() >> 11) * 0x1.0p-53; // 53 random bits, never 1
}

void SetRandomSource(std::function<Double()> source) {
    Source() = std::move(source);
}

Integer Random::InRange(Integer lo, Integer hi) const {
    if (lo > hi) std::swap(lo, hi);
    const Int64 span = static_cast<Int64>(hi) - lo + 1;
    // Example: lo 3, hi 5 gives span 3, so a draw of 0.99 gives floor(2.97) = 2 and the answer is
    // 5.
    Int64 pick = static_cast<Int64>(std::floor(Rnd() * static_cast<Double>(span)));
    // Guards against the product rounding up to span itself.
    if (pick >= span) pick = span - 1;
    return static_cast<Integer>(lo + pick);
}

} // namespace fw
