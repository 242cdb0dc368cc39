/*
 * Builds the single rank-check window, connects its controls to their handlers, and keeps its
 * bounds and engine selection in preferences across openings. It also serves as the RankCheckHost
 * through which the RankCheck it owns drives the progress bar, the log and the button states.
 * Construction lays out the window, then creates the controls, then adds the menu handler. Opening
 * restores the stored bounds and ticks the stored engine ids; closing stores them back and, while
 * a check runs, asks before stopping it. The engine list fills itself: its Open handler adds the
 * country groups, and expanding each group adds that group's engines.
 */
#include "WNDCheckRank.h"

#include "controls/TigerButton.h"
#include "database/DBGlobals.h"
#include "preferences/GraphColors.h"
#include "preferences/Preferences.h"
#include "preferences/WNDPreferences.h"
#include "support/Localization.h"
#include "support/MGlobals.h"
#include "support/RuntimeExceptionPlus.h"
#include "support/StringFunctions.h"
#include "support/kCommonStrings.h"

#include "framework/core/Numbers.h"
#include "framework/gui/ImplicitInstance.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/ProgressBar.h"
#include "framework/gui/StaticText.h"

using fw::Integer;
using fw::String;

namespace {

// A function-local static, so the holder is built on first use and every call shares it. Get
// builds the window when there is none; Peek never builds one.
fw::ImplicitInstance<WNDCheckRank>& Shared() {
    static fw::ImplicitInstance<WNDCheckRank> instance;
    return instance;
}

// Returns f's result. A ThreadEndException is rethrown unchanged, so ending a thread is not
// reported as an error; any other RuntimeException goes to Cascade, tagged with the location
// label.
template <class F> auto WithTrail(const String& location, F&& f) {
    try {
        return f();
    } catch (fw::ThreadEndException&) {
        throw;
    } catch (fw::RuntimeException& e) {
        RuntimeExceptionPlus::Cascade(e, location);
    }
}

// Creates a child TigerButton with the styling shared by this window's buttons: it takes no focus,
// shows no dot and has no menu, and the caption goes into text. Callers then set the locks, the
// tab index and Action.
TigerButton* NewTigerButton(fw::Window* w, Integer l, Integer t, Integer width, Integer h,
                            const String& caption) {
    auto* b = new TigerButton(w);
    b->SetBounds(l, t, width, h);
    b->DoubleBuffer(false);
    b->UseFocusRing(true);
    b->AcceptFocus(false);
    b->EraseBackground(true);
    b->hasDot = false;
    b->dotColor = fw::Color(0x000000);
    b->circlecolor = fw::Color(0x000000);
    b->HasMenu = false;
    b->AlignCaption = 2;
    b->Value(false);
    b->text = caption;
    return b;
}

// Creates a black SmallSystem label with the given alignment and text; callers set its locks and
// tab index.
fw::StaticText* NewLabel(fw::Window* w, Integer l, Integer t, Integer width, Integer h, const String& text,
                         Integer alignment) {
    auto* s = new fw::StaticText(w);
    s->SetBounds(l, t, width, h);
    s->TextFont("SmallSystem");
    s->TextSize(0);
    s->TextColor(fw::Color(0x000000));
    s->Alignment(alignment);
    s->Text(text);
    return s;
}

} // namespace

WNDCheckRank* WNDCheckRank::Instance() {
    return Shared().Get();
}

WNDCheckRank* WNDCheckRank::OpenInstance() {
    return Shared().Peek();
}

// RankCheck receives *this before any control exists, so every control pointer is still null while
// RankCheck is constructed.
WNDCheckRank::WNDCheckRank() : m_check(std::make_unique<RankCheck>(*this)) {
    Layout();
    CreateControls();
    AddMenuHandlers();
}

WNDCheckRank::~WNDCheckRank() = default;

// Sets window properties only. These bounds are defaults that Event_Open replaces with the stored
// ones, when there are any.
void WNDCheckRank::Layout() {
    Title("Check Rankings");
    Frame(Document);
    MenuBarVisible(true);
    Width(550);
    Height(495);
    MinWidth(550);
    MinHeight(315);
    MaxWidth(32000);
    MaxHeight(32000);
    Resizeable(true);
    LiveResize(true);
    CloseButton(true);
    MaximizeButton(false);
    MinimizeButton(false);
    HasBackColor(false);
    Placement(PlacementParentScreen);
    Visible(true);
}

