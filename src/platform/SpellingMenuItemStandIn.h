#pragma once
// Stand-in until the spell-checking bridges land: the Spelling submenu item,
// which makes its first two children itself.
#include "framework/gui/MenuItem.h"

class SpellingMenuItem : public fw::MenuItem {
public:
    explicit SpellingMenuItem(const fw::String& text = fw::String()) : fw::MenuItem(text) {
        auto spelling = std::make_shared<fw::MenuItem>("Spelling...");
        spelling->Name("SpellingSpelling");
        spelling->KeyboardShortcut("Cmd+:");
        Append(spelling);
        auto check = std::make_shared<fw::MenuItem>("Check Spelling");
        check->Name("SpellingCheckSpelling");
        check->KeyboardShortcut("Cmd+;");
        Append(check);
    }
};
