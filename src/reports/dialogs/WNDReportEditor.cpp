/*
 * Builds and drives the section text editor. ShowMe loads one FilterDetails item into the
 * spell-checking field, either as plain text in the item's font, size and colour or as RTF styled
 * text, and then clears the window's modified flag. Any edit sets that flag again. Apply hands the
 * text to the open reports window according to Action: "header" and "Footer" send styled text, and
 * "filter" writes the text back into the item. It then clears the flag and starts a single-shot
 * timer whose callback closes the window. Event_CancelClose asks before a modified text is
 * dropped.
 */
#include "reports/dialogs/WNDReportEditor.h"

#include "controls/TigerButton.h"
#include "filters/FilterDetails.h"
#include "framework/core/Numbers.h"
#include "framework/core/StyledText.h"
#include "framework/gui/ImplicitInstance.h"
#include "framework/gui/Picture.h"
#include "framework/gui/SelectColor.h"
#include "platform/cocoa/SpellCheckEditField.h"
#include "pluginkit/WindowModifiedMBS.h"
#include "reports/dialogs/ReportsWindowLink.h"
#include "reports/dialogs/TBReportEditor.h"
#include "support/Localization.h"
#include "support/MGlobals.h"
#include "support/Resources.h"

namespace {

fw::ImplicitInstance<WNDReportEditor>& TheInstance() {
    static fw::ImplicitInstance<WNDReportEditor> instance;
    return instance;
}

const fw::Color kBlack(0x000000);

} // namespace

WNDReportEditor* WNDReportEditor::Instance() {
    return TheInstance().Get();
}

// Unlike Instance, Peek never creates an editor.
WNDReportEditor* WNDReportEditor::OpenInstance() {
    return TheInstance().Peek();
}

WNDReportEditor::WNDReportEditor() {
    Title("Section Text");
    Frame(Document);
    Width(527);
    Height(300);
    MinWidth(527);
    MinHeight(300);
    MaxWidth(32000);
    MaxHeight(32000);
    CloseButton(true);
    MinimizeButton(true);
    MaximizeButton(true);
    Resizeable(true);
    LiveResize(true);
    Placement(PlacementParentScreen);
    Visible(false);

    TBReportEditor1 = new TBReportEditor(this);
    TBReportEditor1->Open = [this] { TBReportEditor1_Open(); };
    TBReportEditor1->Action = [this](fw::ToolItem* item) { TBReportEditor1_Action(item); };

    TBFont = new TigerButton(this);
    TBFont->SetBounds(8, 5, 173, 20);
    TBFont->HasMenu = true;
    TBFont->caption("Font");
    TBFont->Open = [this] { TBFont_Open(); };
    TBFont->UserChange = [this] { TBFont_UserChange(); };

    TBSize = new TigerButton(this);
    TBSize->SetBounds(193, 5, 71, 20);
    TBSize->HasMenu = true;
    TBSize->caption("Size");
    TBSize->Open = [this] { TBSize_Open(); };
    TBSize->UserChange = [this] { TBSize_UserChange(); };

    TBcolor = new TigerButton(this);
    TBcolor->SetBounds(276, 5, 83, 20);
    TBcolor->caption("Color");
    TBcolor->hasDot = true;
    TBcolor->dotColor = kBlack;
    TBcolor->Action = [this] { TBcolor_Action(); };

    txtEditor = new SpellCheckEditField(this);
    txtEditor->SetBounds(0, 30, 527, 257);
    txtEditor->SetLocks(true, true, true, true);
    txtEditor->MultiLine(true);
    txtEditor->ScrollBarVertical(true);
    txtEditor->UseFocusRing(false);
    txtEditor->LimitText(0);
    txtEditor->AcceptTabs(false);
    txtEditor->TextFont("Arial");
    txtEditor->TextSize(11);
    txtEditor->TextColor(kBlack);
    txtEditor->BackColor(fw::Color(0xFFFFFF));
    txtEditor->SelChange = [this] { txtEditor_SelChange(); };
    txtEditor->TextChange = [this] { txtEditor_TextChange(); };

    // The timer stays off until StartCloseTimer. Close then runs from the timer callback, after
    // the toolbar or Apply handler has returned.
    Timer1.Mode(fw::Timer::ModeOff);
    Timer1.Period(30);
    Timer1.Action = [this] { Timer1_Action(); };

    AddMenuHandlers();
}

