/*
 * Gives the menu item its translated caption at each menu update and starts a version check when
 * it is chosen.
 */
#include "MICheckForUpdate.h"

#include "CheckVersionStrings.h"
#include "OnOpenVersionCheck.h"

void MICheckForUpdate::Event_EnableMenu() {
    const fw::String text = CheckVersionStrings::kCheckForUpdate();
    // The text is compared first, so it is set only when the translation differs from the caption
    // shown.
    if (!Text().ExactEquals(text)) Text(text);
    fw::AppleMenuItem::Event_EnableMenu();
}

fw::Boolean MICheckForUpdate::Event_Action() {
    fw::AppleMenuItem::Event_Action();
    OnOpenVersionCheck::Start(false, true);
    return true;
}
