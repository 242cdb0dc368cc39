/*
 * A floating window listing the dates of stored rank checks for the website selected in the main
 * window. Page 0 of its panel holds the date list; page 1 shows the search engines and keywords
 * stored for the selected date, which getSearchDetails fetches from the database using the SQL
 * date kept as each row's tag. The Details button starts a WindowTransition, and the page swap
 * itself happens when that control calls wTrans_ChangeApearance. Each list is paired with a
 * cScroller that receives its wheel events, and the window position is saved to preferences on
 * close and restored on open.
 */
#include "mainwindow/DRWHistory.h"

#include "controls/WindowTransition.h"
#include "controls/cScroller.h"
#include "controls/canvasbutton.h"
#include "database/DBGlobals.h"
#include "database/RankDB.h"
#include "framework/core/Date.h"
#include "framework/gui/ImplicitInstance.h"
#include "framework/gui/PagePanel.h"
#include "framework/gui/Place.h"
#include "framework/gui/StaticText.h"
#include "mainwindow/MainWindowServices.h"
#include "platform/buttons/FWPushbutton.h"
#include "platform/lists/FWListbox.h"
#include "preferences/GraphColors.h"
#include "preferences/Preferences.h"
#include "support/Localization.h"
#include "support/MGlobals.h"
#include "support/Resources.h"

#include <cmath>

namespace {

// Default for missing position preferences; only the left value is compared against it.
constexpr fw::Integer kNoPosition = -10000;

// One lazily made window shared by Instance and Peek.
fw::ImplicitInstance<DRWHistory>& TheInstance() {
    static fw::ImplicitInstance<DRWHistory> instance;
    return instance;
}

// -1 when there is no main window.
fw::Int64 SelectedSiteID() {
    MainWindowServices* main = MainWindowServices::Current();
    return main ? main->SelectedWebSiteID() : -1;
}

using fw::Place;

// The panel lists draw their dark rows over the gradient selection; without
// it the list's white background would cover them.
void DarkRows(FWListbox* list) {
    list->UseGradient(true);
}

// A one-column details list of the dark panel.
FWListbox* DetailsList(fw::PagePanel* pages, fw::Integer top, fw::Integer height) {
    // Sits on page 1, 261 wide starting at x 8, leaving the right side for the scroller placed at
    // x 268.
    auto* list = Place(new FWListbox(fw::ControlParent(pages, 1)), 8, top, 261, height);
    DarkRows(list);
    list->ColumnCount(1);
    list->DefaultRowHeight(24);
    list->HasHeading(false);
    list->SelectionType(0);
    list->ScrollBarVertical(false);
    list->ScrollBarHorizontal(false);
    return list;
}

cScroller* Scroller(fw::ControlParent parent, fw::Integer left, fw::Integer top, fw::Integer height) {
    auto* bar = Place(new cScroller(parent), left, top, 21, height);
    bar->WidgetHeight = 40;
    return bar;
}

fw::StaticText* Caption(fw::PagePanel* pages, const fw::String& text, fw::Integer top) {
    auto* label = Place(new fw::StaticText(fw::ControlParent(pages, 1)), 10, top, 100, 20);
    label->Text(text);
    label->TextFont("SmallSystem");
    label->TextSize(10);
    return label;
}

// All buttons sit at y 293, below the panel that spans y 20 to 288.
FWPushbutton* PanelButton(fw::Window* w, const fw::String& caption, fw::Integer left, fw::Integer width) {
    auto* button = Place(new FWPushbutton(w), left, 293, width, 22);
    button->TextFont = "smallSystem";
    button->Caption(caption);
    return button;
}

} // namespace

