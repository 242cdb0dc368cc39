/*
 * Floating panel that lists the names read from a keyword file, each with a checkbox. LoadFile
 * remembers the main window's services, appends the file's items as ticked rows and shows the
 * window. Double-clicking toggles a row. Import hands the ticked names, once each, to LoadKeywords
 * and closes only when that succeeds. The window's position is saved on close and restored on
 * open.
 */
#include "mainwindow/WNDImportKeywords.h"

#include "controls/cScroller.h"
#include "controls/canvasbutton.h"
#include "framework/core/Numbers.h"
#include "framework/files/TextInputStream.h"
#include "framework/gui/ImplicitInstance.h"
#include "framework/gui/Place.h"
#include "framework/gui/StaticText.h"
#include "framework/threads/Thread.h"
#include "mainwindow/KeywordFile.h"
#include "mainwindow/MainWindowServices.h"
#include "platform/buttons/FWPushbutton.h"
#include "platform/lists/MixedStateListbox.h"
#include "preferences/Preferences.h"
#include "support/FileCommands.h"
#include "support/Resources.h"

#include <unordered_set>

namespace {

// Used as the preference default to tell "no saved position" from any real coordinate.
constexpr fw::Integer kNoPosition = -10000;

// The one holder behind Instance (through Get) and Peek (through Peek).
fw::ImplicitInstance<WNDImportKeywords>& TheInstance() {
    static fw::ImplicitInstance<WNDImportKeywords> instance;
    return instance;
}

using fw::Place;

} // namespace

WNDImportKeywords::WNDImportKeywords() {
    Title("Import Keywords");
    Frame(Floating);
    Width(357);
    Height(300);
    Resizeable(false);
    MinimizeButton(false);
    MaximizeButton(false);
    Visible(false);

    // The list hides its own scroll bars; this scroller beside it is bound to the list in LoadFile
    // and also receives the wheel.
    cScroller1 = Place(new cScroller(this), 337, 20, 21, 233);
    cScroller1->LockTop(true);
    cScroller1->LockRight(true);
    cScroller1->LockBottom(true);
    StaticText1 = Place(new fw::StaticText(this), 19, 265, 225, 20);
    StaticText1->Text("Importing keywords");
    StaticText1->TextFont("smallSystem");
    StaticText1->LockLeft(true);
    StaticText1->LockBottom(true);
    FWPushbutton1 = Place(new FWPushbutton(this), 256, 265, 80, 22);
    FWPushbutton1->TextFont = "smallSystem";
    FWPushbutton1->Caption("Import");
    FWPushbutton1->LockRight(true);
    FWPushbutton1->LockBottom(true);
    CNVCloseWindow = Place(new canvasbutton(this), 4, 4, 16, 16);
    CNVCloseWindow->DesignEnablePress(true);

    ListBox1 = Place(new MixedStateListbox(this), -1, 20, 339, 233);
    ListBox1->LockLeft(true);
    ListBox1->LockTop(true);
    ListBox1->LockRight(true);
    ListBox1->LockBottom(true);
    ListBox1->ColumnCount(1);
    ListBox1->HasHeading(false);
    ListBox1->ScrollBarVertical(false);
    ListBox1->ScrollBarHorizontal(false);
    ListBox1->DefaultRowHeight(24);
    ListBox1->TextFont("System");
    ListBox1->TextSize(0);
    ListBox1->SelectionType(0);
    ListBox1->EnableDrag(false);
    ListBox1->UseAlternateRows(false);
    // The dark rows are drawn over the gradient selection; without it the
    // list's white background would show below the last row.
    ListBox1->UseGradient(true);
    ListBox1->UseDoubleClick(false);

    // Each control event is forwarded to the member handler of the same name.
    ListBox1->Open = [this] { ListBox1_Open(); };
    ListBox1->DoubleClick = [this](Integer) { ListBox1_DoubleClick(); };
    ListBox1->MouseWheel = [this](Integer x, Integer y, Integer dx, Integer dy) {
        return ListBox1_MouseWheel(x, y, dx, dy);
    };
    CNVCloseWindow->Action = [this] { CNVCloseWindow_Action(); };
    CNVCloseWindow->Open = [this] { CNVCloseWindow_Open(); };
    FWPushbutton1->Action = [this] { FWPushbutton1_Action(); };
    AddMenuHandlers();
}

WNDImportKeywords::~WNDImportKeywords() = default;

