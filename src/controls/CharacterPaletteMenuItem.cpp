/*
 * A menu item that is enabled at every menu update and, when chosen, sends a toolbox command built
 * from the four-character code "chrp".
 */
#include "controls/CharacterPaletteMenuItem.h"

#include "macos/HIToolbox.h"
#include "support/MGlobals.h"

CharacterPaletteMenuItem::CharacterPaletteMenuItem() : fw::MenuItem("Special Characters...") {}

void CharacterPaletteMenuItem::Event_EnableMenu() {
    Enabled(true);
}

fw::Boolean CharacterPaletteMenuItem::Event_Action() {
    macos::HICommand command;
    command.commandID = MGlobals::OSTypeToUInt("chrp");
    macos::ProcessHICommand(command);
    return true;
}
