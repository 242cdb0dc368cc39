#pragma once
// Stand-in until the main window lands: the application's main document
// window with the menu bar and the list of stored web sites. It keeps its
// frame in the preferences.
#include "app/WindowMenuWindow.h"

class cLSTWebSites;
class cLSTKeywords;

class WNDMain : public WindowMenuWindow {
public:
    WNDMain();
    // The open main window, or a new one when none is open.
    static WNDMain* Instance();
    // The open main window, nullptr when none is open (never builds one).
    static WNDMain* Peek();

    // Reloads the site list when the number of stored sites differs from its rows.
    void AppBroughtToFront();

    // The check whose results show (SQL time stamp); empty: the newest.
    fw::String dateToSearch;
    // Settles which check shows: the newest one of the selected site when
    // dateToSearch is empty.
    void ShowResults();

    cLSTWebSites* LSTWebSites = nullptr;
    // The selected site's keywords, beside the site list.
    cLSTKeywords* LSTKeyWORDS = nullptr;

protected:
    void Event_Open() override;
    void Event_Close() override;
};
