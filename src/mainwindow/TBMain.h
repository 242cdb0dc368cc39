#pragma once
// TBMain: the main window's toolbar. Six labelled picture buttons (new site,
// import keywords, competitors, reports, history, check rankings) with two
// fixed spaces and a flexible space; the window sets the icons when the
// toolbar opens and dispatches its clicks by item name.
#include "framework/gui/Toolbar.h"

class TBMain : public fw::Toolbar {
public:
    explicit TBMain(fw::Window* window);

    fw::ToolItem* TBNewWebsite = nullptr;
    fw::ToolItem* TBImportKeywords = nullptr;
    fw::ToolItem* TBCompetitor = nullptr;
    fw::ToolItem* ToolItem2 = nullptr;
    fw::ToolItem* ToolItem4 = nullptr;
    fw::ToolItem* TBReports = nullptr;
    fw::ToolItem* ToolItem3 = nullptr;
    fw::ToolItem* TBHistory = nullptr;
    fw::ToolItem* TBCheckRanking = nullptr;
};
