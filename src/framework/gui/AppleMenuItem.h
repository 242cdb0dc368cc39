#pragma once
// fw::AppleMenuItem: an item that belongs with the application's own commands
// (About, updates). Here it stays in the menu where the bar puts it.
#include "MenuItem.h"

namespace fw {

class AppleMenuItem : public MenuItem {
public:
    using MenuItem::MenuItem;
};

} // namespace fw
