/*
 * Builds the preferences window in code: a four-page panel, per-page controls, and one toolbar
 * item per page that switches the page and animates the window height. Event_Open copies stored
 * preferences into the controls. UpdatePrefs reads every control back, applies a floor to the two
 * timing fields and saves the graph palette. The Colors list mirrors MGlobals::GraphColors: row i
 * holds palette entry i as a colour in the tag of column 1. Every add, remove and edit changes the
 * list and the palette at the same index, so the two stay aligned.
 */
#include "WNDPreferences.h"

#include "GraphColors.h"
#include "Preferences.h"
#include "controls/AddRemoveButtons.h"
#include "controls/AquaButton.h"
#include "controls/EnhancedCheckbox.h"
#include "controls/EnhancedPopup.h"
#include "controls/SelectableToolbarItem.h"
#include "controls/lists/MegaListbox.h"
#include "framework/core/Numbers.h"
#include "framework/core/Random.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/ImplicitInstance.h"
#include "framework/gui/PagePanel.h"
#include "framework/gui/SelectColor.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/TextArea.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Toolbar.h"
#include "platform/cocoa/SpellCheckEditField.h"
#include "platform/windows/CarbonDeclares.h"
#include "support/Resources.h"
#include "support/kCommonStrings.h"

#include <algorithm>

namespace {

// Font size shared by the explanatory labels, the colour list and the Select Color button.
constexpr fw::Integer kSmallTextSize = 11;
// Shown in the Company Details field when no Company_Details preference is stored.
const char* const kDefaultCompanyDetails = "Created with Rankvane from Brannic Software";

// The framework's numeric reading of a text, as a 32-bit integer.
fw::Integer Number(const fw::String& text) {
    // For a popup row such as "100", Val gives 100.0 and the result is 100.
    return static_cast<fw::Integer>(fw::ToInt64(fw::Val(text)));
}

// The Colors list keeps each row's colour as a Variant in the tag of column 1; painting and
// editing both read it through here.
fw::Color TagColor(const fw::Variant& tag) {
    return tag.ColorValue();
}

} // namespace

WNDPreferences* WNDPreferences::Instance() {
    // A function-local static is initialised on the first call only, and C++ guarantees that this
    // happens once.
    static fw::ImplicitInstance<WNDPreferences> instance;
    return instance.Get();
}

// PagePanel1 must exist before the Build functions run, since every page control and label is
// parented to one of its pages. The toolbar is built after the pages so that its actions have a
// panel to switch.
WNDPreferences::WNDPreferences() {
    Title(kCommonStrings::kPreferences());
    Frame(Document);
    CloseButton(true);
    MinimizeButton(true);
    MaximizeButton(false);
    Resizeable(false);
    Placement(PlacementParentScreen);
    Width(392);
    // Starts at the General page's height, matching the toolbar selecting its General item when it
    // opens.
    Height(kGeneralHeight);
    Visible(false);

    // Pages 0 to 3 are General, Connections, Colors and Company Details; the Build functions and
    // the toolbar actions use these indices.
    PagePanel1 = new fw::PagePanel(this, 4);
    PagePanel1->SetBounds(5, -2, 382, 334);
    BuildGeneralPage();
    BuildConnectionsPage();
    BuildColorsPage();
    BuildCompanyDetailsPage();
    BuildToolbar();
    AddMenuHandlers();
}

// Places a static text on page `page` of PagePanel1; `small` switches it to kSmallTextSize.
// Callers here ignore the returned pointer.
fw::StaticText* WNDPreferences::Label(fw::Integer page, const fw::String& text, fw::Integer left,
                                      fw::Integer top, fw::Integer width, fw::Integer height, bool small,
                                      bool multiline) {
    auto* label = new fw::StaticText(fw::ControlParent(PagePanel1, page));
    label->SetBounds(left, top, width, height);
    label->Multiline(multiline);
    if (small) label->TextSize(kSmallTextSize);
    label->Text(text);
    return label;
}

