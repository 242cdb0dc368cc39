/*
 * Builds a criteria row's type popup; only its bounds are designed here, with no rows added, and
 * opening it calls the editor's popType_Open with the row number.
 */
#include "filters/WNDFilterWindow_popType.h"

#include "filters/WNDFilterWindow.h"

WNDFilterWindow_popType::WNDFilterWindow_popType(WNDFilterWindow* window, fw::Integer row)
    : fw::PopupMenu(window) {
    Index(row);
}

WNDFilterWindow_popType::WNDFilterWindow_popType(WNDFilterWindow* window) : fw::PopupMenu(window) {
    ApplyDesign();
    AttachHandlers(window);
    window->popType.Add(this);
    RaiseOpen();
}

void WNDFilterWindow_popType::ApplyDesign() {
    SetBounds(229, 262, 134, 20);
}

void WNDFilterWindow_popType::AttachHandlers(WNDFilterWindow* window) {
    Open = [window, this] { window->popType_Open(Index()); };
}
