#pragma once
// WNDMain: the application's main window and its single instance. Three panes
// side by side: the web sites (header strip, list, action bar), the selected
// site's keywords (header strip, list, hidden search field, action bar) and
// the results of one stored check, as a table or as a rank-history graph,
// under a bar of view buttons. It starts checks and reports, imports and
// exports, and is told by the check window when a check ends.
//
// Everything runs on the main thread in event handlers; loops over rows yield
// to the cooperative threads once per pass.
#include "checking/messenger.h"
#include "controls/SmoothWindow.h"
#include "framework/core/Array.h"
#include "framework/files/FolderItem.h"
#include "framework/gui/MenuItem.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ActionBar;
class ActionButton;
class CNVSiteloreDetails;
class FilterDetails;
class GradientButton;
class GradientCanvas;
class HISearchField;
class MacMenu;
class MegaListbox;
class SEStatsGraph;
class TBFilterList;
class TBMain;
class TigerButton;
class cLSTKeywords;
class cLSTWebSites;
class cListHeaders;
namespace fw {
class DragItem;
class Graphics;
class PagePanel;
class RoundRectangle;
class ToolItem;
class XmlDocument;
class XmlNode;
} // namespace fw

class WNDMain : public SmoothWindow, public messenger {
public:
    WNDMain();
    ~WNDMain() override;
    // The open main window, or a new one when none is open.
    static WNDMain* Instance();
    // The open main window, nullptr when none is open (never builds one).
    static WNDMain* Peek();

    // --- Controls, in creation order ---
    cLSTWebSites* LSTWebSites = nullptr;
    fw::PagePanel* PagePanel1 = nullptr;
    SEStatsGraph* cGraphWords = nullptr;
    MegaListbox* LSTResults = nullptr;
    fw::RoundRectangle* RectBackground = nullptr;
    HISearchField* HISearchField1 = nullptr;
    TBFilterList* popFilters = nullptr;
    TigerButton* btneditfilter = nullptr;
    TigerButton* btndeletefilter = nullptr;
    fw::RoundRectangle* RectBackground1 = nullptr;
    TigerButton* PopSearchEngines = nullptr;
    TigerButton* popMonths = nullptr;
    TigerButton* popRank = nullptr;
    CNVSiteloreDetails* cDomainDetails = nullptr;
    ActionBar* ActionBar1 = nullptr;
    HISearchField* SearchKeywords = nullptr;
    cListHeaders* cListHeaders1 = nullptr;
    cLSTKeywords* LSTKeyWORDS = nullptr;
    cListHeaders* cLHKeywords = nullptr;
    ActionBar* ABAddKeyword = nullptr;
    GradientCanvas* GradientCanvas1 = nullptr;
    TBMain* TBMain1 = nullptr;

    // The check whose results show (SQL date-time text as stored); empty: not
    // chosen yet, the newest check of the selected site.
    fw::String dateToSearch;

    // --- Public methods ---
    // Adds the names the site lacks (case ignored); -1 = the selected site,
    // through the keyword list. False, after the alert, when no site row is
    // selected.
    fw::Boolean LoadKeywords(const std::vector<fw::String>& names, fw::Int64 urlId);
    // Rebuilds the results table (or redraws the graph) from the controls.
    void ShowResults();
    void SaveFilters();
    void AddFilterToPopup(const std::shared_ptr<FilterDetails>& filter);
    void EditFiltersPopup(fw::Integer index, const std::shared_ptr<FilterDetails>& filter);
    void renderGraph();
    void ShowReportWindow();
    // The nearest group header row above `row`; -1 when none.
    fw::Integer GetHeaderForRow(fw::Integer row);
    void ListSearchEnginesInGraphPopup();
    void ExportAsXML();
    // Reloads the site list when the number of stored sites differs from its rows.
    void AppBroughtToFront();
    void ToggleSiteloreView();
    // "rank-check-done" (any case): the newest check shows and is committed.
    fw::Boolean SendMessage(const fw::String& name, const fw::Variant& value) override;

