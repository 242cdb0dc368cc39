/*
 * Runs the competitor-analysis window. Ticking sites in LSTWebsites fills LSTKeywords with each
 * ticked site's keywords under a header row. The ticked keywords, the engine row in
 * PopSearchEngines and the popRank caption become a keyword clause and a rank limit that
 * cGraphCompare draws. A site tick or a single keyword tick resets popTemplates to its custom row
 * and arms UpdaterTimer, whose Updater_Action redraws, while pop-up changes redraw at once. Saved
 * analyses live as dictionary row tags in popTemplates after its first two rows, and Preferences
 * keeps the window bounds from Event_Close to the next Event_Open.
 */
#include "graphs/WNDCompareGraph.h"

#include "app/MenuItemAccessors.h"
#include "chart/control/cText.h"
#include "controls/ActionBar.h"
#include "controls/ActionButton.h"
#include "controls/TigerButton.h"
#include "controls/lists/cListHeaders.h"
#include "database/DBGlobals.h"
#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"
#include "framework/core/RuntimeException.h"
#include "framework/gui/ImplicitInstance.h"
#include "framework/gui/MenuItem.h"
#include "framework/gui/Place.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/RoundRectangle.h"
#include "framework/gui/StaticText.h"
#include "framework/threads/Thread.h"
#include "graphs/ListCheckbox.h"
#include "graphs/SEStatsGraph.h"
#include "graphs/WNDAdvancedCompare.h"
#include "graphs/WNDAskWindow.h"
#include "graphs/WNDLegend.h"
#include "graphs/cLSTLibraryList.h"
#include "graphs/mCompetitorAnalysis.h"
#include "mainwindow/cLSTWebSites.h"
#include "platform/cocoa/SpellCheckEditField.h"
#include "preferences/GraphColors.h"
#include "preferences/Preferences.h"
#include "preferences/TransportableArray.h"
#include "preferences/TransportableDictionary.h"
#include "preferences/TransportableInt64.h"
#include "preferences/TransportableInteger.h"
#include "preferences/TransportableString.h"
#include "support/MGlobals.h"
#include "support/Resources.h"
#include "support/TextCatalog.h"
#include "support/kCommonStrings.h"

#include <optional>
#include <vector>

using fw::Boolean;
using fw::Int64;
using fw::Integer;
using fw::String;

namespace {

// Holds the window in a function-local static, so Instance() and Peek() share one holder and it is
// built only on first use.
fw::ImplicitInstance<WNDCompareGraph>& TheWindow() {
    static fw::ImplicitInstance<WNDCompareGraph> instance;
    return instance;
}

// Looks the text up under the key "WNDCompareGraph." plus name, passing the English text along.
// For example, Text("Title", ...) asks for "WNDCompareGraph.Title".
String Text(const char* name, const char* english) {
    return TextCatalog::GetLocalizedString(String("WNDCompareGraph.") + name, english);
}

// Marks a bound that Preferences has no value for. Event_Open compares only Compare_Left with it
// before it applies all four stored bounds.
constexpr Integer kNothingStored = -10000;
// Caps the ticked keyword rows that UPDATEGraph puts into the clause. Once nine are taken, the
// rest are ignored even if ticked.
constexpr Integer kMostKeywordsDrawn = 9;

using fw::Place;

// Builds a one-line black small-system label at the given bounds. It serves the "Show Rank:" and
// "Search Engine:" captions.
fw::StaticText* Label(fw::Window* w, const String& text, Integer l, Integer t, Integer wd, Integer h) {
    auto* s = Place(new fw::StaticText(w), l, t, wd, h);
    s->Text(text);
    s->Alignment(2);
    s->Multiline(false);
    s->TextColor(fw::RGB(0, 0, 0));
    s->TextFont("smallSystem");
    s->SetLocks(true, false, false, true);
    return s;
}

// Builds a TigerButton with a caption; menu decides whether it acts as a pop-up (HasMenu) or as a
// plain button.
TigerButton* Tiger(fw::Window* w, const String& text, Integer l, Integer t, Integer wd, Integer h,
                   bool menu) {
    auto* b = Place(new TigerButton(w), l, t, wd, h);
    b->text = text;
    b->HasMenu = menu;
    b->AlignCaption = 2;
    b->hasDot = false;
    return b;
}

// A stored value as text: texts as they are, numbers in decimal; none for
// any other kind or a missing key.
std::optional<String> TextValue(const TransportableDictionary& d, const char* key) {
    const TransportableItemRef item = d.Value(key);
    if (auto* s = dynamic_cast<TransportableString*>(item.get())) return s->Value;
    if (auto* i = dynamic_cast<TransportableInt64*>(item.get())) return fw::Str(i->Value);
    if (auto* i = dynamic_cast<TransportableInteger*>(item.get())) return fw::Str(i->Value);
    return std::nullopt;
}

// Reads a stored number whether it was saved as a 64-bit or plain integer, or as text parsed with
// ValInt64. Any other kind, or a missing key, gives none.
std::optional<Int64> NumberValue(const TransportableDictionary& d, const char* key) {
    const TransportableItemRef item = d.Value(key);
    if (auto* i = dynamic_cast<TransportableInt64*>(item.get())) return i->Value;
    if (auto* i = dynamic_cast<TransportableInteger*>(item.get())) return i->Value;
    if (auto* s = dynamic_cast<TransportableString*>(item.get())) return fw::ValInt64(s->Value);
    return std::nullopt;
}

// Splits at every comma and keeps empty pieces. For example, "3,,7" gives "3", "", "7". An empty
// text gives one empty piece, never an empty vector, so callers still parse that piece.
std::vector<String> SplitAtCommas(const String& text) {
    std::vector<String> parts;
    const std::string& s = text.str();
    size_t from = 0;
    for (size_t at; (at = s.find(',', from)) != std::string::npos; from = at + 1)
        parts.emplace_back(s.substr(from, at - from));
    // Takes the tail after the last comma, or the whole text when there is none.
    parts.emplace_back(s.substr(from));
    return parts;
}

} // namespace

