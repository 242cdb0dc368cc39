/*
 * Builds a criteria row's field chooser, a popup of seven criteria names; both opening it and
 * changing the selection call the editor with the row number held at that moment.
 */
#include "filters/WNDFilterWindow_popCriteria.h"

#include "filters/WNDFilterWindow.h"

WNDFilterWindow_popCriteria::WNDFilterWindow_popCriteria(WNDFilterWindow* window, fw::Integer row)
    : EnhancedPopup(window) {
    Index(row);
}

WNDFilterWindow_popCriteria::WNDFilterWindow_popCriteria(WNDFilterWindow* window) : EnhancedPopup(window) {
    ApplyDesign();
    // Handlers are bound before RaiseOpen, so popCriteria_Open already runs for the new row.
    AttachHandlers(window);
    window->popCriteria.Add(this);
    RaiseOpen();
}

void WNDFilterWindow_popCriteria::ApplyDesign() {
    SetBounds(37, 262, 180, 20);
    for (const char* caption :
         {"Found URL", "Rank", "Last Rank", "Change", "Keyword", "Title", "Search Engine"})
        AddRow(caption);
    // Each new row starts on the first name, "Found URL".
    ListIndex(0);
}

void WNDFilterWindow_popCriteria::AttachHandlers(WNDFilterWindow* window) {
    Open = [window, this] { window->popCriteria_Open(Index()); };
    Change = [window, this] { window->popCriteria_Change(Index()); };
}