WNDReportEditor::~WNDReportEditor() {
    // Stops any pending close before the window is destroyed.
    Timer1.Mode(fw::Timer::ModeOff);
}

void WNDReportEditor::AddMenuHandlers() {
    AddMenuHandler("FileClose", [this] { return _FileClose_Action(); });
    AddMenuHandler("WindowMinimize", [this] { return WindowMinimize_Action(); });
    AddMenuHandler("WindowZoom", [this] { return WindowZoom_Action(); });
}

void WNDReportEditor::Event_Open() {
    // The unified title bar and the transparent resize box have no
    // counterpart here; the background colour does.
    HasBackColor(true);
    BackColor(fw::RGB(226, 226, 226));
    WindowMenuWindow::Event_Open();
}

void WNDReportEditor::TBReportEditor1_Open() {
    TBReportEditor1->TBCancel->Icon(Resources::GetPNGPicture("cancel.png")->ToImage());
    TBReportEditor1->TBApply->Icon(Resources::GetPNGPicture("apply.png")->ToImage());
}

void WNDReportEditor::TBReportEditor1_Action(fw::ToolItem* item) {
    // A null item is ignored, and tool items are told apart only by name.
    if (!item) return;
    if (item->Name() == "TBCancel")
        StartCloseTimer();
    else if (item->Name() == "TBApply")
        Apply();
}

void WNDReportEditor::ShowMe(const fw::Ref<FilterDetails>& item, const fw::String& action) {
    // A loaded item means the editor is already in use. The window is shown so the prompt appears
    // over it, and an answer of 7 returns without loading, which keeps the earlier item and text.
    if (MyFilterItem) {
        Show();
        if (MGlobals::MsgBox(Localization::kDiscardReportEditorChanges(), 20, this) == 7) return;
    }
    Title(Localization::kEditTextFor() + ": \"" + item->FIltername + "\"");
    Action = action;
    MyFilterItem = item;
    // A non-empty plain Description wins over DescriptionStyle. With neither, the field is
    // emptied.
    if (!item->Description.empty()) {
        txtEditor->TextFont(item->Font);
        txtEditor->TextSize(item->FontSize);
        txtEditor->TextColor(item->FontColor);
        txtEditor->Text(item->Description);
    } else if (!item->DescriptionStyle.empty()) {
        fw::StyledText styled;
        styled.RTFData(item->DescriptionStyle);
        txtEditor->StyledText(styled);
    } else {
        txtEditor->Text("");
    }
    txtEditor->SetFocus();
    Show();
    // The flag is cleared after the text is set, so loading does not count as a change and only
    // later edits lead to a discard prompt.
    pluginkit::ModifiedMBS(*this, false);
}

void WNDReportEditor::Apply() {
    ReportsWindowLink* reports = ReportsWindowLink::Open();
    // With no reports window open the text has nowhere to go.
    if (reports && (Action == "header" || Action == "Footer")) {
        // Every run carries its font and size, also where the area's own apply.
        const fw::StyledText shown = txtEditor->StyledText();
        // Each run is copied, and an empty font or a size of 0 is filled from the field's own
        // settings. For example, a run of size 0 in a field at 11 is sent as 11.
        auto text = fw::New<fw::StyledText>();
        for (fw::Integer i = 0; i < shown.StyleRunCount(); ++i) {
            fw::StyleRun run = shown.StyleRun(i);
            if (run.Font.empty()) run.Font = txtEditor->TextFont();
            if (run.Size == 0) run.Size = fw::ToInteger(txtEditor->TextSize());
            text->AppendStyleRun(run);
        }
        // Alignments are copied to the same paragraph indices of the new text.
        for (fw::Integer p = 0; p < shown.ParagraphCount(); ++p)
            text->ParagraphAlignment(p, shown.ParagraphAlignment(p));
        if (Action == "header")
            reports->UpdateHeader(text);
        else
            reports->UpdateFooter(text);
    } else if (reports && Action == "filter") {
        // The filter path stores the plain text and the field's single font, size and colour, so
        // per-run styling is not kept in the item.
        MyFilterItem->Description = txtEditor->Text();
        MyFilterItem->Font = txtEditor->TextFont();
        MyFilterItem->FontSize = fw::ToInteger(txtEditor->TextSize());
        MyFilterItem->FontColor = txtEditor->TextColor();
        reports->UpdateFilter(MyFilterItem);
    }
    // The flag is cleared before the close timer starts, so Event_CancelClose closes without
    // asking. This also happens when no reports window is open or Action matches none of the
    // cases.
    pluginkit::ModifiedMBS(*this, false);
    StartCloseTimer();
}

