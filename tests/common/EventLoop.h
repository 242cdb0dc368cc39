#pragma once
// Event-loop helpers every test program shares.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace testkit {

// A guard against a hanging test, not a speed check: generous enough for a
// loaded two-core machine running sanitizer builds.
inline constexpr int kWaitCeilingMs = 60000;

// Runs the event loop until `done` holds; false when `ms` passed first.
// Sleeps until the next event rather than spinning; a 10 ms tick wakes it
// for conditions that other threads change without posting an event.
inline bool WaitFor(const std::function<bool()>& done, int ms = kWaitCeilingMs) {
    QDeadlineTimer deadline(ms);
    QTimer tick;
    tick.start(10);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Runs the event loop for `ms` so that events that should not come get a
// chance to.
inline void Settle(int ms = 200) {
    WaitFor([] { return false; }, ms);
}

// Runs pending events and deferred deletions (closed windows and controls).
inline void Flush() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace testkit
