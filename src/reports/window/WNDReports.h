#pragma once
// WNDReports: the window in which the user composes the PDF report of one web
// site: the template chooser, the pop-ups that add sections, the ordered list
// of sections with the editor controls of the selected one, the header and
// footer options, and a live preview re-rendered in the background after every
// change. One window at a time: Instance() answers the open one or builds it;
// OpenInstance() and IsOpen() never build one.
//
// Every change ends in UpdateReport: it marks the template changed (unless
// DontSetSaved absorbs it) and starts a render thread, or asks the running one
// to stop; a stopped render re-arms TMRReDoScan, a finished one arms
// TMRUpdateReport, whose Action shows the new file.
#include "reports/dialogs/ReportsWindowLink.h"
#include "reports/render/ReportRenderer.h"
#include "reports/render/ReportSource.h"

#include "app/WindowMenuWindow.h"

#include "framework/core/Array.h"
#include "framework/core/Date.h"
#include "framework/core/Dictionary.h"
#include "framework/core/StyledText.h"
#include "framework/files/FolderItem.h"
#include "framework/gui/Picture.h"

#include <memory>

class AddRemoveButtons;
class AddRemoveExtension;
class AquaButton;
class EnhancedCheckbox;
class FilterDetails;
class MegaListbox;
class ReportTemplate;
class ReportUpdater;
class SEStatsGraph;
class SaveProgressIndicator;
class TBFilterList;
class TbReport;
class TigerButton;
class cPDFViewers;
namespace chart {
class cRedarEda;
}
namespace fw {
class Canvas;
class CriticalSection;
class Separator;
class StaticText;
class TextArea;
class Timer;
class ToolItem;
} // namespace fw

class WNDReports : public WindowMenuWindow, public ReportSource, public ReportsWindowLink {
public:
    // The open reports window, built and opened when there is none.
    static WNDReports* Instance();
    // The open reports window; nullptr when none is open. Builds nothing.
    static WNDReports* OpenInstance();
    static fw::Boolean IsOpen();

    WNDReports();
    ~WNDReports() override;

    static fw::String kDate();
    static fw::String kWebsite();
    static fw::String kRecipient();
    static fw::String kCompanyDetails();

    // --- Operations other windows call ---
    // Fills the window for a web site and shows it; a site never checked gets
    // a message and the window closes.
    void ShowMe(fw::Int64 urlId);
    void UpdateReport() override;
    // The section (that very record) changed outside the list.
    void UpdateFilter(const fw::Ref<FilterDetails>& section) override;
    void UpdateHeader(const fw::Ref<fw::StyledText>& text) override;
    void UpdateFooter(const fw::Ref<fw::StyledText>& text) override;
    // Appends a row holding a copy of the section; no render.
    void AddFilterToList(const fw::Ref<FilterDetails>& section);
    void SaveReportTemplates();
    void AddNewReportFilter();
    void AddNewReportText();
    void DoEditColumnWidths();
    // Nil file: a new preview file (the render thread's call).
    void RenderTemplate(const fw::FolderItem& file);

    // --- Section and template operations ---
    fw::String GetSQLForFilter(fw::Integer row, fw::String& groupBy, fw::String& columns);
    fw::Array<fw::Ref<class PDFTable>> GetPDFDataForFilter(fw::Integer row, fw::Integer top,
                                                           fw::Boolean& isText);
    // The block's text shortened with "..." to be narrower than `width`.
    static fw::String TruncStringForPDF(const fw::Ref<PDFText>& text, fw::Integer width) {
        return ReportRenderer::TruncStringForPDF(text, width);
    }
    fw::String ReplaceVariables(const fw::String& text);
    fw::Ref<fw::StyledText> ReplaceVariables(const fw::Ref<fw::StyledText>& text);
    fw::String HTMLRenderTemplate(const fw::FolderItem& file);
    void LoadReportsToPopupmenu();
    void ReportSave(fw::Integer row);
    void ReportDelete(fw::Integer row);
    void ReportRename(fw::Integer row);
    void DuplicateReport(fw::Integer row);
    void ExportReport();
    // Asks where to save and writes the hidden text area there as a text
    // file, then opens the file in its default application. Nothing happens
    // when the dialog is cancelled.
    void CreateReport();
    void PrintReport();
    void PublishReport();
    void renderGraph(fw::Integer row);
    void LoadKeywords();
    void ListSearchEnginesInGraphPopup();
    void KeywordListCellAction(fw::Boolean restartTimer);
    void SetUnsaved();
    void SetSaved();

