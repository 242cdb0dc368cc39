/*
 * The reports window. It lays out its controls in code and holds the report's sections as rows of
 * a list: each row's tag is the window's own copy of a section, and its second column shows a
 * check date. It is also the source the renderer reads. Any change calls UpdateReport, which marks
 * the template unsaved and starts a preview thread, or raises the running thread's stop flag; the
 * stopped render then calls RenderStopped, whose one-second timer calls UpdateReport again.
 * Toolbar items, menu handlers and list events all lead to the same add, duplicate, export and
 * publish routines.
 */
#include "WNDReports.h"

#include "TbReport.h"

#include "app/MenuItemAccessors.h"
#include "pluginkit/WindowModifiedMBS.h"

#include "reports/render/ReportLabels.h"
#include "reports/render/ReportUpdater.h"
#include "reports/render/SaveProgressIndicator.h"

#include "controls/AddRemoveButtons.h"
#include "controls/AddRemoveExtension.h"
#include "controls/AquaButton.h"
#include "controls/EnhancedCheckbox.h"
#include "controls/TBFilterList.h"
#include "controls/TigerButton.h"
#include "controls/lists/MegaListOptions.h"
#include "controls/lists/MegaListPopup.h"
#include "controls/lists/MegaListbox.h"
#include "database/DBGlobals.h"
#include "database/RankDB.h"
#include "filters/FilterDetails.h"
#include "filters/WNDFilterWindow.h"
#include "preferences/GraphColors.h"
#include "support/BundlePicture.h"
#include "support/FileCommands.h"
#include "support/Localization.h"
#include "support/Resources.h"
#include "support/StringFunctions.h"

#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"
#include "framework/files/TextOutputStream.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/FolderItemActions.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/ImplicitInstance.h"
#include "framework/gui/ListColumn.h"
#include "framework/gui/MenuItem.h"
#include "framework/gui/SaveAsDialog.h"
#include "framework/gui/Separator.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/TextArea.h"
#include "framework/gui/ToolItem.h"
#include "framework/threads/CriticalSection.h"
#include "framework/threads/Timer.h"

using fw::Boolean;
using fw::Integer;
using fw::String;

namespace {

// Shared by Instance, OpenInstance and IsOpen; being function-local, it is made on the first call.
fw::ImplicitInstance<WNDReports>& Shared() {
    static fw::ImplicitInstance<WNDReports> instance;
    return instance;
}

// Common set-up for the window's tiger buttons: no focus, off, no dot. hasMenu makes the button a
// pop-up whose rows the window fills, such as the templates, start dates and search engines.
TigerButton* NewTigerButton(fw::Window* w, Integer l, Integer t, Integer width, Integer h,
                            const String& caption, bool hasMenu) {
    auto* b = new TigerButton(w);
    b->SetBounds(l, t, width, h);
    b->AcceptFocus(false);
    b->HasMenu = hasMenu;
    b->AlignCaption = 2;
    b->hasDot = false;
    b->Value(false);
    b->text = caption;
    return b;
}

// Common set-up for the small-font checkboxes along the bottom of the window.
EnhancedCheckbox* NewCheckbox(fw::Window* w, Integer l, Integer t, Integer width, Integer h,
                              const String& caption) {
    auto* c = new EnhancedCheckbox(w);
    c->SetBounds(l, t, width, h);
    c->Caption(caption);
    c->TextFont("SmallSystem");
    c->TextSize(0);
    c->SetLocks(false, false, false, true);
    return c;
}

// The shared look of both lists: alternating rows, a gradient selection, single selection and a
// heading. Type-select, drag and double-click start off; afterwards LSTKeywords turns the gradient
// off and LSTFilters turns drag reordering on.
void StyleList(MegaListbox* list) {
    list->UseGradient(true);
    list->UseAlternateRows(true);
    list->EvenColor(fw::Color(0xEDF3FE));
    list->OddColor(fw::Color(0xFFFFFF));
    list->SelectionGradientStart(fw::Color(0x50ABE9));
    list->SelectionGradientEnd(fw::Color(0x0276D7));
    list->SelectionGradientTop(fw::Color(0x0F91E0));
    list->SelectionType(fw::Listbox::SelectionSingle);
    list->Border(true);
    list->ScrollBarVertical(true);
    list->AutoHideScrollbars(true);
    list->ScrollBarHorizontal(false);
    list->UseFocusRing(false);
    list->UseDoubleClick(false);
    list->EnableTypeSelection(false);
    list->Hierarchical(false);
    list->EnableDrag(false);
    list->HasHeading(true);
}

} // namespace

WNDReports* WNDReports::Instance() {
    return Shared().Get();
}

WNDReports* WNDReports::OpenInstance() {
    return Shared().Peek();
}

Boolean WNDReports::IsOpen() {
    return Shared().IsOpen();
}

