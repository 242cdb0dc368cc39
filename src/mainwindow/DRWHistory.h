#pragma once
// DRWHistory: the "Rank Check History" floating panel. It lists the checks of
// the web site selected in the main window, newest first (column 0 empty with
// the check's SQL time stamp as its tag, column 1 the locale's long date and
// short time). Selecting a check makes the main window show that check;
// "Remove Search" deletes the results of the selected check after asking;
// "Details" turns over to a page listing the engines and keywords of the
// check. One instance at most; it keeps its place in the preferences.
//
// The main window reads the selected row of LSTHistory (while
// MGlobals::HistoryWindowOpened is true) and calls ShowHistory when its site
// selection changes; the drawer reaches the main window through
// MainWindowServices.
#include "platform/windows/WNDOSXFloatingWindow.h"

class FWListbox;
class FWPushbutton;
class WindowTransition;
class canvasbutton;
class cScroller;
namespace fw {
class Date;
class PagePanel;
class StaticText;
} // namespace fw

class DRWHistory : public WNDOSXFloatingWindow {
public:
    DRWHistory();
    ~DRWHistory() override;

    // The open drawer brought to the front, or a new one built, filled and shown.
    static DRWHistory* Instance();
    // The open drawer; nullptr when none is open (never builds one).
    static DRWHistory* Peek();

    // Refills the history list for the site selected in the main window; no
    // row stays selected.
    void ShowHistory();
    // Fills the details page for the selected check; nothing without one.
    void getSearchDetails();

    // Handlers of the controls' events.
    void LSTHistory_Open();
    void LSTHistory_Change();
    Boolean LSTHistory_MouseWheel(Integer x, Integer y, Integer deltaX, Integer deltaY);
    Boolean FWLEngines_MouseWheel(Integer x, Integer y, Integer deltaX, Integer deltaY);
    Boolean FWKeywords_MouseWheel(Integer x, Integer y, Integer deltaX, Integer deltaY);
    void FWPRemove_Action();
    void FWPDetails_Action();
    void wTrans_ChangeApearance();
    void CNVCloseWindow_Open();
    void CNVCloseWindow_Action();

    fw::PagePanel* PagePanel1 = nullptr;
    FWListbox* LSTHistory = nullptr;
    cScroller* cScrollHistory = nullptr;
    fw::StaticText* StaticText1 = nullptr;
    FWListbox* FWLEngines = nullptr;
    cScroller* cScrollSE = nullptr;
    fw::StaticText* StaticText2 = nullptr;
    FWListbox* FWKeywords = nullptr;
    cScroller* cScrollKey = nullptr;
    canvasbutton* CNVCloseWindow = nullptr;
    FWPushbutton* FWPRemove = nullptr;
    FWPushbutton* FWPDetails = nullptr;
    WindowTransition* wTrans = nullptr;

protected:
    void Event_Open() override;
    void Event_Close() override;
    void Event_Activate() override;

private:
    // The check time as the list shows it.
    static fw::String DisplayText(const fw::Date& date);
};
