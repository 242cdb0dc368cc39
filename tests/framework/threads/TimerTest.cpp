/*
 * Drives Timer through the fixture's event-loop helpers to check single-shot and repeating modes,
 * switching off or destroying a timer whose action is already due, restarting the countdown with
 * Reset or a new Period, and exceptions thrown by an action. The fixture's handler stores each
 * such exception as a "Type: Message" string in unhandled, which the last test reads.
 */
#include "ThreadsTestSupport.h"

#include "framework/core/RuntimeException.h"
#include "framework/threads/SleepCurrentThread.h"
#include "framework/threads/Timer.h"

#include <memory>

using namespace fw;
using Clock = std::chrono::steady_clock;

namespace {

// Whole milliseconds from a to b, truncated toward zero, so 135.9 ms counts as 135 and the lower
// bounds below stay strict.
long long MsBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(b - a).count();
}

} // namespace

TEST_F(ThreadsTest, SingleShotTimerFiresOnceAndTurnsItselfOff) {
    Timer timer;
    int fired = 0;
    Integer modeInAction = -1;
    timer.Action = [&] {
        ++fired;
        // Read inside the action: ModeOff here shows the single-shot timer is already off when
        // Action runs, so an action may re-arm it.
        modeInAction = timer.Mode();
    };
    timer.Period(10);
    timer.Mode(Timer::ModeSingle);
    ASSERT_TRUE(RunEventsUntil([&] { return fired == 1; }));
    // Five more 10 ms periods; a timer still armed would push fired past 1.
    RunEventsFor(50);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(modeInAction, Timer::ModeOff);
    EXPECT_EQ(timer.Mode(), Timer::ModeOff);

    timer.Mode(Timer::ModeSingle); // can be armed again
    ASSERT_TRUE(RunEventsUntil([&] { return fired == 2; }));
}

TEST_F(ThreadsTest, MultipleTimerRepeatsUntilSwitchedOff) {
    Timer timer;
    int fired = 0;
    timer.Action = [&] {
        // Switching off from inside the action is the only stop; at a 5 ms period the following 40
        // ms would allow several more firings if it were ignored.
        if (++fired == 3) timer.Mode(Timer::ModeOff);
    };
    timer.Period(5);
    timer.Mode(Timer::ModeMultiple);
    ASSERT_TRUE(RunEventsUntil([&] { return fired == 3; }));
    RunEventsFor(40);
    EXPECT_EQ(fired, 3);
}

TEST_F(ThreadsTest, ModeOffOrDestructionStopsAnActionAlreadyDue) {
    Timer idle;
    int idleFired = 0;
    idle.Action = [&] { ++idleFired; };
    idle.Period(10);
    idle.Mode(Timer::ModeSingle);
    // Armed and switched off at once: idleFired must stay 0 although the 10 ms period passes
    // during the run below.
    idle.Mode(Timer::ModeOff);

    // Two timers due at the same moment: the first to fire stops the other.
    int fired = 0;
    Timer first, second;
    first.Action = second.Action = [&] {
        ++fired;
        first.Mode(Timer::ModeOff);
        second.Mode(Timer::ModeOff);
    };
    // Period 0 makes both timers due on the same pass; fired == 1 shows the other timer's pending
    // action is dropped once its mode is off.
    first.Period(0);
    second.Period(0);
    first.Mode(Timer::ModeMultiple);
    second.Mode(Timer::ModeMultiple);

    // Same, with the other timer destroyed, and one destroying itself.
    int destroyedFired = 0;
    auto a = std::make_unique<Timer>();
    auto b = std::make_unique<Timer>();
    a->Action = b->Action = [&] {
        // The closure dies with its timer: copy what it refers to first.
        auto& ra = a;
        auto& rb = b;
        // Counted before the resets, while the closure holding the captured reference still
        // exists.
        ++destroyedFired;
        ra.reset();
        rb.reset();
    };
    a->Period(0);
    b->Period(0);
    a->Mode(Timer::ModeMultiple);
    b->Mode(Timer::ModeMultiple);

    RunEventsFor(50);
    EXPECT_EQ(idleFired, 0);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(destroyedFired, 1);
}

TEST_F(ThreadsTest, ResetAndPeriodChangeRestartTheCountdown) {
    // Timers never fire early, so only lower bounds are checked (with 10% slack
    // for the clock's rounding); a loaded machine only makes them later.
    Timer debounced;
    Clock::time_point lastReset, firedAt;
    debounced.Action = [&] { firedAt = Clock::now(); };
    debounced.Period(150);
    debounced.Mode(Timer::ModeSingle);
    // Each pass resets 50 ms into a 150 ms period, so the timer should not fire inside the loop;
    // the break covers only a machine slow enough that it did.
    for (int i = 0; i < 3; ++i) {
        SleepCurrentThread(50);
        if (firedAt != Clock::time_point{}) break;
        debounced.Reset();
        lastReset = Clock::now();
    }
    ASSERT_TRUE(RunEventsUntil([&] { return firedAt != Clock::time_point{}; }));
    // 150 ms less 10% is 135, measured from the last Reset rather than from arming.
    EXPECT_GE(MsBetween(lastReset, firedAt), 135);

    Timer slowed;
    Clock::time_point changedAt, slowedFiredAt;
    slowed.Action = [&] { slowedFiredAt = Clock::now(); };
    slowed.Period(20);
    slowed.Mode(Timer::ModeSingle);
    // A new period on an armed timer counts from the change: 200 less 10% gives 180, where the
    // first 20 ms would have fired much sooner.
    slowed.Period(200);
    changedAt = Clock::now();
    ASSERT_TRUE(RunEventsUntil([&] { return slowedFiredAt != Clock::time_point{}; }));
    EXPECT_GE(MsBetween(changedAt, slowedFiredAt), 180);

    Timer off;
    off.Reset(); // a stopped timer stays stopped
    EXPECT_EQ(off.Mode(), Timer::ModeOff);
}

TEST_F(ThreadsTest, AnActionThatRaisesReachesTheHandlerAndTheTimerGoesOn) {
    Timer timer;
    int fired = 0;
    timer.Action = [&] {
        ++fired;
        throw OutOfBoundsException("index 7");
    };
    timer.Period(5);
    timer.Mode(Timer::ModeMultiple);
    // Two or more firings show the timer goes on after a throw; switching off before the checks
    // stops the count growing.
    ASSERT_TRUE(RunEventsUntil([&] { return fired >= 2; }));
    timer.Mode(Timer::ModeOff);
    ASSERT_GE(unhandled.size(), 2u);
    EXPECT_EQ(unhandled[0], "OutOfBoundsException: index 7");
}