// ---- texts ----

String WNDCompareGraph::kTitle() {
    // Caption of the window, set in the constructor.
    return Text("Title", "Competitor Analysis");
}
String WNDCompareGraph::kCustomAnalysis() {
    // Caption of popTemplates row 0. That row carries no dictionary tag, so choosing it loads
    // nothing.
    return Text("kCustomAnalysis", "Custom Analysis");
}
String WNDCompareGraph::kMaxRanking() {
    // First row of popRank. popRank_Open adds it, and a saved MaxRank of 0 selects it.
    return Text("kMaxRanking", "Max Ranking");
}
String WNDCompareGraph::kTemplateTitle() {
    return Text("kTemplateTitle", "Template Title");
}
String WNDCompareGraph::kTemplateAbout() {
    return Text("kTemplateAbout",
                "Enter a descriptive title to be used for this competitors analysis graph.");
}
String WNDCompareGraph::kTitleLabel() {
    return Text("kTitleLabel", "Title:");
}
String WNDCompareGraph::kConfirmDelete() {
    return Text("kConfirmDelete", "Are you sure you want to delete this custom competitors analysis?\r\rThis "
                                  "action can not be undone.");
}
String WNDCompareGraph::kCantFindEngine() {
    return Text("kCantFindEngine", "Error loading template. Could not find search engine.");
}

// ---- construction ----

WNDCompareGraph* WNDCompareGraph::Instance() {
    // Builds the window on first call; later calls return the same one.
    return TheWindow().Get();
}

// Answers the live window without making one.
WNDCompareGraph* WNDCompareGraph::Peek() {
    return TheWindow().Peek();
}