    // --- Commands (menus, toolbar, action bars) ---
    void AddNewWebsite();
    void DeleteWebSite();
    void EditWebSite(fw::Integer row);
    void EditKeyWord(fw::Integer row);
    void DeleteKeyWord();
    void ListKeywordsForSelectedURL();
    void ImportKeywords();
    void CheckRankings();
    void SetFilterMenu();
    void ShowHideKeywordSearch();
    void SortKeywordsAlphabetically();
    // The three exports: 0 comma-separated, 1 tab-delimited, 2 XML.
    void ExportTable(fw::Integer format);

    // --- Control handlers ---
    void LSTWebSites_DoubleClick(fw::Integer row);
    fw::Boolean LSTWebSites_KeyDown(const fw::String& key);
    void LSTWebSites_Change();
    fw::String LSTWebSites_GetButtonCaption(fw::Integer row);
    void LSTWebSites_DroppedOnRow(fw::Integer row, const fw::Ref<fw::DragItem>& item);
    void PagePanel1_Change();
    fw::Boolean LSTResults_CellTextPaint(fw::Graphics& g, fw::Integer row, fw::Integer column, fw::Integer x,
                                         fw::Integer y);
    fw::Boolean LSTResults_MouseDown(fw::Integer x, fw::Integer y);
    fw::Boolean LSTResults_SortColumn(fw::Integer column);
    fw::Boolean LSTResults_CellBackgroundPaint(fw::Graphics& g, fw::Integer row, fw::Integer column);
    void LSTResults_MouseDrag(fw::Integer x, fw::Integer y);
    fw::Boolean LSTResults_CellClick(fw::Integer row, fw::Integer column, fw::Integer x, fw::Integer y);
    void LSTResults_CellMouseOver(fw::Integer row, fw::Integer column);
    void LSTResults_CellMouseExit(fw::Integer row, fw::Integer column);
    void LSTResults_Change();
    fw::Boolean LSTResults_KeyDown(const fw::String& key);
    void LSTResults_MouseUp(fw::Integer x, fw::Integer y);
    fw::Boolean LSTResults_AddRowToXML(fw::Integer row, fw::XmlNode& root, fw::XmlDocument& doc,
                                       fw::XmlNode& parent);
    void HISearchField1_Cancel();
    void HISearchField1_MenuItemSelected(const std::shared_ptr<MacMenu>& menu, fw::Integer index);
    void HISearchField1_Open();
    void HISearchField1_TextChanged();
    void popFilters_UserChange();
    void popFilters_Change();
    void btneditfilter_Open();
    void btneditfilter_Action();
    void btndeletefilter_Open();
    void btndeletefilter_Action();
    void PopSearchEngines_UserChange();
    void popMonths_UserChange();
    void popMonths_Open();
    void popRank_UserChange();
    void popRank_Open();
    void ActionBar1_Open();
    void ActionBar1_ButtonAction(const std::shared_ptr<ActionButton>& button);
    void ActionBar1_ControlsResized(fw::Integer delta);
    void SearchKeywords_Open();
    void SearchKeywords_Cancel();
    void SearchKeywords_TextChanged();
    void cListHeaders1_Open();
    void LSTKeyWORDS_DoubleClick(fw::Integer row);
    fw::Boolean LSTKeyWORDS_KeyDown(const fw::String& key);
    void LSTKeyWORDS_Open();
    void LSTKeyWORDS_Change();
    void LSTKeyWORDS_CellAction(fw::Integer row, fw::Integer column);
    fw::Boolean LSTKeyWORDS_MouseDown(fw::Integer x, fw::Integer y);
    fw::Boolean LSTKeyWORDS_DragRow(const fw::Ref<fw::DragItem>& drag, fw::Integer row);
    void LSTKeyWORDS_CollapseRow(fw::Integer row);
    void cLHKeywords_Open();
    void ABAddKeyword_Open();
    void ABAddKeyword_ButtonAction(const std::shared_ptr<ActionButton>& button);
    void ABAddKeyword_ControlsResized(fw::Integer delta);
    void GradientCanvas1_Open();
    void GradientCanvas1_ButtonAction(const std::shared_ptr<GradientButton>& button, fw::Integer index);
    void TBMain1_Action(fw::ToolItem* item);
    void TBMain1_Open();

