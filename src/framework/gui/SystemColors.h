#pragma once
// Colours of the desktop's current theme.
#include "framework/core/Color.h"

namespace fw {

// The background of selected text and rows.
Color SelectedBackgroundColor();

} // namespace fw