WNDCompareGraph::WNDCompareGraph() {
    Title(kTitle());
    Frame(Document);
    Width(900);
    Height(433);
    MinWidth(900);
    MinHeight(400);
    MaxWidth(32000);
    MaxHeight(32000);
    Resizeable(true);
    LiveResize(true);
    CloseButton(true);
    MinimizeButton(true);
    MaximizeButton(true);
    HasBackColor(true);
    BackColor(fw::RGB(220, 220, 220));
    MenuBarVisible(true);

    // The graph is locked on all four sides, so it is the control that grows with the window; the
    // lists keep their width.
    cGraphCompare = Place(new SEStatsGraph(this), 379, 71, 521, 276);
    cGraphCompare->SetLocks(true, true, true, true);
    cGraphCompare->DrawOutline = false;
    cGraphCompare->DrawCrossHair = false;
    cGraphCompare->TitleKeepCentred = false;
    cGraphCompare->ShowVerticalGrid = false;
    cGraphCompare->ShowHorizontalGrid = false;
    cGraphCompare->AllowNodeDoubleClick = false;
    cGraphCompare->ShowNodeInfo = false;
    cGraphCompare->BevelledOutline = false;
    cGraphCompare->IgnoreChange = false;
    cGraphCompare->DrawOutlineColour = fw::Color(0x000000);
    cGraphCompare->BackGroundColour = fw::Color(0x000000);
    cGraphCompare->DoubleBuffer(false);
    cGraphCompare->AcceptFocus(false);

    // The site list starts empty. Showme fills it from the database and gives column 0 its check
    // boxes.
    LSTWebsites = Place(new cLSTWebSites(this), 0, 71, 189, 340);
    LSTWebsites->SetLocks(true, true, false, true);
    LSTWebsites->HideIconAndKeywordNumber = true;
    LSTWebsites->GridLinesHorizontal(0);
    LSTWebsites->GridLinesVertical(0);
    LSTWebsites->Border(true);
    LSTWebsites->EnableTabColumns(false);
    // The site list draws its own text, so the list draws no check box: the
    // box is drawn with the row's background and the text moved past it.
    LSTWebsites->ColumnAlignmentOffset(0, ListCheckbox::kWidth);
    // The row < ListCount test leaves the empty space below the last site unpainted.
    LSTWebsites->CellBackgroundPaint = [this](fw::Graphics& g, Integer row, Integer column) {
        if (row < LSTWebsites->ListCount() && column == 0 &&
            LSTWebsites->ColumnType(0) == fw::Listbox::TypeCheckbox)
            ListCheckbox::Draw(g, LSTWebsites->GetRowHeight(), LSTWebsites->CellCheck(row, 0));
        return false;
    };

    // The keyword list's check-box column is set in LSTKeywords_Open.
    // GetKeywordsForSelectedWebsites fills the rows.
    LSTKeywords = Place(new cLSTLibraryList(this), 189, 71, 190, 340);
    LSTKeywords->SetLocks(true, true, false, true);
    LSTKeywords->ColumnCount(1);
    LSTKeywords->HasHeading(false);
    LSTKeywords->GridLinesHorizontal(0);
    LSTKeywords->GridLinesVertical(0);
    LSTKeywords->DefaultRowHeight(24);
    LSTKeywords->TextFont("smallSystem");
    LSTKeywords->TextSize(0);
    LSTKeywords->ScrollBarVertical(true);
    LSTKeywords->ScrollBarHorizontal(false);
    LSTKeywords->SelectionType(0);
    LSTKeywords->Border(true);
    LSTKeywords->UseAlternateRows(false);
    LSTKeywords->UseGradient(false);
    LSTKeywords->UseDoubleClick(false);
    LSTKeywords->EnableTypeSelection(false);
    LSTKeywords->EnableTabColumns(false);

    // These headers show the column titles above the two lists. Their Open handlers attach them to
    // their list and set the headings.
    cListHeaders1 = Place(new cListHeaders(this), -1, 51, 190, 20);
    cListHeaders1->SetLocks(true, true, false, false);
    cListHeaders1->AllowSort = false;
    cListHeaders2 = Place(new cListHeaders(this), 189, 51, 190, 20);
    cListHeaders2->SetLocks(true, true, false, false);
    cListHeaders2->AllowSort = false;

    PopSearchEngines = Tiger(this, Text("kSearchEngines", "Search Engines"), 481, 359, 137, 18, true);
    PopSearchEngines->SetLocks(true, false, false, true);
    txtShowRank = Label(this, Text("kShowRank", "Show Rank:"), 392, 382, 81, 20);
    popRank = Tiger(this, Text("kAuto", "Auto"), 481, 383, 137, 18, true);
    popRank->SetLocks(true, false, false, true);

    // Two resizable bars sit under the lists, each between 150 and 300 pixels wide, and each
    // offers Select All / Deselect All for the list above it.
    ActionBar1 = Place(new ActionBar(this), 0, 410, 189, 24);
    ABAddKeyword = Place(new ActionBar(this), 189, 410, 190, 24);
    for (ActionBar* bar : {ActionBar1, ABAddKeyword}) {
        bar->SetLocks(true, false, false, true);
        bar->Minimum = 150;
        bar->Maximum = 300;
        bar->IncludeResizer = true;
        bar->DontDrawRightBorder = false;
    }

    txtSearchEngine = Label(this, Text("kSearchEngine", "Search Engine:"), 391, 358, 82, 20);
    PushButton1 = Place(new fw::PushButton(this), 780, 359, 100, 20);
    PushButton1->SetLocks(false, false, true, true);
    PushButton1->Caption(Text("kAdvanced", "Advanced..."));
    PushButton1->TextFont("System");
    PushButton1->Default(false);
    PushButton1->Cancel(false);

    RoundRectangle1 = Place(new fw::RoundRectangle(this), 20, 6, 860, 38);
    RoundRectangle1->SetLocks(true, true, true, false);
    RoundRectangle1->FillColor(fw::RGB(0xC9, 0xC9, 0xC9));
    RoundRectangle1->BorderColor(fw::RGB(0xBB, 0xBB, 0xBB));
    RoundRectangle1->BorderWidth(1);
    RoundRectangle1->OvalWidth(16);
    RoundRectangle1->OvalHeight(16);
    StaticText1 = Place(new fw::StaticText(this), 30, 10, 838, 32);
    StaticText1->SetLocks(true, true, true, false);
    StaticText1->Multiline(true);
    StaticText1->Alignment(0);
    StaticText1->TextColor(fw::RGB(0, 0, 0));
    StaticText1->TextFont("smallSystem");
    StaticText1->Text(
        Text("kIntroduction",
             "Compare how your website has performed relative to your competitors. Select your "
             "competitor's websites and the keywords you would like to compare. Save your analysis "
             "to add these graphs to an SEO report."));

    popTemplates = Tiger(this, Text("kSelectAnalysis", "Select Analysis"), 391, 51, 153, 20, true);
    TBSaveAnalysis = Tiger(this, Text("kSaveAnalysis", "Save Analysis..."), 595, 51, 109, 20, false);
    TBSaveAnalysis->HelpTag(
        Text("kSaveAnalysisHelp", "Saving an analysis allows you to add it to your SEO Reports"));
    TBDeleteAnalysis = Tiger(this, "X", 554, 51, 31, 20, false);
    TBDeleteAnalysis->Enabled(false);

    // Index is set but not read in this file. The timer is off until ArmUpdater starts a 500 ms
    // single run.
    UpdaterTimer = std::make_unique<Updater>();
    UpdaterTimer->Window = this;
    UpdaterTimer->Index = 0;
    UpdaterTimer->Period(500);
    UpdaterTimer->Mode(fw::Timer::ModeOff);

    // Events.
    LSTWebsites->CellAction = [this](Integer row, Integer column) { LSTWebsites_CellAction(row, column); };
    LSTWebsites->DoubleClick = [this](Integer row) { LSTWebsites_DoubleClick(row); };
    LSTKeywords->Open = [this] { LSTKeywords_Open(); };
    LSTKeywords->CellAction = [this](Integer row, Integer column) { LSTKeywords_CellAction(row, column); };
    LSTKeywords->ItemDoubleClicked = [this](Integer row) { LSTKeywords_ItemDoubleClicked(row); };
    cListHeaders1->Open = [this] { cListHeaders1_Open(); };
    cListHeaders2->Open = [this] { cListHeaders2_Open(); };
    PopSearchEngines->Open = [this] { PopSearchEngines_Open(); };
    PopSearchEngines->UserChange = [this] { PopSearchEngines_UserChange(); };
    popRank->UserChange = [this] { popRank_UserChange(); };
    popRank->Open = [this] { popRank_Open(); };
    ActionBar1->Open = [this] { ActionBar1_Open(); };
    ActionBar1->ControlsResized = [this](Integer delta) { ActionBar1_ControlsResized(delta); };
    ActionBar1->ButtonAction = [this](const ActionBar::ButtonRef&) { ActionBar1_ButtonAction(); };
    ABAddKeyword->Open = [this] { ABAddKeyword_Open(); };
    ABAddKeyword->ControlsResized = [this](Integer delta) { ABAddKeyword_ControlsResized(delta); };
    ABAddKeyword->ButtonAction = [this](const ActionBar::ButtonRef&) { ABAddKeyword_ButtonAction(); };
    PushButton1->Action = [this] { PushButton1_Action(); };
    popTemplates->UserChange = [this] { popTemplates_UserChange(); };
    popTemplates->Open = [this] { popTemplates_Open(); };
    popTemplates->Change = [this] { popTemplates_Change(); };
    TBSaveAnalysis->Action = [this] { TBSaveAnalysis_Action(); };
    TBDeleteAnalysis->Action = [this] { TBDeleteAnalysis_Action(); };
    UpdaterTimer->Action = [this] { Updater_Action(); };

    // Menu handlers.
    AddMenuHandler("FileClose", [this] { return _FileClose_Action(); });
    AddMenuHandler("ViewShowLegend", [this] { return _ViewShowLegend_Action(); });
    // Routes Select All to whichever list has focus. With neither focused it answers false,
    // leaving the menu item unhandled here.
    AddMenuHandler("EditSelectAll", [this] {
        if (LSTKeywords->HasFocus()) return LSTKeywords->EditSelectAll_Action();
        if (LSTWebsites->HasFocus()) return LSTWebsites->EditSelectAll_Action();
        return false;
    });
}