String WNDReports::kDate() {
    return ReportLabels::kDate();
}
String WNDReports::kWebsite() {
    return ReportLabels::kWebsite();
}
String WNDReports::kRecipient() {
    return ReportLabels::kRecipient();
}
String WNDReports::kCompanyDetails() {
    return ReportLabels::kCompanyDetails();
}

// m_renderer holds a reference to this window as its source, and the forwarding helpers further
// down go through it.
WNDReports::WNDReports() : m_renderer(*this) {
    Layout();
    CreateControls();
    AddMenuHandlers();
}

WNDReports::~WNDReports() {
    // Timers are stopped before deletion so that no tick reaches a window being destroyed.
    if (TMRUpdateReport) TMRUpdateReport->Mode(0);
    if (TMRReDoScan) TMRReDoScan->Mode(0);
    delete TMRUpdateReport;
    delete TMRReDoScan;
}

// --- Construction ------------------------------------------------------------

void WNDReports::Layout() {
    Title("Create Report");
    Frame(Document);
    Width(1051);
    Height(588);
    MinWidth(925);
    MinHeight(500);
    MaxWidth(32000);
    MaxHeight(32000);
    Placement(PlacementParentScreen);
    CloseButton(true);
    MinimizeButton(true);
    MaximizeButton(false);
    Resizeable(true);
    LiveResize(true);
    MenuBarVisible(true);
    HasBackColor(false);
    Visible(true);
}

void WNDReports::CreateControls() {
    _CreateControls0();
}

