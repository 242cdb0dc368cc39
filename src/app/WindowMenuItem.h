#pragma once
// WindowMenuItem: the Window-menu entry of one open window. At every menu
// update it follows the window's title and checks itself while its window is
// in front; once the window has closed (or for an entry made without a
// window) it leaves the menu. Choosing it brings the window to the front.
#include "framework/gui/MenuItem.h"

namespace fw {
class Window;
}

class WindowMenuItem : public fw::MenuItem {
public:
    // An entry for `window` (nullptr: the designed placeholder). Not yet in a menu.
    explicit WindowMenuItem(fw::Window* window = nullptr);

    // Builds the entry for `window`, titled like it, and appends it to the
    // Window menu. NilObjectException when the menu bar has no Window menu.
    static std::shared_ptr<WindowMenuItem> Constructor(fw::Window* window);

    // The window this entry stands for while it is open, else nullptr.
    fw::Window* LinkedWindow() const;

protected:
    void Event_EnableMenu() override;
    fw::Boolean Event_Action() override;

private:
    fw::Window* mWindow = nullptr;
    fw::UInt64 mSerial = 0;
};
