#pragma once
// ShowToolbarMenuItem: shows or hides the front window's toolbar and reads
// "Show Toolbar" or "Hide Toolbar" accordingly; disabled without a toolbar.
#include "framework/gui/MenuItem.h"

namespace fw {
class Window;
}

class ShowToolbarMenuItem : public fw::MenuItem {
public:
    explicit ShowToolbarMenuItem(const fw::String& text = fw::String());

    void Event_EnableMenu() override;
    fw::Boolean Event_Action() override;

private:
    static fw::Boolean HasToolbar(fw::Window* w);
    static fw::String kHideToolbar();
    static fw::String kShowToolbar();
};
