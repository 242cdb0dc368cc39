#pragma once
// Window helpers on the system's window calls: animated resizing around a
// fixed corner or edge centre, the collapse widget, the theme's selection
// colour and the system version tests.
#include "framework/core/Color.h"
#include "framework/core/Types.h"

namespace fw {
class Window;
}

namespace CarbonDeclares {

using fw::Boolean;
using fw::Integer;

// Animates `window` to a content size of width x height keeping the point
// named by `anchor` fixed (0 top-left, 1 top-right, 2 bottom-left, 3
// bottom-right, 4 top centre, 5 left centre, 6 bottom centre, 7 right centre),
// then sets Top, Left, Width and Height and refreshes. Returns when done.
void SmoothResize(fw::Window* window, Integer width, Integer height, Integer anchor);
void SetWindowCollapseWidget(fw::Window* window, Boolean show);
fw::Color SelectedBkgColor();
Boolean IsTiger();
Boolean IsLeopard();

} // namespace CarbonDeclares
