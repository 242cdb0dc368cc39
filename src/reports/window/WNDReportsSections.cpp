// The section list, its buttons and action menu, and the editor panel of the
// selected section.
#include "WNDReports.h"

#include "controls/AddRemoveButtons.h"
#include "controls/AddRemoveExtension.h"
#include "controls/AquaButton.h"
#include "controls/EnhancedCheckbox.h"
#include "controls/TBFilterList.h"
#include "controls/TigerButton.h"
#include "controls/lists/MegaListbox.h"
#include "database/DBGlobals.h"
#include "database/RankDB.h"
#include "filters/FilterDetails.h"
#include "filters/WNDFilterWindow.h"
#include "support/BundlePicture.h"
#include "support/Localization.h"
#include "support/StringFunctions.h"

#include "framework/gui/Desktop.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/ListColumn.h"
#include "framework/gui/MenuItem.h"
#include "framework/gui/TextField.h"
#include "framework/threads/Thread.h"
#include "framework/threads/Timer.h"

#include <algorithm>

using fw::Boolean;
using fw::Integer;
using fw::String;

// --- Section list ------------------------------------------------------------

void WNDReports::LSTFilters_Open() {
    // Minimum widths keep the name and date columns readable when the list is narrowed.
    LSTFilters->Column(0)->MinWidthActual(100);
    LSTFilters->Column(1)->MinWidthActual(120);
}

// Only the first two columns are drawn here. The usable width is the column width minus a margin
// (5 or 12) minus x, and never less than 1. For example, a 200-wide name column at x 4 gives 191.
Boolean WNDReports::LSTFilters_CellTextPaint(fw::Graphics& g, Integer row, Integer column, Integer x,
                                             Integer y) {
    if (column > 1) return true;
    const String text = column == 0 ? LSTFilters->List(row) : LSTFilters->Cell(row, 1);
    // At the list's own text position (x: alignment offset plus its margin;
    // y: its baseline), so titles line up with every other list's text rather
    // than touching the cell's edge.
    const Integer width = LSTFilters->Column(column)->WidthActual() - (column == 0 ? 5 : 12) - x;
    g.DrawString(text, x, y, std::max<Integer>(width, 1), true);
    return true;
}

Boolean WNDReports::LSTFilters_KeyDown(const String& key) {
    // Either key, with a row selected, opens the name cell for editing. The 10000-character
    // selection is larger than the 200-character limit set below, so the whole name is selected.
    if ((key == "\r" || key == String("\x03", 1)) && LSTFilters->ListIndex() >= 0) {
        LSTFilters->EditCell(LSTFilters->ListIndex(), 0);
        if (fw::TextField* edit = LSTFilters->ActiveCell()) {
            edit->SelStart(0);
            edit->SelLength(10000);
            edit->LimitText(200);
        }
    }
    return false;
}

// After an in-place edit, the cell's text becomes the section's name. The report re-renders even
// when the row has no section.
void WNDReports::LSTFilters_CellAction(Integer row, Integer) {
    if (auto section = SectionOfRow(row)) section->FIltername = LSTFilters->List(row);
    UpdateReport();
}

// A negative index means no option was chosen and is ignored. Otherwise the option index becomes
// the cell tag, which renderGraph reads in column 1 as an index into Dates.
void WNDReports::LSTFilters_CellOptionChange(Integer row, Integer column, const String&, Integer index) {
    if (index < 0) return;
    LSTFilters->CellTag(row, column, index);
    UpdateReport();
}

// A section with no Where clause is a text section and opens the description editor. A filter
// section opens the filter editor. A competitor section opens nothing.
void WNDReports::LSTFilters_DoubleClick(Integer) {
    auto section = SelectedSection();
    if (!section) return;
    if (section->Where.empty())
        AQEditDescription->Push();
    else if (section->GraphWebsiteIds.empty())
        AQEditFilter->Push();
}

Boolean WNDReports::LSTFilters_SortColumn(Integer) {
    return true;
}

// A reordered list changes the report's order, so the rescan timer restarts.
Boolean WNDReports::LSTFilters_DragReorderRows(Integer, Integer) {
    RestartReDoScan();
    return false;
}

