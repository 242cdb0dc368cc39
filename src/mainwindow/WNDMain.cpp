/*
 * Builds and runs the application's main window. The constructor calls Layout for the window
 * settings, CreateControls to build 22 controls at fixed window coordinates with edge locks,
 * BindEvents to send each control callback to its handler method, and then the menu handlers and a
 * snapshot of the pane frames. A function-local ImplicitInstance holds the one window: Instance
 * builds it when none exists, and Peek never does. Event_Open applies the frame saved in the
 * preferences and may offer a definitions update. Event_Close saves the frame and quits the
 * application.
 */
#include "WNDMain.h"

#include "TBMain.h"
#include "cLSTKeywords.h"
#include "cLSTWebSites.h"
#include "controls/ActionBar.h"
#include "controls/GradientCanvas.h"
#include "controls/TBFilterList.h"
#include "controls/TigerButton.h"
#include "controls/lists/MegaListbox.h"
#include "controls/lists/cListHeaders.h"
#include "database/DBGlobals.h"
#include "database/RankDB.h"
#include "framework/core/Date.h"
#include "framework/core/MessageDialog.h"
#include "framework/gui/Application.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/ImplicitInstance.h"
#include "framework/gui/PagePanel.h"
#include "framework/gui/RoundRectangle.h"
#include "platform/search/HISearchField.h"
#include "platform/windows/CarbonDeclares.h"
#include "preferences/GraphColors.h"
#include "preferences/Preferences.h"
#include "siblings/CNVSiteloreDetailsStandIn.h"
#include "support/Localization.h"
#include "updates/WNDUpdateSearchEngines.h"

namespace {

// A function-local static is built on the first call, so the holder exists before any Instance or
// Peek call whatever the order of static initialization.
fw::ImplicitInstance<WNDMain>& TheInstance() {
    static fw::ImplicitInstance<WNDMain> instance;
    return instance;
}

// Default passed to the four frame reads in Event_Open; getting it back means that key was never
// written.
constexpr fw::Integer kNotStored = -10000;
// The coordinates in CreateControls assume this size: the results table starts at 400 and is 492
// wide, so it ends at 892.
constexpr fw::Integer kDesignedWidth = 892;
constexpr fw::Integer kDesignedHeight = 500;
// The definitions update is offered when the last one is older than this.
constexpr fw::Double kDefinitionsMaxAge = 2000000;

// Sets the frame, then the locks in left, top, right, bottom order, and returns the same pointer
// typed as T, so one expression can construct, place and assign a control.
template <class T>
T* Place(T* c, fw::Integer left, fw::Integer top, fw::Integer width, fw::Integer height, bool l, bool t,
         bool r, bool b) {
    c->SetBounds(left, top, width, height);
    c->SetLocks(l, t, r, b);
    return c;
}

// The look shared by the web-site list and the keyword list; the callers then set selection type,
// dragging and gradient on their own.
void StyleSideList(MegaListbox* list) {
    list->ColumnCount(1);
    list->HasHeading(false);
    list->DefaultRowHeight(24);
    list->TextFont("smallSystem");
    list->ScrollBarVertical(true);
    list->ScrollBarHorizontal(false);
    list->UseAlternateRows(true);
    list->EvenColor(fw::RGB(0xED, 0xF3, 0xFE));
    list->OddColor(fw::RGB(0xFF, 0xFF, 0xFF));
}

// Zero oval sizes give square corners, and a border in the fill colour leaves no visible outline.
void GreyBar(fw::RoundRectangle* r) {
    r->FillColor(fw::RGB(0xE2, 0xE2, 0xE2));
    r->BorderColor(fw::RGB(0xE2, 0xE2, 0xE2));
    r->BorderWidth(1);
    r->OvalWidth(0);
    r->OvalHeight(0);
}

// Every graph pop-up sits at top 25, is 18 high and is locked left and top; only the left edge,
// width and caption vary. Unlike the filter buttons, these have HasMenu set.
TigerButton* GraphPopup(fw::ControlParent parent, const char* caption, fw::Integer left, fw::Integer width) {
    auto* b = Place(new TigerButton(parent), left, 25, width, 18, true, true, false, false);
    b->text = caption;
    b->HasMenu = true;
    b->hasDot = false;
    b->AlignCaption = 2;
    return b;
}

} // namespace

