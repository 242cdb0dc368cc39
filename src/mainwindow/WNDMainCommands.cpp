// The window's menu commands and their enabling, the toolbar, and the launch
// of rank checks and reports.
#include "TBMain.h"
#include "WNDMain.h"
#include "WNDOptimizeDatabase.h"
#include "app/MenuItemAccessors.h"
#include "cLSTWebSites.h"
#include "checking/WNDCheckRank.h"
#include "controls/GradientCanvas.h"
#include "database/DBGlobals.h"
#include "database/RankDB.h"
#include "framework/core/MessageDialog.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/PagePanel.h"
#include "framework/gui/Picture.h"
#include "framework/gui/ToolItem.h"
#include "preferences/GraphColors.h"
#include "preferences/Preferences.h"
#include "siblings/CNVSiteloreDetailsStandIn.h"
#include "support/Localization.h"
#include "support/MGlobals.h"
#include "support/Resources.h"

// Find can return null; every caller in this file tests the result before using it.
fw::MenuItem::Ptr WNDMain::MenuItemNamed(const fw::String& name) {
    return MenuItems::Find(name);
}

// Each string must match the name of an item in the window's menu bar; an action's Boolean result
// goes back to the base class.
void WNDMain::AddMenuHandlers() {
    AddMenuHandler("FileNewKeyword", [this] { return _FileNewKeyword_Action(); });
    AddMenuHandler("FileNewWebSite", [this] { return _FileNewWebSite_Action(); });
    AddMenuHandler("FileImportKeywords", [this] { return _FileImportKeywords_Action(); });
    AddMenuHandler("WindowHistory", [this] { return _WindowHistory_Action(); });
    AddMenuHandler("ViewShowAllResults", [this] { return _ViewShowAllResults_Action(); });
    AddMenuHandler("ViewShowGraph", [this] { return _ViewShowGraph_Action(); });
    AddMenuHandler("ViewShowLegend", [this] { return _ViewShowLegend_Action(); });
    AddMenuHandler("ViewShowTable", [this] { return _ViewShowTable_Action(); });
    AddMenuHandler("ViewShowYourRanking", [this] { return _ViewShowYourRanking_Action(); });
    AddMenuHandler("ReportsCreateReport", [this] { return _ReportsCreateReport_Action(); });
    AddMenuHandler("FileCheckRankings", [this] { return _FileCheckRankings_Action(); });
    AddMenuHandler("FileExportAsXML", [this] { return _FileExportAsXML_Action(); });
    AddMenuHandler("FileImportFromBrannicLexmint", [this] { return _FileImportFromBrannicLexmint_Action(); });
    AddMenuHandler("ViewSortKeywordsAlphabetically",
                   [this] { return _ViewSortKeywordsAlphabetically_Action(); });
    AddMenuHandler("EditPaste", [this] { return _EditPaste_Action(); });
    AddMenuHandler("ViewShowDomainDetails", [this] { return _ViewShowDomainDetails_Action(); });
    AddMenuHandler("FileOptimizeDatabase", [this] { return _FileOptimizeDatabase_Action(); });
    AddMenuHandler("ExportExportTableAsCSV", [this] { return _ExportExportTableAsCSV_Action(); });
    AddMenuHandler("ExportExportTableAsTabDelimited",
                   [this] { return _ExportExportTableAsTabDelimited_Action(); });
    // WindowMinimize and WindowZoom: the document-window base binds its own.
}

// The base class runs first. The checks come from the controls: a missing "Search" button counts
// as "your ranking". Checking rankings needs exactly one selected site, while the exports need at
// least one site and the table page (page 0).
void WNDMain::Event_EnableMenuItems() {
    WindowMenuWindow::Event_EnableMenuItems();
    auto searchButton = GradientCanvas1->GetButtonByTag("Search");
    const bool allResults = searchButton && searchButton->Value();
    if (auto item = MenuItemNamed("ViewShowAllResults")) item->Checked(allResults);
    if (auto item = MenuItemNamed("ViewShowYourRanking")) item->Checked(!allResults);
    const bool graph = PagePanel1->Value() == 1;
    if (auto item = MenuItemNamed("ViewShowGraph")) item->Checked(graph);
    if (auto item = MenuItemNamed("ViewShowTable")) item->Checked(!graph);
    if (auto item = MenuItemNamed("ViewShowLegend")) item->Checked(MGlobals::LegendWindowVisible);
    if (auto item = MenuItemNamed("FileCheckRankings")) item->Enabled(LSTWebSites->SelCount() == 1);
    const bool exports = LSTWebSites->SelCount() >= 1 && PagePanel1->Value() == 0;
    for (const char* name : {"FileExportAsXML", "ExportExportTableAsCSV", "ExportExportTableAsTabDelimited"})
        if (auto item = MenuItemNamed(name)) item->Enabled(exports);
    if (auto item = MenuItemNamed("ViewSortKeywordsAlphabetically"))
        item->Checked(Preferences::BooleanValue("Sort_Keywords", true));
    if (auto item = MenuItemNamed("ViewShowDomainDetails"))
        item->Text(cDomainDetails->Visible() ? "Hide Domain Details" : "Show Domain Details");
}

