#pragma once
// Shared by the platform tests: the GUI tests' application and event pumping,
// with a longer default wait (windows animate here).
#include "../framework/gui/GuiTestSupport.h"

namespace platformtest {

using guitest::EnsureApp;
using guitest::Flush;

// Processes events until `done` holds (or a generous limit passes).
inline bool WaitFor(const std::function<bool()>& done, int ms = 10000) {
    return guitest::WaitFor(done, ms);
}

} // namespace platformtest