// The seams start empty; calling an empty std::function throws std::bad_function_call, so each
// caller tests it first, as ShowReportWindow does.
std::function<fw::FolderItem(WNDMain*, const fw::String&)> WNDMain::ChooseSaveFile;
std::function<fw::FolderItem(WNDMain*)> WNDMain::ChooseKeywordFile;
std::function<void(fw::Int64)> WNDMain::ShowReportsFor;
std::function<void()> WNDMain::ReportsWindowToFront;
std::function<void(fw::Int64)> WNDMain::ShowCompetitors;

// Layout runs first so the window is 892 wide when the controls are placed. RememberPaneGeometry
// needs the controls to exist, and mLayoutReady becomes true only after every other step.
WNDMain::WNDMain() {
    Layout();
    CreateControls();
    BindEvents();
    AddMenuHandlers();
    RememberPaneGeometry();
    mLastWidth = Width();
    mLayoutReady = true;
}

WNDMain::~WNDMain() = default;

// Get builds a new window when none is open; use Peek where building one would be wrong.
WNDMain* WNDMain::Instance() {
    return TheInstance().Get();
}

WNDMain* WNDMain::Peek() {
    return TheInstance().Peek();
}

// There is no close button, yet Event_Close still quits the application when the window closes
// another way. The minimum of 801 × 450 is below the designed 892 × 500.
void WNDMain::Layout() {
    Title("Brannic Rankvane");
    Frame(Document);
    Resizeable(true);
    LiveResize(true);
    MaximizeButton(true);
    fw::Window::MinimizeButton(true);
    CloseButton(false);
    MinWidth(801);
    MinHeight(450);
    MaxWidth(32000);
    MaxHeight(32000);
    Width(kDesignedWidth);
    Height(kDesignedHeight);
    HasBackColor(true);
    BackColor(fw::RGB(0x6F, 0x7B, 0x8D));
    Placement(PlacementParentScreen);
}

