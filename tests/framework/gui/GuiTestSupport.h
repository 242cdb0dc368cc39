#pragma once
// Shared by the GUI tests: one QApplication per test program (offscreen).
#include "common/EventLoop.h"

#include <QApplication>

namespace guitest {

inline QApplication& EnsureApp() {
    static int argc = 1;
    static char name[] = "fw_gui_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

using testkit::Flush;
using testkit::WaitFor;

} // namespace guitest