void WNDPreferences::BuildGeneralPage() {
    const fw::ControlParent page(PagePanel1, 0);
    Label(0, "The following options will take effect on your next check. Previous checks will be unaffected.",
          20, 14, 352, 48, false, true);
    // Every General control except chkCheckUpdate and txtStoreResults has a handler that calls
    // UpdatePrefs, which writes all preferences at once.
    chkWWWUrls = new EnhancedCheckbox(page);
    chkWWWUrls->SetBounds(20, 58, 352, 20);
    chkWWWUrls->Caption("Treat URLs with WWW and without WWW the same");
    chkWWWUrls->Action = [this] { chkWWWUrls_Action(); };
    chkExactMatches = new EnhancedCheckbox(page);
    chkExactMatches->SetBounds(20, 86, 352, 20);
    chkExactMatches->Caption("Show exact matches only");
    chkExactMatches->Action = [this] { chkExactMatches_Action(); };
    // Indented to 42, under the exact-match checkbox it explains.
    Label(0,
          "With exact matching, your site's index and main pages (also ending in .php, .shtml or .htm) still "
          "count "
          "as matches.",
          42, 112, 330, 60, true, true);
    Label(0, "Check up to: ", 27, 178, 100, 20);
    popMaxResults = new EnhancedPopup(page);
    popMaxResults->SetBounds(121, 177, 80, 20);
    // Event_Open selects a row by the text of the stored Max_Results, and UpdatePrefs stores the
    // number read from the selected row's text, so each row's text is its value.
    popMaxResults->AddRows({"10", "20", "30", "40", "50", "100", "200", "300", "400", "500", "600", "700",
                            "800", "900", "1000"});
    // A placeholder selection; Event_Open replaces it.
    popMaxResults->ListIndex(0);
    popMaxResults->UserSelected = [this] { popMaxResults_UserSelected(); };
    Label(0, "results", 211, 177, 100, 20);
    Label(0, "Store the top:", 27, 210, 100, 20);
    txtStoreResults = new fw::TextField(page);
    txtStoreResults->SetBounds(122, 210, 80, 22);
    txtStoreResults->Text("5");
    // The two-character limit and the "##" mask keep the entry to 0 through 99.
    txtStoreResults->LimitText(2);
    txtStoreResults->Mask("##");
    // The handler does nothing, so this field reaches the store only when UpdatePrefs runs for
    // another reason.
    txtStoreResults->LostFocus = [this] { txtStoreResults_LostFocus(); };
    Label(0, "results", 210, 210, 100, 20);
    chkOneResult = new EnhancedCheckbox(page);
    chkOneResult->SetBounds(20, 242, 352, 20);
    chkOneResult->Caption("Only show top rank result in graph");
    chkOneResult->HelpTag("Only shows the top ranking URL for the selected domain when in graph view.");
    // Set before Action is assigned, so no handler runs for this default.
    chkOneResult->Value(true);
    chkOneResult->Action = [this] { chkOneResult_Action(); };
    chkCheckUpdate = new EnhancedCheckbox(page);
    chkCheckUpdate->SetBounds(20, 292, 352, 20);
    // No Action is attached, so this checkbox is saved only on close or when another control calls
    // UpdatePrefs.
    chkCheckUpdate->Caption("Check for update on open");
}