// The panes are side by side at 0–200, 200–400 and 400–892. Children of PagePanel1 go on page 0
// (table) or page 1 (graph) through ControlParent(PagePanel1, n), and their coordinates are still
// in window terms: the table's left of 400 equals the panel's own left.
void WNDMain::CreateControls() {
    // 1: the web-site list.
    LSTWebSites = Place(new cLSTWebSites(this), 0, 19, 200, 459, true, true, false, true);
    StyleSideList(LSTWebSites);
    LSTWebSites->SelectionType(fw::Listbox::SelectionSingle);
    LSTWebSites->EnableTypeSelection(false);
    LSTWebSites->UseGradient(true);
    LSTWebSites->SelectionGradientStart(fw::RGB(0x50, 0xAB, 0xE9));
    LSTWebSites->SelectionGradientEnd(fw::RGB(0x02, 0x76, 0xD7));
    LSTWebSites->SelectionGradientTop(fw::RGB(0x0F, 0x91, 0xE0));
    LSTWebSites->HideIconAndKeywordNumber = false;

    // 2: the results pages.
    PagePanel1 = Place(new fw::PagePanel(this, 2), 400, 20, 493, 480, true, true, true, true);
    // Page 0 is the table; Event_EnableMenuItems treats page 1 as the graph.
    PagePanel1->Value(0);

    // 3: the rank graph lands with the graphs library; until then page 1 is empty.
    cGraphWords = nullptr;

    // 4: the results table.
    LSTResults =
        Place(new MegaListbox(fw::ControlParent(PagePanel1, 0)), 400, 47, 492, 354, true, true, true, true);
    LSTResults->ColumnCount(5);
    LSTResults->HasHeading(true);
    // The percentages add up to 100 (35 + 10 + 10 + 17 + 28).
    LSTResults->ColumnWidths("35%,10%,10%,17%,28%");
    const char* headings[] = {"Found URL", "Rank", "Change", "Keyword", "Title"};
    // The count of 5 matches both ColumnCount and the headings array.
    for (fw::Integer i = 0; i < 5; ++i)
        LSTResults->Heading(i, headings[i]);
    LSTResults->SelectionType(fw::Listbox::SelectionSingle);
    LSTResults->ColumnsResizable(true);
    LSTResults->ScrollBarVertical(true);
    LSTResults->ScrollBarHorizontal(true);
    LSTResults->DefaultRowHeight(20);
    LSTResults->TextFont("smallSystem");
    LSTResults->UseAlternateRows(false);
    LSTResults->UseGradient(false);

    // 5-9: the grey bar of the table page with the filter pop-up and the search field.
    RectBackground = Place(new fw::RoundRectangle(fw::ControlParent(PagePanel1, 0)), 400, 20, 492, 27, true,
                           false, true, false);
    GreyBar(RectBackground);
    // Locked to the right edge only, so it follows the window's right side: 713 + 173 = 886, 6
    // pixels in from 892.
    HISearchField1 = Place(new HISearchField(fw::ControlParent(PagePanel1, 0)), 713, 23, 173, 22, false,
                           false, true, false);
    popFilters = new TBFilterList(fw::ControlParent(PagePanel1, 0));
    popFilters->FirstLineText = Localization::kNoFilter();
    Place(popFilters, 412, 25, 141, 18, true, true, false, false);
    popFilters->IncludeAddFilter = true;
    popFilters->HasMenu = false;
    popFilters->AlignCaption = 2;
    btneditfilter =
        Place(new TigerButton(fw::ControlParent(PagePanel1, 0)), 560, 25, 45, 18, true, true, false, false);
    btneditfilter->text = "Edit";
    btneditfilter->AlignCaption = 2;
    // The edit and delete buttons start disabled.
    btneditfilter->Enabled(false);
    btneditfilter->HasMenu = false;
    btndeletefilter =
        Place(new TigerButton(fw::ControlParent(PagePanel1, 0)), 612, 25, 30, 18, true, true, false, false);
    btndeletefilter->text = "X";
    btndeletefilter->AlignCaption = 2;
    btndeletefilter->Enabled(false);
    btndeletefilter->HasMenu = false;

    // 10-13: the grey bar of the graph page with its three pop-ups.
    RectBackground1 = Place(new fw::RoundRectangle(fw::ControlParent(PagePanel1, 1)), 400, 20, 492, 27, true,
                            false, true, false);
    GreyBar(RectBackground1);
    // The three pop-ups run left to right with 9-pixel gaps: 412 + 174 = 586 to 595, and 595 + 123
    // = 718 to 727.
    PopSearchEngines = GraphPopup(fw::ControlParent(PagePanel1, 1), "Search Engines", 412, 174);
    popMonths = GraphPopup(fw::ControlParent(PagePanel1, 1), "Max Results", 595, 123);
    popRank = GraphPopup(fw::ControlParent(PagePanel1, 1), "Max Results", 727, 105);

    // 14: the domain-details strip under the table.
    cDomainDetails = Place(new CNVSiteloreDetails(fw::ControlParent(PagePanel1, 0)), 400, 400, 492, 100, true,
                           false, true, true);
    // It starts visible; Event_Open hides it through ToggleSiteloreView when the preference says
    // so.
    cDomainDetails->Visible(true);

    // 15: the web-site pane's bar.
    ActionBar1 = Place(new ActionBar(this), 0, 477, 200, 23, true, false, false, true);
    ActionBar1->IncludeResizer = true;
    ActionBar1->Minimum = 150;
    ActionBar1->Maximum = 300;

    // 16: the keyword search field (hidden by Open).
    SearchKeywords = Place(new HISearchField(this), 207, 451, 186, 22, false, false, false, true);

    // 17: the web-site pane's header strip.
    cListHeaders1 = Place(new cListHeaders(this), 0, -1, 200, 20, false, false, false, false);
    cListHeaders1->AllowSort = false;
    cListHeaders1->HeaderDown = -1;
    cListHeaders1->ColumnToResize = -1;

    // 18: the keyword list.
    LSTKeyWORDS = Place(new cLSTKeywords(this), 200, 19, 200, 428, true, true, false, true);
    StyleSideList(LSTKeyWORDS);
    LSTKeyWORDS->SelectionType(fw::Listbox::SelectionMultiple);
    LSTKeyWORDS->EnableTypeSelection(false);
    LSTKeyWORDS->EnableDrag(true);
    LSTKeyWORDS->UseGradient(false);

    // 19: the keyword pane's header strip.
    cLHKeywords = Place(new cListHeaders(this), 200, -1, 200, 20, false, false, false, false);
    cLHKeywords->AllowSort = false;
    cLHKeywords->HeaderDown = -1;
    cLHKeywords->ColumnToResize = -1;

    // 20: the keyword pane's bar.
    ABAddKeyword = Place(new ActionBar(this), 200, 477, 200, 23, true, false, false, true);
    ABAddKeyword->IncludeResizer = true;
    ABAddKeyword->Minimum = 150;
    ABAddKeyword->Maximum = 300;

    // 21: the view switcher over the results.
    GradientCanvas1 = Place(new GradientCanvas(this), 400, 0, 492, 20, true, true, true, false);
    GradientCanvas1->TextFont = "SmallSystem";

    // 22: the toolbar.
    TBMain1 = new TBMain(this);
    TBMain1->Visible(true);
}

