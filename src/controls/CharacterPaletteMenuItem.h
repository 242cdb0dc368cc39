#pragma once
// CharacterPaletteMenuItem: "Special Characters...", always enabled; opens
// the character picker for the focused field.
#include "framework/gui/MenuItem.h"

class CharacterPaletteMenuItem : public fw::MenuItem {
public:
    CharacterPaletteMenuItem();

    void Event_EnableMenu() override;
    fw::Boolean Event_Action() override;
};