void WNDCheckRank::CreateControls() {
    _CreateControls0();
}

// Creates every control as a child of this window and connects each event slot to its member
// handler through a lambda that captures this.
void WNDCheckRank::_CreateControls0() {
    LStSearchEngines = new cLSTgroups(this);
    LStSearchEngines->SetBounds(20, 40, 510, 251);
    LStSearchEngines->SetLocks(true, true, true, true);
    LStSearchEngines->ColumnCount(1);
    LStSearchEngines->HasHeading(false);
    LStSearchEngines->DefaultRowHeight(24);
    LStSearchEngines->TextFont("SmallSystem");
    LStSearchEngines->TextSize(12);
    LStSearchEngines->Hierarchical(true);
    LStSearchEngines->Border(true);
    LStSearchEngines->ScrollBarVertical(true);
    LStSearchEngines->AutoHideScrollbars(true);
    LStSearchEngines->ScrollBarHorizontal(false);
    LStSearchEngines->GridLinesHorizontal(fw::Listbox::BordersNone);
    LStSearchEngines->GridLinesVertical(fw::Listbox::BordersNone);
    LStSearchEngines->SelectionType(fw::Listbox::SelectionSingle);
    LStSearchEngines->RequiresSelection(false);
    LStSearchEngines->EnableDrag(false);
    LStSearchEngines->ColumnsResizable(false);
    LStSearchEngines->UseFocusRing(false);
    LStSearchEngines->EnableTypeSelection(false);
    LStSearchEngines->NoChange(false);
    LStSearchEngines->EnableTabColumns(false);
    LStSearchEngines->UseDoubleClick(false);
    LStSearchEngines->UseGradient(false);
    LStSearchEngines->UseAlternateRows(false);
    LStSearchEngines->ShowHelpTag(false);
    LStSearchEngines->DontFireChange(false);
    LStSearchEngines->EnableDragFeedback(false);
    LStSearchEngines->disableHeaders(false);
    LStSearchEngines->EvenColor(fw::Color(0xEDF3FE));
    LStSearchEngines->OddColor(fw::Color(0xFFFFFF));
    LStSearchEngines->SelectionGradientStart(fw::Color(0x50ABE9));
    LStSearchEngines->SelectionGradientEnd(fw::Color(0x0276D7));
    LStSearchEngines->SelectionGradientTop(fw::Color(0x0F91E0));
    LStSearchEngines->TabIndex(0);
    // The list's Open handler is where the country groups and their engines get filled in.
    LStSearchEngines->Open = [this] { LStSearchEngines_Open(); };
    LStSearchEngines->CellAction = [this](Integer row, Integer column) {
        LStSearchEngines_CellAction(row, column);
    };
    // This is cLSTgroups' two-argument slot; the handler appends the expanded group's engine rows.
    LStSearchEngines->ExpandRow = [this](Integer row, fw::Boolean checked) {
        LStSearchEngines_ExpandRow(row, checked);
    };

    TBCheckNow = NewTigerButton(this, 430, 361, 100, 20, "Check Now");
    TBCheckNow->SetLocks(false, false, true, true);
    TBCheckNow->TabIndex(1);
    TBCheckNow->Action = [this] { TBCheckNow_Action(); };

    // The Cancel button closes the window through the same path as any other close.
    TigerButton2 = NewTigerButton(this, 20, 361, 100, 20, kCommonStrings::kCancel());
    TigerButton2->SetLocks(true, false, false, true);
    TigerButton2->TabIndex(2);
    TigerButton2->Action = [this] { TigerButton2_Action(); };

    StaticText1 =
        NewLabel(this, 20, 14, 228, 20, "Select the search engines below;", fw::StaticText::AlignLeft);
    StaticText1->SetLocks(false, false, false, false);
    StaticText1->TabIndex(3);

    PBStatus = new fw::ProgressBar(this);
    PBStatus->SetBounds(20, 329, 510, 20);
    PBStatus->SetLocks(true, false, true, true);
    PBStatus->Maximum(100);
    PBStatus->Value(0);
    PBStatus->TabIndex(4);

    ListBox1 = new fw::Listbox(this);
    ListBox1->SetBounds(20, 393, 508, 82);
    ListBox1->SetLocks(true, false, true, true);
    ListBox1->ColumnCount(1);
    ListBox1->HasHeading(false);
    ListBox1->Border(true);
    ListBox1->UseFocusRing(false);
    ListBox1->ScrollBarVertical(true);
    ListBox1->AutoHideScrollbars(true);
    ListBox1->ScrollBarHorizontal(false);
    ListBox1->GridLinesHorizontal(fw::Listbox::BordersNone);
    ListBox1->GridLinesVertical(fw::Listbox::BordersNone);
    ListBox1->TextFont("SmallSystem");
    ListBox1->TextSize(0);
    ListBox1->SelectionType(fw::Listbox::SelectionSingle);
    ListBox1->Hierarchical(false);
    ListBox1->EnableDrag(false);
    ListBox1->TabIndex(8);

    txtChecking = NewLabel(this, 22, 303, 396, 20, "Untitled", fw::StaticText::AlignLeft);
    txtChecking->SetLocks(true, false, true, true);
    txtChecking->TabIndex(9);

    tbadvanced = NewTigerButton(this, 430, 303, 100, 20, "Preferences...");
    tbadvanced->SetLocks(false, false, true, true);
    tbadvanced->TabIndex(10);
    tbadvanced->Action = [this] { tbadvanced_Action(); };

    // The caption starts empty; TigerButton1_Open sets it to Select and fills the menu.
    TigerButton1 = NewTigerButton(this, 321, 14, 209, 18, "");
    TigerButton1->SetLocks(false, false, true, false);
    TigerButton1->TabIndex(11);
    TigerButton1->Open = [this] { TigerButton1_Open(); };
    TigerButton1->UserChange = [this] { TigerButton1_UserChange(); };

    // The count label is right-aligned and is rewritten by ShowCount after every change to the
    // selection.
    txtCount = NewLabel(this, 213, 361, 205, 20, "Selected: ", fw::StaticText::AlignRight);
    txtCount->SetLocks(true, false, true, true);
    txtCount->TabIndex(12);
}

