#pragma once
// The window's "modified" mark (the dot in its close box): shown by the
// window system next to the title.
#include "framework/core/Types.h"

namespace fw {
class Window;
}

namespace pluginkit {

fw::Boolean ModifiedMBS(const fw::Window& window);
void ModifiedMBS(fw::Window& window, fw::Boolean modified);

} // namespace pluginkit
