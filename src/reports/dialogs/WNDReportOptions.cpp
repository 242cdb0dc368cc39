/*
 * Builds the report appearance sheet and moves a ReportTemplate's properties in and out of it.
 * Load fills eight colour wells, the title, the recipient and the logo from the template's
 * property dictionary, and uses defaults where a key is absent or holds another kind of value. OK
 * writes all of them back under the same keys, asks the open reports window to update, and closes.
 * kColourKeys and Well share one index, so key i always goes with well i. The chosen logo is drawn
 * scaled and centred in a canvas.
 */
#include "reports/dialogs/WNDReportOptions.h"

#include "controls/SelectColorBevel.h"
#include "controls/SelectableToolbarItem.h"
#include "controls/cAppIcon.h"
#include "controls/mGraphics.h"
#include "framework/core/MessageDialog.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/ImplicitInstance.h"
#include "framework/gui/OpenDialog.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/Separator.h"
#include "framework/gui/StaticText.h"
#include "platform/cocoa/SpellCheckEditField.h"
#include "preferences/TransportableColor.h"
#include "preferences/TransportableDictionary.h"
#include "preferences/TransportableFolderItem.h"
#include "preferences/TransportableString.h"
#include "preferences/WNDPreferences.h"
#include "reports/dialogs/ReportsWindowLink.h"
#include "reports/templates/ReportTemplate.h"
#include "support/Documents.h"
#include "support/FileCommands.h"
#include "support/kCommonStrings.h"

namespace {

// Pairs a property key with the colour shown when the template holds no colour under that key.
struct ColourKey {
    const char* key;
    fw::Color fallback;
};

// In the order they are loaded and written.
const ColourKey kColourKeys[] = {
    {"color-headertext", fw::Color(0x000000)},      {"color-tableheader", fw::Color(0x159AF1)},
    {"color-tablerow", fw::Color(0xE8EFFA)},        {"color-tablerow-even", fw::Color(0xE8EFFA)},
    {"color-subheader", fw::Color(0xCDDCF3)},       {"color-subheadertext", fw::Color(0x000000)},
    {"color-tableheadertext", fw::Color(0xFFFFFF)}, {"color-rowcolortext", fw::Color(0x000000)},
};

fw::ImplicitInstance<WNDReportOptions>& TheInstance() {
    static fw::ImplicitInstance<WNDReportOptions> instance;
    return instance;
}

// Creates a static text at the given bounds, right-aligned when right is true. Most callers drop
// the returned pointer, and only the two explanatory texts keep it to set their font.
fw::StaticText* Label(fw::Window* w, const fw::String& text, fw::Integer l, fw::Integer t, fw::Integer wd,
                      fw::Integer h, bool right) {
    auto* s = new fw::StaticText(w);
    s->SetBounds(l, t, wd, h);
    s->Text(text);
    if (right) s->Alignment(fw::StaticText::AlignRight);
    return s;
}

// Every colour well has the same 60 by 22 size, and only its position varies.
SelectColorBevel* NewWell(fw::Window* w, fw::Integer l, fw::Integer t) {
    auto* b = new SelectColorBevel(w);
    b->SetBounds(l, t, 60, 22);
    return b;
}

// A value of the kind the key holds, or nil (absent or of another kind).
template <class T> fw::Ref<T> Stored(const ReportTemplate& t, const char* key) {
    // A template without a Properties dictionary reads as nil for every key, so Load falls back to
    // defaults throughout.
    return t.Properties ? fw::RefCast<T>(t.Properties->Value(key)) : nullptr;
}

} // namespace

// Shown as the title when the template has no stored "report-title".
const char* const WNDReportOptions::kTitleDefault = "Brannic Rankvane Search Engine Rank Report";

WNDReportOptions* WNDReportOptions::Instance() {
    return TheInstance().Get();
}

