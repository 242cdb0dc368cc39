/*
 * Pauses the caller by giving the scheduler a deadline ms from now; zero or less only yields.
 */
#include "SleepCurrentThread.h"

#include "Scheduler.h"
#include "Thread.h"

namespace fw {

void SleepCurrentThread(Integer ms) {
    if (ms <= 0) {
        Thread::YieldToNext();
        return;
    }
    using Clock = detail::Scheduler::Clock;
    detail::Scheduler::Instance().SleepCurrent(Clock::now() + std::chrono::milliseconds(ms));
}

} // namespace fw
