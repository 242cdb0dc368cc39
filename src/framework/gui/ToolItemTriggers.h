#pragma once
// Runs a callback whenever a toolbar item is clicked, besides the toolbar's
// own Action. The item must already be on its toolbar.
#include "framework/gui/ToolItem.h"

#include <functional>

namespace fw {

void WhenToolItemTriggered(ToolItem* item, std::function<void()> callback);

} // namespace fw
