#pragma once
// Shared by the platform tests: one QApplication per program (offscreen) and
// event waits that never depend on wall-clock margins.
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

namespace platformtest {

inline QApplication& EnsureApp() {
    static int argc = 1;
    static char name[] = "platform_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Processes events until `done` holds (or a generous limit passes).
inline bool WaitFor(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Runs deferred deletions (closed windows and controls).
inline void Flush() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace platformtest
