#pragma once
// A picture of a rectangle of the screen, in global coordinates. The pixels
// come from the application's own windows (no screen-capture rights needed,
// and it works offscreen); parts that no window of the application covers are
// white.
#include "framework/core/Ref.h"
#include "framework/core/Types.h"

namespace fw {
class Picture;
}

namespace pluginkit {

// Nil when width or height is below 1.
fw::Ref<fw::Picture> ScreenshotRectMBS(fw::Integer left, fw::Integer top, fw::Integer width,
                                       fw::Integer height);

} // namespace pluginkit