void WNDReports::_CreateControls0() {
    CreatePreviewControl();

    TbReport1 = new TbReport(this);
    TbReport1->Open = [this] { TbReport1_Open(); };
    TbReport1->Action = [this](fw::ToolItem* item) { TbReport1_Action(item); };

    AQEditFilter = new AquaButton(this);
    // Placed off the window and hidden; the edit-filter menu command reaches it through Push.
    AQEditFilter->SetBounds(-300, -300, 100, 20);
    AQEditFilter->Visible(false);
    AQEditFilter->BackgroundColor(fw::Color(0xEBEBEB));
    AQEditFilter->TextFont = "SmallSystem";
    AQEditFilter->Caption("Edit Filter...");
    AQEditFilter->Action = [this] { AQEditFilter_Action(); };

    LSTFilters = new MegaListbox(this);
    LSTFilters->SetBounds(20, 85, 347, 205);
    LSTFilters->SetLocks(false, true, false, true);
    StyleList(LSTFilters);
    LSTFilters->ColumnCount(2);
    // The title column takes 65% of the width and the date column the rest.
    LSTFilters->ColumnWidths("65%,*");
    LSTFilters->InitialValue("Filters\tDate Checked");
    LSTFilters->DefaultRowHeight(24);
    LSTFilters->EnableDragReorder(true);
    LSTFilters->ColumnsResizable(true);
    LSTFilters->TextFont("System");
    LSTFilters->TextSize(10);
    LSTFilters->TabIndex(0);
    // Column 1 offers the date options that ShowMe sets, and this handler receives the user's
    // pick.
    LSTFilters->CellOptionChange = [this](Integer row, Integer column, const String& text, Integer index) {
        LSTFilters_CellOptionChange(row, column, text, index);
    };
    LSTFilters->DoubleClick = [this](Integer row) { LSTFilters_DoubleClick(row); };
    LSTFilters->CellAction = [this](Integer row, Integer column) { LSTFilters_CellAction(row, column); };
    LSTFilters->Change = [this] { LSTFilters_Change(); };
    LSTFilters->KeyDown = [this](const String& key) { return LSTFilters_KeyDown(key); };
    LSTFilters->Open = [this] { LSTFilters_Open(); };
    LSTFilters->CellTextPaint = [this](fw::Graphics& g, Integer row, Integer column, Integer x, Integer y) {
        return LSTFilters_CellTextPaint(g, row, column, x, y);
    };
    LSTFilters->SortColumn = [this](Integer column) { return LSTFilters_SortColumn(column); };
    LSTFilters->DragReorderRows = [this](Integer newPosition, Integer parentRow) {
        return LSTFilters_DragReorderRows(newPosition, parentRow);
    };

    AddRemoveButtons1 = new AddRemoveButtons(this);
    AddRemoveButtons1->SetBounds(317, 296, 48, 21);
    AddRemoveButtons1->SetLocks(false, false, false, true);
    AddRemoveButtons1->Remove = [this] { AddRemoveButtons1_Remove(); };
    AddRemoveButtons1->MouseDownHalf = [this](Integer x, Integer y, Integer part) {
        AddRemoveButtons1_MouseDown(x, y, part);
    };
    AddRemoveButtons1->Open = [this] { AddRemoveButtons1_Open(); };

    TMRUpdateReport = new fw::Timer();
    // Mode 0 leaves the timer off; RenderWritten later switches it on with a 20 ms period.
    TMRUpdateReport->Mode(0);
    TMRUpdateReport->Period(1000);
    TMRUpdateReport->Action = [this] { TMRUpdateReport_Action(); };

    SaveProgressIndicator1 = new SaveProgressIndicator(this);
    SaveProgressIndicator1->SetBounds(20, 548, 344, 20);
    SaveProgressIndicator1->SetLocks(true, false, false, true);
    // A Maximum of 100 makes each reported fraction a percentage on the bar.
    SaveProgressIndicator1->Maximum(100);
    SaveProgressIndicator1->Value(0);
    SaveProgressIndicator1->Visible(false);

    ARActionmenu = new AddRemoveExtension(this);
    ARActionmenu->SetBounds(287, 296, 23, 21);
    ARActionmenu->SetLocks(false, false, false, true);
    ARActionmenu->Enabled(false);
    ARActionmenu->Open = [this] { ARActionmenu_Open(); };
    ARActionmenu->Action = [this] { ARActionmenu_Action(); };

    chkUseHeader = NewCheckbox(this, 20, 515, 164, 20, "Add Header");
    chkUseHeader->TabIndex(1);
    chkUseHeader->Action = [this] { chkUseHeader_Action(); };
    chkUseFooter = NewCheckbox(this, 204, 515, 135, 20, "Add Footer");
    chkUseFooter->TabIndex(2);
    chkUseFooter->Action = [this] { chkUseFooter_Action(); };

    lblTemplates = new fw::StaticText(this);
    lblTemplates->SetBounds(73, 14, 72, 20);
    lblTemplates->TextFont("System");
    lblTemplates->TextColor(fw::Color(0x000000));
    lblTemplates->Alignment(fw::StaticText::AlignRight);
    lblTemplates->Text("Templates:");

    popTemplates = NewTigerButton(this, 157, 14, 156, 20, Localization::kCustom(), true);
    popTemplates->UserChange = [this] { popTemplates_UserChange(); };
    popTemplates->Change = [this] { popTemplates_Change(); };

    TBFilterList1 = new TBFilterList(this);
    TBFilterList1->FirstLineText = Localization::kAddAFilter();
    TBFilterList1->SetBounds(244, 53, 122, 20);
    TBFilterList1->AcceptFocus(false);
    TBFilterList1->HasMenu = true;
    TBFilterList1->AlignCaption = 2;
    TBFilterList1->IncludeAddFilter = false;
    TBFilterList1->text = Localization::kAddAFilter();
    TBFilterList1->UserChange = [this] { TBFilterList1_UserChange(); };

    TMRReDoScan = new fw::Timer();
    // The 20 ms period set here is replaced by 1000 in Event_Open and RenderStopped before the
    // timer is switched on.
    TMRReDoScan->Mode(0);
    TMRReDoScan->Period(20);
    TMRReDoScan->Action = [this] { TMRReDoScan_Action(); };

    AQEditDescription = new AquaButton(this);
    AQEditDescription->SetBounds(-300, -340, 119, 20);
    AQEditDescription->Visible(false);
    AQEditDescription->BackgroundColor(fw::Color(0xEBEBEB));
    AQEditDescription->TextFont = "SmallSystem";
    AQEditDescription->Caption("Edit Description...");
    AQEditDescription->Action = [this] { AQEditDescription_Action(); };

    CreateGraphControl();

    EditField1 = new fw::TextArea(this);
    // Kept off the window and hidden; its text is what CreateReport writes to the HTML file.
    EditField1->SetBounds(-265, -397, 126, 60);
    EditField1->MultiLine(true);
    EditField1->Visible(false);
    EditField1->TextFont("System");

    TBEditHeader = NewTigerButton(this, 127, 516, 60, 20, "Edit...", false);
    TBEditHeader->SetLocks(false, false, false, true);
    TBEditHeader->Action = [this] { TBEditHeader_Action(); };
    TBEditFooter = NewTigerButton(this, 304, 516, 60, 20, "Edit...", false);
    TBEditFooter->SetLocks(false, false, false, true);
    TBEditFooter->Action = [this] { TBEditFooter_Action(); };

    chkShowAllSearchResults = NewCheckbox(this, 20, 296, 128, 20, "Show All Results");
    chkShowAllSearchResults->Enabled(false);
    chkShowAllSearchResults->TabIndex(3);
    chkShowAllSearchResults->HelpTag(
        "Whether or not to show all search results or just results for the selected website.");
    chkShowAllSearchResults->Action = [this] { chkShowAllSearchResults_Action(); };

    LSTKeywords = new MegaListbox(this);
    LSTKeywords->SetBounds(20, 339, 347, 126);
    LSTKeywords->SetLocks(false, false, false, true);
    StyleList(LSTKeywords);
    LSTKeywords->UseGradient(false);
    LSTKeywords->ColumnCount(2);
    LSTKeywords->ColumnWidths("20");
    LSTKeywords->InitialValue(" \tKeywords");
    LSTKeywords->DefaultRowHeight(20);
    LSTKeywords->ColumnsResizable(false);
    LSTKeywords->TextFont("SmallSystem");
    LSTKeywords->TextSize(11);
    LSTKeywords->Enabled(false);
    LSTKeywords->TabIndex(4);
    LSTKeywords->DoubleClick = [this](Integer row) { LSTKeywords_DoubleClick(row); };
    // The list's alternate-row painting leaves its row colour in g; keywords
    // are drawn in black.
    LSTKeywords->CellTextPaint = [](fw::Graphics& g, Integer, Integer, Integer, Integer) {
        g.ForeColor(fw::Color(0x000000));
        return false;
    };
    LSTKeywords->CellAction = [this](Integer row, Integer column) { LSTKeywords_CellAction(row, column); };

    TBTable = NewTigerButton(this, 149, 298, 60, 18, "Table", false);
    TBTable->SetLocks(false, false, false, true);
    TBTable->Enabled(false);
    TBTable->Action = [this] { TBTable_Action(); };
    TBGraph = NewTigerButton(this, 215, 298, 60, 18, "Graph", false);
    TBGraph->SetLocks(false, false, false, true);
    TBGraph->Enabled(false);
    TBGraph->Action = [this] { TBGraph_Action(); };

    Separator1 = new fw::Separator(this);
    Separator1->SetBounds(19, 326, 345, 1);
    Separator1->SetLocks(false, false, false, true);
    Separator2 = new fw::Separator(this);
    Separator2->SetBounds(19, 507, 348, 1);
    Separator2->SetLocks(false, false, false, true);

    StaticText4 = new fw::StaticText(this);
    StaticText4->SetBounds(25, 477, 98, 20);
    StaticText4->SetLocks(false, false, false, true);
    StaticText4->TextFont("SmallSystem");
    StaticText4->TextColor(fw::Color(0x000000));
    StaticText4->Text("Graph options:");

    popStartDate = NewTigerButton(this, 135, 477, 110, 18, Localization::kCustom(), true);
    popStartDate->SetLocks(false, false, false, true);
    popStartDate->Enabled(false);
    popStartDate->UserChange = [this] { popStartDate_UserChange(); };
    popStartDate->Open = [this] { popStartDate_Open(); };

    popSearchEngines = NewTigerButton(this, 251, 477, 110, 18, Localization::kCustom(), true);
    popSearchEngines->SetLocks(false, false, false, true);
    popSearchEngines->Enabled(false);
    popSearchEngines->UserChange = [this] { popSearchEngines_UserChange(); };

    popCompareGraphs = NewTigerButton(this, 25, 53, 207, 20, "Add Competitor Analysis Graph", true);
    popCompareGraphs->Open = [this] { popCompareGraphs_Open(); };
    popCompareGraphs->UserChange = [this] { popCompareGraphs_UserChange(); };
}