void WNDPreferences::BuildConnectionsPage() {
    const fw::ControlParent page(PagePanel1, 1);
    Label(1, "Max Connections", 20, 15, 128, 20);
    popMaxConnections = new EnhancedPopup(page);
    popMaxConnections->SetBounds(271, 14, 80, 20);
    // The row at index n-1 reads "n": Event_Open turns a stored count of 3 into index 2, and
    // UpdatePrefs reads "3" back from that row.
    popMaxConnections->AddRows({"1", "2", "3", "4", "5", "6", "7", "8"});
    popMaxConnections->ListIndex(0);
    popMaxConnections->UserSelected = [this] { popMaxConnections_UserSelected(); };
    Label(1, "Delay between connections (seconds): ", 20, 48, 247, 20);
    txtDelay = new fw::TextField(page);
    txtDelay->SetBounds(271, 47, 80, 22);
    // Two digits at most; txtDelay_LostFocus then clamps the value to 2 through 50.
    txtDelay->Mask("##");
    // Unlike the time-out field, leaving this one only clamps the value and does not call
    // UpdatePrefs.
    txtDelay->LostFocus = [this] { txtDelay_LostFocus(); };
    Label(1,
          "Rankvane will wait a random number of seconds up to the number of seconds specified above. "
          "Setting this "
          "to a higher number will make rank checks take longer but can avoid the possibility of search "
          "engines "
          "recognizing it as an automated system.",
          21, 75, 330, 69, true, true);
    Label(1, "Timeout connections after (seconds):", 20, 148, 247, 20);
    txtTimeout = new fw::TextField(page);
    txtTimeout->SetBounds(271, 147, 80, 22);
    txtTimeout->Mask("##");
    // Leaving the field clamps it to 5 through 50 and then writes all preferences.
    txtTimeout->LostFocus = [this] { txtTimeout_LostFocus(); };
}

void WNDPreferences::BuildColorsPage() {
    const fw::ControlParent page(PagePanel1, 2);
    Label(2,
          "Specify the default colors used by the Graphing features. You can add as many colors as needed. "
          "Double "
          "click a color to change it.",
          20, 14, 352, 39, true, true); // three lines of the small font
    // Column 0 is a 20-pixel blank. Column 1 takes the rest and is filled with the row's colour by
    // LSTColors_CellBackgroundPaint.
    LSTColors = new MegaListbox(page);
    LSTColors->SetBounds(20, 53, 352, 120);
    LSTColors->ColumnCount(2);
    LSTColors->ColumnWidths("20,*");
    LSTColors->HasHeading(true);
    LSTColors->Heading(0, " ");
    LSTColors->Heading(1, "Default Color");
    // LSTColors_CellBackgroundPaint sizes its swatch from this height.
    LSTColors->DefaultRowHeight(24);
    LSTColors->SelectionType(1);
    LSTColors->UseAlternateRows(true);
    LSTColors->UseGradient(true);
    LSTColors->HeaderClicksEnabled(false);
    LSTColors->TextSize(kSmallTextSize);
    LSTColors->CellBackgroundPaint = [this](fw::Graphics& g, fw::Integer row, fw::Integer column) {
        return LSTColors_CellBackgroundPaint(g, row, column);
    };
    LSTColors->Change = [this] { LSTColors_Change(); };
    // A double click is forwarded to the Select Color button.
    LSTColors->DoubleClick = [this](fw::Integer) { LSTColors_DoubleClick(); };
    // The list is filled from the palette when it opens, not in Event_Open.
    LSTColors->Open = [this] { LSTColors_Open(); };

    ABSelectColor = new AquaButton(page);
    ABSelectColor->SetBounds(20, 185, 105, 24);
    ABSelectColor->Caption("Select Color...");
    ABSelectColor->TextSize = kSmallTextSize;
    ABSelectColor->BackgroundColor(fw::Color(0xEBEBEB));
    // Stays disabled until LSTColors_Change sees a selected row.
    ABSelectColor->isEnabled(false);
    ABSelectColor->Action = [this] { ABSelectColor_Action(); };

    AddRemoveButtons1 = new AddRemoveButtons(page);
    AddRemoveButtons1->SetBounds(322, 185, 50, 24);
    AddRemoveButtons1->Add = [this] { AddRemoveButtons1_Add(); };
    AddRemoveButtons1->Remove = [this] { AddRemoveButtons1_Remove(); };
    // Its Open handler disables Remove until a row is selected.
    AddRemoveButtons1->Open = [this] { AddRemoveButtons1_Open(); };
}

