/*
 * The single Software Update window, built on first use through an implicit-instance holder. The
 * constructor lays out the icon, the heading, the info line, the release notes and three buttons.
 * Their lock flags let the notes grow and keep the buttons at the bottom right when the window is
 * resized. Placeholders are filled in two steps: the heading's ^0 and the info line's ^1 when
 * those controls open, and the info line's ^0 in NewVersion. Install hands the download URL to the
 * download window; Skip stores the preference OnOpenVersionCheck reads.
 */
#include "WNDCheckNew.h"

#include "CheckVersionStrings.h"
#include "UpdateApp.h"
#include "WNDDownloadUpdate.h"
#include "controls/cAppIcon.h"
#include "preferences/Preferences.h"

#include "framework/gui/ImplicitInstance.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/TextArea.h"

using fw::String;

namespace {
fw::ImplicitInstance<WNDCheckNew>& TheInstance() {
    static fw::ImplicitInstance<WNDCheckNew> instance;
    return instance;
}
} // namespace

WNDCheckNew* WNDCheckNew::Instance() {
    return TheInstance().Get();
}

WNDCheckNew* WNDCheckNew::Peek() {
    return TheInstance().Peek();
}

WNDCheckNew::WNDCheckNew() {
    Frame(Document);
    Title(CheckVersionStrings::kSoftwareUpdate());
    CloseButton(true);
    MinimizeButton(true);
    MaximizeButton(true);
    Resizeable(true);
    LiveResize(true);
    Width(563);
    Height(350);
    // The minimum equals the initial size, so the window never shrinks below its layout.
    MinWidth(563);
    MinHeight(350);
    MaxWidth(32000);
    MaxHeight(32000);
    Placement(PlacementParentScreen);

    Canvas1 = new cAppIcon(this);
    Canvas1->SetBounds(20, 14, 64, 64);

    StaticText1 = new fw::StaticText(this);
    StaticText1->SetBounds(105, 14, 373, 18);
    StaticText1->TextFont("System");
    StaticText1->Bold(true);
    StaticText1->LockRight(true);
    StaticText1->Text(CheckVersionStrings::kNewVersionAvailable());
    // Runs when the control opens and replaces the placeholder in the text set just above.
    StaticText1->Open = [this] { StaticText1_Open(); };

    TxtINfo = new fw::StaticText(this);
    TxtINfo->SetBounds(105, 41, 438, 32);
    TxtINfo->TextFont("System");
    TxtINfo->TextSize(11);
    TxtINfo->Multiline(true);
    TxtINfo->LockRight(true);
    TxtINfo->Text(CheckVersionStrings::kWhichVersion());
    TxtINfo->Open = [this] { TxtINfo_Open(); };

    s1 = new fw::StaticText(this);
    s1->SetBounds(105, 78, 270, 20);
    s1->TextFont("System");
    s1->TextSize(11);
    s1->Bold(true);
    s1->Text(CheckVersionStrings::kReleaseNotes());

    EditField1 = new fw::TextArea(this);
    EditField1->SetBounds(105, 100, 438, 195);
    EditField1->ReadOnly(true);
    EditField1->ScrollBarVertical(true);
    EditField1->UseFocusRing(false);
    EditField1->LockRight(true);
    EditField1->LockBottom(true);

    PBSkipThisVersion = new fw::PushButton(this);
    PBSkipThisVersion->SetBounds(105, 309, 141, 20);
    PBSkipThisVersion->Caption(CheckVersionStrings::kSkipThisVersion());
    PBSkipThisVersion->LockTop(false);
    PBSkipThisVersion->LockBottom(true);
    PBSkipThisVersion->Action = [this] { PBSkipThisVersion_Action(); };

    PBRemindMeLater = new fw::PushButton(this);
    PBRemindMeLater->SetBounds(287, 310, 135, 20);
    PBRemindMeLater->TextSize(12);
    PBRemindMeLater->Caption(CheckVersionStrings::kRemindMeLater());
    PBRemindMeLater->LockLeft(false);
    PBRemindMeLater->LockTop(false);
    PBRemindMeLater->LockRight(true);
    PBRemindMeLater->LockBottom(true);
    PBRemindMeLater->Action = [this] { PBRemindMeLater_Action(); };

    PBGetUpdate = new fw::PushButton(this);
    PBGetUpdate->SetBounds(434, 310, 109, 20);
    PBGetUpdate->TextSize(12);
    PBGetUpdate->Caption(CheckVersionStrings::kInstallUpdate());
    PBGetUpdate->Default(true);
    PBGetUpdate->LockLeft(false);
    PBGetUpdate->LockTop(false);
    PBGetUpdate->LockRight(true);
    PBGetUpdate->LockBottom(true);
    PBGetUpdate->Action = [this] { PBGetUpdate_Action(); };

    AddMenuHandler("FileClose", [this] {
        Close();
        return true;
    });
}

void WNDCheckNew::StaticText1_Open() {
    // ^0 becomes the application's display name.
    StaticText1->Text(fw::Replace(StaticText1->Text(), "^0", UpdateApp::DisplayName()));
}

void WNDCheckNew::TxtINfo_Open() {
    TxtINfo->Text(fw::Replace(TxtINfo->Text(), "^1", UpdateApp::LongVersion()));
}

void WNDCheckNew::NewVersion(const String& newVersion, const String& releaseNotes, const String& moreInfo,
                             const String& downloadURL) {
    pNewVersion = newVersion;
    // ^0 becomes the name followed by the new version; the running version filled ^1 when the
    // control opened.
    TxtINfo->Text(fw::Replace(TxtINfo->Text(), "^0", UpdateApp::DisplayName() + " " + newVersion));
    EditField1->Text(releaseNotes);
    pDownloadURL = downloadURL;
    pMoreInfo = moreInfo;
}

void WNDCheckNew::PBGetUpdate_Action() {
    // The download window takes over the transfer, and this window closes right after handing it
    // the URL.
    const String url = pDownloadURL;
    WNDDownloadUpdate::Instance()->GetFile(url);
    Close();
}

void WNDCheckNew::PBRemindMeLater_Action() {
    Close();
}

void WNDCheckNew::PBSkipThisVersion_Action() {
    // The key joins the prefix and the exact version string, the same key OnOpenVersionCheck
    // reads, so only this version is skipped.
    Preferences::SetBooleanValue("SkipVersion-" + pNewVersion, true);
    Close();
}
