#pragma once
// WNDCheckRank: the check window. The user ticks search engines, presses
// "Check Now" and watches the progress bar and the log of requests; when the
// check ends the window tells its owner "rank-check-done" and closes. Closing
// it during a check asks first. At most one such window exists; reach it
// through Instance().
#include "RankCheck.h"
#include "RankCheckHost.h"
#include "cLSTgroups.h"
#include "messenger.h"

#include "app/WindowMenuWindow.h"

#include <functional>
#include <memory>

class TigerButton;
namespace fw {
class Listbox;
class ProgressBar;
class StaticText;
} // namespace fw

class WNDCheckRank : public WindowMenuWindow, public RankCheckHost {
public:
    // The open check window, built and opened when there is none.
    static WNDCheckRank* Instance();
    // The open check window; nullptr when none is open.
    static WNDCheckRank* OpenInstance();

    WNDCheckRank();
    ~WNDCheckRank() override;

    // Prepares the window for the web site and brings it in front.
    void ShowMe(messenger* owner, fw::Int64 urlId);

    // The check's machinery and state (site URL and id, pattern, queue, sockets).
    RankCheck& Check() { return *m_check; }

    cLSTgroups* LStSearchEngines = nullptr;
    TigerButton* TBCheckNow = nullptr;
    TigerButton* TigerButton2 = nullptr;
    fw::StaticText* StaticText1 = nullptr;
    fw::ProgressBar* PBStatus = nullptr;
    fw::Listbox* ListBox1 = nullptr;
    fw::StaticText* txtChecking = nullptr;
    TigerButton* tbadvanced = nullptr;
    TigerButton* TigerButton1 = nullptr;
    fw::StaticText* txtCount = nullptr;

    // Control handlers.
    void LStSearchEngines_Open();
    void LStSearchEngines_CellAction(fw::Integer row, fw::Integer column);
    void LStSearchEngines_ExpandRow(fw::Integer row, fw::Boolean groupChecked);
    void TBCheckNow_Action();
    void TigerButton2_Action();
    void tbadvanced_Action();
    void TigerButton1_Open();
    void TigerButton1_UserChange();
    fw::Boolean _FileClose_Action();

    // RankCheckHost
    void AppendStatusLine(const fw::String& text) override;
    bool HasProgressBar() const override;
    void SetProgressMaximum(fw::Integer maximum) override;
    fw::Integer ProgressMaximum() const override;
    void SetProgressValue(fw::Integer value) override;
    void EnableCheckNow(bool enabled) override;
    void EnablePreferencesButton(bool enabled) override;
    void EnableEngineList(bool enabled) override;
    std::vector<fw::Int64> SelectedEngineIds() override;
    void CloseCheckWindow() override;

protected:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void AddMenuHandlers();
    void Event_Open() override;
    fw::Boolean Event_CancelClose(fw::Boolean appQuitting) override;

private:
    void ShowCount();
    std::unique_ptr<RankCheck> m_check;
};