void WNDCheckRank::AddMenuHandlers() {
    // Routes the FileClose menu item to _FileClose_Action.
    AddMenuHandler("FileClose", [this] { return _FileClose_Action(); });
}

// --- Opening, showing, closing ---

void WNDCheckRank::Event_Open() {
    // The base Event_Open runs first; the stored state is then applied inside WithTrail.
    WindowMenuWindow::Event_Open();
    WithTrail("WNDMain.OPen", [&] {
        // -10000 is the default for a missing value. Only left is tested, so all four bounds are
        // applied together once Check_Left has been stored.
        const Integer left = Preferences::IntegerValue("Check_Left", -10000);
        const Integer top = Preferences::IntegerValue("Check_Top", -10000);
        const Integer width = Preferences::IntegerValue("Check_Width", -10000);
        const Integer height = Preferences::IntegerValue("Check_Height", -10000);
        if (left != -10000) {
            Left(left);
            Top(top);
            Width(width);
            Height(height);
        }
        // The stored value is the comma-joined id list written by Event_CancelClose. An empty
        // value falls back to a default set whose ids are looked up by name in the database; with
        // no database, nothing is selected.
        const String stored = Preferences::StringValue("Selected_Search_Engines", "");
        std::vector<fw::Int64> ids;
        if (!stored.empty()) {
            ids = StringFunctions::SplitInt64(stored, ",", 0);
        } else if (DBGlobals::MyDB) {
            ids = {1, DBGlobals::MyDB->GetSearchEngineIDForName("MSN US"),
                   DBGlobals::MyDB->GetSearchEngineIDForName("Yahoo US")};
        }
        // SelectRows ticks only the engine rows that are in the list when it runs.
        if (!ids.empty()) LStSearchEngines->SelectRows(ids);
        // Refreshes the label to match the restored selection.
        ShowCount();
    });
}

