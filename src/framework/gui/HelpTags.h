#pragma once
// fw::HelpTags: a help tag (tool tip) shown on request at a global position.
// The text is always shown as plain text.
#include "framework/core/String.h"

namespace fw {

class HelpTags {
public:
    // Shows `text` just right of global (x, y); empty text hides the tag.
    static void ShowTag(Integer x, Integer y, const String& text);
    static void HideTag();
};

} // namespace fw
