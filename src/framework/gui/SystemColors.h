#pragma once
// The system's named colours, taken from the application palette (active
// group): DarkBevelColor is its Dark role.
#include "framework/core/Color.h"

namespace fw {

Color DarkBevelColor();

} // namespace fw
