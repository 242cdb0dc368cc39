// Cost of a cooperative yield against a bare Boost.Context switch.
// A round trip is one fiber switching out and being resumed again.
#include "framework/threads/Thread.h"

#include <benchmark/benchmark.h>
#include <boost/context/fiber.hpp>
#include <boost/context/protected_fixedsize_stack.hpp>

#include <chrono>

namespace {

void SetRoundTrips(benchmark::State& state, int64_t perIteration) {
    // Seconds per round trip (printed with an SI prefix, e.g. "80n").
    state.counters["per_round_trip"] =
        benchmark::Counter(static_cast<double>(state.iterations() * perIteration),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Two threads ping-pong: every main-flow yield resumes each once.
void BM_FiberYieldRoundTrip(benchmark::State& state) {
    fw::Thread::SwitchThreshold(std::chrono::nanoseconds(0));
    bool stop = false;
    fw::Thread a, b;
    a.RunEvent = b.RunEvent = [&stop] {
        while (!stop)
            fw::Thread::YieldToNext();
    };
    a.Run();
    b.Run();
    fw::Thread::YieldToNext(); // both started
    for (auto _ : state)
        fw::Thread::YieldToNext();
    stop = true;
    fw::Thread::YieldToNext();
    SetRoundTrips(state, 2);
    fw::Thread::SwitchThreshold(std::chrono::milliseconds(1));
}
BENCHMARK(BM_FiberYieldRoundTrip);

// The same switch pattern with nothing but Boost.Context.
void BM_RawBoostContextRoundTrip(benchmark::State& state) {
    namespace ctx = boost::context;
    bool stop = false;
    ctx::fiber f(std::allocator_arg, ctx::protected_fixedsize_stack(1 << 20), [&stop](ctx::fiber&& main) {
        while (!stop)
            main = std::move(main).resume();
        return std::move(main);
    });
    f = std::move(f).resume();
    for (auto _ : state)
        f = std::move(f).resume();
    stop = true;
    f = std::move(f).resume();
    SetRoundTrips(state, 1);
}
BENCHMARK(BM_RawBoostContextRoundTrip);

// A yield inside a thread before the threshold has passed: what a per-byte loop pays.
void BM_YieldWithoutSwitch(benchmark::State& state) {
    fw::Thread::SwitchThreshold(std::chrono::hours(1));
    fw::Thread t;
    t.RunEvent = [&state] {
        for (auto _ : state)
            fw::Thread::YieldToNext();
    };
    t.Run();
    fw::Thread::YieldToNext();
    fw::Thread::SwitchThreshold(std::chrono::milliseconds(1));
}
BENCHMARK(BM_YieldWithoutSwitch);

} // namespace

BENCHMARK_MAIN();
