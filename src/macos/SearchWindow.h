#pragma once
// The desktop search window: a search program named in a setting is started
// with the text as its one argument (never through a shell); without one,
// nothing happens.
#include "framework/core/String.h"
#include "framework/core/Types.h"

#include <functional>

namespace macos {

fw::Integer HISearchWindowShow(const fw::String& text, fw::Integer options);
// The program (a path or a name on PATH); empty for none.
void SetDesktopSearchProgram(const fw::String& program);
fw::String DesktopSearchProgram();
// Tests: receives (program, text) instead of starting anything.
void SetDesktopSearchLauncher(std::function<void(const fw::String&, const fw::String&)> launcher);

} // namespace macos