void WNDPreferences::BuildCompanyDetailsPage() {
    const fw::ControlParent page(PagePanel1, 3);
    Label(3, "The following details are used when creating customized reports.", 20, 14, 352, 34, true, true);
    Label(3, "Company Details:", 20, 54, 121, 20);
    txtCompanyDetails = new SpellCheckEditField(page);
    txtCompanyDetails->SetBounds(143, 53, 229, 131);
    txtCompanyDetails->MultiLine(true);
    txtCompanyDetails->ScrollBarVertical(true);
    // Company_Details is saved as typed, up to 500 characters.
    txtCompanyDetails->LimitText(500);
}

// Each table entry names the member that receives its item, so the loop fills TbIcal through
// TBLCompanyDetails. Actions are attached only after the loop, once those pointers are set.
void WNDPreferences::BuildToolbar() {
    auto* toolbar = new fw::Toolbar(this);
    struct Item {
        SelectableToolbarItem** member;
        const char* name;
        const char* caption;
        const char* icon;
    };
    const Item items[] = {
        {&TbIcal, "TbIcal", "General", "prefs-general.png"},
        {&TbIcal1, "TbIcal1", "Connections", "prefs-connections.png"},
        {&TBlColors, "TBlColors", "Colors", "colors.png"},
        {&TBLCompanyDetails, "TBLCompanyDetails", "Company Details", "report-prefs.png"},
    };
    for (const Item& i : items) {
        *i.member = SelectableToolbarItem::AddTo(toolbar, i.name, i.caption);
        // A missing PNG leaves the item without an icon.
        if (auto picture = Resources::GetPNGPicture(i.icon)) (*i.member)->Icon(picture->ToImage());
    }
    TbIcal->Action = [this] { TbIcal_Action(); };
    TbIcal1->Action = [this] { TbIcal1_Action(); };
    TBlColors->Action = [this] { TBlColors_Action(); };
    TBLCompanyDetails->Action = [this] { TBLCompanyDetails_Action(); };
    // Selecting General when the toolbar opens matches the constructor's starting height.
    toolbar->Open = [this] { TbIcal->SetSelected(); };
}

void WNDPreferences::AddMenuHandlers() {
    // The "FileClose" menu command is routed to _FileClose_Action, which closes this window and
    // answers true.
    AddMenuHandler("FileClose", [this] { return _FileClose_Action(); });
}

fw::Boolean WNDPreferences::_FileClose_Action() {
    Close();
    return true;
}

void WNDPreferences::SmoothResize(fw::Integer height) {
    // Keeps the current width, so only the height changes.
    CarbonDeclares::SmoothResize(this, Width(), height, 0);
}

void WNDPreferences::TbIcal_Action() {
    // This handler switches the page before resizing; the other three resize first and switch
    // after.
    PagePanel1->Value(0);
    SmoothResize(kGeneralHeight);
}

void WNDPreferences::TbIcal1_Action() {
    SmoothResize(kConnectionsHeight);
    PagePanel1->Value(1);
}

void WNDPreferences::TBlColors_Action() {
    SmoothResize(kColorsHeight);
    PagePanel1->Value(2);
}

void WNDPreferences::TBLCompanyDetails_Action() {
    SmoothResize(kCompanyDetailsHeight);
    PagePanel1->Value(3);
}