WNDCompareGraph::~WNDCompareGraph() = default;

// ---- window events ----

void WNDCompareGraph::Event_Open() {
    // The base open runs first; then the stored bounds override the ones set in the constructor.
    WindowMenuWindow::Event_Open();
    const Integer left = Preferences::IntegerValue("Compare_Left", kNothingStored);
    const Integer top = Preferences::IntegerValue("Compare_Top", kNothingStored);
    const Integer width = Preferences::IntegerValue("Compare_Width", kNothingStored);
    const Integer height = Preferences::IntegerValue("Compare_Height", kNothingStored);
    if (left != kNothingStored) {
        Left(left);
        Top(top);
        Width(width);
        Height(height);
    }
    fw::Ref<TransportableArray> templates;
    // Each saved analysis is added to popTemplates after the two rows popTemplates_Open put there.
    // If no array is loaded, the pop-up keeps only those rows.
    mCompetitorAnalysis::LoadTemplates(templates);
    if (!templates) return;
    for (Integer i = 0; i < templates->Count(); ++i) {
        auto d = std::dynamic_pointer_cast<TransportableDictionary>(templates->Item(i).shared());
        // Only dictionaries are ever stored there; anything else ends the listing.
        if (!d) throw fw::IllegalCastException("A saved analysis is not a dictionary.");
        AddTemplate(d);
    }
}

void WNDCompareGraph::Event_EnableMenuItems() {
    // The legend item is always enabled here, and its check mirrors whether the legend window is
    // visible.
    WindowMenuWindow::Event_EnableMenuItems();
    if (auto item = ViewShowLegend()) {
        item->Enabled(true);
        item->Checked(MGlobals::LegendWindowVisible);
    }
}

void WNDCompareGraph::Event_Activate() {
    // On coming to the front, hands this graph's curves to a visible legend, so the legend
    // describes the active graph.
    if (MGlobals::LegendWindowVisible) WNDLegend::Instance()->AddCurves(cGraphCompare);
    WindowMenuWindow::Event_Activate();
}

void WNDCompareGraph::Event_Resizing() {
    // The chart recomputes its layout during a live resize as well as after it (Event_Resized).
    cGraphCompare->ChartResized();
    WindowMenuWindow::Event_Resizing();
}

void WNDCompareGraph::Event_Resized() {
    cGraphCompare->ChartResized();
    WindowMenuWindow::Event_Resized();
}

void WNDCompareGraph::Event_Close() {
    // Stores the bounds that Event_Open reads back on the next opening.
    Preferences::SetIntegerValue("Compare_Left", Left());
    Preferences::SetIntegerValue("Compare_Top", Top());
    Preferences::SetIntegerValue("Compare_Width", Width());
    Preferences::SetIntegerValue("Compare_Height", Height());
    // Clearing the flag makes the next Showme reload the site list and tick its site.
    mCompetitorAnalysis::CompetitorWindowOpened = false;
    // Stops a pending single-shot redraw so Updater_Action cannot run after closing.
    UpdaterTimer->Mode(fw::Timer::ModeOff);
    WindowMenuWindow::Event_Close();
}

Boolean WNDCompareGraph::_FileClose_Action() {
    Close();
    return true;
}

Boolean WNDCompareGraph::_ViewShowLegend_Action() {
    // Toggles the legend. Peek is used when closing so that no legend is built only to be closed.
    if (MGlobals::LegendWindowVisible) {
        if (WNDLegend* legend = WNDLegend::Peek()) legend->Close();
    } else {
        WNDLegend* legend = WNDLegend::Instance();
        legend->Show();
        legend->AddCurves(cGraphCompare);
    }
    return true;
}