WNDImportKeywords* WNDImportKeywords::Instance() {
    return TheInstance().Get();
}

WNDImportKeywords* WNDImportKeywords::Peek() {
    return TheInstance().Peek();
}

void WNDImportKeywords::ListBox1_Open() {}

// With no row selected (-1) nothing happens.
void WNDImportKeywords::ListBox1_DoubleClick() {
    const Integer row = ListBox1->ListIndex();
    if (row < 0) return;
    // A value of 1 becomes 0 and any other value becomes 1, so a box in another state turns
    // ticked.
    ListBox1->CheckboxValue(row, 0, ListBox1->CheckboxValue(row, 0) == 1 ? 0 : 1);
    ListBox1->InvalidateCell(row, -1);
}

// Only the vertical delta reaches the scroller; horizontal wheel movement is passed over.
fw::Boolean WNDImportKeywords::ListBox1_MouseWheel(Integer, Integer, Integer, Integer deltaY) {
    return cScroller1->DoMouseWheel(deltaY);
}

void WNDImportKeywords::CNVCloseWindow_Action() {
    Close();
}

void WNDImportKeywords::CNVCloseWindow_Open() {
    CNVCloseWindow->StandbyPicture(Resources::GetPNGPicture("close.png"));
    CNVCloseWindow->PressedPicture(Resources::GetTiffPicture("closebutton.tiff"));
}

void WNDImportKeywords::FWPushbutton1_Action() {
    // Only ticked rows, each name once (case ignored).
    std::vector<fw::String> names;
    std::unordered_set<fw::String> seen;
    // Rows are read in list order, so the first ticked copy of a name is the one sent.
    for (Integer row = 0; row < ListBox1->ListCount(); ++row) {
        if (ListBox1->CheckboxValue(row, 0) == 1 && seen.insert(ListBox1->Cell(row, 0)).second)
            names.push_back(ListBox1->Cell(row, 0));
        fw::Thread::YieldToNext();
    }
    // Without services from LoadFile nothing is imported. When LoadKeywords returns false, the
    // window stays open with the ticks kept.
    if (myWindow && myWindow->LoadKeywords(names, -1)) Close();
}

void WNDImportKeywords::AddMenuHandlers() {
    AddMenuHandler("FileClose", [this] { return _FileClose_Action(); });
}

// Position is stored before the base close runs.
void WNDImportKeywords::Event_Close() {
    Preferences::SetIntegerValue("Keywords_left", Left());
    Preferences::SetIntegerValue("Keywords_top", Top());
    WNDOSXFloatingWindow::Event_Close();
}

void WNDImportKeywords::Event_Open() {
    WNDOSXFloatingWindow::Event_Open();
    FWPushbutton1->Caption(FWPushbutton1->Caption());
    // The saved place is applied only when a left value was stored; the top is then taken as read.
    const Integer left = Preferences::IntegerValue("Keywords_left", kNoPosition);
    const Integer top = Preferences::IntegerValue("Keywords_top", kNoPosition);
    if (left != kNoPosition) {
        Left(left);
        Top(top);
    }
}

// The services pointer is kept for Import. A null item or a stream with an error leaves the list
// unchanged; an error is reported to the user. The window is shown in every case.
void WNDImportKeywords::LoadFile(const fw::FolderItem& file, MainWindowServices* mainWindow) {
    myWindow = mainWindow;
    fw::FolderItem item = file;
    std::shared_ptr<fw::TextInputStream> stream;
    if (!item.IsNull()) stream = fw::TextInputStream::Open(item);
    if (stream && stream->LastErrorCode() != 0) {
        FileCommands::DisplayError(stream->LastErrorCode());
        stream.reset();
    }
    if (stream) {
        // The whole file is read at once and split by KeywordFile::Items before any row is added.
        const std::vector<fw::String> names = KeywordFile::Items(stream->ReadAll());
        stream->Close();
        for (const fw::String& name : names) {
            // Rows are appended to whatever the list already holds, each ticked.
            ListBox1->AddRow(name);
            ListBox1->CheckboxValue(ListBox1->LastIndex(), 0, 1);
            fw::Thread::YieldToNext();
        }
        // For three names the status reads "Importing 3 keyword(s)".
        StaticText1->Text("Importing " + fw::Str(static_cast<Integer>(names.size())) + " keyword(s)");
        // Binding after the rows are added lets the scroller see the full row count.
        cScroller1->BindListbox(ListBox1);
    }
    Show();
}
