/*
 * Builds the "+" button of a filter criteria row; its click calls the editor's BBAdd_Action with
 * the row number the button holds at click time.
 */
#include "filters/WNDFilterWindow_BBAdd.h"

#include "filters/WNDFilterWindow.h"

WNDFilterWindow_BBAdd::WNDFilterWindow_BBAdd(WNDFilterWindow* window, fw::Integer row)
    : fw::BevelButton(window) {
    // Only the row number is set here; the editor applies the design and handlers.
    Index(row);
}

WNDFilterWindow_BBAdd::WNDFilterWindow_BBAdd(WNDFilterWindow* window) : fw::BevelButton(window) {
    ApplyDesign();
    AttachHandlers(window);
    window->BBAdd.Add(this);
    RaiseOpen();
}

void WNDFilterWindow_BBAdd::ApplyDesign() {
    SetBounds(551, 261, 27, 25);
    Caption("+");
    Bold(true);
    AcceptFocus(false);
}

void WNDFilterWindow_BBAdd::AttachHandlers(WNDFilterWindow* window) {
    Action = [window, this] { window->BBAdd_Action(Index()); };
}
