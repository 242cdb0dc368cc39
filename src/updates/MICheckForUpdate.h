#pragma once
// "Check For Update...": keeps its text at every menu update; choosing it
// starts a check that shows its result, skipped versions included.
#include "framework/gui/AppleMenuItem.h"

class MICheckForUpdate : public fw::AppleMenuItem {
public:
    using fw::AppleMenuItem::AppleMenuItem;
    fw::Boolean HandlesItself() const override { return true; }

protected:
    void Event_EnableMenu() override;
    fw::Boolean Event_Action() override;
};
