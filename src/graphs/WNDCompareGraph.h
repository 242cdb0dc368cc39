#pragma once
// WNDCompareGraph: the "Competitor Analysis" window. The user ticks web sites
// and their keywords, picks an engine and a rank limit, and sees how those
// keywords ranked on that engine, whichever site was found (at most nine
// keywords are drawn). Set-ups are saved, reloaded and deleted as named
// analyses (mCompetitorAnalysis); the title is the user's own through the
// "Advanced..." sheet. One instance at a time, through Instance().
//
// Site and single keyword ticks redraw through a 500 ms single-shot timer, so
// a burst of ticks draws once; the pop-ups and Select All or Deselect All on
// the keyword list redraw at once.
#include "app/WindowMenuWindow.h"
#include "framework/threads/Timer.h"

#include <map>
#include <memory>

class ActionBar;
class SEStatsGraph;
class TigerButton;
class TransportableDictionary;
class cLSTLibraryList;
class cLSTWebSites;
class cListHeaders;
namespace fw {
class PushButton;
class RoundRectangle;
class StaticText;
} // namespace fw

class WNDCompareGraph : public WindowMenuWindow {
public:
    // The window's update timer: a timer that knows its window and index.
    class Updater : public fw::Timer {
    public:
        WNDCompareGraph* Window = nullptr;
        fw::Integer Index = -1;
    };

    WNDCompareGraph();
    ~WNDCompareGraph() override;

    // The live window, or a new one (built, opened and shown).
    static WNDCompareGraph* Instance();
    // The live window; nullptr when none is open.
    static WNDCompareGraph* Peek();

    static fw::String kTitle();
    static fw::String kCustomAnalysis();
    static fw::String kMaxRanking();
    static fw::String kTemplateTitle();
    static fw::String kTemplateAbout();
    static fw::String kTitleLabel();
    static fw::String kConfirmDelete();
    static fw::String kCantFindEngine();

    // Shows the window for a web site (-1: none). The first call after the
    // window was made lists the sites and ticks that one; later calls only
    // bring the window to the front.
    void Showme(fw::Int64 urlId);
    // The ids of the ticked keyword rows, top to bottom, joined with ",".
    fw::String GetSelectedKeywordsAsString();
    // The first keyword row carrying the id; 0 for a negative or unknown id.
    fw::Integer GetKeywordForID(fw::Int64 id);
    // Lists a saved analysis in popTemplates (nothing without MyName).
    void AddTemplate(const fw::Ref<TransportableDictionary>& d);

    // The tick the user last gave each keyword row by hand.
    std::map<fw::Int64, fw::Boolean> CheckedKeywords;

    SEStatsGraph* cGraphCompare = nullptr;
    cLSTWebSites* LSTWebsites = nullptr;
    cLSTLibraryList* LSTKeywords = nullptr;
    cListHeaders* cListHeaders1 = nullptr;
    cListHeaders* cListHeaders2 = nullptr;
    TigerButton* PopSearchEngines = nullptr;
    fw::StaticText* txtShowRank = nullptr;
    TigerButton* popRank = nullptr;
    ActionBar* ActionBar1 = nullptr;
    ActionBar* ABAddKeyword = nullptr;
    fw::StaticText* txtSearchEngine = nullptr;
    fw::PushButton* PushButton1 = nullptr;
    fw::RoundRectangle* RoundRectangle1 = nullptr;
    fw::StaticText* StaticText1 = nullptr;
    TigerButton* popTemplates = nullptr;
    TigerButton* TBSaveAnalysis = nullptr;
    TigerButton* TBDeleteAnalysis = nullptr;
    std::unique_ptr<Updater> UpdaterTimer;

    // Control event handlers.
    void LSTWebsites_CellAction(fw::Integer row, fw::Integer column);
    void LSTWebsites_DoubleClick(fw::Integer row);
    void LSTKeywords_Open();
    void LSTKeywords_CellAction(fw::Integer row, fw::Integer column);
    void LSTKeywords_ItemDoubleClicked(fw::Integer row);
    void cListHeaders1_Open();
    void cListHeaders2_Open();
    void PopSearchEngines_Open();
    void PopSearchEngines_UserChange();
    void popRank_UserChange();
    void popRank_Open();
    void ActionBar1_Open();
    void ActionBar1_ControlsResized(fw::Integer delta);
    void ActionBar1_ButtonAction();
    void ABAddKeyword_Open();
    void ABAddKeyword_ControlsResized(fw::Integer delta);
    void ABAddKeyword_ButtonAction();
    void PushButton1_Action();
    void popTemplates_UserChange();
    void popTemplates_Open();
    void popTemplates_Change();
    void TBSaveAnalysis_Action();
    void TBDeleteAnalysis_Action();
    void Updater_Action();

protected:
    void Event_Open() override;
    void Event_EnableMenuItems() override;
    void Event_Activate() override;
    void Event_Resizing() override;
    void Event_Resized() override;
    void Event_Close() override;

private:
    fw::Boolean _FileClose_Action();
    fw::Boolean _ViewShowLegend_Action();

    void GetKeywordsForSelectedWebsites();
    void DoCellActionForWebsites();
    void DoCellActionForKeywords(fw::Integer row, fw::Integer column);
    void UPDATEGraph();
    void renderGraph(fw::Int64 seId, const fw::String& keywordClause);
    void ArmUpdater();
    // The Select All / Deselect All menu under a bar; the chosen text, "" when dismissed.
    fw::String ActionMenu(ActionBar* bar);
    void SetUpActionBar(ActionBar* bar);
};
