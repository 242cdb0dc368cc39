#pragma once
// fw::PrefsMenuItem: the Preferences item. It stays in the menu where the bar
// puts it; the application binds its command by name.
#include "MenuItem.h"

namespace fw {

class PrefsMenuItem : public MenuItem {
public:
    using MenuItem::MenuItem;
};

} // namespace fw