// Stores the owner, the URL id and its URL on the check; with no database the URL is empty. The
// label shows the URL as ready before the window is shown.
void WNDCheckRank::ShowMe(messenger* owner, fw::Int64 urlId) {
    m_check->mymessenger = owner;
    m_check->UrlId = urlId;
    m_check->UrlToCheck = DBGlobals::MyDB ? DBGlobals::MyDB->GetURLForID(urlId) : String();
    txtChecking->Text("Ready: " + m_check->UrlToCheck);
    Show();
}

// Saves the bounds and the selected ids, then decides. With no check running, it clears the global
// flag and lets the window close by returning false. During a check the user is asked: answer 6
// stops the check, clears the flag and lets the window close, and any other answer keeps it open
// by returning true.
fw::Boolean WNDCheckRank::Event_CancelClose(fw::Boolean) {
    return WithTrail("WNDMain.CancelClose", [&]() -> fw::Boolean {
        Preferences::SetIntegerValue("Check_Left", Left());
        Preferences::SetIntegerValue("Check_Top", Top());
        Preferences::SetIntegerValue("Check_Width", Width());
        Preferences::SetIntegerValue("Check_Height", Height());
        // Saved before the check is tested, so the selection is stored even when the close is then
        // refused.
        Preferences::SetStringValue(
            "Selected_Search_Engines",
            StringFunctions::JoinInt64(LStSearchEngines->GetAllSelectedIds(), ",", 0));
        if (!m_check->isChecking) {
            MGlobals::IsCheckingRanking = false;
            return false;
        }
        const Integer answer = MGlobals::MsgBox(
            Localization::kIsCheckingRanking() + "\r\r" + Localization::kIsCheckingRankingDesc(), 36, this);
        if (answer == 6) {
            m_check->StopCheck();
            MGlobals::IsCheckingRanking = false;
            return false;
        }
        return true;
    });
}

// Returns false whatever Close did.
fw::Boolean WNDCheckRank::_FileClose_Action() {
    WithTrail("FileClose.Close", [&] { Close(); });
    return false;
}

void WNDCheckRank::tbadvanced_Action() {
    WNDPreferences::Instance()->Show();
}

// The engine list is disabled before the check starts, so the selection cannot change while the
// check reads it.
void WNDCheckRank::TBCheckNow_Action() {
    LStSearchEngines->Enabled(false);
    m_check->CheckRankings();
}

void WNDCheckRank::TigerButton2_Action() {
    Close();
}

// --- The engine list and the Select pop-up ---

void WNDCheckRank::ShowCount() {
    // Counts ticked engine rows only, not group rows; for example, three ticked engines show "3 "
    // followed by the localized word.
    txtCount->Text(fw::Str(LStSearchEngines->CountSelected()) + " " + Localization::kSearchEngines());
}

// With no database the list stays empty. Expanding each group raises ExpandRow, whose handler
// inserts that group's engines.
void WNDCheckRank::LStSearchEngines_Open() {
    if (!DBGlobals::MyDB) return;
    fw::Array<String> countries;
    DBGlobals::MyDB->GetSearchEngineCountries(countries);
    for (Integer i = 0; i < countries.Count(); ++i)
        LStSearchEngines->AddGroup(countries[i]);
    // From the last group up, so that inserting one group's engines moves no group above it.
    for (Integer row = LStSearchEngines->ListCount() - 1; row >= 0; --row) {
        if (LStSearchEngines->IsGroup(row)) LStSearchEngines->Expanded(row, true);
        // Yielding after each row lets other threads run during a long fill.
        fw::Thread::YieldToNext();
    }
}

// The country is the group row's caption. names and ids are parallel arrays: engine i gets ids[i]
// as decimal text in its column-0 tag, which the list reads back as the row's id.
void WNDCheckRank::LStSearchEngines_ExpandRow(Integer row, fw::Boolean) {
    if (!DBGlobals::MyDB) return;
    fw::Array<String> names;
    fw::Array<fw::Int64> ids;
    DBGlobals::MyDB->GetSearchEngines(names, ids, LStSearchEngines->List(row), "country");
    for (Integer i = 0; i < names.Count(); ++i) {
        LStSearchEngines->AddRow(names[i]);
        LStSearchEngines->CellTag(LStSearchEngines->LastIndex(), 0, fw::Variant(fw::Str(ids[i])));
    }
}

