#pragma once
// One-line use of a text area: Return and Enter go to the window (its default
// button) instead of starting a new line, and line ends typed or pasted into
// the area become blanks.
#include "framework/core/Types.h"

namespace fw {

class TextArea;

void SetSingleLine(TextArea& area, Boolean singleLine);
Boolean IsSingleLine(const TextArea& area);

} // namespace fw