WNDReportOptions::WNDReportOptions() {
    Title("Report Appearance");
    Frame(Sheet);
    Width(730);
    Height(403);
    Resizeable(false);
    Visible(false);

    cAppIcon1 = new cAppIcon(this);
    cAppIcon1->SetBounds(20, 14, 64, 64);

    StaticText1 =
        Label(this,
              "Adjust the appearance settings for your report template below. You can customize the "
              "header text color and the table colors as well as create a customized title page "
              "using your companies branding.\n\nYou can edit your default company details in the "
              "Preferencs.",
              96, 14, 614, 64, false);
    StaticText1->TextFont("smallSystem");
    StaticText1->Multiline(true);

    Label(this, "Header Text Color:", 46, 90, 160, 20, true);
    CLBHeaderText = NewWell(this, 219, 90);
    Separator1 = new fw::Separator(this);
    Separator1->SetBounds(20, 122, 259, 7);
    Label(this, "Table Header Color:", 46, 142, 160, 20, true);
    CLBTableHeader = NewWell(this, 219, 141);
    Label(this, "Table Header Text Color:", 46, 173, 160, 20, true);
    CLBTableHeaderText = NewWell(this, 219, 171);
    Label(this, "Table Sub Header Color:", 46, 203, 160, 20, true);
    CLBLeftBufferColor = NewWell(this, 219, 203);
    Label(this, "Sub Header Text Color:", 46, 237, 160, 20, true);
    CLBSubHeaderText = NewWell(this, 219, 235);
    Label(this, "Odd Row Color:", 46, 269, 160, 20, true);
    CLBRowColor = NewWell(this, 219, 267);
    Label(this, "Even Row Color:", 46, 300, 160, 20, true);
    CLBRowColorEven = NewWell(this, 219, 298);
    Label(this, "Row Text Color:", 46, 331, 160, 20, true);
    CLBRowTextColor = NewWell(this, 219, 329);

    Label(this, "Report Title:", 315, 90, 82, 20, false);
    txtReportTitle = new SpellCheckEditField(this);
    txtReportTitle->SetBounds(401, 89, 309, 22);
    txtReportTitle->SingleLine(true);
    txtReportTitle->ScrollBarVertical(false);
    txtReportTitle->LimitText(250);

    CVLogo = new fw::Canvas(this);
    CVLogo->SetBounds(314, 125, 255, 84);
    CVLogo->Paint = [this](fw::Graphics& g) { CVLogo_Paint(g); };

    PBSelectLogo = new fw::PushButton(this);
    PBSelectLogo->SetBounds(581, 125, 128, 20);
    PBSelectLogo->Caption("Select Logo...");
    PBSelectLogo->Action = [this] { PBSelectLogo_Action(); };

    StaticText13 =
        Label(this, "If you delete your original logo file it can no longr be used in future reports.", 587,
              155, 122, 66, false);
    StaticText13->TextFont("smallSystem");
    StaticText13->Multiline(true);

    Label(this, "Report Recipient:", 315, 219, 136, 20, false);
    txtReportDescription = new SpellCheckEditField(this);
    txtReportDescription->SetBounds(314, 244, 396, 107);
    txtReportDescription->MultiLine(true);
    txtReportDescription->ScrollBarVertical(true);
    txtReportDescription->LimitText(700);

    PBCompanyDetails = new fw::PushButton(this);
    PBCompanyDetails->SetBounds(20, 363, 186, 20);
    PBCompanyDetails->Caption("Edit Company Details...");
    PBCompanyDetails->Action = [this] { PBCompanyDetails_Action(); };

    PushButton2 = new fw::PushButton(this);
    PushButton2->SetBounds(538, 363, 80, 20);
    PushButton2->Caption(kCommonStrings::kCancel());
    PushButton2->Cancel(true);
    PushButton2->Action = [this] { PushButton2_Action(); };

    PushButton1 = new fw::PushButton(this);
    PushButton1->SetBounds(630, 363, 80, 20);
    PushButton1->Caption(kCommonStrings::kOK());
    PushButton1->Default(true);
    PushButton1->Action = [this] { PushButton1_Action(); };
}

// The array is rebuilt from the current pointers on each call, in the order of kColourKeys. The
// index must be below 8, the number of entries in both.
SelectColorBevel* WNDReportOptions::Well(size_t index) const {
    SelectColorBevel* const wells[] = {CLBHeaderText,      CLBTableHeader,     CLBRowColor,
                                       CLBRowColorEven,    CLBLeftBufferColor, CLBSubHeaderText,
                                       CLBTableHeaderText, CLBRowTextColor};
    return wells[index];
}

void WNDReportOptions::ShowMe(fw::Window* parent, const fw::Ref<ReportTemplate>& reportTemplate) {
    // Loads into the shared instance returned by Instance and runs it modally over parent. It
    // returns once that sheet closes.
    WNDReportOptions* w = Instance();
    w->Load(reportTemplate);
    w->ShowModalWithin(parent);
}