DRWHistory::DRWHistory() {
    Title("Rank Check History");
    Frame(Floating);
    Width(298);
    Height(327);
    Resizeable(false);
    MinimizeButton(false);
    MaximizeButton(false);

    // The buttons and scroll bars open before the history list, whose opening
    // fills the list and sets the buttons' state.
    PagePanel1 = Place(new fw::PagePanel(this, 2), 0, 20, 298, 268);
    PagePanel1->Value(0);
    cScrollHistory = Scroller(fw::ControlParent(PagePanel1, 0), 277, 20, 263);
    StaticText1 = Caption(PagePanel1, "Search Engines", 24);
    FWLEngines = DetailsList(PagePanel1, 44, 100);
    cScrollSE = Scroller(fw::ControlParent(PagePanel1, 1), 268, 44, 100);
    StaticText2 = Caption(PagePanel1, "Keywords", 152);
    FWKeywords = DetailsList(PagePanel1, 172, 105);
    cScrollKey = Scroller(fw::ControlParent(PagePanel1, 1), 268, 172, 105);
    CNVCloseWindow = Place(new canvasbutton(this), 3, 3, 16, 16);
    CNVCloseWindow->DesignEnablePress(true);
    FWPRemove = PanelButton(this, "Remove Search", 20, 116);
    FWPDetails = PanelButton(this, "Details", 190, 89);
    // The transition control is placed outside the visible area, at (-100, -100).
    wTrans = Place(new WindowTransition(this), -100, -100, 32, 32);

    // Column 0, 20 pixels wide, carries the SQL date as its tag; column 1 shows the readable date.
    LSTHistory = Place(new FWListbox(fw::ControlParent(PagePanel1, 0)), -1, 20, 280, 263);
    LSTHistory->ColumnCount(2);
    LSTHistory->ColumnWidths("20");
    LSTHistory->DefaultRowHeight(28);
    LSTHistory->HasHeading(false);
    LSTHistory->SelectionType(0);
    LSTHistory->ScrollBarVertical(false);
    LSTHistory->ScrollBarHorizontal(false);
    DarkRows(LSTHistory);

    LSTHistory->Open = [this] { LSTHistory_Open(); };
    LSTHistory->Change = [this] { LSTHistory_Change(); };
    LSTHistory->MouseWheel = [this](Integer x, Integer y, Integer dx, Integer dy) {
        return LSTHistory_MouseWheel(x, y, dx, dy);
    };
    FWLEngines->MouseWheel = [this](Integer x, Integer y, Integer dx, Integer dy) {
        return FWLEngines_MouseWheel(x, y, dx, dy);
    };
    FWKeywords->MouseWheel = [this](Integer x, Integer y, Integer dx, Integer dy) {
        return FWKeywords_MouseWheel(x, y, dx, dy);
    };
    FWPRemove->Action = [this] { FWPRemove_Action(); };
    FWPDetails->Action = [this] { FWPDetails_Action(); };
    wTrans->ChangeApearance = [this] { wTrans_ChangeApearance(); };
    CNVCloseWindow->Open = [this] { CNVCloseWindow_Open(); };
    CNVCloseWindow->Action = [this] { CNVCloseWindow_Action(); };
    AddMenuHandler("FileClose", [this] { return _FileClose_Action(); });
}

DRWHistory::~DRWHistory() = default;

// Show is called only when the window was already open before this call.
DRWHistory* DRWHistory::Instance() {
    const bool wasOpen = TheInstance().IsOpen();
    DRWHistory* drawer = TheInstance().Get();
    if (wasOpen) drawer->Show();
    return drawer;
}

DRWHistory* DRWHistory::Peek() {
    return TheInstance().Peek();
}

fw::String DRWHistory::DisplayText(const fw::Date& date) {
    return date.LongDate() + " " + date.ShortTime();
}

// Rows come in the order GetAllDates returns them. With no dates, or no database, both buttons are
// disabled; with dates their state is left to LSTHistory_Change.
void DRWHistory::ShowHistory() {
    LSTHistory->DeleteAllRows();
    fw::Array<fw::Date> dates;
    if (DBGlobals::MyDB) dates = DBGlobals::MyDB->GetAllDates(SelectedSiteID());
    for (fw::Integer i = 0; i < dates.Count(); ++i) {
        LSTHistory->AddRow("");
        const Integer row = LSTHistory->LastIndex();
        LSTHistory->Cell(row, 1, DisplayText(dates[i]));
        LSTHistory->CellTag(row, 0, fw::Variant(dates[i].SQLDateTime()));
    }
    if (dates.Count() == 0) {
        FWPDetails->SetEnabled(false);
        FWPRemove->SetEnabled(false);
    }
    cScrollHistory->RowHeight(LSTHistory->GetRowHeight());
    cScrollHistory->BindListbox(LSTHistory);
}

// Without a selection the detail lists keep their old rows. Without a database they are emptied
// and left empty; the scrollers are rebound either way.
void DRWHistory::getSearchDetails() {
    const Integer row = LSTHistory->ListIndex();
    if (row < 0) return;
    FWLEngines->DeleteAllRows();
    FWKeywords->DeleteAllRows();
    const fw::String date = LSTHistory->CellTag(row, 0).StringValue();
    if (DBGlobals::MyDB) {
        const fw::Int64 site = SelectedSiteID();
        const fw::Array<fw::String> engines = DBGlobals::MyDB->GetSearchEnginesForDate(date, site);
        FWLEngines->AddArray(std::vector<fw::String>(engines.begin(), engines.end()));
        const fw::Array<fw::String> keywords = DBGlobals::MyDB->GetKeywordsForDate(date, site);
        FWKeywords->AddArray(std::vector<fw::String>(keywords.begin(), keywords.end()));
    }
    cScrollSE->RowHeight(FWLEngines->GetRowHeight());
    cScrollSE->BindListbox(FWLEngines);
    cScrollKey->RowHeight(FWKeywords->GetRowHeight());
    cScrollKey->BindListbox(FWKeywords);
}

