/*
 * Tests the cooperative Thread scheduler. Threads take turns only at YieldToNext, at sleeps and at
 * event-loop turns, and the main flow drives them either by yielding itself or by running events.
 * The cases cover round-robin order, the switch threshold, killing with stack unwinding, and
 * escaping exceptions collected in the fixture's unhandled list. Further cases cover per-thread
 * exception state, the pause while painting, nested event loops on a thread's stack, sleep,
 * suspend and resume, and a main-flow sleep that keeps timers and threads going.
 */
#include "ThreadsTestSupport.h"

#include "framework/core/RuntimeException.h"
#include "framework/threads/PaintInProgress.h"
#include "framework/threads/SleepCurrentThread.h"
#include "framework/threads/Timer.h"

#include <QCoreApplication>

#include <stdexcept>

using namespace fw;
using Strings = std::vector<std::string>;

namespace {

// Sets a flag when destroyed: shows that a killed thread's stack was unwound.
struct SetOnDestruction {
    // Refers to a flag the test owns, which must outlive this object.
    bool& flag;
    ~SetOnDestruction() { flag = true; }
};

bool Ended(const Thread& t) {
    return t.State() == Thread::NotRunning;
}

void LogSteps(Thread& t, Strings& log, const std::string& name, int steps) {
    // log is captured by reference and name and steps by value, so the thread body must not
    // outlive log.
    t.RunEvent = [&log, name, steps] {
        for (int i = 1; i <= steps; ++i) {
            log.push_back(name + std::to_string(i));
            Thread::YieldToNext();
        }
    };
}

} // namespace

TEST_F(ThreadsTest, YieldingThreadsInterleaveRoundRobinWhicheverDrivesThem) {
    struct Case {
        const char* driver;
        std::function<bool(const std::function<bool()>&)> drive;
    };
    const std::vector<Case> cases = {
        {"main-flow yields", [](const std::function<bool()>& done) { return YieldUntil(done); }},
        {"event loop", [](const std::function<bool()>& done) { return RunEventsUntil(done); }},
    };
    // Both drivers get the same end condition and must produce the same interleaving.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver);
        Strings log;
        Thread a, b;
        LogSteps(a, log, "A", 3);
        LogSteps(b, log, "B", 3);
        a.Run();
        b.Run();
        // Run marks the thread Running before any of its body has executed.
        EXPECT_EQ(a.State(), Thread::Running);
        a.Run(); // running already: no second body
        ASSERT_TRUE(c.drive([&] { return Ended(a) && Ended(b); }));
        // Each yield hands over to the next thread in the order Run was called, so the steps
        // alternate.
        EXPECT_EQ(log, (Strings{"A1", "B1", "A2", "B2", "A3", "B3"}));
    }
}

TEST_F(ThreadsTest, YieldSwitchesOnlyOnceTheThresholdHasPassed) {
    // With a threshold of an hour, yields inside a slice do not switch, so each thread runs its
    // whole body before the next one starts.
    Thread::SwitchThreshold(std::chrono::hours(1));
    Strings log;
    Thread a, b;
    LogSteps(a, log, "A", 3);
    LogSteps(b, log, "B", 3);
    a.Run();
    b.Run();
    Thread::YieldToNext(); // the first yield after a threshold change switches
    EXPECT_EQ(log, (Strings{"A1", "A2", "A3", "B1", "B2", "B3"}));
    EXPECT_TRUE(Ended(a) && Ended(b));
}

TEST_F(ThreadsTest, KillUnwindsTheThreadAndNoLaterStepRuns) {
    bool unwound = false;
    int steps = 0;
    Thread worker;
    worker.RunEvent = [&] {
        SetOnDestruction guard{unwound};
        for (;;) {
            ++steps;
            Thread::YieldToNext();
        }
    };
    worker.Run();
    // Three steps have run, and the worker is parked in its yield.
    YieldUntil([&] { return steps == 3; });
    worker.Kill();
    // Kill unwinds the worker's stack before returning, so the guard has already run.
    EXPECT_TRUE(unwound);
    EXPECT_EQ(worker.State(), Thread::NotRunning);
    // A further round of yields whose condition can never hold shows that no step runs after the
    // kill.
    YieldUntil([] { return false; }, 5);
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(unhandled.empty()) << "a kill is not an error";

    worker.Run(); // an ended thread may run again
    YieldUntil([&] { return steps == 5; });
    // The rerun starts the body again and it is still looping.
    EXPECT_EQ(worker.State(), Thread::Running);
}