fw::Boolean WNDMain::_WindowHistory_Action() {
    ShowHistoryDrawer();
    return true;
}

fw::Boolean WNDMain::_ReportsCreateReport_Action() {
    ShowReportWindow();
    return true;
}

fw::Boolean WNDMain::_FileCheckRankings_Action() {
    CheckRankings();
    return true;
}

fw::Boolean WNDMain::_ViewShowDomainDetails_Action() {
    ToggleSiteloreView();
    return true;
}

fw::Boolean WNDMain::_FileOptimizeDatabase_Action() {
    // The optimize window is reached through its own Instance and shown each time.
    WNDOptimizeDatabase::Instance()->Show();
    return true;
}

// --- Rank checks and reports ---

void WNDMain::CheckRankings() {
    // First a site row must be selected, then a database must exist and the site must have at
    // least one keyword; each failure shows its own message, and the keyword case also beeps, with
    // this window as owner. Otherwise the check window takes the site id, and the end of the check
    // comes back through SendMessage.
    if (!SiteRowSelected()) {
        fw::MsgBox(Localization::kPleaseSelectURLToCheck());
        return;
    }
    const fw::Int64 siteId = LSTWebSites->GetIDForSelectedURL();
    if (!DBGlobals::MyDB || DBGlobals::MyDB->GetKeywordsCountForURL(siteId) < 1) {
        fw::Beep();
        MGlobals::MsgBox(Localization::kNoKeywordsCantCheck(), 0, this);
        return;
    }
    WNDCheckRank::Instance()->ShowMe(this, siteId);
}

fw::Boolean WNDMain::SendMessage(const fw::String& name, const fw::Variant&) {
    // The name is lower-cased before comparing. Clearing dateToSearch makes ShowResults show the
    // newest check, and the database is committed after the table has been rebuilt.
    if (fw::Lowercase(name) == "rank-check-done") {
        dateToSearch = "";
        ShowResults();
        if (DBGlobals::MyDB) DBGlobals::MyDB->CommitDB();
    }
    // Returns false for every message, including the one it handled.
    return false;
}

void WNDMain::ShowReportWindow() {
    // A visible reports window is only brought to the front, when that seam is set. Otherwise a
    // selected site goes to ShowReportsFor; a selected site with no seam set does nothing, and no
    // selected site shows the alert.
    if (MGlobals::ReportsWindowVisible) {
        if (ReportsWindowToFront) ReportsWindowToFront();
        return;
    }
    if (SiteRowSelected() && ShowReportsFor)
        ShowReportsFor(LSTWebSites->GetIDForSelectedURL());
    else if (!SiteRowSelected())
        fw::MsgBox(Localization::kPleaseSelectAURL());
}

// --- Toolbar ---

void WNDMain::TBMain1_Open() {
    // Each pair links a toolbar item to its PNG resource; an item whose picture is not found keeps
    // its current icon.
    const std::pair<fw::ToolItem*, const char*> icons[] = {
        {TBMain1->TBNewWebsite, "new-website.png"},   {TBMain1->TBImportKeywords, "importkeywords.png"},
        {TBMain1->TBCompetitor, "Globe-magnify.png"}, {TBMain1->TBReports, "reports.png"},
        {TBMain1->TBHistory, "history.png"},          {TBMain1->TBCheckRanking, "check-rankings.png"}};
    for (const auto& [item, file] : icons)
        if (auto picture = Resources::GetPNGPicture(file)) item->Icon(picture->ToImage());
}

void WNDMain::TBMain1_Action(fw::ToolItem* item) {
    if (!item) return;
    // Item names are compared in lower case; a name matching no branch does nothing.
    const fw::String name = fw::Lowercase(item->Name());
    if (name == "tbcheckranking")
        CheckRankings();
    else if (name == "tbreports")
        ShowReportWindow();
    else if (name == "tbcompetitor") {
        // The selected id is passed without the SiteRowSelected test that the reports and checks
        // use.
        if (ShowCompetitors) ShowCompetitors(LSTWebSites->GetIDForSelectedURL());
    } else if (name == "tbhistory")
        ShowHistoryDrawer();
    else if (name == "tbimportkeywords")
        ImportKeywords();
    else if (name == "tbnewwebsite")
        AddNewWebsite();
}