// Each lambda captures this and passes the arguments and the return value straight through, so
// what a returned Boolean means is decided by the handler method.
void WNDMain::BindEvents() {
    LSTWebSites->DoubleClick = [this](fw::Integer row) { LSTWebSites_DoubleClick(row); };
    LSTWebSites->KeyDown = [this](const fw::String& key) { return LSTWebSites_KeyDown(key); };
    LSTWebSites->Change = [this] { LSTWebSites_Change(); };
    LSTWebSites->GetButtonCaption = [this](fw::Integer row) { return LSTWebSites_GetButtonCaption(row); };
    LSTWebSites->DroppedOnRow = [this](fw::Integer row, const fw::Ref<fw::DragItem>& item) {
        LSTWebSites_DroppedOnRow(row, item);
    };
    PagePanel1->Change = [this] { PagePanel1_Change(); };
    LSTResults->CellTextPaint = [this](fw::Graphics& g, fw::Integer r, fw::Integer c, fw::Integer x,
                                       fw::Integer y) { return LSTResults_CellTextPaint(g, r, c, x, y); };
    LSTResults->MouseDown = [this](fw::Integer x, fw::Integer y) { return LSTResults_MouseDown(x, y); };
    LSTResults->SortColumn = [this](fw::Integer column) { return LSTResults_SortColumn(column); };
    LSTResults->CellBackgroundPaint = [this](fw::Graphics& g, fw::Integer r, fw::Integer c) {
        return LSTResults_CellBackgroundPaint(g, r, c);
    };
    LSTResults->MouseDrag = [this](fw::Integer x, fw::Integer y) { LSTResults_MouseDrag(x, y); };
    LSTResults->CellClick = [this](fw::Integer r, fw::Integer c, fw::Integer x, fw::Integer y) {
        return LSTResults_CellClick(r, c, x, y);
    };
    LSTResults->CellMouseOver = [this](fw::Integer r, fw::Integer c) { LSTResults_CellMouseOver(r, c); };
    LSTResults->CellMouseExit = [this](fw::Integer r, fw::Integer c) { LSTResults_CellMouseExit(r, c); };
    LSTResults->Change = [this] { LSTResults_Change(); };
    LSTResults->KeyDown = [this](const fw::String& key) { return LSTResults_KeyDown(key); };
    LSTResults->MouseUp = [this](fw::Integer x, fw::Integer y) { LSTResults_MouseUp(x, y); };
    LSTResults->AddRowToXML = [this](fw::Integer row, fw::XmlNode& root, fw::XmlDocument& doc,
                                     fw::XmlNode& parent) {
        return LSTResults_AddRowToXML(row, root, doc, parent);
    };
    HISearchField1->Cancel = [this] { HISearchField1_Cancel(); };
    HISearchField1->MenuItemSelected = [this](const std::shared_ptr<MacMenu>& menu, fw::Integer index) {
        HISearchField1_MenuItemSelected(menu, index);
    };
    HISearchField1->Open = [this] { HISearchField1_Open(); };
    HISearchField1->TextChanged = [this] { HISearchField1_TextChanged(); };
    popFilters->UserChange = [this] { popFilters_UserChange(); };
    popFilters->Change = [this] { popFilters_Change(); };
    btneditfilter->Open = [this] { btneditfilter_Open(); };
    btneditfilter->Action = [this] { btneditfilter_Action(); };
    btndeletefilter->Open = [this] { btndeletefilter_Open(); };
    btndeletefilter->Action = [this] { btndeletefilter_Action(); };
    PopSearchEngines->UserChange = [this] { PopSearchEngines_UserChange(); };
    popMonths->UserChange = [this] { popMonths_UserChange(); };
    popMonths->Open = [this] { popMonths_Open(); };
    popRank->UserChange = [this] { popRank_UserChange(); };
    popRank->Open = [this] { popRank_Open(); };
    ActionBar1->Open = [this] { ActionBar1_Open(); };
    ActionBar1->ButtonAction = [this](const std::shared_ptr<ActionButton>& b) { ActionBar1_ButtonAction(b); };
    ActionBar1->ControlsResized = [this](fw::Integer delta) { ActionBar1_ControlsResized(delta); };
    SearchKeywords->Open = [this] { SearchKeywords_Open(); };
    SearchKeywords->Cancel = [this] { SearchKeywords_Cancel(); };
    SearchKeywords->TextChanged = [this] { SearchKeywords_TextChanged(); };
    cListHeaders1->Open = [this] { cListHeaders1_Open(); };
    LSTKeyWORDS->DoubleClick = [this](fw::Integer row) { LSTKeyWORDS_DoubleClick(row); };
    LSTKeyWORDS->KeyDown = [this](const fw::String& key) { return LSTKeyWORDS_KeyDown(key); };
    LSTKeyWORDS->Open = [this] { LSTKeyWORDS_Open(); };
    LSTKeyWORDS->Change = [this] { LSTKeyWORDS_Change(); };
    LSTKeyWORDS->CellAction = [this](fw::Integer r, fw::Integer c) { LSTKeyWORDS_CellAction(r, c); };
    LSTKeyWORDS->MouseDown = [this](fw::Integer x, fw::Integer y) { return LSTKeyWORDS_MouseDown(x, y); };
    LSTKeyWORDS->DragRow = [this](const fw::Ref<fw::DragItem>& drag, fw::Integer row) {
        return LSTKeyWORDS_DragRow(drag, row);
    };
    LSTKeyWORDS->CollapseRow = [this](fw::Integer row) { LSTKeyWORDS_CollapseRow(row); };
    cLHKeywords->Open = [this] { cLHKeywords_Open(); };
    ABAddKeyword->Open = [this] { ABAddKeyword_Open(); };
    ABAddKeyword->ButtonAction = [this](const std::shared_ptr<ActionButton>& b) {
        ABAddKeyword_ButtonAction(b);
    };
    ABAddKeyword->ControlsResized = [this](fw::Integer delta) { ABAddKeyword_ControlsResized(delta); };
    GradientCanvas1->Open = [this] { GradientCanvas1_Open(); };
    GradientCanvas1->ButtonAction = [this](const std::shared_ptr<GradientButton>& b, fw::Integer index) {
        GradientCanvas1_ButtonAction(b, index);
    };
    TBMain1->Action = [this](fw::ToolItem* item) { TBMain1_Action(item); };
    TBMain1->Open = [this] { TBMain1_Open(); };
}

