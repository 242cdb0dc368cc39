/*
 * Fills a sheet with the reports window's variables, lets the user edit only the custom ones, and
 * writes them back on OK. When the sheet opens, Window_Open copies every token and value from the
 * reports window's dictionary into the list, each under the group GroupOf picks. The add and
 * remove buttons change only the list rows, and LSTVariables_Change turns the remove button on
 * only while a custom variable is selected. OK merges the custom rows into the dictionary, drops
 * custom tokens that no row holds any more, and saves the result; Cancel and OK both close the
 * sheet.
 */
#include "reports/dialogs/WNDVariables.h"

#include "controls/AddRemoveButtons.h"
#include "framework/gui/ImplicitInstance.h"
#include "framework/gui/MenuBar.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"
#include "framework/threads/Thread.h"
#include "reports/dialogs/ReportsWindowLink.h"
#include "reports/dialogs/VariableSaving.h"
#include "reports/dialogs/cLSTVariables.h"

#include <vector>

namespace {

// One static holder for the whole program, built on first use, so Instance always works through
// the same holder.
fw::ImplicitInstance<WNDVariables>& TheInstance() {
    static fw::ImplicitInstance<WNDVariables> instance;
    return instance;
}

// The group a stored token is listed under.
fw::String GroupOf(const fw::String& token) {
    // The first three characters decide the group: "(%-NAME%)" gives "Custom", a token starting
    // "(%c" gives "Client", and anything else, including tokens shorter than three characters,
    // gives "Built In".
    const fw::String start = fw::Left(token, 3);
    if (start == "(%-") return "Custom";
    if (start == "(%c") return "Client";
    return "Built In";
}

} // namespace

WNDVariables* WNDVariables::Instance() {
    return TheInstance().Get();
}

WNDVariables::WNDVariables() {
    Frame(Sheet);
    Width(370);
    Height(349);
    Resizeable(false);
    Visible(false);
    // The sheet answers the document-window base's Open itself.
    Open = [this] { Window_Open(); };

    LSTVariables = new cLSTVariables(this);
    LSTVariables->SetBounds(20, 54, 330, 218);
    LSTVariables->SetLocks(true, true, true, true);
    LSTVariables->ColumnCount(2);
    LSTVariables->ColumnWidths("50%,*");
    LSTVariables->HasHeading(false);
    LSTVariables->SelectionType(0);
    LSTVariables->EnableDrag(false);
    LSTVariables->EnableDragReorder(false);
    LSTVariables->ScrollBarVertical(true);
    LSTVariables->UseAlternateRows(false);
    LSTVariables->UseGradient(false);
    LSTVariables->TextFont("System");
    LSTVariables->TabIndex(0);
    LSTVariables->Change = [this] { LSTVariables_Change(); };

    StaticText1 = new fw::StaticText(this);
    StaticText1->SetBounds(20, 14, 330, 38);
    StaticText1->SetLocks(true, true, true, false);
    StaticText1->Text("Add custom variables that will be automatically replaced in all your reports.");
    StaticText1->TextFont("smallSystem");
    StaticText1->Multiline(true);

    PushButton1 = new fw::PushButton(this);
    PushButton1->SetBounds(270, 309, 80, 20);
    PushButton1->SetLocks(false, false, true, true);
    PushButton1->Caption("OK");
    PushButton1->Default(true);
    PushButton1->TabIndex(2);
    PushButton1->Action = [this] { PushButton1_Action(); };

    PushButton2 = new fw::PushButton(this);
    PushButton2->SetBounds(178, 309, 80, 20);
    PushButton2->SetLocks(false, false, true, true);
    PushButton2->Caption("Cancel");
    PushButton2->Cancel(true);
    PushButton2->TabIndex(1);
    PushButton2->Action = [this] { PushButton2_Action(); };

    AddRemoveButtons1 = new AddRemoveButtons(this);
    AddRemoveButtons1->SetBounds(299, 278, 51, 20);
    AddRemoveButtons1->SetLocks(false, false, true, true);
    // The buttons' own Open event sets their starting state, so Remove is off until
    // LSTVariables_Change finds a custom row selected.
    AddRemoveButtons1->Open = [this] { AddRemoveButtons1_Open(); };
    AddRemoveButtons1->Add = [this] { AddRemoveButtons1_Add(); };
    AddRemoveButtons1->Remove = [this] { AddRemoveButtons1_Remove(); };

    AddMenuHandlers();
}

