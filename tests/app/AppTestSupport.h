#pragma once
// Shared by the application-shell tests: the GUI tests' application, event
// pumping and deferred deletions.
#include "../framework/gui/GuiTestSupport.h"

namespace apptest {

inline QApplication& EnsureQApp() {
    return guitest::EnsureApp();
}
using guitest::Flush;
using guitest::WaitFor;

} // namespace apptest
