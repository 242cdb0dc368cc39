#include "controls/HelpTags.h"

#include "macos/HIToolbox.h"

#include <QString>

namespace HelpTags {

void ShowTag(fw::Integer x, fw::Integer y, const fw::String& text) {
    if (QString::fromUtf8(text.str().data(), static_cast<int>(text.str().size())).isEmpty()) return;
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