void DRWHistory::LSTHistory_Open() {
    ShowHistory();
    // The newest check is selected silently: the main window picks it up at
    // its next results refresh.
    LSTHistory->DontFireChange(true);
    // With an empty list no row is selected, so getSearchDetails returns at once.
    if (LSTHistory->ListCount() > 0) LSTHistory->ListIndex(0);
    getSearchDetails();
    LSTHistory->DontFireChange(false);
}

void DRWHistory::LSTHistory_Change() {
    if (MainWindowServices* main = MainWindowServices::Current()) main->ShowResults();
    const Boolean selected = LSTHistory->ListIndex() >= 0;
    FWPDetails->SetEnabled(selected);
    FWPRemove->SetEnabled(selected);
    // The thumb goes where the bar's value matches the list's first row.
    const Integer track = cScrollHistory->Height() - 12;
    const Integer rows = std::max(cScrollHistory->Maximum(), 1);
    const Integer top =
        4 +
        static_cast<Integer>(std::lround(LSTHistory->ScrollPosition() * (static_cast<double>(track) / rows)));
    cScrollHistory->SetValue(top);
    cScrollHistory->Refresh(false);
}

fw::Boolean DRWHistory::LSTHistory_MouseWheel(Integer, Integer, Integer, Integer deltaY) {
    return cScrollHistory->DoMouseWheel(deltaY);
}

fw::Boolean DRWHistory::FWLEngines_MouseWheel(Integer, Integer, Integer, Integer deltaY) {
    return cScrollSE->DoMouseWheel(deltaY);
}

fw::Boolean DRWHistory::FWKeywords_MouseWheel(Integer, Integer, Integer, Integer deltaY) {
    return cScrollKey->DoMouseWheel(deltaY);
}

void DRWHistory::FWPRemove_Action() {
    const Integer row = LSTHistory->ListIndex();
    if (row < 0) return;
    // Any answer other than 6 cancels before anything is read or deleted.
    if (MGlobals::MsgBox(Localization::kConfirmDeleteSearchDate(), 20, this) != 6) return;
    const fw::String date = LSTHistory->CellTag(row, 0).StringValue();
    // The row leaves the list only after the database reports that the removal succeeded.
    if (!DBGlobals::MyDB || !DBGlobals::MyDB->RemoveAllForDate(date, SelectedSiteID())) return;
    LSTHistory->RemoveSingleRow(row);
    cScrollHistory->ListRowsChanged();
}

void DRWHistory::FWPDetails_Action() {
    // From page 0 the details are loaded before the transition starts, so page 1 is filled when it
    // appears; focus moves to the list on the page being shown.
    if (PagePanel1->Value() == 0) {
        getSearchDetails();
        wTrans->TransitionWindow(this, 0.5, 9, 1);
        FWLEngines->SetFocus();
    } else {
        wTrans->TransitionWindow(this, 0.5, 9, 2);
        LSTHistory->SetFocus();
    }
}

void DRWHistory::wTrans_ChangeApearance() {
    // Toggles the pages; the Remove button is visible only with the date list, since it acts on
    // LSTHistory's selection.
    if (PagePanel1->Value() == 1) {
        PagePanel1->Value(0);
        FWPDetails->Caption("Details");
        FWPRemove->Visible(true);
    } else {
        FWPDetails->Caption("List");
        FWPRemove->Visible(false);
        PagePanel1->Value(1);
    }
}

void DRWHistory::CNVCloseWindow_Open() {
    CNVCloseWindow->StandbyPicture(Resources::GetPNGPicture("close.png"));
    CNVCloseWindow->PressedPicture(Resources::GetTiffPicture("closebutton.tiff"));
}

void DRWHistory::CNVCloseWindow_Action() {
    Close();
}

void DRWHistory::Event_Open() {
    WNDOSXFloatingWindow::Event_Open();
    MGlobals::HistoryWindowOpened = true;
    // A position is restored only when a left value was saved; top is then used as read.
    const Integer left = Preferences::IntegerValue("History_left", kNoPosition);
    const Integer top = Preferences::IntegerValue("History_top", kNoPosition);
    if (left != kNoPosition) {
        Left(left);
        Top(top);
    }
    LSTHistory->SetFocus();
}

void DRWHistory::Event_Close() {
    // Stores the position Event_Open restores, and clears the flag set there.
    Preferences::SetIntegerValue("History_left", Left());
    Preferences::SetIntegerValue("History_top", Top());
    MGlobals::HistoryWindowOpened = false;
    WNDOSXFloatingWindow::Event_Close();
}

void DRWHistory::Event_Activate() {
    FWPDetails->Caption(FWPDetails->Caption());
    FWPRemove->Caption(FWPRemove->Caption());
    Refresh(true);
    WNDOSXFloatingWindow::Event_Activate();
}
