#pragma once
// Stand-in until online updates land: the "Check For Update..." item. It keeps
// its text at every menu update; choosing it starts nothing yet.
#include "framework/gui/AppleMenuItem.h"

class MICheckForUpdate : public fw::AppleMenuItem {
public:
    using fw::AppleMenuItem::AppleMenuItem;

protected:
    void Event_EnableMenu() override {
        if (!Text().ExactEquals("Check For Update...")) Text("Check For Update...");
        fw::AppleMenuItem::Event_EnableMenu();
    }
    fw::Boolean Event_Action() override {
        fw::AppleMenuItem::Event_Action();
        return false;
    }
};
