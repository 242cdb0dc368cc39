#pragma once
// fw::Beep: the alert sound, callable from headless code (the database, the
// parsers). The GUI layer installs the sound itself when the application
// object is made; until then, and in programs without a GUI, a beep does
// nothing.
#include <functional>

namespace fw {

void Beep();

// Replaces what Beep() does (nullptr: nothing); answers the previous hook.
std::function<void()> SetBeepHook(std::function<void()> hook);

} // namespace fw
