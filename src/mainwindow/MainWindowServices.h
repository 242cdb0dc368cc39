#pragma once
// MainWindowServices: what the main window's side windows (the check-history
// drawer and the keyword import panel) ask of it. The main window registers
// itself with Set when it opens and clears the registration when it closes;
// while none is registered the side windows see no selected web site,
// refresh nothing and import nothing.
#include "framework/core/String.h"
#include "framework/core/Types.h"

#include <vector>

namespace fw {
class Window;
}

class MainWindowServices {
public:
    virtual ~MainWindowServices() = default;

    // The id of the web site selected in the main window's site list; -1 when none.
    virtual fw::Int64 SelectedWebSiteID() = 0;
    // Rebuilds the results table for the selected site; it reads the history
    // drawer's selected check while the drawer is open.
    virtual void ShowResults() = 0;
    // Adds to a site the names it does not have yet; urlId -1 means the
    // selected site, added through the keyword list. False, after telling the
    // user, when no web site is selected.
    virtual fw::Boolean LoadKeywords(const std::vector<fw::String>& names, fw::Int64 urlId) = 0;
    // The main window itself, which owns the side windows; nullptr when none.
    virtual fw::Window* MainWindow() = 0;

    // The registered main window; nullptr when none.
    static MainWindowServices* Current();
    // Registers the main window (nullptr clears the registration).
    static void Set(MainWindowServices* services);
};
