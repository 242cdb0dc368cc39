#pragma once
// Shared by the application-shell tests: the GUI tests' application, event
// pumping and deferred deletions.
#include "../framework/gui/GuiTestSupport.h"

namespace apptest {

inline QApplication& EnsureQApp() {
    return guitest::EnsureApp();
}
using guitest::Flush;

// Processes events until `done` holds or `ms` elapse; answers done().
inline bool WaitFor(const std::function<bool()>& done, int ms = 5000) {
    return guitest::WaitFor(done, ms);
}

} // namespace apptest
