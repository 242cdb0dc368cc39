#pragma once
// ReportRenderer: the report writer of the reports window. From a
// ReportSource it builds the whole report in memory (cover page, section
// pages with titles, descriptions, result tables cut to the page, graph
// pictures with their legends, header, footer and page numbers) and writes it
// as a PDF file: a new preview file, or the file of an export.
//
// A preview render checks the source's stop request after every section and
// before every result record and then ends without writing; an export always
// writes the whole report. The section lock is held for one section at a time
// and released on every way out.
#include "ReportSource.h"

#include "framework/core/String.h"

class FilterDetails;
class PDFPage;
class PDFStyledText;
class PDFTable;
class PDFText;
class TransportableDictionary;
namespace chart {
class cRedarEda;
}
namespace fw {
class RecordSet;
}

class ReportRenderer {
public:
    explicit ReportRenderer(ReportSource& source);

    enum class Outcome { Written, Stopped, WriteFailed };

    // Nil file: a preview into a new temporary file. Runtime exceptions get
    // "WNDReports.RenderTemplate" added to their trail and go on.
    Outcome RenderTemplate(const fw::FolderItem& file);

    // The SELECT of the table section in `row`, "" for a row without a query
    // (no section, no condition, no check date). groupBy and columns receive
    // the section's own as soon as it has a condition.
    fw::String GetSQLForFilter(fw::Integer row, fw::String& groupBy, fw::String& columns);
    // The section's rows as tables cut to the page; isText is True exactly
    // when the section has no query.
    fw::Array<fw::Ref<PDFTable>> GetPDFDataForFilter(fw::Integer row, fw::Integer top, fw::Boolean& isText);
    // The block's text when it is narrower than `width` points, otherwise
    // its longest beginning followed by "..." that is; "" when none is.
    // Measured as one line in the block's own face, style and size.
    static fw::String TruncStringForPDF(const fw::Ref<PDFText>& text, fw::Integer width);
    // Every report variable replaced (names without regard to case).
    fw::String ReplaceVariables(const fw::String& text);
    // The same on styled text: each value takes the style of what it replaces.
    fw::Ref<fw::StyledText> ReplaceVariables(const fw::Ref<fw::StyledText>& text);
    // Runs with an empty font get "Arial", sizes below 1 get 11.
    fw::Ref<PDFStyledText> FixStyleRuns(const fw::Ref<PDFStyledText>& block);
    // The chart's visible curves as coloured dots and names, from `top` down,
    // a new column whenever `height` is used up.
    void GetLegendPic(chart::cRedarEda* chart, const fw::Ref<PDFPage>& page, fw::Integer top,
                      fw::Integer width, fw::Integer height);

    // HTML of one section's table, "" without a query or rows. Inserted
    // texts are escaped.
    fw::String HTMLGetForFilter(fw::Integer row);
    // HTML of every section; the text is handed back, nothing is written.
    fw::String HTMLRenderTemplate();

    // Height that section tables may fill, set by each render.
    fw::Integer VisiblePageHeight = 0;

    // " AND (checks.keywordid=a OR ...)" for a stored id list ("a,b,"; the
    // empty last field reads as 0 and matches nothing); "" for an empty list.
    static fw::String KeywordCondition(const fw::String& ids);

    // A new report page: US Letter, top and left margins of 20.
    static fw::Ref<PDFPage> NewReportPage();

    // The section query, run as one read-only statement; nil when refused or
    // failing. No message is shown.
    static fw::Ref<fw::RecordSet> RunSectionQuery(const fw::String& sql);

private:
    fw::Ref<FilterDetails> SectionAt(fw::Integer row);
    fw::Boolean Stopping() const;
    void Render(const fw::FolderItem& file, Outcome& outcome);
    void WalkSection(fw::Integer row, const fw::Ref<class PDFDocument>& doc, fw::Ref<PDFPage>& page,
                     fw::Integer& running, fw::Double contentTop, fw::Double footerHeight);
    Outcome WriteReport(const fw::Ref<class PDFDocument>& doc, const fw::FolderItem& file);
    fw::Color AppearanceColor(const fw::String& key, fw::Color fallback);

    ReportSource& m_source;
    fw::Boolean m_preview = false;
};
