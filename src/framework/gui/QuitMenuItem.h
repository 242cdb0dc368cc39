#pragma once
// fw::QuitMenuItem: the Quit item. Unless a handler takes the command first,
// choosing it quits the application (windows may still refuse to close).
#include "Application.h"
#include "MenuItem.h"

namespace fw {

class QuitMenuItem : public MenuItem {
public:
    using MenuItem::MenuItem;
    Boolean HandlesItself() const override { return true; }

protected:
    Boolean Event_Action() override {
        if (MenuItem::Event_Action()) return true;
        if (Application* app = Application::Instance()) {
            app->Quit();
            return true;
        }
        return false;
    }
};

} // namespace fw