void WNDPreferences::Event_Open() {
    // The base class's open handling runs before the controls are loaded.
    WindowMenuWindow::Event_Open();
    // 50 is used when Max_Results has never been stored.
    const fw::String results = fw::Str(Preferences::IntegerValue("Max_Results", 50));
    popMaxResults->SelectText(results);
    txtStoreResults->Text(fw::Str(Preferences::IntegerValue("Store_Results", 5)));
    // A stored count outside the choices shows (and is later stored as) the default.
    fw::Integer connections = Preferences::IntegerValue("Max_Connections", 3);
    // With 8 rows, a stored 12 becomes 3, which is shown at index 2.
    if (connections < 1 || connections > popMaxConnections->ListCount()) connections = 3;
    popMaxConnections->ListIndex(connections - 1);
    txtDelay->Text(fw::Str(Preferences::IntegerValue("Connection_Delay", 5)));
    txtTimeout->Text(fw::Str(Preferences::IntegerValue("Connection_Timeout", 5)));
    // SetValueNoAction keeps the checkbox handlers from firing while loading. Each handler calls
    // UpdatePrefs, which would write controls not yet loaded back into the store.
    chkExactMatches->SetValueNoAction(Preferences::BooleanValue("Exact_URL_Match", false));
    chkWWWUrls->SetValueNoAction(Preferences::BooleanValue("Treat_WWW", true));
    chkCheckUpdate->SetValueNoAction(Preferences::BooleanValue("Check_Version", true));
    chkOneResult->SetValueNoAction(Preferences::BooleanValue("One_Result", true));
    // With no stored text, the field shows kDefaultCompanyDetails, and UpdatePrefs then stores
    // whatever the field holds.
    txtCompanyDetails->Text(Preferences::StringValue("Company_Details", kDefaultCompanyDetails));
}

void WNDPreferences::Event_Close() {
    // Saved before the base class closes, while every control still holds its value.
    UpdatePrefs();
    WindowMenuWindow::Event_Close();
}

void WNDPreferences::UpdatePrefs() {
    // Both popups are stored as the number in the selected row's text.
    Preferences::SetIntegerValue("Max_Results", Number(popMaxResults->Text()));
    Preferences::SetIntegerValue("Max_Connections", Number(popMaxConnections->Text()));
    // Only the floor applies here, so a delay typed but never left, such as "1", is still stored
    // as 2. The ceiling of 50 comes only from txtDelay_LostFocus.
    Preferences::SetIntegerValue(
        "Connection_Delay", static_cast<fw::Integer>(fw::ToInt64(std::max(fw::Val(txtDelay->Text()), 2.0))));
    // The time-out works the same way with a floor of 5, so "3" is stored as 5.
    Preferences::SetIntegerValue("Connection_Timeout", static_cast<fw::Integer>(fw::ToInt64(
                                                           std::max(fw::Val(txtTimeout->Text()), 5.0))));
    Preferences::SetIntegerValue("Store_Results", Number(txtStoreResults->Text()));
    Preferences::SetBooleanValue("Exact_URL_Match", chkExactMatches->Value());
    Preferences::SetBooleanValue("Treat_WWW", chkWWWUrls->Value());
    Preferences::SetBooleanValue("Check_Version", chkCheckUpdate->Value());
    Preferences::SetBooleanValue("One_Result", chkOneResult->Value());
    Preferences::SetStringValue("Company_Details", txtCompanyDetails->Text());
    // Palette edits from the Colors page are written out here with the rest.
    MGlobals::SaveGraphColors();
}

void WNDPreferences::txtDelay_LostFocus() {
    // Values inside the range stay as typed: "1" becomes "2", "75" becomes "50", and "20" is kept.
    const fw::Double n = fw::Val(txtDelay->Text());
    if (n < 2)
        txtDelay->Text("2");
    else if (n > 50)
        txtDelay->Text("50");
}

void WNDPreferences::txtTimeout_LostFocus() {
    // Same clamping as the delay but with a floor of 5, so "3" becomes "5".
    const fw::Double n = fw::Val(txtTimeout->Text());
    if (n < 5)
        txtTimeout->Text("5");
    else if (n > 50)
        txtTimeout->Text("50");
    // Runs even when the text was not changed.
    UpdatePrefs();
}

// Leaving the "Store the top" field changes nothing.
void WNDPreferences::txtStoreResults_LostFocus() {}

void WNDPreferences::popMaxConnections_UserSelected() {
    // The popup handlers and the three checkbox handlers below all save every control, not only
    // the one that changed.
    UpdatePrefs();
}

void WNDPreferences::popMaxResults_UserSelected() {
    UpdatePrefs();
}