    // --- State ---
    fw::Int64 URLId = 0;
    fw::Array<fw::Date> Dates;
    fw::FolderItem f;
    std::unique_ptr<fw::CriticalSection> cs;
    fw::Ref<fw::StyledText> reportHeader;
    fw::Ref<fw::StyledText> reportFooter;
    fw::Dictionary Variables;
    std::shared_ptr<ReportUpdater> ThreadUpdater;
    fw::FolderItem LastTempFile;
    fw::Ref<ReportTemplate> CurrentReportTemplate;
    fw::Ref<fw::Picture> DefaultPic;
    fw::Boolean DontSetSaved = false;
    fw::Boolean templateModified = false;
    fw::Integer VisiblePageHeight() const { return m_renderer.VisiblePageHeight; }

    // --- Controls, in creation order ---
    cPDFViewers* PDFViewer1 = nullptr;
    TbReport* TbReport1 = nullptr;
    AquaButton* AQEditFilter = nullptr;
    MegaListbox* LSTFilters = nullptr;
    AddRemoveButtons* AddRemoveButtons1 = nullptr;
    fw::Timer* TMRUpdateReport = nullptr;
    SaveProgressIndicator* SaveProgressIndicator1 = nullptr;
    AddRemoveExtension* ARActionmenu = nullptr;
    EnhancedCheckbox* chkUseHeader = nullptr;
    EnhancedCheckbox* chkUseFooter = nullptr;
    fw::StaticText* lblTemplates = nullptr;
    TigerButton* popTemplates = nullptr;
    TBFilterList* TBFilterList1 = nullptr;
    fw::Timer* TMRReDoScan = nullptr;
    AquaButton* AQEditDescription = nullptr;
    SEStatsGraph* cGraphWords = nullptr;
    fw::TextArea* EditField1 = nullptr;
    TigerButton* TBEditHeader = nullptr;
    TigerButton* TBEditFooter = nullptr;
    EnhancedCheckbox* chkShowAllSearchResults = nullptr;
    MegaListbox* LSTKeywords = nullptr;
    TigerButton* TBTable = nullptr;
    TigerButton* TBGraph = nullptr;
    fw::Separator* Separator1 = nullptr;
    fw::Separator* Separator2 = nullptr;
    fw::StaticText* StaticText4 = nullptr;
    TigerButton* popStartDate = nullptr;
    TigerButton* popSearchEngines = nullptr;
    TigerButton* popCompareGraphs = nullptr;

    // --- Handlers ---
    void TbReport1_Open();
    void TbReport1_Action(fw::ToolItem* item);
    void AQEditFilter_Action();
    void LSTFilters_CellOptionChange(fw::Integer row, fw::Integer column, const fw::String& text,
                                     fw::Integer index);
    void LSTFilters_DoubleClick(fw::Integer row);
    void LSTFilters_CellAction(fw::Integer row, fw::Integer column);
    void LSTFilters_Change();
    fw::Boolean LSTFilters_KeyDown(const fw::String& key);
    void LSTFilters_Open();
    fw::Boolean LSTFilters_CellTextPaint(fw::Graphics& g, fw::Integer row, fw::Integer column, fw::Integer x,
                                         fw::Integer y);
    fw::Boolean LSTFilters_SortColumn(fw::Integer column);
    fw::Boolean LSTFilters_DragReorderRows(fw::Integer newPosition, fw::Integer parentRow);
    void AddRemoveButtons1_Remove();
    void AddRemoveButtons1_MouseDown(fw::Integer x, fw::Integer y, fw::Integer part);
    void AddRemoveButtons1_Open();
    void TMRUpdateReport_Action();
    void ARActionmenu_Open();
    void ARActionmenu_Action();
    void chkUseHeader_Action();
    void chkUseFooter_Action();
    void popTemplates_UserChange();
    void popTemplates_Change();
    void TBFilterList1_UserChange();
    void TMRReDoScan_Action();
    void AQEditDescription_Action();
    void TBEditHeader_Action();
    void TBEditFooter_Action();
    void chkShowAllSearchResults_Action();
    void LSTKeywords_DoubleClick(fw::Integer row);
    void LSTKeywords_CellAction(fw::Integer row, fw::Integer column);
    void TBTable_Action();
    void TBGraph_Action();
    void popStartDate_UserChange();
    void popStartDate_Open();
    void popSearchEngines_UserChange();
    void popCompareGraphs_Open();
    void popCompareGraphs_UserChange();

