#pragma once
// Runs menu commands. A command goes to the focused control's handlers, then
// to the front window's, then to the application's, then to the item's own
// Action event; the first that answers True ends it.
//
// The enable pass runs before a menu opens and before a shortcut acts: an
// AutoEnable item starts enabled while a command chosen from it would reach a
// handler (the focused control's, the front window's, the application's, or
// the item's own), an AutoEnable menu with children starts enabled, and every
// other item starts disabled; then the application, the front window, the
// focused control and each item's EnableMenu event adjust them.
//
// Shortcuts: a key press that matches the shortcut of one or more items goes to
// those items that are enabled after the pass, in menu-bar order; the first one
// whose command is handled takes it. Two items sharing a shortcut therefore both
// stay usable: the key reaches the second when the first has no taker.
#include "MenuItem.h"

class QKeyEvent;

namespace fw {

class MenuBar;

class MenuDispatcher {
public:
    // Installs the application-wide key filter (idempotent).
    static void Install();

    static void RunEnablePass();
    // Runs the command of `item`; answers True when something handled it.
    static Boolean Dispatch(MenuItem& item);
    // Chosen from a menu: runs the command (no enable pass: the menu ran one).
    static Boolean Choose(MenuItem& item);
    // Answers True when the key press was taken by a menu command.
    static Boolean HandleKeyPress(const QKeyEvent* e);
    // True when the key press matches `shortcut`.
    static Boolean Matches(const QKeyEvent* e, QKeyCombination shortcut);
};

} // namespace fw
