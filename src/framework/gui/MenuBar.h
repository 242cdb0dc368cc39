#pragma once
// fw::MenuBar: the root of the menu model. The application's bar is the one
// every document window shows (each window builds its own QMenuBar from it).
#include "MenuItem.h"

namespace fw {

class MenuBar : public MenuItem {
public:
    MenuBar() = default;

    // The application's menu bar (nullptr before one is set).
    static std::shared_ptr<MenuBar> Current();
    static void SetCurrent(std::shared_ptr<MenuBar> bar);
};

} // namespace fw
