#pragma once
// The cooperative scheduler: every fiber runs on the GUI thread and switches
// only at a yield or a wait. A zero-interval timer on the event loop resumes
// ready fibers between events, round robin; a yield on the main flow runs each
// ready fiber one slice. A fiber on the call stack (running, or inside a nested
// event loop of its own) is never resumed; a yield inside such a nested loop
// runs the other fibers instead of switching its fiber out, so event-loop frames
// always unwind in order. Internal to the threads layer.
#include "Fiber.h"

#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QThread;
class QTimer;

namespace fw::detail {

class Scheduler {
public:
    using Clock = Fiber::Clock;

    static Scheduler& Instance();

    // The running fiber, or null on the main flow.
    Fiber* Current() const { return m_current; }

    // Registers a new fiber for `f->owner`; it starts at its first resumption.
    void Start(const std::shared_ptr<Fiber>& f);

    // The one yield (see Thread::YieldToNext).
    void Yield();

    // Ends a fiber: at once when it is the current one (and may unwind here),
    // by resuming it now when it is suspended, otherwise at its next yield.
    void Kill(const std::shared_ptr<Fiber>& f);

    // Puts the current fiber or the main flow to sleep until `deadline`.
    void SleepCurrent(Clock::time_point deadline);

    // Suspends the current fiber until its `suspended` flag is cleared.
    void SuspendCurrent();

    // Waits on the current fiber or main flow until `done()`; used by critical
    // sections. A fiber that can switch out is marked waiting on `section`.
    void WaitFor(CriticalSection* section, const std::function<bool()>& done);

    // True when `f` is the current fiber and may be switched out or unwound here.
    bool CanSwitchOut(const Fiber* f) const;

    // Makes the timer run soon after a change that may have made a fiber ready.
    void Arm();

    // Called when a fiber's thread lets go of it (fiber ended or object gone).
    void ReleaseSections(Fiber* f);

    std::chrono::nanoseconds Threshold() const { return m_threshold; }
    void Threshold(std::chrono::nanoseconds t);

    bool IsReady(const Fiber* f) const;

private:
    Scheduler();

    // Event-processing nesting on the GUI thread (loops and dispatches).
    int LoopLevel() const;
    bool AtBase(const Fiber* f) const;
    bool ThresholdPassed() const;
    void NoteSwitch();
    void RunReadySlice();
    void Resume(Fiber* f);
    void SwitchOut(Fiber* f);
    void ThrowIfKilled(Fiber* f);
    void OnFinished(Fiber* f);
    void OnTick();
    void Compact();
    void BlockMainFlow(const std::function<bool()>& done, Clock::time_point deadline);
    boost::context::fiber Main(Fiber* f, boost::context::fiber&& caller);

    std::vector<std::shared_ptr<Fiber>> m_fibers;
    Fiber* m_current = nullptr;
    int m_sliceDepth = 0;
    std::chrono::nanoseconds m_threshold = std::chrono::milliseconds(1);
    Clock::time_point m_lastSwitch{};
    QThread* m_guiThread = nullptr;
    int (*m_dispatchDepth)() = nullptr;
    QPointer<QTimer> m_timer;
};

} // namespace fw::detail