void WNDReports::AddMenuHandlers() {
    AddMenuHandler("ReportsNewFilter", [this] { return _ReportsNewFilter_Action(); });
    AddMenuHandler("ReportsAddTextItem", [this] { return _ReportsAddTextItem_Action(); });
    AddMenuHandler("ReportsEditDescription", [this] { return _ReportsEditDescription_Action(); });
    AddMenuHandler("ReportsEditFilterProperties", [this] { return _ReportsEditFilterProperties_Action(); });
    AddMenuHandler("ReportsDuplicate", [this] { return _ReportsDuplicate_Action(); });
    AddMenuHandler("ReportsSaveReportTemplateAs", [this] { return _ReportsSaveReportTemplateAs_Action(); });
    AddMenuHandler("FileClose", [this] { return _FileClose_Action(); });
    AddMenuHandler("ReportsExportReportAsPDF", [this] { return _ReportsExportReportAsPDF_Action(); });
    AddMenuHandler("FilePrint", [this] { return _FilePrint_Action(); });
    AddMenuHandler("ReportsEditColumnWidths", [this] { return _ReportsEditColumnWidths_Action(); });
    AddMenuHandler("ReportsSaveReport", [this] { return _ReportsSaveReport_Action(); });
    AddMenuHandler("ReportsPublishReport", [this] { return _ReportsPublishReport_Action(); });
}

// --- Window events -----------------------------------------------------------