// With no selection, a fresh FilterDetails supplies default values, so every control below can be
// set from one object without null checks.
void WNDReports::LSTFilters_Change() {
    const bool selected = LSTFilters->ListIndex() >= 0;
    fw::Ref<FilterDetails> section = SelectedSection();
    if (!section) section = fw::New<FilterDetails>();

    AddRemoveButtons1->RemoveEnabled(selected);
    AQEditFilter->isEnabled(selected && !section->Where.empty());
    AQEditDescription->isEnabled(selected);
    ARActionmenu->Enabled(selected);
    chkShowAllSearchResults->Enabled(selected);
    chkShowAllSearchResults->SetValueNoAction(section->ShowAllResults);
    TBGraph->Enabled(selected);
    // The table view is offered only to sections that have no competitor websites.
    TBTable->Enabled(selected && section->GraphWebsiteIds.empty());
    TBGraph->Value(section->ShowAsGraph);
    TBTable->Value(!section->ShowAsGraph);
    LSTKeywords->Enabled(true);
    popStartDate->Enabled(section->ShowAsGraph);
    popSearchEngines->Enabled(section->ShowAsGraph);
    // The section's engine id is turned back into a pop-up row through the row tags.
    popSearchEngines->ListIndex(popSearchEngines->GetRowByRowTag(section->GraphSearchEngineId));
    popStartDate->SetTo(section->GraphFirstDate);
    LSTKeywords->DeselectAllCheckedItems(0);
    // The stored comma-separated ids (for example "12,40") are checked again on the matching
    // keyword rows. Each row yields, so a long list does not block other threads.
    if (section->GraphWebsiteIds.empty()) {
        std::vector<fw::Int64> ids;
        if (!section->selectedGraphKeywords.empty())
            ids = StringFunctions::SplitInt64(section->selectedGraphKeywords, ",");
        for (Integer row = 0; row < LSTKeywords->ListCount(); ++row) {
            const fw::Int64 id = LSTKeywords->CellTag(row, 0).Int64Value();
            if (std::find(ids.begin(), ids.end(), id) != ids.end()) LSTKeywords->CellCheck(row, 0, true);
            fw::Thread::YieldToNext();
        }
        LSTKeywords->Enabled(true);
        // The checked set is written back to the section without restarting the rescan timer, so
        // merely selecting a section does not re-render the report.
        KeywordListCellAction(false);
    } else {
        LSTKeywords->Enabled(false);
    }
}

void WNDReports::AddRemoveButtons1_Open() {
    AddRemoveButtons1->RemoveEnabled(false);
}

void WNDReports::AddRemoveButtons1_Remove() {
    const Integer row = LSTFilters->ListIndex();
    if (row < 0) return;
    LSTFilters->RemoveSingleRow(row);
    UpdateReport();
}

// Only part 1 of the control pops up the menu. The menu is placed 5 pixels below the control, in
// window coordinates. The choice is told apart by its text.
void WNDReports::AddRemoveButtons1_MouseDown(Integer, Integer, Integer part) {
    if (part != 1) return;
    auto menu = std::make_shared<fw::MenuItem>("");
    menu->Append(std::make_shared<fw::MenuItem>(Localization::kAddResultsFilter()));
    menu->Append(std::make_shared<fw::MenuItem>("Add Text Section"));
    auto chosen = menu->PopUp(Left() + AddRemoveButtons1->Left(),
                              Top() + AddRemoveButtons1->Top() + AddRemoveButtons1->Height() + 5);
    if (!chosen) return;
    if (chosen->Text() == Localization::kAddResultsFilter())
        AddNewReportFilter();
    else if (chosen->Text() == "Add Text Section")
        AddNewReportText();
}

void WNDReports::ARActionmenu_Open() {
    ARActionmenu->ImageEnabled = actionmenu();
    ARActionmenu->ImageDisabled = actionmenudisabled();
    ARActionmenu->ImagePressed = actionmenupressed();
}