void WNDReportEditor::StartCloseTimer() {
    // Single-shot, so Timer1_Action and Close run only once per start.
    Timer1.Mode(fw::Timer::ModeSingle);
}

void WNDReportEditor::Timer1_Action() {
    Close();
}

fw::Boolean WNDReportEditor::_FileClose_Action() {
    Close();
    return true;
}

// Returning true cancels the close. Without changes, the base class decides.
fw::Boolean WNDReportEditor::Event_CancelClose(fw::Boolean appQuitting) {
    if (!pluginkit::ModifiedMBS(*this)) return WindowMenuWindow::Event_CancelClose(appQuitting);
    const fw::Integer answer = MGlobals::MsgBox(
        "Are you sure you want discard your changes?\r\rYou will lose any modifications that you have made.",
        20, this);
    // Answer 7 keeps the window open. Answer 6 clears the flag before the base class decides, and
    // any other answer reaches the base class with the flag still set.
    if (answer == 7) return true;
    if (answer == 6) pluginkit::ModifiedMBS(*this, false);
    return WindowMenuWindow::Event_CancelClose(appQuitting);
}

void WNDReportEditor::TBFont_Open() {
    for (const char* font : {"Arial", "Courier", "Helvetica", "Times New Roman", "Verdana"})
        TBFont->AddRow(font);
}

// A negative index means no row was chosen. Otherwise the caption shows the chosen font and the
// field takes it.
void WNDReportEditor::TBFont_UserChange() {
    const fw::Integer row = TBFont->ListIndex();
    if (row < 0) return;
    TBFont->caption(TBFont->List(row));
    txtEditor->TextFont(TBFont->List(row));
}

void WNDReportEditor::TBSize_Open() {
    for (const char* size : {"8", "9", "10", "12", "14", "16", "18", "20", "24", "28", "36", "48", "72"})
        TBSize->AddRow(size);
}

void WNDReportEditor::TBSize_UserChange() {
    const fw::Integer row = TBSize->ListIndex();
    if (row < 0) return;
    // The row text is parsed as a number and truncated, so "14" sets size 14.
    txtEditor->TextSize(fw::ToInteger(fw::Val(TBSize->List(row))));
}

void WNDReportEditor::TBcolor_Action() {
    // The picker always starts at black. If the user cancels, neither the dot nor the field
    // changes.
    fw::Color colour = kBlack;
    if (!fw::SelectColor(colour, "Select a text color")) return;
    TBcolor->dotColor = colour;
    txtEditor->TextColor(colour);
    TBcolor->Refresh();
}

void WNDReportEditor::txtEditor_SelChange() {
    // Keeps the dot in step with the selection's colour, and repaints only when that colour
    // differs.
    const fw::Color colour = txtEditor->SelTextColor();
    if (colour == TBcolor->dotColor) return;
    TBcolor->dotColor = colour;
    TBcolor->Refresh();
}

void WNDReportEditor::txtEditor_TextChange() {
    // Every text change marks the window modified, and that flag drives the discard prompts in
    // ShowMe and Event_CancelClose.
    pluginkit::ModifiedMBS(*this, true);
}