void WNDReports::Event_Open() {
    WindowMenuWindow::Event_Open();
    HasBackColor(true);
    BackColor(fw::RGB(226, 226, 226));
    NewCurrentTemplate();
    MGlobals::ReportsWindowVisible = true;
    ReportsWindowLink::Install(this);
    // cs is made before the timer below can start the first render.
    cs = std::make_unique<fw::CriticalSection>();
    // The first UpdateReport then skips marking the template unsaved, so the opening render
    // doesn't count as an edit.
    DontSetSaved = true;
    // The first preview starts about a second after the window opens.
    TMRReDoScan->Period(1000);
    TMRReDoScan->Mode(1);
}

void WNDReports::Event_Close() {
    // Timers stop first, so no new render can start while the running one is killed.
    TMRReDoScan->Mode(0);
    TMRUpdateReport->Mode(0);
    if (ThreadUpdater && ThreadUpdater->State() != fw::Thread::NotRunning) {
        ThreadUpdater->Kill();
        // The killed render unwinds at its next turn; let it, so that nothing
        // it holds outlives the window.
        for (int i = 0; i < 100000 && ThreadUpdater->State() != fw::Thread::NotRunning; ++i)
            fw::Thread::YieldToNext();
    }
    // Templates are saved only after the render thread has ended or the waiting loop above has
    // given up.
    SaveReportTemplates();
    MGlobals::ReportsWindowVisible = false;
    ReportsWindowLink::Remove(this);
    WindowMenuWindow::Event_Close();
}

Boolean WNDReports::Event_CancelClose(Boolean appQuitting) {
    // When the template is unmodified, the base class decides.
    if (!templateModified) return WindowMenuWindow::Event_CancelClose(appQuitting);
    fw::MessageDialog d;
    d.Icon = fw::MessageDialog::Caution;
    d.Message = "Do you want to save changes to this report template before closing?";
    d.Explanation =
        "If you don't save your report template, your changes will be lost the next next time you "
        "create a report. ";
    d.ActionButton->Caption = "Save";
    d.AlternateActionButton->Caption = "Don\u2019t Save";
    d.AlternateActionButton->Visible = true;
    d.CancelButton->Visible = true;
    auto pressed = d.ShowModalWithin(this);
    if (pressed == d.ActionButton) {
        // Template index 0 saves as a new template (-1, the same as Save As); any other index
        // saves over that entry.
        ReportSave(popTemplates->ListIndex() != 0 ? popTemplates->ListIndex() : -1);
        // A cancelled name prompt keeps the window open: the user asked to save.
        return templateModified;
    }
    // Don't Save returns False and lets the close go on; Cancel returns True and keeps the window
    // open.
    if (pressed == d.AlternateActionButton) return false;
    return true;
}

void WNDReports::Event_EnableMenuItems() {
    WindowMenuWindow::Event_EnableMenuItems();
    // Save As needs a template entry picked and at least one section in the list.
    if (auto item = ReportsSaveReportTemplateAs())
        item->Enabled(popTemplates->ListIndex() > -1 && LSTFilters->ListCount() > 0);
    // Duplicate and both edit commands need a selected section row.
    const bool selected = LSTFilters->ListIndex() >= 0;
    if (auto item = ReportsDuplicate()) item->Enabled(selected);
    if (auto item = ReportsEditDescription()) item->Enabled(selected);
    if (auto item = ReportsEditFilterProperties()) item->Enabled(selected);
}

// --- Opening -----------------------------------------------------------------

void WNDReports::AddObjectRow(TigerButton* popup, const String& text, const fw::Variant& tag) {
    // The tag goes on the row just added, which is the last one.
    popup->AddRow(text);
    popup->RowTag(popup->ListCount() - 1, tag);
}

String WNDReports::DateText(const fw::Date& d) {
    // ShowMe's date options and the date cells written by AddFilterToList and DuplicateReport both
    // use this text, so they read alike.
    return d.ShortDate() + "; " + d.ShortTime();
}

