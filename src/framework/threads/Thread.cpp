/*
 * Maps each Thread onto a Fiber that the scheduler runs. Run creates the fiber with a clamped
 * stack size and hands it to the scheduler. Later calls either set flags on the fiber (killed,
 * suspended, sleepUntil) or, when the fiber is the one running now, go through the scheduler
 * (SuspendCurrent, SleepCurrent, Yield), since only the scheduler can switch away from it. The
 * fiber is held by shared_ptr and points back at its Thread through owner, which the destructor
 * clears.
 */
#include "Thread.h"

#include "Fiber.h"
#include "PaintInProgress.h"
#include "Scheduler.h"

#include <algorithm>

namespace fw {

using detail::Fiber;
using detail::Scheduler;

Thread::Thread() = default;

Thread::~Thread() {
    if (!IsAlive()) return;
    Scheduler& s = Scheduler::Instance();
    std::shared_ptr<Fiber> f = m_fiber;
    // A fiber that is running now or is marked active, or any fiber while a paint is in progress,
    // cannot be unwound here; it is only flagged killed and ends at its next yield.
    if (f.get() == s.Current() || f->active || PaintInProgress::Active()) {
        // Cannot unwind it from here: it ends at its next yield.
        f->killed = true;
        f->owner = nullptr;
        s.Arm();
        return;
    }
    s.Kill(f);
    f->owner = nullptr;
}

bool Thread::IsAlive() const {
    return m_fiber && !m_fiber->finished;
}

void Thread::Run() {
    if (IsAlive()) return;
    // For example, 0 or less gives 8 MiB, 512 KiB is raised to 1 MiB, and 2 MiB is kept as it is.
    const Integer size = m_stackSize <= 0 ? kDefaultStackSize : std::max(m_stackSize, kMinimumStackSize);
    m_fiber = std::make_shared<Fiber>(this, static_cast<std::size_t>(size));
    Scheduler::Instance().Start(m_fiber);
}

Thread::StateValue Thread::State() const {
    if (!IsAlive()) return NotRunning;
    const Fiber& f = *m_fiber;
    if (f.killed) return Running; // unwinding
    if (f.suspended) return Suspended;
    if (f.waitingOn != nullptr) return Waiting;
    // A default time_point means no sleep was set; a deadline that has already passed reads as
    // Running.
    if (f.sleepUntil != Fiber::Clock::time_point{} && Fiber::Clock::now() < f.sleepUntil) return Sleeping;
    return Running;
}

void Thread::Kill() {
    if (IsAlive()) Scheduler::Instance().Kill(m_fiber);
}

void Thread::Suspend() {
    if (!IsAlive()) return;
    Scheduler& s = Scheduler::Instance();
    if (m_fiber.get() == s.Current())
        s.SuspendCurrent();
    else
        m_fiber->suspended = true;
}

void Thread::Resume() {
    if (!IsAlive()) return;
    m_fiber->suspended = false;
    Scheduler::Instance().Arm();
}

void Thread::Sleep(Integer ms) {
    if (!IsAlive()) return;
    Scheduler& s = Scheduler::Instance();
    const bool current = m_fiber.get() == s.Current();
    if (ms <= 0) {
        if (current) YieldToNext();
        return;
    }
    const auto deadline = Fiber::Clock::now() + std::chrono::milliseconds(ms);
    if (current) {
        s.SleepCurrent(deadline);
    } else {
        m_fiber->sleepUntil = deadline;
        s.Arm();
    }
}

void Thread::YieldToNext() {
    Scheduler::Instance().Yield();
}

Thread* Thread::Current() {
    Fiber* f = Scheduler::Instance().Current();
    // Null on the main flow, and also for a fiber whose Thread was destroyed, because the
    // destructor clears owner.
    return f != nullptr ? f->owner : nullptr;
}

std::chrono::nanoseconds Thread::SwitchThreshold() {
    return Scheduler::Instance().Threshold();
}

void Thread::SwitchThreshold(std::chrono::nanoseconds threshold) {
    Scheduler::Instance().Threshold(threshold);
}

void Thread::Event_Run() {
    if (RunEvent) RunEvent();
}

} // namespace fw
