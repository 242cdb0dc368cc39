#pragma once
// One cooperative thread's fiber: its stack, its switch state and what keeps it
// from being resumed. Owned by the Scheduler while it has not ended and by the
// Thread object that started it. Internal to the threads layer.
#include <boost/context/fiber.hpp>

#include <chrono>
#include <cstddef>
#include <vector>

namespace fw {

class Thread;
class CriticalSection;

namespace detail {

class Fiber {
public:
    using Clock = std::chrono::steady_clock;

    // The C++ runtime's per-OS-thread exception bookkeeping (exceptions being
    // handled, exceptions in flight). Each fiber keeps its own copy, swapped
    // at every switch, so that `throw;`, std::uncaught_exceptions() and catch
    // blocks stay correct when a fiber yields inside a handler.
    struct ExceptionState {
        void* caught = nullptr;
        unsigned int uncaught = 0;
    };

    Fiber(Thread* owner, std::size_t stackSize);
    ~Fiber();

    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;

    Thread* owner; // null once the Thread object is gone
    std::size_t stackSize;
    boost::context::fiber context; // the suspended fiber; empty while it runs and after it ended
    boost::context::fiber caller;  // whoever resumed it, while it runs
    ExceptionState exceptions;

    bool finished = false;
    bool active = false; // on the call stack: running, or resumed something that has not come back
    bool killed = false;
    bool suspended = false;
    Clock::time_point sleepUntil{}; // epoch = not sleeping
    CriticalSection* waitingOn = nullptr;
    int baseLoopLevel = 0; // event-processing nesting at its last resumption

    // For AddressSanitizer's stack switch notes (unused in other builds): the
    // fiber's own stack, the stack that last resumed it, and its saved
    // fake-stack handle while it is switched out.
    const void* stackBottom = nullptr;
    std::size_t stackBytes = 0;
    const void* callerBottom = nullptr;
    std::size_t callerBytes = 0;
    void* fakeStack = nullptr;

    // Sections this fiber holds; released when it ends.
    std::vector<CriticalSection*> held;
};

} // namespace detail
} // namespace fw