void WNDReports::ShowMe(fw::Int64 urlId) {
    URLId = urlId;
    // Without a database the URL is empty and Dates below stays empty, so the window shows the
    // not-scanned message and closes.
    const String url = DBGlobals::MyDB ? DBGlobals::MyDB->GetURLForID(urlId) : String();
    Title("Create Report: " + url);
    DefaultPic = Resources::GetPicture("branniclogo.jpg");

    // Stored variables load first; the built-in keys set after them replace any stored values with
    // the same names.
    Variables = fw::Dictionary();
    LoadStoredVariables();
    const fw::Date now;
    Variables.Value("(%URL%)", url);
    Variables.Value("(%TODAY%)", now.LongDate());
    Variables.Value("(%TIME%)", now.LongTime());
    // Day, month and year are stored as numbers, not text.
    Variables.Value("(%DAY%)", now.Day());
    Variables.Value("(%MONTH%)", now.Month());
    Variables.Value("(%YEAR%)", now.Year());

    LSTFilters->ActivePopupMenu(std::make_shared<MegaListPopup>());
    Dates = DBGlobals::MyDB ? DBGlobals::MyDB->GetAllDates(urlId) : fw::Array<fw::Date>();
    // With no scan dates there is nothing to report: the message is shown, the window closes, and
    // nothing after this runs.
    if (Dates.Count() == 0) {
        fw::MsgBox(Localization::kErrorWebSiteNotScanned());
        Close();
        return;
    }
    fw::Array<String> options;
    // The options follow the order of Dates, so option 0 matches the Dates(0) text that new rows
    // receive.
    for (Integer i = 0; i < Dates.Count(); ++i)
        options.Append(DateText(Dates(i)));
    LSTFilters->ColumnOptions(1, std::make_shared<MegaListOptions>(options));

    LoadReportsToPopupmenu();
    // Up to the first three filters of the filter pop-up become the starting sections. With 5
    // rows, rows 0 to 2 are used; with 2 rows, both are. Rows whose tag isn't a section are
    // skipped but still count toward the three.
    const Integer n = std::min<Integer>(3, TBFilterList1->ListCount());
    for (Integer i = 0; i < n; ++i)
        if (auto section = TagObject<FilterDetails>(TBFilterList1->RowTag(i))) AddFilterToList(section);
    LoadKeywords();
    ListSearchEnginesInGraphPopup();
    Show();
}

// --- Sections ----------------------------------------------------------------

fw::Ref<FilterDetails> WNDReports::SectionOfRow(Integer row) const {
    // Row -1 (no selection) and rows past the end give nil, as does a row whose tag isn't a
    // section.
    if (row < 0 || row >= LSTFilters->ListCount()) return nullptr;
    return TagObject<FilterDetails>(LSTFilters->CellTag(row, 0));
}

fw::Ref<FilterDetails> WNDReports::SelectedSection() const {
    return SectionOfRow(LSTFilters->ListIndex());
}

void WNDReports::AddFilterToList(const fw::Ref<FilterDetails>& section) {
    if (!section) return;
    String title = section->FIltername;
    // The title is marked as UTF-8 before the list shows it.
    title.SetEncodingCode(String::kEncodingUTF8);
    LSTFilters->AddRow(title);
    const Integer row = LSTFilters->LastIndex();
    // The row gets its own copy, so edits made through the list leave the caller's section
    // untouched.
    LSTFilters->CellTag(row, 0, fw::New<FilterDetails>(*section));
    // New rows show the first date's text; the column-1 tag isn't set here.
    if (Dates.Count() > 0) LSTFilters->Cell(row, 1, DateText(Dates(0)));
}

void WNDReports::AddNewReportFilter() {
    auto* editor = fw::Window::New<WNDFilterWindow>();
    editor->ShowModalWithin(this);
    // Only OK adds a section, but the editor is closed either way.
    if (editor->ButtonPressed == "OK") {
        auto section = fw::New<FilterDetails>();
        section->Where = editor->MySQL;
        section->Columns = editor->Columns;
        section->GroupBy = editor->GroupBy;
        section->FIltername = editor->FilterName;
        AddFilterToList(section);
        UpdateReport();
    }
    editor->Close();
}

void WNDReports::AddNewReportText() {
    auto section = fw::New<FilterDetails>();
    // A section with only a title and no condition, which the renderer lays out as text.
    section->FIltername = Localization::KPressReturnToEditTitle();
    AddFilterToList(section);
    UpdateReport();
}

void WNDReports::DuplicateReport(Integer row) {
    if (row < 0 || row >= LSTFilters->ListCount()) return;
    // The copy takes the row's title text and a new copy of its section. The row's chosen date
    // isn't carried over: the copy shows the first date.
    auto source = SectionOfRow(row);
    LSTFilters->AddRow(LSTFilters->List(row));
    const Integer added = LSTFilters->LastIndex();
    if (source) LSTFilters->CellTag(added, 0, fw::New<FilterDetails>(*source));
    if (Dates.Count() > 0) LSTFilters->Cell(added, 1, DateText(Dates(0)));
    UpdateReport();
}

void WNDReports::UpdateFilter(const fw::Ref<FilterDetails>& section) {
    for (Integer row = 0; row < LSTFilters->ListCount(); ++row) {
        // Matches by identity, so only a section object already held by a row is found. The first
        // match is rewritten and the preview updated; with no match nothing happens.
        if (SectionOfRow(row) == section) {
            LSTFilters->CellTag(row, 0, section);
            UpdateReport();
            return;
        }
    }
}

void WNDReports::UpdateHeader(const fw::Ref<fw::StyledText>& text) {
    reportHeader = text;
    UpdateReport();
}

void WNDReports::UpdateFooter(const fw::Ref<fw::StyledText>& text) {
    reportFooter = text;
    UpdateReport();
}

