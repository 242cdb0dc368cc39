#pragma once
// The desktop's double-click interval, in ticks (sixtieths of a second).
#include "framework/core/Types.h"

namespace fw {

Integer DoubleClickTime();

} // namespace fw
