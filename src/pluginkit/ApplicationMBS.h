#pragma once
// The running application's name and window settings that have no effect on
// this platform but keep the value they were given.
#include "framework/core/String.h"

namespace fw {
class Window;
}

namespace pluginkit {

// The application's name as the application set it at start-up, else the
// executable's name.
fw::String ApplicationNameMBS();

// The resize grip's transparency: accepted and remembered per window, no effect.
void GrowBoxTransparentMBS(const fw::Window& window, fw::Boolean value);
fw::Boolean GrowBoxTransparentMBS(const fw::Window& window);
// Forgets what was stored for a window that closes.
void ForgetWindowSettingsMBS(const fw::Window& window);

} // namespace pluginkit
