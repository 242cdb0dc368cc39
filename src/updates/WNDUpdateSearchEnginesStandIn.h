#pragma once
// Stand-in until online updates land: the search-engine definitions window,
// a plain window with its title.
#include "framework/gui/ImplicitInstance.h"
#include "framework/gui/Window.h"

class WNDUpdateSearchEngines : public fw::Window {
public:
    WNDUpdateSearchEngines() {
        Title("Update Search Engines");
        Width(420);
        Height(160);
    }
    static WNDUpdateSearchEngines* Instance() {
        static fw::ImplicitInstance<WNDUpdateSearchEngines> instance;
        return instance.Get();
    }
};