void WNDReports::DoEditColumnWidths() {
    auto section = SelectedSection();
    if (!section) return;
    const String widths = AskColumnWidths(section);
    // An empty answer leaves the widths and the preview unchanged.
    if (!widths.empty()) {
        section->ColumnWidths = widths;
        LSTFilters->CellTag(LSTFilters->ListIndex(), 0, section);
        UpdateReport();
    }
}

// --- Live preview ------------------------------------------------------------

void WNDReports::SetUnsaved() {
    templateModified = true;
    // The window's modified mark follows the template's unsaved state, here and in SetSaved.
    pluginkit::ModifiedMBS(*this, true);
}

void WNDReports::SetSaved() {
    templateModified = false;
    pluginkit::ModifiedMBS(*this, false);
}

void WNDReports::UpdateReport() {
    // DontSetSaved absorbs exactly one call: the first update after it is set doesn't mark the
    // template modified.
    if (DontSetSaved)
        DontSetSaved = false;
    else
        SetUnsaved();
    // A running preview isn't restarted here. Its stop flag is raised instead; the stopped render
    // calls RenderStopped, and that timer calls UpdateReport again.
    if (ThreadUpdater && ThreadUpdater->State() != fw::Thread::NotRunning) {
        ThreadUpdater->StopAndReCreate = true;
        return;
    }
    // The thread looks the window up through OpenInstance when it runs, so it renders nothing once
    // the window is gone. Since the stop flag is never cleared, each render gets a new thread
    // object.
    ThreadUpdater = std::make_shared<ReportUpdater>([] {
        if (WNDReports* w = WNDReports::OpenInstance()) w->RenderTemplate(fw::FolderItem());
    });
    ThreadUpdater->Run();
}

void WNDReports::RenderTemplate(const fw::FolderItem& file) {
    // A new renderer for each render, so a background preview and an export never share one. Only
    // its page height is copied back, for the helper calls made through m_renderer.
    ReportRenderer renderer(*this);
    renderer.RenderTemplate(file);
    m_renderer.VisiblePageHeight = renderer.VisiblePageHeight;
}

Boolean WNDReports::StopRequested() {
    // True once the current preview thread has been asked to stop; no thread reads as no request.
    return ThreadUpdater && ThreadUpdater->StopAndReCreate;
}

void WNDReports::RenderWritten() {
    // After a written render, the update timer is switched on with a 20 ms period.
    TMRUpdateReport->Mode(1);
    TMRUpdateReport->Period(20);
}

void WNDReports::RenderStopped() {
    // The restart waits a whole period, so a burst of changes gives one render.
    TMRReDoScan->Period(1000);
    TMRReDoScan->Mode(1);
}

void WNDReports::TMRReDoScan_Action() {
    // Each scan tick starts, or asks to restart, a preview render.
    UpdateReport();
}

void WNDReports::RestartReDoScan() {
    TMRReDoScan->Reset();
    TMRReDoScan->Mode(1);
}

fw::String WNDReports::GetSQLForFilter(Integer row, String& groupBy, String& columns) {
    // These helpers forward to m_renderer, whose page height is the one set by the latest
    // RenderTemplate.
    return m_renderer.GetSQLForFilter(row, groupBy, columns);
}

fw::Array<fw::Ref<PDFTable>> WNDReports::GetPDFDataForFilter(Integer row, Integer top, Boolean& isText) {
    return m_renderer.GetPDFDataForFilter(row, top, isText);
}

fw::String WNDReports::ReplaceVariables(const String& text) {
    return m_renderer.ReplaceVariables(text);
}

fw::Ref<fw::StyledText> WNDReports::ReplaceVariables(const fw::Ref<fw::StyledText>& text) {
    return m_renderer.ReplaceVariables(text);
}

fw::String WNDReports::HTMLRenderTemplate(const fw::FolderItem&) {
    // The file argument is ignored; the HTML is only returned.
    return m_renderer.HTMLRenderTemplate();
}

// --- ReportSource ------------------------------------------------------------

Integer WNDReports::SectionCount() {
    // Rows are read live, so the count can change between two sections of a render.
    return LSTFilters->ListCount();
}

fw::Variant WNDReports::SectionTag(Integer row) {
    // A row that has disappeared since the render began answers nil or empty text, here and in the
    // accessors below.
    if (row < 0 || row >= LSTFilters->ListCount()) return fw::Variant();
    return LSTFilters->CellTag(row, 0);
}

String WNDReports::SectionTitle(Integer row) {
    if (row < 0 || row >= LSTFilters->ListCount()) return String();
    return LSTFilters->List(row);
}

String WNDReports::SectionDateText(Integer row) {
    if (row < 0 || row >= LSTFilters->ListCount()) return String();
    return LSTFilters->Cell(row, 1);
}