// The menu lists only what the edit buttons currently allow. Duplicate and the description item
// need a selection, and the filter and column-width items need a filter section.
void WNDReports::ARActionmenu_Action() {
    auto menu = std::make_shared<fw::MenuItem>("");
    if (AQEditDescription->isEnabled())
        menu->Append(std::make_shared<fw::MenuItem>(Localization::kDuplicate()));
    menu->Append(std::make_shared<fw::MenuItem>("-"));
    if (AQEditDescription->isEnabled())
        menu->Append(std::make_shared<fw::MenuItem>(Localization::kEditDescription()));
    if (AQEditFilter->isEnabled()) {
        menu->Append(std::make_shared<fw::MenuItem>(Localization::kEditFilterProperties()));
        menu->Append(std::make_shared<fw::MenuItem>(Localization::kEditColumnWidths()));
    }
    auto chosen =
        menu->PopUp(Left() + ARActionmenu->Left(), Top() + ARActionmenu->Height() + ARActionmenu->Top() + 5);
    if (!chosen) return;
    const String text = chosen->Text();
    if (text == Localization::kDuplicate())
        DuplicateReport(LSTFilters->ListIndex());
    else if (text == Localization::kEditFilterProperties())
        AQEditFilter->Push();
    else if (text == Localization::kEditDescription())
        AQEditDescription->Push();
    else if (text == Localization::kEditColumnWidths())
        DoEditColumnWidths();
}

// --- Editor panel ------------------------------------------------------------

void WNDReports::AQEditFilter_Action() {
    // With nothing selected, the command only beeps.
    const Integer row = LSTFilters->ListIndex();
    if (row < 0) {
        fw::Beep();
        return;
    }
    auto section = SectionOfRow(row);
    if (!section) return;
    // The editor runs modally. Only an "OK" result copies its clause, columns, grouping and name
    // back into the section. The editor is closed either way.
    auto* editor = fw::Window::New<WNDFilterWindow>();
    editor->EditFilter(section->Where, section->Columns, section->GroupBy, section->FIltername);
    editor->ShowModalWithin(this);
    if (editor->ButtonPressed == "OK") {
        section->Where = editor->MySQL;
        section->Columns = editor->Columns;
        section->GroupBy = editor->GroupBy;
        section->FIltername = editor->FilterName;
        // The list can change while the modal editor is up, so the row is renamed only if it still
        // holds this same section.
        if (row < LSTFilters->ListCount() && SectionOfRow(row) == section)
            LSTFilters->List(row, section->FIltername);
        UpdateReport();
    }
    editor->Close();
}

void WNDReports::AQEditDescription_Action() {
    if (auto section = SelectedSection()) OpenReportEditor(section, "filter");
}

// The header is edited through a temporary section that carries the header's name and its current
// RTF text. The "header" kind tells OpenReportEditor what it is editing.
void WNDReports::TBEditHeader_Action() {
    auto carrier = fw::New<FilterDetails>();
    carrier->FIltername = Localization::kEditHeader();
    if (reportHeader) carrier->DescriptionStyle = reportHeader->RTFData();
    OpenReportEditor(carrier, "header");
}

void WNDReports::TBEditFooter_Action() {
    auto carrier = fw::New<FilterDetails>();
    carrier->FIltername = Localization::kEditFooter();
    if (reportFooter) carrier->DescriptionStyle = reportFooter->RTFData();
    OpenReportEditor(carrier, "Footer");
}

// The output changes only when there is header text to include or leave out.
void WNDReports::chkUseHeader_Action() {
    if (reportHeader) UpdateReport();
}

void WNDReports::chkUseFooter_Action() {
    if (reportFooter) UpdateReport();
}

// The table and graph buttons act as a pair. Table mode turns on the show-all option and turns off
// the graph's engine and start-date pop-ups. TBGraph_Action does the reverse. With no selection,
// only the controls change.
void WNDReports::TBTable_Action() {
    TBTable->Value(true);
    TBGraph->Value(false);
    chkShowAllSearchResults->Enabled(true);
    popSearchEngines->Enabled(false);
    popStartDate->Enabled(false);
    if (auto section = SelectedSection()) {
        section->ShowAsGraph = false;
        UpdateReport();
    }
}

void WNDReports::TBGraph_Action() {
    TBGraph->Value(true);
    TBTable->Value(false);
    popSearchEngines->Enabled(true);
    popStartDate->Enabled(true);
    chkShowAllSearchResults->Enabled(false);
    if (auto section = SelectedSection()) {
        section->ShowAsGraph = true;
        UpdateReport();
    }
}

// The report re-renders even with no section selected.
void WNDReports::chkShowAllSearchResults_Action() {
    if (auto section = SelectedSection()) section->ShowAllResults = chkShowAllSearchResults->Value();
    UpdateReport();
}

void WNDReports::LSTKeywords_CellAction(Integer, Integer) {
    KeywordListCellAction(true);
}

