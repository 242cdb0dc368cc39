/*
 * Adds an extra click handler to a toolbar item by connecting to its QAction's triggered signal,
 * run through Guarded. Passing a null item, or an item with no action yet, does nothing. The
 * connection goes away when the action is destroyed.
 */
#include "framework/gui/ToolItemTriggers.h"

#include "framework/core/Unhandled.h"

#include <QAction>

namespace fw {

void WhenToolItemTriggered(ToolItem* item, std::function<void()> callback) {
    QAction* action = item ? item->Action() : nullptr;
    if (!action) return;
    QObject::connect(action, &QAction::triggered, action,
                     [callback = std::move(callback)] { Guarded(callback); });
}

} // namespace fw
