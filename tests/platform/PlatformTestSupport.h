#pragma once
// Shared by the platform tests: the GUI tests' application and event pumping.
#include "../framework/gui/GuiTestSupport.h"

namespace platformtest {

using guitest::EnsureApp;
using guitest::Flush;
using guitest::WaitFor;

} // namespace platformtest