    // --- Menu items (found by name in the window's menu bar) and handlers ---
    static fw::MenuItem::Ptr MenuItemNamed(const fw::String& name);
    void AddMenuHandlers();
    fw::Boolean _FileNewKeyword_Action();
    fw::Boolean _FileNewWebSite_Action();
    fw::Boolean _FileImportKeywords_Action();
    fw::Boolean _WindowHistory_Action();
    fw::Boolean _ViewShowAllResults_Action();
    fw::Boolean _ViewShowGraph_Action();
    fw::Boolean _ViewShowLegend_Action();
    fw::Boolean _ViewShowTable_Action();
    fw::Boolean _ViewShowYourRanking_Action();
    fw::Boolean _ReportsCreateReport_Action();
    fw::Boolean _FileCheckRankings_Action();
    fw::Boolean _FileExportAsXML_Action();
    fw::Boolean _FileImportFromBrannicLexmint_Action();
    fw::Boolean _ViewSortKeywordsAlphabetically_Action();
    fw::Boolean _EditPaste_Action();
    fw::Boolean _ViewShowDomainDetails_Action();
    fw::Boolean _FileOptimizeDatabase_Action();
    fw::Boolean _ExportExportTableAsCSV_Action();
    fw::Boolean _ExportExportTableAsTabDelimited_Action();

    // --- Seams (tests and the application set them; defaults use the real thing) ---
    // The file a save dialog chose (nil: cancelled), given the proposed name.
    static std::function<fw::FolderItem(WNDMain* window, const fw::String& suggestedName)> ChooseSaveFile;
    // The text file an open dialog chose (nil: cancelled).
    static std::function<fw::FolderItem(WNDMain* window)> ChooseKeywordFile;

    // Windows of libraries above this one (the reports window, the competitor
    // window), reached through what those libraries set here.
    static std::function<void(fw::Int64 urlId)> ShowReportsFor;
    static std::function<void()> ReportsWindowToFront;
    static std::function<void(fw::Int64 urlId)> ShowCompetitors;

    fw::Integer LastWidth() const { return mLastWidth; }

protected:
    void Event_Open() override;
    void Event_Close() override;
    void Event_EnableMenuItems() override;
    fw::Boolean Event_MouseDown(fw::Integer x, fw::Integer y) override;
    void Event_Paint(fw::Graphics& g) override;
    void Event_Resizing() override;
    void Event_Activate() override;
    void Event_Resized() override;

private:
    void Layout();
    void CreateControls();
    void BindEvents();
    fw::Boolean SiteRowSelected();
    // The date chosen in the open history drawer; "" when none.
    fw::String HistoryDrawerDate();
    void ShowHistoryDrawer();
    // Opens the keyword-import sheet with the chosen file.
    void OpenKeywordImport(const fw::FolderItem& file);
    fw::Boolean IsNarrowing(fw::Integer newWidth) const;
    void RememberPaneGeometry();
    void ApplyWindowWidth(fw::Integer width);
    // The graph lays its chart out for its current size.
    void RelayoutGraph();
    void WriteExport(fw::Integer format, const fw::FolderItem& file);
    fw::Boolean LinkZoneContains(fw::Integer column, fw::Integer x);
    fw::String KeywordLinkAddress(fw::Integer row, fw::Integer column);

    fw::Boolean PreventFilterChange = false;
    fw::Integer mLastWidth = 0;
    // Widths of the results columns by heading (lower case).
    std::map<std::string, fw::Integer> ColWidths;
    // Horizontal frame of each pane control after the previous layout step.
    struct PaneFrame {
        fw::Integer left = 0;
        fw::Integer width = 0;
    };
    std::map<const void*, PaneFrame> mPaneFrames;
    fw::Boolean mLayoutReady = false;
    fw::Boolean mInGripAdjust = false;
};