void WNDPreferences::chkWWWUrls_Action() {
    UpdatePrefs();
}

void WNDPreferences::chkExactMatches_Action() {
    UpdatePrefs();
}

void WNDPreferences::chkOneResult_Action() {
    UpdatePrefs();
}

fw::Boolean WNDPreferences::LSTColors_CellBackgroundPaint(fw::Graphics& g, fw::Integer row,
                                                          fw::Integer column) {
    // Columns other than the swatch, and empty rows below the last item, answer false and get the
    // list's normal background.
    if (column != 1 || row >= LSTColors->ListCount()) return false;
    g.ForeColor(TagColor(LSTColors->CellTag(row, 1)));
    // The swatch is inset 3 pixels on each side with 10-pixel corner radii; with 24-pixel rows and
    // a 330-pixel cell it is 324 by 18.
    g.FillRoundRect(3, 3, g.Width() - 6, LSTColors->DefaultRowHeight() - 6, 10, 10);
    return true;
}

void WNDPreferences::LSTColors_Change() {
    // Both buttons follow whether any row is selected; Remove itself still acts only on a single
    // selection.
    const bool any = LSTColors->SelCount() > 0;
    AddRemoveButtons1->RemoveEnabled(any);
    ABSelectColor->isEnabled(any);
}

void WNDPreferences::LSTColors_Open() {
    auto& palette = MGlobals::GraphColors();
    // Adds one row per palette entry, in palette order and with empty text, so row i holds
    // palette[i].
    for (fw::Integer i = 0; i < palette.Count(); ++i) {
        LSTColors->AddRow("");
        LSTColors->CellTag(LSTColors->ListCount() - 1, 1, fw::Variant(palette[i]));
    }
}

void WNDPreferences::LSTColors_DoubleClick() {
    ABSelectColor->Push();
}

void WNDPreferences::AddRemoveButtons1_Open() {
    // Nothing is selected when the buttons open, so Remove starts disabled.
    AddRemoveButtons1->RemoveEnabled(false);
}

void WNDPreferences::AddRemoveButtons1_Add() {
    // Each channel is fw::Rnd() scaled by 255 and truncated.
    const auto component = [] { return static_cast<fw::Integer>(fw::Rnd() * 255); };
    const fw::Integer red = component();
    const fw::Integer green = component();
    const fw::Integer blue = component();
    const fw::Color colour = fw::RGB(red, green, blue);
    LSTColors->AddRow("");
    // The new row and the new palette entry both go at the end, so row i and palette[i] keep the
    // same colour.
    LSTColors->CellTag(LSTColors->ListCount() - 1, 1, fw::Variant(colour));
    MGlobals::GraphColors().Append(colour);
}

void WNDPreferences::AddRemoveButtons1_Remove() {
    // With no row or several rows selected, Remove does nothing.
    if (LSTColors->SelCount() != 1) return;
    const fw::Integer row = LSTColors->ListIndex();
    // The palette entry and the row are removed at the same index, so later rows stay aligned.
    MGlobals::GraphColors().Remove(row);
    LSTColors->RemoveSingleRow(row);
}

void WNDPreferences::ABSelectColor_Action() {
    // Scans for the first selected row; with several rows selected, only the first is edited.
    fw::Integer row = -1;
    for (fw::Integer i = 0; i < LSTColors->ListCount(); ++i)
        if (LSTColors->Selected(i)) {
            row = i;
            break;
        }
    if (row < 0) return;
    fw::Color colour = TagColor(LSTColors->CellTag(row, 1));
    // SelectColor edits `colour` in place; on cancel it answers false and nothing changes.
    if (!fw::SelectColor(colour, "Select color")) return;
    LSTColors->CellTag(row, 1, fw::Variant(colour));
    // The tag, palette and cell are updated together, and the invalidate and refresh repaint the
    // swatch in the new colour.
    MGlobals::GraphColors()[row] = colour;
    LSTColors->InvalidateCell(row, 1);
    LSTColors->Refresh();
}