// ---- public operations ----

void WNDCompareGraph::Showme(Int64 urlId) {
    // Show comes first, so the window and its Open handlers have run before the site list is
    // filled.
    Show();
    if (!mCompetitorAnalysis::CompetitorWindowOpened) {
        // A fresh listing forgets earlier keyword ticks, so GetKeywordsForSelectedWebsites starts
        // with all keywords unticked.
        CheckedKeywords.clear();
        LSTWebsites->ColumnType(0, fw::Listbox::TypeCheckbox);
        LSTWebsites->LoadURLSFromDB();
        if (urlId >= 0) {
            const Integer row = LSTWebsites->GetWebsiteRowByID(urlId);
            // The look-up answers row 0 for an unknown id: tick only the site asked for.
            if (LSTWebsites->GetIDForRow(row) == urlId) {
                LSTWebsites->CellCheck(row, 0, true);
                // Rebuilds the keyword list for the ticked site and arms the redraw, just as a
                // user tick would.
                DoCellActionForWebsites();
            }
        }
        LSTWebsites->Refresh(true);
    }
    mCompetitorAnalysis::CompetitorWindowOpened = true;
}

String WNDCompareGraph::GetSelectedKeywordsAsString() {
    // Builds the saved keywordIDs text. Header rows are skipped, so ticks on keywords with ids 12
    // and 40 give "12,40"; with none ticked the result is empty.
    String ids;
    for (Integer row = 0; row < LSTKeywords->ListCount(); ++row) {
        if (LSTKeywords->IsHeader(row) || !LSTKeywords->CellCheck(row, 0)) continue;
        if (!ids.empty()) ids += ",";
        ids += fw::Str(LSTKeywords->CellTag(row, 0).Int64Value());
    }
    return ids;
}

Integer WNDCompareGraph::GetKeywordForID(Int64 id) {
    // Row 0 serves both as "not found" and as the first row. Callers must compare the row's tag
    // with id, as popTemplates_UserChange does.
    if (id < 0) return 0;
    for (Integer row = 0; row < LSTKeywords->ListCount(); ++row)
        if (!LSTKeywords->IsHeader(row) && LSTKeywords->CellTag(row, 0).Int64Value() == id) return row;
    return 0;
}

void WNDCompareGraph::AddTemplate(const fw::Ref<TransportableDictionary>& d) {
    if (!d || !d->HasKey("MyName")) return;
    // The visible row text is MyName. The dictionary itself rides as the row tag, so
    // popTemplates_UserChange can load it back.
    popTemplates->AddRow(TextValue(*d, "MyName").value_or(String()));
    popTemplates->RowTag(popTemplates->ListCount() - 1, fw::Variant(d.shared()));
}

// ---- selection ----

void WNDCompareGraph::GetKeywordsForSelectedWebsites() {
    // Rebuilds from scratch on every call. For each ticked site it adds a header row with the
    // site's cell text, then that site's keywords.
    LSTKeywords->DeleteAllRows();
    const Integer count = LSTWebsites->ListCount();
    // Yields to other threads after each site row, since each ticked site costs a database query.
    for (Integer row = 0; row < count; ++row, fw::Thread::YieldToNext()) {
        if (!LSTWebsites->CellCheck(row, 0)) continue;
        const Int64 siteId = LSTWebsites->GetIDForRow(row);
        fw::Array<String> keywords;
        fw::Array<Int64> ids;
        // Without a database, the site still gets its header but no keywords.
        if (DBGlobals::MyDB) DBGlobals::MyDB->GetkeywordsForURL(siteId, keywords, ids, String());
        LSTKeywords->AddHeader(LSTWebsites->Cell(row, 0));
        // Pairs names with ids only up to the shorter of the two arrays.
        for (Integer i = 0; i < keywords.Count() && i < ids.Count(); ++i) {
            LSTKeywords->AddRow(keywords(i));
            const Integer added = LSTKeywords->LastIndex();
            // The keyword id kept in the cell tag is what the clause, the saved keywordIDs and the
            // look-ups read.
            LSTKeywords->CellTag(added, 0, fw::Variant(ids(i)));
            const auto it = CheckedKeywords.find(ids(i));
            // Restores the tick from CheckedKeywords, so re-ticking a site brings back its keyword
            // ticks. Ids never ticked stay unticked.
            LSTKeywords->CellCheck(added, 0, it != CheckedKeywords.end() && it->second);
            LSTKeywords->CellAlignmentOffset(added, 0, 0);
        }
    }
}

void WNDCompareGraph::ArmUpdater() {
    // Restarts the single-shot countdown, so ticks less than 500 ms apart push the redraw back and
    // end in one Updater_Action.
    UpdaterTimer->Reset();
    UpdaterTimer->Mode(fw::Timer::ModeSingle);
}

void WNDCompareGraph::DoCellActionForWebsites() {
    // Any manual change means the set-up no longer matches a saved analysis, so popTemplates goes
    // back to its custom row.
    popTemplates->ListIndex(0);
    GetKeywordsForSelectedWebsites();
    ArmUpdater();
}

void WNDCompareGraph::DoCellActionForKeywords(Integer row, Integer column) {
    // Records the row's tick under its keyword id, so the tick outlives the list rebuilds that
    // site changes cause.
    CheckedKeywords[LSTKeywords->CellTag(row, column).Int64Value()] = LSTKeywords->CellCheck(row, column);
    popTemplates->ListIndex(0);
    ArmUpdater();
}

