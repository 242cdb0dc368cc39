/*
 * Builds the Sitelore window as a two-page panel: page 0 shows the domain product's groups beside
 * the domains of the chosen group, and page 1 describes the product and links to its download
 * page. Opening restores the frame from the preferences, sets the shared visibility flag and opens
 * the product's file, handing it ShowNotInstalledMessage as the way to reach page 1. Picking a
 * group runs that group's query into the domain list, and the Add button passes each selected
 * domain on to SiteloreSpecific. Closing stores the frame, clears the flag and drops the reader.
 */
#include "WNDSitelore.h"

#include "SiblingFiles.h"
#include "SiblingHost.h"
#include "SiteloreSpecific.h"
#include "cSiteloreLibraryList.h"
#include "controls/AquaButton.h"
#include "controls/Splitter.h"
#include "controls/TigerButton.h"
#include "controls/lists/MegaListbox.h"
#include "framework/core/MessageDialog.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/ImplicitInstance.h"
#include "framework/gui/PagePanel.h"
#include "framework/gui/Picture.h"
#include "framework/gui/Place.h"
#include "framework/gui/StaticText.h"
#include "framework/threads/Thread.h"
#include "preferences/GraphColors.h"
#include "preferences/PreferenceKeys.h"
#include "preferences/Preferences.h"
#include "support/Localization.h"
#include "support/Resources.h"

using fw::Integer;

namespace {

// One holder behind both Instance and Peek, so both calls see the same window.
fw::ImplicitInstance<WNDSitelore>& TheInstance() {
    static fw::ImplicitInstance<WNDSitelore> instance;
    return instance;
}

using fw::Place;

// Default for the four frame keys; only the left edge is tested, so a stored left decides whether
// the stored frame is used at all.
constexpr Integer kNoFrame = -10000;

} // namespace

