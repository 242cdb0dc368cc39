/*
 * Builds the "-" button of a filter criteria row, which starts disabled; its click calls the
 * editor's BBRemove_Action with the row number the button holds at click time.
 */
#include "filters/WNDFilterWindow_BBRemove.h"

#include "filters/WNDFilterWindow.h"

WNDFilterWindow_BBRemove::WNDFilterWindow_BBRemove(WNDFilterWindow* window, fw::Integer row)
    : fw::BevelButton(window) {
    // Only the row number is set here; the editor applies the design and handlers.
    Index(row);
}

WNDFilterWindow_BBRemove::WNDFilterWindow_BBRemove(WNDFilterWindow* window) : fw::BevelButton(window) {
    ApplyDesign();
    AttachHandlers(window);
    window->BBRemove.Add(this);
    RaiseOpen();
}

void WNDFilterWindow_BBRemove::ApplyDesign() {
    SetBounds(524, 261, 27, 25);
    Caption("-");
    Bold(true);
    AcceptFocus(false);
    // Disabled while it is the only row; AddControl enables it.
    Enabled(false);
}

void WNDFilterWindow_BBRemove::AttachHandlers(WNDFilterWindow* window) {
    Action = [window, this] { window->BBRemove_Action(Index()); };
}