// Builds the keyword clause from ticked, non-header rows, top to bottom. For example, ticked ids 5
// and 7 give " AND (checks.keywordid=5 OR checks.keywordid=7)". With nothing ticked the clause is
// empty.
void WNDCompareGraph::UPDATEGraph() {
    String terms;
    Integer drawn = 0;
    for (Integer row = 0; row < LSTKeywords->ListCount() && drawn < kMostKeywordsDrawn; ++row) {
        if (LSTKeywords->IsHeader(row) || !LSTKeywords->CellCheck(row, 0)) continue;
        // drawn++ > 0 adds " OR " before every term except the first.
        if (drawn++ > 0) terms += " OR ";
        terms += "checks.keywordid=" + fw::Str(LSTKeywords->CellTag(row, 0).Int64Value());
    }
    const String clause = drawn > 0 ? " AND (" + terms + ")" : String();
    const Integer index = PopSearchEngines->ListIndex();
    // Engine 0 is passed when no engine row is selected.
    const Int64 engine = index >= 0 ? PopSearchEngines->RowTag(index).Int64Value() : 0;
    renderGraph(engine, clause);
}

void WNDCompareGraph::renderGraph(Int64 seId, const String& keywordClause) {
    // The rank limit is popRank's caption read as a number. For example, "50" gives 50.
    const Integer rankLimit = fw::ToInteger(fw::Val(popRank->text));
    cGraphCompare->renderCompetitorsGraph(seId, keywordClause, rankLimit);
    // Refreshes a visible legend, since the curves just changed.
    if (MGlobals::LegendWindowVisible) WNDLegend::Instance()->AddCurves(cGraphCompare);
}

// ---- control handlers ----

void WNDCompareGraph::LSTWebsites_CellAction(Integer, Integer) {
    DoCellActionForWebsites();
}

void WNDCompareGraph::LSTWebsites_DoubleClick(Integer) {
    // Toggles the selected row rather than the row passed in. A double-click with no selection
    // does nothing.
    const Integer row = LSTWebsites->ListIndex();
    if (row < 0) return;
    LSTWebsites->CellCheck(row, 0, !LSTWebsites->CellCheck(row, 0));
    DoCellActionForWebsites();
}

void WNDCompareGraph::LSTKeywords_Open() {
    // Gives column 0 its check boxes once the list opens. The ticks that
    // GetKeywordsForSelectedWebsites sets rely on this.
    LSTKeywords->ColumnType(0, fw::Listbox::TypeCheckbox);
}

void WNDCompareGraph::LSTKeywords_CellAction(Integer row, Integer column) {
    DoCellActionForKeywords(row, column);
}

void WNDCompareGraph::LSTKeywords_ItemDoubleClicked(Integer row) {
    if (row < 0) return;
    LSTKeywords->CellCheck(row, 0, !LSTKeywords->CellCheck(row, 0));
    DoCellActionForKeywords(row, 0);
}

void WNDCompareGraph::cListHeaders1_Open() {
    cListHeaders1->SetList(LSTWebsites);
    LSTWebsites->Heading(0, Text("kWebsites", "Websites"));
}

void WNDCompareGraph::cListHeaders2_Open() {
    cListHeaders2->SetList(LSTKeywords);
    LSTKeywords->Heading(0, Text("kKeywords", "Keywords"));
}

void WNDCompareGraph::PopSearchEngines_Open() {
    // Refills the engines from the database, each row tagged with its engine id, which UPDATEGraph
    // and the save read back.
    PopSearchEngines->DeleteAllRows();
    fw::Array<String> names;
    fw::Array<Int64> ids;
    if (DBGlobals::MyDB) DBGlobals::MyDB->GetSearchEngines(names, ids, String(), "country");
    for (Integer i = 0; i < names.Count() && i < ids.Count(); ++i)
        PopSearchEngines->AddRow(names(i), fw::Variant(ids(i)));
    // Selects the first engine, so UPDATEGraph normally has an id to draw with.
    if (PopSearchEngines->ListCount() > 0) PopSearchEngines->ListIndex(0);
}

void WNDCompareGraph::PopSearchEngines_UserChange() {
    // Redraws at once, without the timer, then marks the set-up as custom.
    UPDATEGraph();
    popTemplates->ListIndex(0);
}

void WNDCompareGraph::popRank_Open() {
    // Row 0 is Max Ranking, followed by a separator and the fixed limits from 10 to 1000.
    popRank->AddRow(kMaxRanking());
    popRank->AddSeparator();
    for (const char* n : {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "500", "1000"})
        popRank->AddRow(n);
    popRank->ListIndex(0);
}

void WNDCompareGraph::popRank_UserChange() {
    UPDATEGraph();
    popTemplates->ListIndex(0);
}

void WNDCompareGraph::SetUpActionBar(ActionBar* bar) {
    // Both bars use the same splitter picture for their resizer.
    bar->SetResizerPic(Resources::GetPicture("SplitterHandle.tiff"));
}