// A double-click flips the row's check and then stores the checked set, just as a click on the
// checkbox does.
void WNDReports::LSTKeywords_DoubleClick(Integer) {
    const Integer row = LSTKeywords->ListIndex();
    if (row < 0) return;
    LSTKeywords->CellCheck(row, 0, !LSTKeywords->CellCheck(row, 0));
    KeywordListCellAction(true);
}

// Collects the tag ids of the checked rows in list order. For example, checked rows tagged 12 and
// 40 give "12,40". User actions pass true so that the change schedules a rescan.
void WNDReports::KeywordListCellAction(Boolean restartTimer) {
    auto section = SelectedSection();
    if (!section) return;
    std::vector<fw::Int64> ids;
    for (Integer row = 0; row < LSTKeywords->ListCount(); ++row)
        if (LSTKeywords->CellCheck(row, 0)) ids.push_back(LSTKeywords->CellTag(row, 0).Int64Value());
    section->selectedGraphKeywords = StringFunctions::JoinInt64(ids, ",");
    if (restartTimer) RestartReDoScan();
}

// The row order must match StartDateForRow. The "-" entry becomes the separator at row 1, which
// leaves "Three Years" to "3 days" at rows 2 to 10.
void WNDReports::popStartDate_Open() {
    for (const char* row : {"Max Results", "-", "Three Years", "One Year", "9 Months", "6 months", "3 months",
                            "1 month", "2 weeks", "1 week", "3 days"}) {
        if (String(row) == "-")
            popStartDate->AddSeparator();
        else
            popStartDate->AddRow(row);
    }
    popStartDate->ListIndex(0);
}

// The row's text is stored, not its index; renderGraph maps the text back to a row.
void WNDReports::popStartDate_UserChange() {
    if (auto section = SelectedSection()) {
        section->GraphFirstDate = popStartDate->List(popStartDate->ListIndex());
        UpdateReport();
    }
}

// The section keeps the engine's id, taken from the row tag, rather than the row number.
void WNDReports::popSearchEngines_UserChange() {
    if (auto section = SelectedSection()) {
        section->GraphSearchEngineId = popSearchEngines->RowTag(popSearchEngines->ListIndex()).Int64Value();
        UpdateReport();
    }
}

// A new section is built from a copy of the saved filter, so editing it leaves the saved filter
// unchanged. The pop-up returns to row 0 so the same filter can be added again.
void WNDReports::TBFilterList1_UserChange() {
    const Integer row = TBFilterList1->ListIndex();
    if (auto saved = TagObject<FilterDetails>(TBFilterList1->RowTag(row))) {
        AddFilterToList(fw::New<FilterDetails>(*saved));
        UpdateReport();
    }
    TBFilterList1->ListIndex(0);
}

// Column 0 is a checkbox holding the keyword id as its tag, and column 1 shows the name. Only
// indexes present in both arrays make rows. Without a database the list stays empty. The rows end
// up sorted by name.
void WNDReports::LoadKeywords() {
    LSTKeywords->ColumnType(0, fw::Listbox::TypeCheckbox);
    LSTKeywords->DeleteAllRows();
    fw::Array<String> names;
    fw::Array<fw::Int64> ids;
    if (DBGlobals::MyDB) DBGlobals::MyDB->GetkeywordsForURL(URLId, names, ids, String());
    for (Integer i = 0; i < names.Count() && i < ids.Count(); ++i) {
        LSTKeywords->AddRow("");
        const Integer row = LSTKeywords->LastIndex();
        LSTKeywords->Cell(row, 1, names(i));
        LSTKeywords->CellTag(row, 0, ids(i));
    }
    LSTKeywords->SortedColumn(1);
    LSTKeywords->Sort();
}

// The first engine is selected whenever any exists. renderGraph falls back to it for sections that
// have no engine yet.
void WNDReports::ListSearchEnginesInGraphPopup() {
    popSearchEngines->DeleteAllRows();
    fw::Array<String> names;
    fw::Array<fw::Int64> ids;
    if (DBGlobals::MyDB) DBGlobals::MyDB->GetSearchEnginesForSite(URLId, names, ids);
    for (Integer i = 0; i < names.Count() && i < ids.Count(); ++i)
        AddObjectRow(popSearchEngines, names(i), ids(i));
    if (popSearchEngines->ListCount() > 0) popSearchEngines->ListIndex(0);
}
