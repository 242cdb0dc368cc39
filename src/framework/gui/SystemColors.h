#pragma once
// The framework's system colours, taken from the application palette's
// active group when asked.
#include "framework/core/Color.h"

namespace fw {

Color FillColor();       // window background
Color HighlightColor();  // selection
Color DarkBevelColor();  // dark edge
Color LightBevelColor(); // light edge
Color DarkTingeColor();
Color LightTingeColor();
Color FrameColor();
Color TextColor();

} // namespace fw