void WNDCompareGraph::ActionBar1_Open() {
    // Registers with the site bar the controls that move when it is dragged. cGraphCompare is the
    // only one added with its first flag true.
    SetUpActionBar(ActionBar1);
    for (fw::RectControl* c : std::initializer_list<fw::RectControl*>{
             ABAddKeyword, LSTKeywords, cListHeaders2, cListHeaders1, LSTWebsites})
        ActionBar1->AddControl(c, false, false);
    ActionBar1->AddControl(cGraphCompare, true, false);
    for (fw::RectControl* c :
         std::initializer_list<fw::RectControl*>{PopSearchEngines, txtShowRank, popRank, txtSearchEngine,
                                                 popTemplates, TBDeleteAnalysis, TBSaveAnalysis})
        ActionBar1->AddControl(c, false, false);
    // The single action button opens ActionMenu; the Identifier is not read in this file.
    auto button = std::make_shared<ActionButton>();
    button->SetPicture(Resources::GetPicture("Action.tiff"), Resources::GetPicture("ActionPressed.tiff"),
                       nullptr);
    button->Identifier = "Action";
    ActionBar1->AddButton(button);
}

void WNDCompareGraph::ABAddKeyword_Open() {
    SetUpActionBar(ABAddKeyword);
    // Same set-up as ActionBar1_Open, but without LSTWebsites, cListHeaders1 and ABAddKeyword.
    ABAddKeyword->AddControl(LSTKeywords, false, false);
    ABAddKeyword->AddControl(cListHeaders2, false, false);
    ABAddKeyword->AddControl(cGraphCompare, true, false);
    for (fw::RectControl* c :
         std::initializer_list<fw::RectControl*>{PopSearchEngines, txtShowRank, txtSearchEngine, popRank,
                                                 popTemplates, TBDeleteAnalysis, TBSaveAnalysis})
        ABAddKeyword->AddControl(c, false, false);
    auto button = std::make_shared<ActionButton>();
    button->SetPicture(Resources::GetPicture("Action.tiff"), Resources::GetPicture("ActionPressed.tiff"),
                       nullptr);
    button->Identifier = "Action";
    ABAddKeyword->AddButton(button);
}

void WNDCompareGraph::ActionBar1_ControlsResized(Integer) {
    // Dragging either bar changes the graph's space, so the chart recomputes its layout.
    cGraphCompare->ChartResized();
}

void WNDCompareGraph::ABAddKeyword_ControlsResized(Integer) {
    cGraphCompare->ChartResized();
}

String WNDCompareGraph::ActionMenu(ActionBar* bar) {
    // The "-" item is a separator. The two handlers compare the chosen text with the shared Select
    // All and Deselect All strings.
    auto menu = std::make_shared<fw::MenuItem>();
    menu->Append(std::make_shared<fw::MenuItem>(kCommonStrings::kSelectAll()));
    menu->Append(std::make_shared<fw::MenuItem>("-"));
    menu->Append(std::make_shared<fw::MenuItem>(kCommonStrings::kDeselectAll()));
    const fw::MenuItem::Ptr chosen =
        menu->PopUp(Left() + bar->Left(), Top() + bar->Top() + bar->Height() + 5);
    return chosen ? chosen->Text() : String();
}

void WNDCompareGraph::ActionBar1_ButtonAction() {
    const String chosen = ActionMenu(ActionBar1);
    // Select All or Deselect All on the sites runs DoCellActionForWebsites, so the keyword list
    // rebuilds and the redraw is armed. A dismissed menu changes nothing.
    if (chosen == kCommonStrings::kSelectAll()) {
        LSTWebsites->SelectAll(0, true);
    } else if (chosen == kCommonStrings::kDeselectAll()) {
        LSTWebsites->SelectAll(0, false);
    } else {
        return;
    }
    DoCellActionForWebsites();
}

void WNDCompareGraph::ABAddKeyword_ButtonAction() {
    const String chosen = ActionMenu(ABAddKeyword);
    if (chosen == kCommonStrings::kSelectAll()) {
        // Keyword Select All / Deselect All does not pass through DoCellActionForKeywords, so
        // CheckedKeywords and popTemplates stay as they were, and the graph redraws at once.
        LSTKeywords->SelectAll(0, true);
    } else if (chosen == kCommonStrings::kDeselectAll()) {
        LSTKeywords->SelectAll(0, false);
    } else {
        return;
    }
    UPDATEGraph();
}

void WNDCompareGraph::Updater_Action() {
    // Runs once per armed countdown, after the last tick in a burst.
    UPDATEGraph();
}

// ---- saved analyses ----

void WNDCompareGraph::popTemplates_Open() {
    // These two rows come before every saved analysis, which is why TBDeleteAnalysis_Action
    // subtracts 2 from the row number.
    popTemplates->AddRow(kCustomAnalysis());
    popTemplates->AddSeparator();
}

void WNDCompareGraph::popTemplates_Change() {
    // Delete is enabled for any row past the custom row 0.
    TBDeleteAnalysis->Enabled(popTemplates->ListIndex() > 0);
}

