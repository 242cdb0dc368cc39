#pragma once
// Shared set-up of the cooperative-thread tests: every yield switches, and
// unhandled exceptions are recorded as "Type: Message".
#include "framework/core/Unhandled.h"
#include "framework/threads/Thread.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

class ThreadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        fw::Thread::SwitchThreshold(std::chrono::nanoseconds(0));
        fw::SetUnhandledExceptionHandler(
            [this](fw::RuntimeException& e) { unhandled.push_back((e.Type() + ": " + e.Message()).str()); });
    }
    void TearDown() override {
        fw::Thread::SwitchThreshold(std::chrono::milliseconds(1));
        fw::SetUnhandledExceptionHandler(nullptr);
    }

    // Main-flow yields until done (each runs every ready thread one slice).
    static bool YieldUntil(const std::function<bool()>& done, int maxPasses = 1000) {
        for (int i = 0; i < maxPasses && !done(); ++i)
            fw::Thread::YieldToNext();
        return done();
    }

    // Runs the event loop until done or the time-out.
    static bool RunEventsUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
        if (done()) return true;
        QEventLoop loop;
        QElapsedTimer clock;
        clock.start();
        QTimer poll;
        poll.setInterval(1);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (done() || clock.elapsed() > timeoutMs) loop.quit();
        });
        poll.start();
        loop.exec();
        return done();
    }

    static void RunEventsFor(int ms) {
        QElapsedTimer clock;
        clock.start();
        RunEventsUntil([&] { return clock.elapsed() >= ms; }, ms + 1000);
    }

    std::vector<std::string> unhandled;
};