fw::Variant WNDReports::SectionDateTag(Integer row) {
    if (row < 0 || row >= LSTFilters->ListCount()) return fw::Variant();
    return LSTFilters->CellTag(row, 1);
}

Boolean WNDReports::UseHeader() {
    // Header and footer use follow the checkboxes as they stand when the renderer asks.
    return chkUseHeader->Value();
}

Boolean WNDReports::UseFooter() {
    return chkUseFooter->Value();
}

// --- Export and publish ------------------------------------------------------

void WNDReports::ExportReport() {
    fw::SaveAsDialog dialog;
    dialog.SuggestedFileName("Website Rank Report.pdf");
    const fw::FolderItem file = dialog.ShowModalWithin(this);
    // A cancelled dialog does nothing; a chosen file is rendered as a full export, not a preview.
    if (!file) return;
    RenderTemplate(file);
}

void WNDReports::CreateReport() {
    fw::SaveAsDialog dialog;
    dialog.PromptText("Select a location to save your report too.");
    dialog.SuggestedFileName("Website Report.html");
    fw::FolderItem file = dialog.ShowModal();
    if (!file) return;
    // Failure to create or to close the file is reported, and the file is then not opened.
    auto stream = file.CreateTextFile();
    if (!stream) {
        FileCommands::DisplayError(file.LastErrorCode());
        return;
    }
    stream->Write(EditField1->Text());
    if (!stream->Close()) {
        FileCommands::DisplayError(stream->LastErrorCode());
        return;
    }
    // Opens the written file with its default application.
    fw::Launch(file);
}

void WNDReports::PublishReport() {
    // Only a file that FileIsOK accepts goes to the upload sheet; otherwise a message is shown.
    if (FileCommands::FileIsOK(LastTempFile))
        ShowUploadSheet(LastTempFile);
    else
        fw::MsgBox("can't find file");
}

// --- Toolbar -----------------------------------------------------------------

void WNDReports::TbReport1_Open() {
    // The indices follow TbReport's order; spaces 1 to 3 and 7 get no icon.
    const std::pair<Integer, const char*> icons[] = {{0, "editvariables.png"}, {4, "newreportsfilter.png"},
                                                     {5, "newtextitem.png"},   {6, "brand-report.png"},
                                                     {8, "print-report.png"},  {9, "publish-report.png"},
                                                     {10, "export-report.png"}};
    for (const auto& [index, file] : icons)
        if (auto picture = Resources::GetPNGPicture(file)) TbReport1->Item(index)->Icon(picture->ToImage());
}

void WNDReports::TbReport1_Action(fw::ToolItem* item) {
    if (!item) return;
    // Dispatch by item name, compared without regard to case; spaces and unknown names do nothing.
    const String name = item->Name();
    if (name == "TBCreateReport")
        ExportReport();
    else if (name == "TBReportsFilter")
        AddNewReportFilter();
    else if (name == "TBTextSection")
        AddNewReportText();
    else if (name == "TBPrintReport")
        PrintReport();
    else if (name == "TBAppearance")
        ShowAppearance();
    else if (name == "TBPublish")
        PublishReport();
    else if (name == "TBVariables")
        ShowVariables();
}

// --- Menus -------------------------------------------------------------------

Boolean WNDReports::_ReportsNewFilter_Action() {
    AddNewReportFilter();
    return false;
}

Boolean WNDReports::_ReportsAddTextItem_Action() {
    AddNewReportText();
    return false;
}

Boolean WNDReports::_ReportsEditDescription_Action() {
    // Pushing the hidden button runs its Action, the same path a click would take.
    AQEditDescription->Push();
    return false;
}

Boolean WNDReports::_ReportsEditFilterProperties_Action() {
    AQEditFilter->Push();
    return false;
}

Boolean WNDReports::_ReportsDuplicate_Action() {
    DuplicateReport(LSTFilters->ListIndex());
    return false;
}

Boolean WNDReports::_ReportsSaveReportTemplateAs_Action() {
    // Save As runs only while a section row is selected.
    if (LSTFilters->ListIndex() >= 0) ReportSave(-1);
    return false;
}

Boolean WNDReports::_FileClose_Action() {
    Close();
    return true;
}

Boolean WNDReports::_ReportsExportReportAsPDF_Action() {
    ExportReport();
    return false;
}

Boolean WNDReports::_FilePrint_Action() {
    PrintReport();
    return true;
}

Boolean WNDReports::_ReportsEditColumnWidths_Action() {
    DoEditColumnWidths();
    return true;
}

Boolean WNDReports::_ReportsSaveReport_Action() {
    // Index 0 saves as a new template and any other index saves in place, as in Event_CancelClose.
    ReportSave(popTemplates->ListIndex() != 0 ? popTemplates->ListIndex() : -1);
    return false;
}

Boolean WNDReports::_ReportsPublishReport_Action() {
    PublishReport();
    return true;
}
