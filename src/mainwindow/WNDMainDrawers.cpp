// The main window's side of the history drawer and the keyword-import sheet.
#include "WNDMain.h"

fw::String WNDMain::HistoryDrawerDate() {
    return fw::String();
}

void WNDMain::ShowHistoryDrawer() {}

void WNDMain::OpenKeywordImport(const fw::FolderItem&) {}