WNDSitelore::WNDSitelore() {
    Title("Sitelore");
    Frame(Floating);
    Width(kWidth);
    Height(kHeight);
    MinWidth(kWidth);
    MinHeight(kHeight);
    Resizeable(true);
    LiveResize(true);
    CloseButton(true);
    MinimizeButton(true);
    MaximizeButton(false);
    Placement(PlacementParentScreen);

    // Page 0 is the picker and page 1 the not-installed page; ShowNotInstalledMessage relies on
    // this order when it sets the value to 1.
    PagePanel1 = Place(new fw::PagePanel(this, 2), 0, 0, kWidth, kHeight);
    PagePanel1->SetLocks(true, true, true, true);
    const fw::ControlParent picker(PagePanel1, 0), notInstalled(PagePanel1, 1);

    StaticText1 = Place(new fw::StaticText(picker), 20, 14, 450, 20);
    StaticText1->Text("Add a website from the list below");
    StaticText1->TextFont("System");

    // The group list sits left of the splitter and the domain list right of it; the group list
    // reports a picked group through GroupSelected.
    LSTGroups = Place(new cSiteloreLibraryList(picker), 20, 47, 175, 141);
    LSTGroups->SetLocks(true, true, false, true);
    LSTGroups->ColumnCount(1);
    LSTGroups->HasHeading(true);
    LSTGroups->Heading(0, "Groups");
    LSTGroups->SelectionType(fw::Listbox::SelectionSingle);
    LSTGroups->DefaultRowHeight(20);
    LSTGroups->TextFont("SmallSystem");
    LSTGroups->SelectionGradientStart(fw::RGB(0x50, 0xAB, 0xE9));
    LSTGroups->SelectionGradientEnd(fw::RGB(0x02, 0x76, 0xD7));
    LSTGroups->SelectionGradientTop(fw::RGB(0x0F, 0x91, 0xE0));
    LSTGroups->ScrollBarVertical(true);
    LSTGroups->SortColumn = [](Integer) { return true; };
    LSTGroups->GroupSelected = [this](const fw::String& sql) { LSTGroups_GroupSelected(sql); };

    Splitter1 = Place(new Splitter(picker), 196, 47, 11, 141);
    Splitter1->SetLocks(false, true, false, true);
    Splitter1->DrawTransparent = true;
    Splitter1->Minimum = 150;
    Splitter1->Maximum = 100;

    LSTDomains = Place(new MegaListbox(picker), 207, 47, 283, 141);
    LSTDomains->SetLocks(true, true, true, true);
    LSTDomains->ColumnCount(1);
    LSTDomains->HasHeading(true);
    LSTDomains->Heading(0, "Domains");
    LSTDomains->SelectionType(fw::Listbox::SelectionMultiple);
    LSTDomains->DefaultRowHeight(20);
    LSTDomains->TextFont("SmallSystem");
    LSTDomains->UseAlternateRows(true);
    LSTDomains->EvenColor(fw::RGB(0xED, 0xF3, 0xFE));
    LSTDomains->OddColor(fw::RGB(0xFF, 0xFF, 0xFF));
    LSTDomains->ScrollBarVertical(true);
    LSTDomains->SortColumn = [](Integer) { return true; };
    LSTDomains->Change = [this] { LSTDomains_Change(); };
    LSTDomains->CellTextPaint = [this](fw::Graphics& g, Integer row, Integer column, Integer x, Integer y) {
        return LSTDomains_CellTextPaint(g, row, column, x, y);
    };

    ABAddSites = Place(new AquaButton(picker), 390, 200, 100, 23);
    ABAddSites->SetLocks(false, false, true, true);
    ABAddSites->Caption("Add websites");
    ABAddSites->TextFont = "SmallSystem";
    ABAddSites->BackgroundColor(fw::RGB(0xEB, 0xEB, 0xEB));
    // Starts disabled, since no domain is selected yet; LSTDomains_Change turns it on once a row
    // is selected.
    ABAddSites->Open = [this] { ABAddSites->isEnabled(false); };
    ABAddSites->Action = [this] { ABAddSites_Action(); };

    StaticText5 = Place(new fw::StaticText(notInstalled), 15, 4, 481, 20);
    StaticText5->SetLocks(true, true, true, false);
    StaticText5->Text("Note: Sitelore has not been installed");
    StaticText5->TextFont("SmallSystem");
    StaticText5->TextColor(fw::RGB(0x71, 0x71, 0x71));

    Canvas1 = Place(new fw::Canvas(notInstalled), 15, 33, 128, 128);
    Canvas1->Open = [this] { Canvas1->Backdrop(Resources::GetPNGPicture("sitelore.png")); };

    // A little wider and smaller than designed: the pinned face is wider than
    // the designed one, and the heading must show whole.
    StaticText3 = Place(new fw::StaticText(notInstalled), 158, 28, 344, 25);
    StaticText3->Text("Use The Most Powerful Domain Tracker");
    StaticText3->Bold(true);
    StaticText3->TextSize(15);

    StaticText4 = Place(new fw::StaticText(notInstalled), 158, 57, 314, 120);
    StaticText4->Multiline(true);
    // One item per line.
    const fw::String lineEnd = fw::EndOfLine;
    StaticText4->Text("With Sitelore You Can;" + lineEnd + "1) Keep track of your domains" + lineEnd +
                      "2) Find niche domains to invest in" + lineEnd +
                      "3) Get a quick glance at important SEO details included; Incoming links, PageRank, "
                      "AlexaRank && Social Bookmarks" +
                      lineEnd + "4) Sync domain expiration dates with iCal");

    TigerButton1 = Place(new TigerButton(notInstalled), 301, 189, 195, 25);
    TigerButton1->SetLocks(false, false, true, true);
    TigerButton1->HasMenu = false;
    TigerButton1->caption("Download Sitelore...");
    TigerButton1->Action = [this] { TigerButton1_Action(); };
}

WNDSitelore::~WNDSitelore() = default;

WNDSitelore* WNDSitelore::Instance() {
    return TheInstance().Get();
}

WNDSitelore* WNDSitelore::Peek() {
    return TheInstance().Peek();
}

void WNDSitelore::Event_Open() {
    const Integer left = Preferences::IntegerValue(PreferenceKeys::Sitelore_Left, kNoFrame);
    const Integer top = Preferences::IntegerValue(PreferenceKeys::Sitelore_Top, kNoFrame);
    const Integer width = Preferences::IntegerValue(PreferenceKeys::Sitelore_Width, kNoFrame);
    const Integer height = Preferences::IntegerValue(PreferenceKeys::Sitelore_Height, kNoFrame);
    // When a left edge is stored, all four stored values replace the designed size and the
    // parent-screen placement.
    if (left != kNoFrame) {
        // The stored place wins over the designed centring.
        Placement(PlacementDefault);
        Left(left);
        Top(top);
        Width(width);
        Height(height);
    }
    MGlobals::SiteloreWindowVisible = true;

    // A file that does not open has shown the database's error: both lists
    // stay empty.
    DBSitelore = SiteloreDB::OpenInstalled([this] { ShowNotInstalledMessage(); });
    // Groups are only listed when the reader exists and reports error code 0; otherwise both lists
    // stay empty.
    if (DBSitelore && DBSitelore->LastErrorCode == 0) {
        WebSitePic = Resources::GetPNGPicture("network-small.png");
        std::vector<DomainGroup> groups;
        DBSitelore->GetGroupNames(groups);
        // Added with AddRow, not AddGroup, so row 0 carries no group tag and the group list treats
        // it as the library of all domains.
        LSTGroups->AddRow(Localization::kLibrary());
        for (const DomainGroup& group : groups)
            LSTGroups->AddGroup(group);
        // Selects the library row before the window finishes opening.
        LSTGroups->ListIndex(0);
    }
    fw::Window::Event_Open();
}

