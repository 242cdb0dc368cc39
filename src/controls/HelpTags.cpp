/*
 * Shows a system help tag near a point. It fills every content slot of the record with the text
 * and passes the record to HMDisplayTag.
 */
#include "controls/HelpTags.h"

#include "macos/HIToolbox.h"

namespace HelpTags {

void ShowTag(fw::Integer x, fw::Integer y, const fw::String& text) {
    // Empty UTF-8 text is empty UTF-16 text: no tag.
    if (text.empty()) return;
    macos::HMHelpContentRec record;
    record.version = 0;
    record.absHotRect.top = y;
    record.absHotRect.left = x + 15;
    record.absHotRect.bottom = y;
    record.absHotRect.right = x;
    record.tagSide = 9;
    for (auto& content : record.content) {
        content.contentType = macos::kHMCFStringContent;
        content.text = text;
    }
    macos::HMDisplayTag(record);
}

} // namespace HelpTags