// --- Window events ---

void WNDMain::Event_Open() {
    // The base class opens first; the steps below change what it set up.
    WindowMenuWindow::Event_Open();
    // The toolbar and the menu bar took their height from the content area.
    Height(kDesignedHeight);
    // Defaults to true. A stored false calls the toggle once, which hides the strip that
    // CreateControls left visible.
    if (!Preferences::BooleanValue("DomainDetails_Visible", true)) ToggleSiteloreView();
    LSTWebSites->EnableDragFeedback(true);
    LSTWebSites->AcceptTextDrop();
    SearchKeywords->SetVisible(false);
    // With the search field hidden, the keyword list grows into its space: 428 + 31 = 459, the
    // same height as the web-site list.
    LSTKeyWORDS->Height(LSTKeyWORDS->Height() + 31);
    // The list lays its percentage widths out once more for its width.
    LSTResults->Width(LSTResults->Width() + 10);
    LSTResults->Width(LSTResults->Width() - 10);
    // The keys are lower-case headings.
    ColWidths.clear();
    ColWidths["last rank"] = 75;
    // The unified title bar and the transparent grow box have no counterpart here.
    const fw::Integer left = Preferences::IntegerValue("Main_Left", kNotStored);
    const fw::Integer top = Preferences::IntegerValue("Main_Top", kNotStored);
    const fw::Integer width = Preferences::IntegerValue("Main_Width", kNotStored);
    const fw::Integer height = Preferences::IntegerValue("Main_Height", kNotStored);
    // Only the left value decides whether a frame was stored. The top is applied with it because
    // Event_Close writes all four keys together, while width and height are each applied only when
    // present.
    if (left != kNotStored) {
        Left(left);
        Top(top);
        if (width != kNotStored) Width(width);
        if (height != kNotStored) Height(height);
    }
    // Restoring the size changed the pane frames, so the width and the pane snapshot are taken
    // again.
    mLastWidth = Width();
    RememberPaneGeometry();
    // Sorting is on unless the preference is false; column 0 is the keyword list's only column.
    if (Preferences::BooleanValue("Sort_Keywords", true)) LSTKeyWORDS->SortedColumn(0);
    const fw::Double now = fw::Date().TotalSeconds();
    // When "ses_updated" was never stored, the default of now makes the difference 0, so no update
    // is offered. A last update 30 days ago gives 2,592,000 seconds, more than 2,000,000, so the
    // update window shows.
    const fw::Double last = Preferences::DoubleValue("ses_updated", now);
    if (now - last > kDefinitionsMaxAge) WNDUpdateSearchEngines::Instance()->Show();
}

