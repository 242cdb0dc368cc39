// The main window's side of the history drawer, the keyword-import panel and
// the first-run tips.
#include "DRWHistory.h"
#include "TipsManager.h"
#include "TipsWindow.h"
#include "WNDImportKeywords.h"
#include "WNDMain.h"
#include "WindowGroup.h"
#include "cLSTWebSites.h"
#include "platform/lists/FWListbox.h"
#include "preferences/GraphColors.h"

fw::Int64 WNDMain::SelectedWebSiteID() {
    return LSTWebSites->GetIDForSelectedURL();
}

fw::String WNDMain::HistoryDrawerDate() {
    if (!MGlobals::HistoryWindowOpened) return fw::String();
    DRWHistory* drawer = DRWHistory::Peek();
    if (!drawer || !drawer->LSTHistory) return fw::String();
    const fw::Integer row = drawer->LSTHistory->ListIndex();
    if (row < 0 || row >= drawer->LSTHistory->ListCount()) return fw::String();
    const fw::Variant tag = drawer->LSTHistory->CellTag(row, 0);
    return tag.IsNull() ? fw::String() : tag.StringValue();
}

void WNDMain::ShowHistoryDrawer() {
    DRWHistory::Instance()->Show();
}

void WNDMain::RefreshHistoryDrawer() {
    if (DRWHistory* drawer = DRWHistory::Peek()) drawer->ShowHistory();
}

void WNDMain::OpenKeywordImport(const fw::FolderItem& file) {
    WNDImportKeywords::Instance()->LoadFile(file, this);
}

void WNDMain::GetRidOfAnyTipsWindows() {
    auto& group = TipsManager::TipsGroup();
    if (!group) return;
    group->CloseAllWindowsExcept(this);
    group = nullptr;
}

void WNDMain::MoveTips(fw::Integer dx, fw::Integer dy) {
    if (auto& group = TipsManager::TipsGroup()) group->MoveAllExcept(this, tip, dx, dy);
}

void WNDMain::Event_Deactivate() {
    GetRidOfAnyTipsWindows();
    WindowMenuWindow::Event_Deactivate();
}