void WNDVariables::AddMenuHandlers() {
    AddMenuHandler("WindowMinimize", [this] { return WindowMinimize_Action(); });
    AddMenuHandler("WindowZoom", [this] { return WindowZoom_Action(); });
}

// With no reports window open the list keeps only its header rows, and OK will save nothing. A
// "Client" token goes under a header with that text, or to the end of the list if no such header
// exists.
void WNDVariables::Window_Open() {
    ReportsWindowLink* reports = ReportsWindowLink::Open();
    if (!reports) return;
    fw::Dictionary vars = reports->ReportVariables();
    for (fw::Integer i = 0; i < vars.Count(); ++i) {
        const fw::String token = vars.Key(i).StringValue();
        LSTVariables->AddToHeader(GroupOf(token), token, vars.ValueAt(i).StringValue());
        fw::Thread::YieldToNext();
    }
}

void WNDVariables::Event_EnableMenuItems() {
    // The base class's enabling runs first; Select All is then turned on whether or not the list
    // has rows.
    ResizableSheet::Event_EnableMenuItems();
    if (auto bar = fw::MenuBar::Current())
        if (auto item = bar->FindItem("EditSelectAll")) item->Enabled(true);
}

void WNDVariables::LSTVariables_Change() {
    const fw::Integer row = LSTVariables->ListIndex();
    // No selection (-1), a header row and a built-in row all turn Remove off.
    AddRemoveButtons1->RemoveEnabled(row >= 0 && LSTVariables->IsCustomVariable(row));
}

void WNDVariables::AddRemoveButtons1_Open() {
    AddRemoveButtons1->AddEnabled(true);
    AddRemoveButtons1->RemoveEnabled(false);
}

void WNDVariables::AddRemoveButtons1_Add() {
    const fw::Integer row = LSTVariables->ListIndex();
    // A selected header row picks the group for the new row; any other row, or no selection, puts
    // it under "Custom". The new token begins "(%-", so the list tags it as custom and it can be
    // edited.
    const fw::String group = row >= 0 && LSTVariables->IsHeader(row) ? LSTVariables->List(row) : "Custom";
    LSTVariables->AddToHeader(group, "(%-NEW%)", "New Variable");
    LSTVariables->ScrollPosition(1000);
}

void WNDVariables::AddRemoveButtons1_Remove() {
    const fw::Integer row = LSTVariables->ListIndex();
    // With nothing selected there is nothing to remove, and the button state is left unchanged.
    if (row < 0) return;
    LSTVariables->RemoveSingleRow(row);
    // The row now in its place, or the one above after the last row.
    if (LSTVariables->ListIndex() < 0 && LSTVariables->ListCount() > 0)
        LSTVariables->ListIndex(LSTVariables->ListCount() - 1);
    // The selection may have moved to a row of a different kind, so the Remove button is checked
    // again.
    LSTVariables_Change();
}

void WNDVariables::PushButton1_Action() {
    // With no reports window, nothing is written and the sheet still closes.
    if (ReportsWindowLink* reports = ReportsWindowLink::Open()) {
        fw::Dictionary vars = reports->ReportVariables();
        std::vector<fw::String> named;
        for (fw::Integer row = 0; row < LSTVariables->ListCount(); ++row) {
            // Only rows tagged custom are written, keyed by their token. If two rows hold the same
            // token, the later row's value is the one stored.
            if (LSTVariables->IsCustomVariable(row)) {
                const fw::String token = LSTVariables->VariableName(row);
                vars.Value(fw::Variant(token), fw::Variant(LSTVariables->VariableValue(row)));
                named.push_back(token);
            }
            fw::Thread::YieldToNext();
        }
        // Custom tokens that no row names any more were removed or renamed.
        for (const fw::Variant& key : vars.Keys()) {
            const fw::String token = key.StringValue();
            // Built-in and other tokens are never removed here. For example, if the dictionary
            // holds "(%-OLD%)" and the user renamed that row to "(%-NEW%)", the loop above stored
            // NEW and `named` is {NEW}, so OLD is removed here.
            if (fw::Left(token, 3) != "(%-") continue;
            bool kept = false;
            for (const fw::String& n : named)
                kept = kept || n == token;
            if (!kept) vars.Remove(key);
        }
        VariableSaving::Save(vars);
    }
    Close();
}

void WNDVariables::PushButton2_Action() {
    Close();
}
