#pragma once
// SpellingMenuItem: the menu item that carries the Spelling submenu,
// "Spelling..." (Cmd+:) and "Check Spelling" (Cmd+;), answered by name by the
// focused spell-checking text area.
#include "framework/gui/MenuItem.h"

class SpellingMenuItem : public fw::MenuItem {
public:
    explicit SpellingMenuItem(const fw::String& text = fw::String());
    virtual void Constructor();
};