void WNDSitelore::Event_Close() {
    MGlobals::SiteloreWindowVisible = false;
    // The frame is saved on every close, so the next Event_Open finds a stored left edge and uses
    // it.
    Preferences::SetIntegerValue(PreferenceKeys::Sitelore_Left, Left());
    Preferences::SetIntegerValue(PreferenceKeys::Sitelore_Top, Top());
    Preferences::SetIntegerValue(PreferenceKeys::Sitelore_Width, Width());
    Preferences::SetIntegerValue(PreferenceKeys::Sitelore_Height, Height());
    // The next opening reads the file afresh.
    DBSitelore.reset();
    fw::Window::Event_Close();
}

void WNDSitelore::ShowNotInstalledMessage() {
    PagePanel1->Value(1);
}

void WNDSitelore::LSTGroups_GroupSelected(const fw::String& sql) {
    // With no reader, rs is null, so the domain list is only cleared.
    fw::Ref<fw::RecordSet> rs = DBSitelore ? DBSitelore->SQLSelect(sql) : nullptr;
    LSTDomains->DeleteAllRows();
    if (!rs) return;
    for (; !rs->EOF_(); rs->MoveNext()) {
        // A result without a domainName column lists nothing.
        fw::DatabaseField name = rs->Field("domainName");
        if (!name) return;
        LSTDomains->AddRow(name.StringValue());
        // Each row gets the web-site picture, which LSTDomains_CellTextPaint draws before the
        // name.
        LSTDomains->RowPicture(LSTDomains->LastIndex(), WebSitePic);
        fw::Thread::YieldToNext();
    }
}

void WNDSitelore::LSTDomains_Change() {
    // Any selected row enables the button, and an empty selection (ListIndex -1) disables it.
    ABAddSites->isEnabled(LSTDomains->ListIndex() >= 0);
}

fw::Boolean WNDSitelore::LSTDomains_CellTextPaint(fw::Graphics& g, Integer row, Integer column, Integer x,
                                                  Integer y) {
    // The row picture, then the text after it; the colour is set here since
    // the row stripes leave theirs in the graphics.
    const bool highlighted = LSTDomains->Selected(row) && LSTDomains->HasFocus();
    g.ForeColor(highlighted ? fw::RGB(255, 255, 255) : fw::RGB(0, 0, 0));
    fw::Ref<fw::Picture> picture = LSTDomains->RowPicture(row);
    // Returning false leaves other columns, and rows without a picture, to the list's own text
    // drawing.
    if (column != 0 || !picture) return false;
    // Centred in the row: a 20-pixel row and a 16-pixel picture give a top of (20 - 16) / 2 = 2.
    g.DrawPicture(picture, x, (LSTDomains->GetRowHeight() - picture->Height()) / 2);
    // The text starts 4 pixels after the picture: x = 0 and a 16-wide picture give textX 20, and a
    // 283-wide cell leaves room = 283 - 20 - 2 = 261.
    const Integer textX = x + picture->Width() + 4;
    const Integer room = g.Width() - textX - 2;
    if (room > 0) g.DrawString(LSTDomains->Cell(row, 0), textX, y, room, true);
    return true;
}

void WNDSitelore::ABAddSites_Action() {
    if (LSTDomains->ListIndex() < 0) return;
    // ListIndex only shows that something is selected, so every row is checked and each selected
    // domain name is added.
    for (Integer row = 0; row < LSTDomains->ListCount(); ++row) {
        if (LSTDomains->Selected(row)) SiteloreSpecific::AddURLPressed(LSTDomains->Cell(row, 0));
    }
}

void WNDSitelore::TigerButton1_Action() {
    // Opens the product's page through the host; the second argument is passed empty.
    SiblingHost::ShowInWeb(SiblingHost::SitelorePage(), "");
}