// Check Now is enabled when the changed box is now checked, or else when HasACheckedRow reports a
// checked row for column 0.
void WNDCheckRank::LStSearchEngines_CellAction(Integer row, Integer column) {
    TBCheckNow->Enabled(LStSearchEngines->CellState(row, column) == fw::Listbox::Checked ||
                        LStSearchEngines->HasACheckedRow(0));
    ShowCount();
}

// Rebuilds the pop-up each time it opens: Select All, Select None and a separator, then one
// "Select " item per country, tagged with the bare country name. Without a database only the first
// three items exist.
void WNDCheckRank::TigerButton1_Open() {
    TigerButton1->HasMenu = true;
    TigerButton1->caption(kCommonStrings::kSelect());
    TigerButton1->AddRow(kCommonStrings::kSelectAll());
    TigerButton1->AddRow(kCommonStrings::kSelectNone());
    TigerButton1->AddSeparator();
    if (!DBGlobals::MyDB) return;
    fw::Array<String> countries;
    fw::Array<fw::Int64> ids;
    DBGlobals::MyDB->GetSearchEngineCountries(countries, ids);
    for (Integer i = 0; i < countries.Count(); ++i)
        TigerButton1->AddRow("Select " + countries[i], fw::Variant(countries[i]));
}

// Acts on the chosen item's text. The two fixed items tick or clear every row and then rebuild
// every group's remembered set; any other item selects one country.
void WNDCheckRank::TigerButton1_UserChange() {
    const String choice = TigerButton1->text;
    if (choice == kCommonStrings::kSelectAll()) {
        LStSearchEngines->SelectAll(0, true);
        LStSearchEngines->TrackAllSelectedRows();
    } else if (choice == kCommonStrings::kSelectNone()) {
        LStSearchEngines->SelectAll(0, false);
        LStSearchEngines->TrackAllSelectedRows();
    } else {
        // The row tag holds the bare country name, because the item text carries the "Select "
        // prefix.
        LStSearchEngines->SelectSearchEngine(TigerButton1->RowTag(TigerButton1->ListIndex()).StringValue());
    }
    // Resetting the caption and the index makes the pop-up behave as a menu rather than keep a
    // choice.
    TigerButton1->caption(kCommonStrings::kSelect());
    TigerButton1->ListIndex(-1);
    ShowCount();
}

// --- What the check asks of the window ---

void WNDCheckRank::AppendStatusLine(const String& text) {
    // Appends one log line per call from the check.
    ListBox1->AddRow(text);
    ListBox1->ScrollPosition(100000);
}

// The other progress methods use PBStatus without a check; this reports whether PBStatus exists
// and the window is still open.
bool WNDCheckRank::HasProgressBar() const {
    return PBStatus != nullptr && !IsClosed();
}

void WNDCheckRank::SetProgressMaximum(Integer maximum) {
    PBStatus->Maximum(maximum);
}

Integer WNDCheckRank::ProgressMaximum() const {
    return PBStatus->Maximum();
}

void WNDCheckRank::SetProgressValue(Integer value) {
    PBStatus->Value(value);
    // The bar is refreshed after each new value, so it is redrawn while the check runs.
    PBStatus->Refresh(true);
}

void WNDCheckRank::EnableCheckNow(bool enabled) {
    TBCheckNow->Enabled(enabled);
}

void WNDCheckRank::EnablePreferencesButton(bool enabled) {
    tbadvanced->Enabled(enabled);
}

void WNDCheckRank::EnableEngineList(bool enabled) {
    LStSearchEngines->Enabled(enabled);
}

// The ids come from the list's remembered sets, groups in list order, not from a scan of the
// boxes.
std::vector<fw::Int64> WNDCheckRank::SelectedEngineIds() {
    return LStSearchEngines->GetAllSelectedIds();
}

// Closes through the same path as the Cancel button.
void WNDCheckRank::CloseCheckWindow() {
    Close();
}