TEST_F(ThreadsTest, KillOfTheCurrentThreadRaisesAtOnce) {
    bool after = false, unwound = false;
    Thread self;
    self.RunEvent = [&] {
        SetOnDestruction guard{unwound};
        // Killing the current thread throws from this call, so the next line never runs but the
        // guard still unwinds.
        Thread::Current()->Kill();
        after = true;
    };
    self.Run();
    ASSERT_TRUE(YieldUntil([&] { return Ended(self); }));
    EXPECT_FALSE(after);
    EXPECT_TRUE(unwound);
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(ThreadsTest, KillBeforeTheFirstSliceOrDuringASleepEndsTheThread) {
    bool started = false;
    Thread notYet;
    notYet.RunEvent = [&] { started = true; };
    notYet.Run();
    // Killed before its first slice, the thread never starts its body.
    notYet.Kill();
    EXPECT_EQ(notYet.State(), Thread::NotRunning);
    YieldUntil([] { return false; }, 3);
    EXPECT_FALSE(started);

    bool unwound = false, woke = false;
    Thread sleeper;
    sleeper.RunEvent = [&] {
        SetOnDestruction guard{unwound};
        // The sleep is long enough that only the kill can end it.
        Thread::Current()->Sleep(60000);
        woke = true;
    };
    sleeper.Run();
    ASSERT_TRUE(YieldUntil([&] { return sleeper.State() == Thread::Sleeping; }));
    sleeper.Kill();
    // The kill unwinds the sleeping stack without waking it.
    EXPECT_TRUE(unwound);
    EXPECT_FALSE(woke);
    EXPECT_EQ(sleeper.State(), Thread::NotRunning);
}

TEST_F(ThreadsTest, AnEscapingExceptionEndsOnlyItsThreadAndReachesTheHandler) {
    int steps = 0;
    Thread failing, failingStd, steady;
    failing.RunEvent = [] {
        // failing yields once before throwing, so failingStd's error is recorded first.
        Thread::YieldToNext();
        throw NilObjectException("nil here");
    };
    failingStd.RunEvent = [] { throw std::runtime_error("plain failure"); };
    steady.RunEvent = [&] {
        for (; steps < 5; ++steps)
            Thread::YieldToNext();
    };
    failing.Run();
    failingStd.Run();
    steady.Run();
    ASSERT_TRUE(RunEventsUntil([&] { return Ended(failing) && Ended(failingStd) && Ended(steady); }));
    EXPECT_EQ(steps, 5);
    // The std exception is recorded as a RuntimeException with its message. steady still finishes
    // all five steps despite the two failures.
    EXPECT_EQ(unhandled, (Strings{"RuntimeException: plain failure", "NilObjectException: nil here"}));
}

TEST_F(ThreadsTest, EachThreadKeepsItsOwnExceptionInFlight) {
    // A thread that yields inside a handler and re-raises afterwards must get
    // its own exception back, not the one the main flow is handling meanwhile.
    std::string threadSaw, mainSaw;
    Thread t;
    t.RunEvent = [&] {
        try {
            throw RuntimeException("thread's");
        } catch (RuntimeException&) {
            // Parks the thread while its exception is still being handled.
            Thread::YieldToNext();
            try {
                throw;
            } catch (RuntimeException& again) {
                threadSaw = again.Message().str();
            }
        }
    };
    t.Run();
    Thread::YieldToNext(); // t stops inside its handler
    try {
        throw RuntimeException("main's");
    } catch (RuntimeException&) {
        Thread::YieldToNext(); // t re-raises and ends
        try {
            throw;
        } catch (RuntimeException& again) {
            mainSaw = again.Message().str();
        }
    }
    // Each rethrow finds its own flow's exception, so the scheduler saves and restores the
    // in-flight exception when it switches.
    EXPECT_EQ(threadSaw, "thread's");
    EXPECT_EQ(mainSaw, "main's");
    EXPECT_TRUE(Ended(t));
}

TEST_F(ThreadsTest, NoThreadRunsFromAYieldWhilePainting) {
    int steps = 0;
    Thread t;
    t.RunEvent = [&] {
        for (;;) {
            ++steps;
            Thread::YieldToNext();
        }
    };
    t.Run();
    {
        PaintInProgress painting;
        Thread::YieldToNext();
        Thread::YieldToNext();
        EXPECT_EQ(steps, 0);
    }
    Thread::YieldToNext();
    // After the paint, the first yield runs t for exactly one step.
    EXPECT_EQ(steps, 1);
}

TEST_F(ThreadsTest, AThreadInItsOwnNestedEventLoopIsNotResumedWhileOthersRun) {
    // What a modal box does on the thread's stack, and what a hand-written
    // event pump does.
    // Each nesting lasts until `done` holds (the other thread has ended), with a
    // generous ceiling so that a fault fails the test rather than hanging it.
    using Nesting = std::function<void(const std::function<bool()>& done)>;
    const std::vector<std::pair<const char*, Nesting>> nestings = {
        {"event loop",
         [](const std::function<bool()>& done) {
             // Stands in for a modal box's loop on the thread's stack.
             QEventLoop nested;
             QTimer check;
             QObject::connect(&check, &QTimer::timeout, [&] {
                 if (done()) nested.quit();
             });
             // Checks the condition every millisecond; the 10-second single shot ends the loop if
             // the condition never holds.
             check.start(1);
             QTimer::singleShot(10000, &nested, &QEventLoop::quit);
             nested.exec();
         }},
        {"processEvents",
         [](const std::function<bool()>& done) {
             QElapsedTimer clock;
             clock.start();
             while (!done() && clock.elapsed() < 10000)
                 QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
         }},
    };
    for (const auto& [kind, nest] : nestings) {
        SCOPED_TRACE(kind);
        Strings log;
        Thread* seenInHandler = nullptr;
        bool inHandlerYield = false, eventsDuringHandlerYield = false, handlerRan = false;
        QTimer probe; // any event handled while the handler yields means the thread left the stack
        probe.setInterval(0);
        QObject::connect(&probe, &QTimer::timeout, [&] { eventsDuringHandlerYield |= inHandlerYield; });
        probe.start();
        Thread modal, other;
        modal.RunEvent = [&] {
            log.push_back("modal opens");
            // The timer fires inside the nested loop on modal's stack, so its handler runs as
            // modal.
            QTimer::singleShot(5, [&] {
                inHandlerYield = true;
                Thread::YieldToNext(); // a handler's yield runs the others, not this thread
                inHandlerYield = false;
                seenInHandler = Thread::Current();
                handlerRan = true;
            });
            // The nesting keeps modal's stack busy until other has ended and the handler has run.
            // Meanwhile other runs its three steps.
            nest([&] { return Ended(other) && handlerRan; });
            log.push_back("modal closes");
        };
        LogSteps(other, log, "other", 3);
        modal.Run();
        other.Run();
        ASSERT_TRUE(RunEventsUntil([&] { return Ended(modal) && Ended(other); }));
        // modal closes only after all of other's steps, so modal was never resumed from the outer
        // loop while nested.
        EXPECT_EQ(log, (Strings{"modal opens", "other1", "other2", "other3", "modal closes"}));
        // Current() inside the handler is modal, the thread whose stack holds the nested loop.
        EXPECT_EQ(seenInHandler, &modal);
        // No probe tick fired during the handler's yield, so control never went back out to the
        // outer loop.
        EXPECT_FALSE(eventsDuringHandlerYield);
    }
}

TEST_F(ThreadsTest, SleepingAndSuspendedThreadsLetTheOthersRun) {
    using namespace std::chrono;
    int otherSteps = 0, stepsWhenWoken = -1;
    milliseconds slept{};
    Thread sleeper, other;
    sleeper.RunEvent = [&] {
        const auto start = steady_clock::now();
        // Sleeps 60 ms while other keeps stepping.
        Thread::Current()->Sleep(60);
        slept = duration_cast<milliseconds>(steady_clock::now() - start);
        stepsWhenWoken = otherSteps;
    };
    other.RunEvent = [&] {
        for (;; ++otherSteps)
            Thread::YieldToNext();
    };
    sleeper.Run();
    other.Run();
    // Waits for the sleep to begin and then for it to end.
    ASSERT_TRUE(RunEventsUntil([&] { return sleeper.State() == Thread::Sleeping; }));
    ASSERT_TRUE(RunEventsUntil([&] { return Ended(sleeper); }));
    EXPECT_GE(slept.count(), 60);
    // other took at least one step while sleeper slept.
    EXPECT_GT(stepsWhenWoken, 0);

    // A suspended thread gets no turns: its count stays fixed through 20 ms of events.
    other.Suspend();
    EXPECT_EQ(other.State(), Thread::Suspended);
    const int frozen = otherSteps;
    RunEventsFor(20);
    EXPECT_EQ(otherSteps, frozen);
    other.Resume();
    // Resume gives it turns again.
    ASSERT_TRUE(RunEventsUntil([&] { return otherSteps > frozen; }));
}

TEST_F(ThreadsTest, MainFlowSleepKeepsTimersAndThreadsGoing) {
    using namespace std::chrono;
    int steps = 0;
    Thread t;
    t.RunEvent = [&] {
        for (;; ++steps)
            Thread::YieldToNext();
    };
    bool fired = false;
    Timer timer;
    timer.Action = [&] { fired = true; };
    timer.Period(10);
    // A single 10 ms shot, well inside the 50 ms sleep below.
    timer.Mode(Timer::ModeSingle);
    t.Run();
    const auto start = steady_clock::now();
    // Sleeping in the main flow keeps running events and threads instead of blocking them, so both
    // the timer and t make progress.
    SleepCurrentThread(50);
    EXPECT_GE(duration_cast<milliseconds>(steady_clock::now() - start).count(), 50);
    EXPECT_TRUE(fired);
    EXPECT_GT(steps, 0);
}