// The frame is saved before the base class closes the window, while Left, Top, Width and Height
// still describe it.
void WNDMain::Event_Close() {
    Preferences::SetIntegerValue("Main_Left", Left());
    Preferences::SetIntegerValue("Main_Top", Top());
    Preferences::SetIntegerValue("Main_Width", Width());
    Preferences::SetIntegerValue("Main_Height", Height());
    WindowMenuWindow::Event_Close();
    // Nothing of the application can be reached without its main window on
    // this desktop (no menu bar of its own, no dock): closing it quits.
    if (fw::Application* app = fw::Application::Instance(); app && !app->Quitting()) app->Quit();
}

fw::Boolean WNDMain::Event_MouseDown(fw::Integer, fw::Integer) {
    // A click on the bare window area moves the focus to the window itself and away from any list
    // or field.
    SetFocus();
    return false;
}

void WNDMain::Event_Paint(fw::Graphics&) {}

// Without a database nothing happens. Only the number of stored sites is compared with the list's
// rows, so a change that leaves the count the same does not reload the list; the ids are fetched
// but not used here.
void WNDMain::AppBroughtToFront() {
    if (!DBGlobals::MyDB) return;
    fw::Array<fw::String> urls;
    fw::Array<fw::Int64> ids;
    DBGlobals::MyDB->GetURLS(urls, ids);
    if (urls.Count() == LSTWebSites->ListCount()) return;
    LSTWebSites->LoadURLSFromDB();
    LSTWebSites->Refresh();
    LSTWebSites->ScrollBarVertical(true);
}

// Three tests in order: a row is selected, that row is a URL row and not some other kind of row,
// and it has a site id other than -1.
fw::Boolean WNDMain::SiteRowSelected() {
    const fw::Integer row = LSTWebSites->ListIndex();
    return row >= 0 && LSTWebSites->isURL(row) && LSTWebSites->GetIDForSelectedURL() != -1;
}
