// The filter pop-up over the results table: choosing, adding, editing and
// deleting saved filters, which are kept in the preference "Filters".
#include "SavedFilterTag.h"
#include "WNDMain.h"
#include "cLSTKeywords.h"
#include "controls/TBFilterList.h"
#include "controls/lists/MegaListbox.h"
#include "filters/WNDFilterWindow.h"
#include "platform/cocoa/SpellCheckEditField.h"
#include "preferences/Preferences.h"
#include "preferences/TransportableArray.h"

namespace {

// A new editor, opened but not shown: the caller shows it as a sheet.
WNDFilterWindow* NewEditor() {
    auto* editor = new WNDFilterWindow();
    editor->Visible(false);
    editor->FinishOpening();
    return editor;
}

bool Pressed(const WNDFilterWindow& editor) {
    // The comparison ignores letter case, so "OK" and "Ok" also count as confirming. Any other
    // button text, including an empty one, counts as cancelling.
    return fw::Lowercase(editor.ButtonPressed) == "ok";
}

} // namespace

void WNDMain::popFilters_UserChange() {
    // The last row of the pop-up is a command rather than a filter. Choosing it opens an empty
    // editor instead of filtering the results.
    const fw::Integer last = popFilters->ListCount() - 1;
    if (popFilters->ListIndex() == last) {
        WNDFilterWindow* editor = NewEditor();
        editor->txtFilterName->SetFocus();
        editor->txtFilterName->SelStart(0);
        // Starting at 0 with a very large length selects the whole default name, so typing
        // replaces it.
        editor->txtFilterName->SelLength(100000);
        editor->ShowModalWithin(this);
        if (Pressed(*editor)) {
            auto filter = std::make_shared<FilterDetails>();
            filter->Where = editor->MySQL;
            filter->Columns = editor->Columns;
            filter->GroupBy = editor->GroupBy;
            filter->FIltername = editor->FilterName;
            AddFilterToPopup(filter);
            // AddFilterToPopup inserts above the last two rows, so the new filter ends up at
            // ListCount - 3. For example, 5 rows before the insert puts the filter at row 3, and 6
            // - 3 = 3.
            popFilters->ListIndex(popFilters->ListCount() - 3);
            ShowResults();
        } else {
            // Row 0 is never treated as a saved filter: SaveFilters starts at row 1, and the edit
            // buttons need an index above 0.
            popFilters->ListIndex(0);
        }
        editor->Close();
        // Clears the check mark that choosing the command row left on it.
        popFilters->CheckRow(popFilters->ListCount() - 1, false);
        return;
    }
    // An ordinary filter row clears any column sort before the results are rebuilt.
    LSTResults->HeadingIndex(-1);
    LSTResults->SortedColumn(-1);
    // The keyword list's change rebuilds the results (assigning the
    // selection always reports a change).
    LSTKeyWORDS->ListIndex(-1);
}

void WNDMain::popFilters_Change() {
    const fw::Integer index = popFilters->ListIndex();
    // The command row passes this test too. Both button actions then return early when the row's
    // tag carries no saved filter.
    btneditfilter->Enabled(index > 0 && index < popFilters->ListCount());
    btndeletefilter->Enabled(btneditfilter->Enabled());
}

void WNDMain::btneditfilter_Open() {
    btneditfilter->AlignCaption = 2;
}

void WNDMain::btndeletefilter_Open() {
    btndeletefilter->AlignCaption = 2;
}

void WNDMain::btneditfilter_Action() {
    const fw::Integer index = popFilters->ListIndex();
    // An empty result means the row's tag holds no filter, so there is nothing to edit.
    auto filter = SavedFilterIn(popFilters->RowTag(index));
    if (!filter) return;
    WNDFilterWindow* editor = NewEditor();
    editor->EditFilter(filter->Where, filter->Columns, filter->GroupBy, filter->FIltername);
    editor->ShowModalWithin(this);
    if (Pressed(*editor)) {
        filter->Where = editor->MySQL;
        filter->Columns = editor->Columns;
        filter->GroupBy = editor->GroupBy;
        filter->FIltername = editor->FilterName;
        // The filter's fields are updated either way. The pop-up row and the "Filters" preference
        // are rewritten only when the editor reports isEditing.
        if (editor->isEditing) {
            EditFiltersPopup(index, filter.shared());
            ShowResults();
        }
    }
    editor->Close();
}

void WNDMain::btndeletefilter_Action() {
    const fw::Integer index = popFilters->ListIndex();
    if (!SavedFilterIn(popFilters->RowTag(index))) return;
    // The row goes before SaveFilters runs, so the stored list is rebuilt without it.
    popFilters->RemoveRow(index);
    SaveFilters();
    ShowResults();
}

void WNDMain::AddFilterToPopup(const std::shared_ptr<FilterDetails>& filter) {
    // Inserting at ListCount - 2 keeps the two trailing rows, with the command row last, at the
    // bottom.
    popFilters->InsertRow(popFilters->ListCount() - 2, filter->FIltername);
    popFilters->RowTag(popFilters->ListCount() - 3, fw::Variant(filter));
    SaveFilters();
}

// The index argument is ignored; the currently selected row is the one updated.
void WNDMain::EditFiltersPopup(fw::Integer, const std::shared_ptr<FilterDetails>& filter) {
    const fw::Integer selected = popFilters->ListIndex();
    popFilters->RowTag(selected, fw::Variant(filter));
    // Setting the caption shows the renamed filter in the closed pop-up straight away.
    popFilters->caption(filter->FIltername);
    popFilters->SetList(selected, filter->FIltername);
    popFilters->Refresh();
    SaveFilters();
}

void WNDMain::SaveFilters() {
    auto filters = fw::New<TransportableArray>();
    // The whole preference is rebuilt from the pop-up on every change, in pop-up order. Row 0 and
    // any row without a filter tag are skipped.
    for (fw::Integer row = 1; row < popFilters->ListCount(); ++row)
        if (auto filter = SavedFilterIn(popFilters->RowTag(row))) filters->Append(filter);
    Preferences::SetObjectValue("Filters", filters);
}
