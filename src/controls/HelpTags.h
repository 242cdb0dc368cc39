#pragma once
// Help tags shown on request: the text below the point with its left edge 15
// pixels right of it. Empty text shows nothing.
#include "framework/core/String.h"

namespace HelpTags {

void ShowTag(fw::Integer x, fw::Integer y, const fw::String& text);

} // namespace HelpTags
