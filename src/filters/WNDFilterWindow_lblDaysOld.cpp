/*
 * Builds a criteria row's small label showing the days text; for an added row the constructor
 * binds the Open handler before RaiseOpen, so the editor's lblDaysOld_Open gets the row number.
 */
#include "filters/WNDFilterWindow_lblDaysOld.h"

#include "filters/WNDFilterWindow.h"
#include "support/kCommonStrings.h"

WNDFilterWindow_lblDaysOld::WNDFilterWindow_lblDaysOld(WNDFilterWindow* window, fw::Integer row)
    : fw::StaticText(window) {
    Index(row);
}

WNDFilterWindow_lblDaysOld::WNDFilterWindow_lblDaysOld(WNDFilterWindow* window) : fw::StaticText(window) {
    ApplyDesign();
    AttachHandlers(window);
    window->lblDaysOld.Add(this);
    RaiseOpen();
}

void WNDFilterWindow_lblDaysOld::ApplyDesign() {
    SetBounds(463, 263, 50, 20);
    Text(kCommonStrings::kDays());
    Alignment(2);
    TextFont("smallSystem");
    // The label starts hidden, and nothing in this class shows it.
    Visible(false);
}

void WNDFilterWindow_lblDaysOld::AttachHandlers(WNDFilterWindow* window) {
    Open = [window, this] { window->lblDaysOld_Open(Index()); };
}
