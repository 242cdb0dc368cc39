/*
 * Builds the Spelling submenu. Its items carry the names "SpellingSpelling" and
 * "SpellingCheckSpelling", which ShowCMM and the field's menu handlers match on.
 */
#include "platform/cocoa/SpellingMenuItem.h"

#include <memory>

SpellingMenuItem::SpellingMenuItem(const fw::String& text) : fw::MenuItem(text) {
    Constructor();
}

void SpellingMenuItem::Constructor() {
    auto spelling = std::make_shared<fw::MenuItem>("Spelling...");
    spelling->Name("SpellingSpelling");
    spelling->KeyboardShortcut("Cmd+:");
    Append(spelling);
    auto check = std::make_shared<fw::MenuItem>("Check Spelling");
    check->Name("SpellingCheckSpelling");
    check->KeyboardShortcut("Cmd+;");
    Append(check);
}
