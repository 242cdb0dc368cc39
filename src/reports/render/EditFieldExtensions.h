#pragma once
// Replacing text inside styled text while keeping the styles around it.
#include "framework/core/StyledText.h"

namespace EditFieldExtensions {

// Every occurrence of `find` (without regard to case), left to right, becomes
// `replacement` in the style of the first character it replaces; the search
// goes on after the inserted text. An empty `find` changes nothing.
void ReplaceAll(fw::StyledText& text, const fw::String& find, const fw::String& replacement);

} // namespace EditFieldExtensions