void WNDReportOptions::Load(const fw::Ref<ReportTemplate>& reportTemplate) {
    // The template must not be null, since it is dereferenced here. It is kept so OK can write
    // back into it.
    MyReportTemplate = reportTemplate;
    const ReportTemplate& t = *reportTemplate;
    for (size_t i = 0; i < std::size(kColourKeys); ++i) {
        auto colour = Stored<TransportableColor>(t, kColourKeys[i].key);
        Well(i)->SetColor(colour ? colour->Value : kColourKeys[i].fallback);
    }
    auto title = Stored<TransportableString>(t, "report-title");
    txtReportTitle->Text(title ? title->Value : fw::String(kTitleDefault));
    auto recipient = Stored<TransportableString>(t, "report-recipient");
    txtReportDescription->Text(recipient ? recipient->Value : fw::String());
    auto logo = Stored<TransportableFolderItem>(t, "report-logo");
    // A stored logo is used only when its file passes FileIsOK. Picture::Open may still give nil,
    // which CVLogo_Paint handles by drawing nothing.
    if (logo && FileCommands::FileIsOK(logo->Value)) {
        LogoFile = logo->Value;
        MyLogo = fw::Picture::Open(LogoFile.NativePath());
        CVLogo->Refresh();
    }
}

void WNDReportOptions::PushButton1_Action() {
    // Writing needs the template's Properties dictionary, even though Load reads defaults without
    // one.
    TransportableDictionary& p = *MyReportTemplate->Properties;
    for (size_t i = 0; i < std::size(kColourKeys); ++i)
        p.Value(kColourKeys[i].key, fw::New<TransportableColor>(Well(i)->GetColor()));
    p.Value("report-title", fw::New<TransportableString>(txtReportTitle->Text()));
    p.Value("report-recipient", fw::New<TransportableString>(txtReportDescription->Text()));
    p.Value("report-logo", fw::New<TransportableFolderItem>(LogoFile));
    // The template is changed even when no reports window is open, and only the refresh is
    // skipped.
    if (ReportsWindowLink* reports = ReportsWindowLink::Open()) reports->UpdateReport();
    Close();
}

void WNDReportOptions::PushButton2_Action() {
    Close();
}

void WNDReportOptions::PBSelectLogo_Action() {
    fw::OpenDialog dialog;
    // Limits the dialog to the image file types from Documents.
    dialog.Filter({*Documents::image()});
    dialog.PromptText("Select a logo to add to your reports");
    fw::FolderItem file = dialog.ShowModal();
    // A null item means the user cancelled, so the current logo stays.
    if (file.IsNull()) return;
    fw::Ref<fw::Picture> picture = fw::Picture::Open(file.NativePath());
    // If the file cannot be opened as a picture, the previous logo and file stay in place.
    if (!picture) {
        fw::Beep();
        fw::MsgBox(
            "Can not open image file\r\rThe selected file could not be opened. It may not be in the right "
            "format. Please select a JPEG or PNG file.");
        return;
    }
    // The picture and the file are replaced together only after the open succeeds, so OK never
    // stores a file that failed to load.
    MyLogo = picture;
    CVLogo->Refresh();
    LogoFile = file;
}

void WNDReportOptions::CVLogo_Paint(fw::Graphics& g) {
    if (!MyLogo) return;
    // The logo is scaled to fit the canvas with its aspect ratio kept, then centred with integer
    // division. For example, a 168 by 84 result in the 255 by 84 canvas is drawn at x 43, y 0.
    fw::Ref<fw::Picture> scaled = mGraphics::ScaleAspectRatio(MyLogo, CVLogo->Width(), CVLogo->Height());
    if (!scaled) return;
    g.DrawPicture(scaled, (CVLogo->Width() - scaled->Width()) / 2, (CVLogo->Height() - scaled->Height()) / 2);
}

void WNDReportOptions::PBCompanyDetails_Action() {
    // The preferences window is shown without blocking this sheet, and its TBLCompanyDetails item
    // is selected.
    WNDPreferences* preferences = WNDPreferences::Instance();
    preferences->Show();
    preferences->TBLCompanyDetails->SetSelected();
}
