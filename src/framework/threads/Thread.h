#pragma once
// fw::Thread: a cooperative thread. Every thread is a fiber with its own stack on
// the GUI thread; it runs until it yields (YieldToNext, Sleep, a wait on a
// critical section) and nothing runs beside it. `Run` starts the body, the
// event `Run` (slot `RunEvent`, virtual `Event_Run`). An exception that escapes
// the body ends only this thread and goes to the application's unhandled-
// exception handler. `Kill` ends the thread: ThreadEndException is raised inside
// it at its next resumption, so its destructors run and no later step does.
// Destroy a Thread only once it has ended; destroying a running one kills it.
// Everything here is for the GUI thread only; the first use fixes which that is.
#include "framework/core/Types.h"

#include <chrono>
#include <functional>
#include <memory>

namespace fw {

namespace detail {
class Fiber;
class Scheduler;
} // namespace detail

class Thread {
public:
    enum StateValue : Integer { Running = 0, Waiting = 1, Suspended = 2, Sleeping = 3, NotRunning = 4 };

    // Stack of a thread whose StackSize is 0; no stack is smaller than 1 MiB.
    static constexpr Integer kDefaultStackSize = 8 * 1024 * 1024;
    static constexpr Integer kMinimumStackSize = 1024 * 1024;

    Thread();
    virtual ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Starts the body at the next switch; does nothing while the thread runs.
    // A thread that has ended may be run again.
    void Run();
    StateValue State() const;
    // Ends the thread (see above). Killing the current thread raises at once.
    void Kill();
    void Suspend();
    void Resume();
    // The current thread sleeps for `ms`; another thread is kept from running
    // for `ms` from now.
    void Sleep(Integer ms);

    Integer Priority() const { return m_priority; }
    void Priority(Integer p) { m_priority = p; } // kept, not used: threads are cooperative
    Integer StackSize() const { return m_stackSize; }
    void StackSize(Integer bytes) { m_stackSize = bytes; }

    // Event Run: the body.
    std::function<void()> RunEvent;

    // The one yield, called at the end of every loop pass. In a thread it lets
    // the others run; on the main flow it runs each ready thread one slice. It
    // switches only when the switch threshold has passed since the last switch,
    // so it is cheap enough for per-byte loops; a killed thread raises here.
    static void YieldToNext();

    // The thread whose body is running, or null on the main flow.
    static Thread* Current();

    // Minimum time between two switches at a yield (1 ms unless changed).
    static std::chrono::nanoseconds SwitchThreshold();
    static void SwitchThreshold(std::chrono::nanoseconds threshold);

protected:
    virtual void Event_Run();

private:
    friend class detail::Scheduler;
    bool IsAlive() const;

    std::shared_ptr<detail::Fiber> m_fiber;
    Integer m_priority = 5;
    Integer m_stackSize = 0;
};

} // namespace fw