void WNDCompareGraph::popTemplates_UserChange() {
    const fw::Variant tag = popTemplates->RowTag(popTemplates->ListIndex());
    // The custom row and the separator carry no dictionary, so choosing them only disables Delete.
    if (!tag.IsA<TransportableDictionary>()) {
        TBDeleteAnalysis->Enabled(false);
        return;
    }
    const std::shared_ptr<TransportableDictionary> d = tag.ObjectValue<TransportableDictionary>();
    TBDeleteAnalysis->Enabled(true);
    // The title is applied before the engine check. A missing searchEngineID therefore still
    // changes the title, then shows the message and leaves sites and keywords as they were.
    if (const auto title = TextValue(*d, "Title")) cGraphCompare->TitleChange(*title);
    const auto engine = NumberValue(*d, "searchEngineID");
    if (!engine) {
        fw::MsgBox(kCantFindEngine());
        return;
    }
    // Ids that no row carries are skipped (the look-ups answer row 0 for them).
    const Integer engineRow = PopSearchEngines->GetRowByRowTag(fw::Variant(*engine));
    if (engineRow < PopSearchEngines->ListCount() &&
        PopSearchEngines->RowTag(engineRow).Int64Value() == *engine)
        PopSearchEngines->ListIndex(engineRow);
    // A saved 0 selects the Max Ranking row. Any other value is shown as its number, for example
    // 50 as "50".
    if (const auto maxRank = NumberValue(*d, "MaxRank")) {
        const Integer rank = fw::ToInteger(static_cast<fw::Double>(*maxRank));
        if (rank != 0)
            popRank->SetTo(fw::Str(rank));
        else
            popRank->ListIndex(0);
    }
    // Clears every site tick first, so only the saved sites end up ticked.
    LSTWebsites->DeselectAllCheckedItems(0);
    for (const String& part : SplitAtCommas(TextValue(*d, "websiteIDs").value_or(String()))) {
        const Int64 id = fw::ValInt64(part);
        const Integer row = LSTWebsites->GetWebsiteRowByID(id);
        if (row < LSTWebsites->ListCount() && LSTWebsites->GetIDForRow(row) == id && id >= 0)
            LSTWebsites->CellCheck(row, 0, true);
    }
    GetKeywordsForSelectedWebsites();
    // The rebuild above restores ticks from CheckedKeywords; clearing them keeps only the saved
    // keywords ticked.
    LSTKeywords->DeselectAllCheckedItems(0);
    for (const String& part : SplitAtCommas(TextValue(*d, "keywordIDs").value_or(String()))) {
        const Int64 id = fw::ValInt64(part);
        const Integer row = GetKeywordForID(id);
        if (id >= 0 && row < LSTKeywords->ListCount() && !LSTKeywords->IsHeader(row) &&
            LSTKeywords->CellTag(row, 0).Int64Value() == id)
            LSTKeywords->CellCheck(row, 0, true);
    }
    // Redraws at once, without the timer, and leaves popTemplates on the loaded analysis.
    UPDATEGraph();
}

void WNDCompareGraph::TBSaveAnalysis_Action() {
    // Asks for one text value. The option's Name, "Template Title", is the key that GetNamedValue
    // reads back.
    auto* form = new WNDAskWindow();
    auto option = std::make_shared<cAskOption>();
    option->ObjectType = 1;
    option->Label = kTitleLabel();
    option->Value = String();
    option->Name = "Template Title";
    form->ShowMe({option}, kTemplateTitle(), kTemplateAbout());
    if (form->OK) {
        const String name = form->GetNamedValue("Template Title");
        // A blank name or a cancel saves nothing.
        if (!name.empty()) {
            auto d = std::make_shared<TransportableDictionary>();
            const Integer engineRow = PopSearchEngines->ListIndex();
            // Writes the keys that popTemplates_UserChange reads back: the shown name, engine id,
            // comma-joined keyword and site ids, graph title and rank.
            d->Value("MyName", std::make_shared<TransportableString>(name));
            d->Value("searchEngineID",
                     std::make_shared<TransportableInt64>(
                         engineRow >= 0 ? PopSearchEngines->RowTag(engineRow).Int64Value() : 0));
            d->Value("keywordIDs", std::make_shared<TransportableString>(GetSelectedKeywordsAsString()));
            d->Value("websiteIDs",
                     std::make_shared<TransportableString>(LSTWebsites->GetCheckedWebsitesAsString()));
            d->Value("Title", std::make_shared<TransportableString>(cGraphCompare->title->Text));
            d->Value("MaxRank",
                     std::make_shared<TransportableInteger>(fw::ToInteger(fw::Val(popRank->text))));
            mCompetitorAnalysis::AddTemplate(d);
            // Selects the last popTemplates row.
            popTemplates->ListIndex(popTemplates->ListCount() - 1);
        }
    }
    form->Close();
}

void WNDCompareGraph::TBDeleteAnalysis_Action() {
    // Any answer other than 6 leaves the analysis in place.
    if (MGlobals::MsgBox(kConfirmDelete(), 1, this) != 6) return;
    // The stored index is the row number minus the custom row and the separator. For example, row
    // 2 removes saved analysis 0.
    mCompetitorAnalysis::RemoveTemplate(popTemplates->ListIndex() - 2);
    popTemplates->RemoveRow(popTemplates->ListIndex());
    // Back on the custom row; the Change handler then disables Delete.
    popTemplates->ListIndex(0);
}

void WNDCompareGraph::PushButton1_Action() {
    auto* sheet = new WNDAdvancedCompare();
    // Pre-fills the sheet with the current title, fully selected for typing over.
    sheet->txtGraphTitle->Text(cGraphCompare->title->Text);
    sheet->txtGraphTitle->SelStart(0);
    sheet->txtGraphTitle->SelLength(10000);
    sheet->ShowModalWithin(this);
    if (sheet->OK) {
        // A new title means the graph no longer matches a saved analysis, so the set-up is marked
        // custom.
        cGraphCompare->TitleChange(sheet->txtGraphTitle->Text());
        popTemplates->ListIndex(0);
    }
    sheet->Close();
}
