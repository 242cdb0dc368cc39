/*
 * Tests CriticalSection under the cooperative Thread scheduler, where another thread runs only
 * when the current flow yields. The cases cover reentry by the owner, Leave refused to anyone
 * else, release when the holder ends, and how waiters are run. The main flow orders every step
 * with explicit YieldToNext calls, so each expected log depends on where those yields are placed.
 */
#include "ThreadsTestSupport.h"

#include "framework/core/RuntimeException.h"
#include "framework/threads/CriticalSection.h"
#include "framework/threads/PaintInProgress.h"

using namespace fw;
using Strings = std::vector<std::string>;

namespace {

// A thread counts as ended once its state is back to NotRunning.
bool Ended(const Thread& t) {
    return t.State() == Thread::NotRunning;
}

} // namespace

TEST_F(ThreadsTest, CriticalSectionIsReentrantForItsOwnerOnly) {
    CriticalSection cs;
    cs.Enter();
    // Entered twice, so another thread can get in only after two Leaves.
    cs.Enter();
    std::vector<bool> tries;
    bool heldByThread = false;
    Thread t;
    t.RunEvent = [&] {
        for (;;) {
            // TryEnter never blocks; the thread retries once per turn.
            const bool got = cs.TryEnter();
            tries.push_back(got);
            if (got) {
                heldByThread = true;
                cs.Leave();
                return;
            }
            Thread::YieldToNext();
        }
    };
    t.Run();
    Thread::YieldToNext();
    cs.Leave(); // still held once
    Thread::YieldToNext();
    cs.Leave();
    Thread::YieldToNext();
    // One try runs per main-flow yield. The first comes while the section is held twice and fails.
    // The second comes while it is held once and fails. The third comes when it is free and
    // succeeds.
    EXPECT_EQ(tries, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(heldByThread);
    EXPECT_TRUE(cs.TryEnter());
    cs.Leave();
}

TEST_F(ThreadsTest, LeaveByANonOwnerRaisesIllegalLocking) {
    CriticalSection idle;
    // A section nobody holds cannot be left either.
    EXPECT_THROW(idle.Leave(), IllegalLockingException);

    CriticalSection heldByThread;
    Thread holder;
    holder.RunEvent = [&] {
        heldByThread.Enter();
        for (;;)
            Thread::YieldToNext();
    };
    holder.Run();
    Thread::YieldToNext();
    // The main flow is not the holder, even while the holder is parked in a yield.
    EXPECT_THROW(heldByThread.Leave(), IllegalLockingException);

    CriticalSection heldByMain;
    heldByMain.Enter();
    bool raised = false;
    Thread stranger;
    stranger.RunEvent = [&] {
        try {
            // Leave from a thread that never entered must throw on that thread.
            heldByMain.Leave();
        } catch (IllegalLockingException&) {
            raised = true;
        }
    };
    stranger.Run();
    ASSERT_TRUE(YieldUntil([&] { return Ended(stranger); }));
    EXPECT_TRUE(raised);
    heldByMain.Leave(); // still the main flow's
}

TEST_F(ThreadsTest, ASectionIsReleasedWhenItsHolderEnds) {
    enum class End { Returns, Raises, Killed };
    // Each way of ending must release both nested entries of the section.
    for (End end : {End::Returns, End::Raises, End::Killed}) {
        SCOPED_TRACE(static_cast<int>(end));
        CriticalSection cs;
        Thread holder;
        holder.RunEvent = [&] {
            cs.Enter();
            cs.Enter();
            Thread::YieldToNext();
            if (end == End::Raises) throw RuntimeException("failed while holding");
            if (end == End::Killed)
                for (;;)
                    Thread::YieldToNext();
        };
        holder.Run();
        Thread::YieldToNext();
        EXPECT_FALSE(cs.TryEnter());
        // Only the looping holder needs a kill to end.
        if (end == End::Killed) holder.Kill();
        ASSERT_TRUE(YieldUntil([&] { return Ended(holder); }));
        EXPECT_TRUE(cs.TryEnter());
        cs.Leave();
    }
    // Only the Raises case is recorded as unhandled; the kill adds nothing.
    EXPECT_EQ(unhandled, (Strings{"RuntimeException: failed while holding"}));
}

TEST_F(ThreadsTest, WaitersRunOnlyOnceTheHolderLeaves) {
    Strings log;
    CriticalSection cs;
    Thread holder, waiter;
    holder.RunEvent = [&] {
        cs.Enter();
        log.push_back("holder in");
        for (int i = 0; i < 3; ++i)
            Thread::YieldToNext();
        log.push_back("holder out");
        cs.Leave();
    };
    Thread::StateValue waiterState = Thread::NotRunning;
    waiter.RunEvent = [&] {
        cs.Enter();
        log.push_back("waiter in");
        cs.Leave();
    };
    holder.Run();
    waiter.Run();
    // This yield runs the holder, which enters, and then the waiter, which finds the section
    // taken.
    Thread::YieldToNext();
    waiterState = waiter.State();
    ASSERT_TRUE(RunEventsUntil([&] { return Ended(holder) && Ended(waiter); }));
    EXPECT_EQ(waiterState, Thread::Waiting);
    EXPECT_EQ(log, (Strings{"holder in", "holder out", "waiter in"}));

    // The main flow waits by running the threads.
    log.clear();
    holder.Run();
    Thread::YieldToNext();
    cs.Enter();
    log.push_back("main in");
    cs.Leave();
    // main in comes after holder out, so the main flow's Enter returned only once the holder had
    // left.
    EXPECT_EQ(log, (Strings{"holder in", "holder out", "main in"}));
}

TEST_F(ThreadsTest, AWaitThatCouldNeverEndRaisesInsteadOfHanging) {
    CriticalSection cs;
    Thread holder;
    holder.RunEvent = [&] {
        cs.Enter();
        for (;;)
            Thread::YieldToNext();
    };
    holder.Run();
    Thread::YieldToNext();
    PaintInProgress painting; // no thread can run until the paint is over
    // The holder can never run to leave, so Enter throws IllegalLockingException rather than
    // blocking for ever.
    EXPECT_THROW(cs.Enter(), IllegalLockingException);
}
