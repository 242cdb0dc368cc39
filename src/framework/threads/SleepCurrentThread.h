#pragma once
// Delays. SleepCurrentThread(ms): a thread sleeps by yielding (the others run
// meanwhile); the main flow runs a local event loop that lets timers, sockets
// and threads go on but takes no user input. 0 or less only yields.
#include "framework/core/Types.h"

namespace fw {

void SleepCurrentThread(Integer ms);

} // namespace fw