    // --- Menu handlers ---
    fw::Boolean _ReportsNewFilter_Action();
    fw::Boolean _ReportsAddTextItem_Action();
    fw::Boolean _ReportsEditDescription_Action();
    fw::Boolean _ReportsEditFilterProperties_Action();
    fw::Boolean _ReportsDuplicate_Action();
    fw::Boolean _ReportsSaveReportTemplateAs_Action();
    fw::Boolean _FileClose_Action();
    fw::Boolean _ReportsExportReportAsPDF_Action();
    fw::Boolean _FilePrint_Action();
    fw::Boolean _ReportsEditColumnWidths_Action();
    fw::Boolean _ReportsSaveReport_Action();
    fw::Boolean _ReportsPublishReport_Action();

    // The section of the selected row; nil when none is selected.
    fw::Ref<FilterDetails> SelectedSection() const;
    // The section of a row; nil when the row holds none.
    fw::Ref<FilterDetails> SectionOfRow(fw::Integer row) const;
    // Appends a pop-up row whose tag is an object (kept as the object itself).
    static void AddObjectRow(TigerButton* popup, const fw::String& text, const fw::Variant& tag);
    // The text of a check date in the date column.
    static fw::String DateText(const fw::Date& d);

    // --- ReportSource ---
    fw::Integer SectionCount() override;
    fw::Variant SectionTag(fw::Integer row) override;
    fw::String SectionTitle(fw::Integer row) override;
    fw::String SectionDateText(fw::Integer row) override;
    fw::Variant SectionDateTag(fw::Integer row) override;
    fw::Int64 ReportSiteId() override { return URLId; }
    fw::Array<fw::Date> ReportDates() override { return Dates; }
    fw::Dictionary ReportVariables() override { return Variables; }
    fw::Ref<fw::Picture> ReportDefaultPicture() override { return DefaultPic; }
    fw::Ref<TransportableDictionary> ReportAppearance() override;
    fw::Boolean UseHeader() override;
    fw::Boolean UseFooter() override;
    fw::Ref<fw::StyledText> ReportHeader() override { return reportHeader; }
    fw::Ref<fw::StyledText> ReportFooter() override { return reportFooter; }
    fw::Boolean StopRequested() override;
    fw::CriticalSection* SectionLock() override { return cs.get(); }
    SaveProgressIndicator* ProgressIndicator() override { return SaveProgressIndicator1; }
    void RenderGraph(fw::Integer row) override { renderGraph(row); }
    chart::cRedarEda* GraphChart() override;
    fw::FolderItem LastPreviewFile() override { return LastTempFile; }
    void LastPreviewFile(const fw::FolderItem& file) override { LastTempFile = file; }
    void RenderTarget(const fw::FolderItem& file) override { f = file; }
    void ClosePreviewDocument() override;
    void RenderWritten() override;
    void RenderStopped() override;

protected:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void AddMenuHandlers();
    void Event_Open() override;
    void Event_Close() override;
    fw::Boolean Event_CancelClose(fw::Boolean appQuitting) override;
    void Event_EnableMenuItems() override;

private:
    // The parts that stand on other subsystems.
    void CreatePreviewControl();
    void CreateGraphControl();
    void NewCurrentTemplate();
    void ChooseTemplate(fw::Integer row);
    void RestartReDoScan();
    void ShowSectionMenu(fw::Integer row);
    fw::Boolean IsTemplateRow(fw::Integer row) const;
    // The report dialogs and the upload sheet.
    void LoadStoredVariables();
    fw::String AskColumnWidths(const fw::Ref<FilterDetails>& section);
    void ShowAppearance();
    void ShowVariables();
    void OpenReportEditor(const fw::Ref<FilterDetails>& item, const fw::String& action);
    void ShowUploadSheet(const fw::FolderItem& file);
    // The chart's queries: the site's own ranks, or the competitors'.
    void DrawSiteGraph(const fw::String& keywordCondition, const fw::String& fromDate,
                       const fw::String& toDate, fw::Int64 engineId);
    void DrawCompetitorGraph(fw::Int64 engineId, const fw::String& keywordCondition);
    // The saved competitor analyses offered by popCompareGraphs.
    void AddCompetitorAnalyses();

    ReportRenderer m_renderer;
};
