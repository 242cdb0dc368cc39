/*
 * Turns the sections of a ReportSource into a PDF or an HTML fragment. Render builds a cover page,
 * then WalkSection adds each section's title, description and either a chart with legend or result
 * tables, which GetPDFDataForFilter splits into page-sized pieces using the SQL from
 * GetSQLForFilter. Headers, footers and page numbers then go onto every page after the cover, and
 * WriteReport saves the document to the chosen file or a reserved preview file. Render sets the
 * shared fields m_preview and VisiblePageHeight, which Stopping and GetPDFDataForFilter read.
 * HTMLRenderTemplate reuses the same queries for the HTML form.
 */
#include "ReportRenderer.h"

#include "EditFieldExtensions.h"
#include "PreviewFile.h"
#include "ReportHTML.h"
#include "ReportLabels.h"
#include "SaveProgressIndicator.h"
#include "SectionLockGuard.h"

#include "chart/control/cRedarEda.h"
#include "chart/series/cCurve.h"
#include "database/DBGlobals.h"
#include "database/RankDB.h"
#include "filters/FilterDetails.h"
#include "pdf/content/PDFLine.h"
#include "pdf/content/PDFOval.h"
#include "pdf/content/PDFPictureImage.h"
#include "pdf/content/PDFRectangle.h"
#include "pdf/content/PDFStyleRun.h"
#include "pdf/content/PDFStyledText.h"
#include "pdf/content/PDFTable.h"
#include "pdf/content/PDFTableCell.h"
#include "pdf/content/PDFText.h"
#include "pdf/document/PDFDocument.h"
#include "pdf/document/PDFDocumentWriter.h"
#include "pdf/page/PDFPage.h"
#include "preferences/Preferences.h"
#include "preferences/TransportableColor.h"
#include "preferences/TransportableDictionary.h"
#include "preferences/TransportableFolderItem.h"
#include "preferences/TransportableString.h"
#include "support/FileCommands.h"
#include "support/RuntimeExceptionPlus.h"
#include "support/StringFunctions.h"

#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"
#include "framework/core/RuntimeException.h"
#include "framework/db/RecordSet.h"
#include "framework/gui/FolderItemActions.h"
#include "framework/gui/Graphics.h"
#include "framework/threads/Thread.h"

#include <vector>

using fw::Double;
using fw::Integer;
using fw::String;

namespace {

// 612 by 792 points is a US Letter page at 72 points per inch.
constexpr Integer kPageWidth = 612;
constexpr Integer kPageHeight = 792;
constexpr Integer kHeaderRowHeight = 25;
constexpr Integer kRowHeight = 20;

// Called between steps of every long loop so other threads get to run during a render.
void Yield() {
    fw::Thread::YieldToNext();
}

// The appearance item under `key` as the kind T. A missing key gives the
// default; an item of another kind is a broken store and raises.
template <class T>
fw::Ref<T> LookUpAs(const fw::Ref<TransportableDictionary>& props, const String& key, fw::Ref<T> fallback) {
    // Having no appearance dictionary at all also gives the default.
    if (!props) return fallback;
    auto item = props->LookUp(key, fallback);
    // RefCast gives null when the item isn't a T, and that is what raises below.
    auto typed = fw::RefCast<T>(item);
    if (!typed) throw fw::IllegalCastException("Appearance setting \"" + key + "\" is of another kind");
    return typed;
}

fw::Ref<PDFText> NewText(const String& text, const String& font, Double size, Double left, Double top) {
    return fw::New<PDFText>(text, font, size, left, top);
}

// Turns the stroke off only when stroke is false; true leaves the stroke as the rectangle was
// created.
fw::Ref<PDFRectangle> NewFilledRect(Double width, Double height, fw::Color fill, bool stroke) {
    auto r = fw::New<PDFRectangle>(0, 0, width, height);
    r->Fill(true);
    r->FillColor(fill);
    if (!stroke) r->Stroke(false);
    return r;
}

// Borders of a finished piece: white lines over the group rows, nothing else.
void FinishPieceBorders(const fw::Ref<PDFTable>& piece, const std::vector<Integer>& groupRows) {
    // All row borders are cleared first, so only group rows keep a line.
    for (Integer i = 0; i < piece->RowBorder.Count(); ++i)
        piece->RowBorder(i) = nullptr;
    for (Integer row : groupRows) {
        // Group rows beyond the piece's final row count are skipped.
        if (row < 0 || row >= piece->RowBorder.Count()) continue;
        auto line = fw::New<PDFLine>(0, 0, 0, 0);
        line->StrokeColor(fw::Color(0xFFFFFF));
        piece->RowBorder(row) = line;
    }
    for (Integer k = 0; k < piece->ColumnBorder.Count(); ++k)
        piece->ColumnBorder(k) = nullptr;
}

} // namespace

// Only a reference to the source is kept, so the source must outlive the renderer.
ReportRenderer::ReportRenderer(ReportSource& source) : m_source(source) {}

fw::Ref<PDFPage> ReportRenderer::NewReportPage() {
    auto page = fw::New<PDFPage>(kPageWidth, kPageHeight, 0, 0, 0, 0);
    page->MarginTop(20);
    page->MarginLeft(20);
    return page;
}

String ReportRenderer::KeywordCondition(const String& ids) {
    // Example: "3,7" gives " AND (checks.keywordid=3 OR checks.keywordid=7)". Empty ids, or a
    // split that yields no numbers, give an empty string, so the query is not filtered by keyword.
    if (ids.empty()) return String();
    String terms;
    const auto list = StringFunctions::SplitInt64(ids, ",");
    for (size_t i = 0; i < list.size(); ++i)
        terms = terms + (i ? " OR " : "") + "checks.keywordid=" + fw::Str(list[i]);
    return list.empty() ? String() : " AND (" + terms + ")";
}

fw::Ref<fw::RecordSet> ReportRenderer::RunSectionQuery(const String& sql) {
    // Returns null without a database or its links database; callers then produce no table.
    if (!DBGlobals::MyDB || !DBGlobals::MyDB->LinksDb) return nullptr;
    return DBGlobals::MyDB->LinksDb->SQLSelectReadOnly(sql);
}

fw::Ref<FilterDetails> ReportRenderer::SectionAt(Integer row) {
    // Every caller checks the result for null.
    return TagObject<FilterDetails>(m_source.SectionTag(row));
}

fw::Boolean ReportRenderer::Stopping() const {
    // Stop requests count only for previews: Render sets m_preview when given a nil file, and
    // HTMLRenderTemplate always sets it. A render to a chosen file runs to the end.
    return m_preview && m_source.StopRequested();
}

fw::Color ReportRenderer::AppearanceColor(const String& key, fw::Color fallback) {
    return LookUpAs<TransportableColor>(m_source.ReportAppearance(), key,
                                        fw::New<TransportableColor>(fallback))
        ->Value;
}

// --- Variables ---------------------------------------------------------------

String ReportRenderer::ReplaceVariables(const String& text) {
    // Each variable's name is replaced literally by its value, in dictionary order, so a value
    // holding a later variable's name gets replaced as well. Empty names are skipped, and the
    // result is marked as UTF-8.
    String r = text;
    fw::Dictionary vars = m_source.ReportVariables();
    for (Integer i = 0; i < vars.Count(); ++i) {
        const String name = vars.Key(i).StringValue();
        if (!name.empty()) r = fw::ReplaceAll(r, name, vars.ValueAt(i).StringValue());
        Yield();
    }
    r.SetEncodingCode(String::kEncodingUTF8);
    return r;
}

fw::Ref<fw::StyledText> ReportRenderer::ReplaceVariables(const fw::Ref<fw::StyledText>& text) {
    // Null or empty text comes back as the same object. Otherwise a copy is changed and the
    // caller's styled text stays as it was.
    if (!text || text->Text().empty()) return text;
    auto work = fw::New<fw::StyledText>(*text);
    fw::Dictionary vars = m_source.ReportVariables();
    for (Integer i = 0; i < vars.Count(); ++i) {
        EditFieldExtensions::ReplaceAll(*work, vars.Key(i).StringValue(), vars.ValueAt(i).StringValue());
        Yield();
    }
    return work;
}

fw::Ref<PDFStyledText> ReportRenderer::FixStyleRuns(const fw::Ref<PDFStyledText>& block) {
    // Runs without a font get Arial, and runs smaller than 1 point get 11. The block is changed in
    // place and also returned.
    for (Integer i = 0; i < block->StyleRunCount(); ++i) {
        auto run = block->StyleRun(i);
        if (run->Font.empty()) run->Font = "Arial";
        run->Font.SetEncodingCode(String::kEncodingUTF8);
        if (run->Size < 1) run->Size = 11;
        Yield();
    }
    return block;
}

// --- Section query -----------------------------------------------------------

String ReportRenderer::GetSQLForFilter(Integer row, String& groupBy, String& columns) {
    // An empty result means no table: no section or no Where, a date index outside ReportDates, an
    // empty date, or no database. groupBy and columns are filled as soon as the section is found,
    // even when the result is empty.
    auto section = SectionAt(row);
    if (!section || section->Where.empty()) return String();

    String selectList = section->Columns;
    String condition = " AND (" + section->Where + ") ";
    groupBy = section->GroupBy;
    columns = section->Columns;

    const fw::Array<fw::Date> dates = m_source.ReportDates();
    // The row's date tag indexes the report's dates; for example, tag 2 with three dates picks the
    // third.
    const Integer dateIndex = m_source.SectionDateTag(row).IntegerValue();
    if (dateIndex < 0 || dateIndex >= dates.Count()) return String();
    const String dateText = dates(dateIndex).SQLDateTime();
    if (dateText.empty()) return String();

    String orderTail = ",rank";
    // Showing all results adds the found column and orders by keyword; otherwise only found rows
    // are kept, ordered by rank.
    if (section->ShowAllResults) {
        selectList = selectList + ",found";
        orderTail = ",keywordid";
    } else {
        condition = condition + " AND Found=1 ";
    }
    // The group column is selected first, ahead of the section's own columns.
    selectList = groupBy + "," + selectList;

    const String keywordClause = KeywordCondition(section->selectedGraphKeywords);

    if (!DBGlobals::MyDB) return String();
    return DBGlobals::MyDB->GetSQLToDisplayResults(selectList, m_source.ReportSiteId(), keywordClause,
                                                   String(), condition, dateText, groupBy, orderTail, "ASC");
}

// --- Result tables -----------------------------------------------------------

fw::Array<fw::Ref<PDFTable>> ReportRenderer::GetPDFDataForFilter(Integer row, Integer top,
                                                                 fw::Boolean& isText) {
    // Returns the section's table split into pieces, one per page. isText is true only when no
    // query could be built, and the section is then drawn as its title and description alone. An
    // empty result with isText false means there was no record set, no records, or a stop.
    fw::Array<fw::Ref<PDFTable>> result;
    String groupBy, columnsText;
    const String sql = GetSQLForFilter(row, groupBy, columnsText);
    if (sql.empty()) {
        isText = true;
        return result;
    }
    isText = false;

    auto rs = RunSectionQuery(sql);
    if (!rs) return result;
    auto section = SectionAt(row);
    const String storedWidths = section ? section->ColumnWidths : String();

    auto piece = fw::New<PDFTable>(0, 0, 2, 2);
    const std::vector<String> columns = fw::Split(columnsText, ",");
    const std::vector<String> widths = fw::Split(storedWidths, ",");
    // One header row plus one row per record; group rows are added as they are met.
    piece->RowCount(rs->RecordCount() + 1);
    if (rs->RecordCount() == 0) return fw::Array<fw::Ref<PDFTable>>();
    const Integer columnCount = static_cast<Integer>(columns.size());
    piece->ColumnCount(columnCount);
    piece->RowHeight(0, kHeaderRowHeight);

    // Automatic widths: rank, change and last rank have their own; the other
    // columns share what is left of 550 points.
    Double fixed = 0;
    Integer shared = 0;
    for (Integer i = 0; i < columnCount; ++i) {
        const String name = columns[i];
        if (name == "rank")
            fixed += 40;
        else if (name == "change")
            fixed += 60;
        else if (name == "LastRank")
            fixed += 70;
        else
            ++shared;
    }
    // Example: columns rank, change, keyword and url fix 100 points and leave 2 shared columns of
    // (550 - 100) / 2 = 225 points each.
    const Double sharedWidth = (550 - fixed) / shared;

    const fw::Color headerBack = AppearanceColor("color-tableheader", fw::RGB(21, 154, 241));
    for (Integer i = 0; i < columnCount; ++i) {
        // Stored widths match columns by position; a missing or zero entry falls back to the
        // automatic width.
        const Integer stored =
            i < static_cast<Integer>(widths.size()) ? fw::ToInteger(fw::Val(widths[i])) : 0;
        const String caption = DBGlobals::GetHeaderForDBColumn(columns[i]);
        Integer width = stored;
        if (width == 0) {
            Double automatic = sharedWidth;
            // The caps go by caption rather than column name: with a shared width of 225 a Rank
            // column gets 40, while a shared width of 30 is kept as it is.
            if (caption == "Rank")
                automatic = std::min(sharedWidth, 40.0);
            else if (caption == "Change")
                automatic = std::min(sharedWidth, 60.0);
            else if (caption == "Last Rank")
                automatic = std::min(sharedWidth, 70.0);
            width = fw::ToInteger(automatic);
        }
        piece->ColumnWidth(i, width);

        auto cell = piece->Cell(0, i);
        auto back = fw::New<PDFRectangle>(0, 0, width, 100);
        back->Fill(true);
        back->FillColor(AppearanceColor("color-tableheader", headerBack));
        cell->Append(back);
        // The caption is centred on its width in System 12: a 225-point column and an 81-point
        // caption give x = 144 / 2 = 72.
        const Integer x = fw::ToInteger(width - StringFunctions::GetStringWidth(caption, "System", 12)) / 2;
        // A black copy one point right and one point down is appended before the coloured caption,
        // as its shadow.
        auto shadow = NewText(caption, "Arial", 12, x + 1, 17);
        shadow->Bold = true;
        shadow->FillColor(fw::Color(0x000000));
        cell->Append(shadow);
        auto text = NewText(caption, "Arial", 12, x, 16);
        text->Bold = true;
        text->FillColor(AppearanceColor("color-tableheadertext", fw::RGB(255, 255, 255)));
        cell->Append(text);
        Yield();
    }

    // rowIndex is the row in the current piece, and row 0 of the first piece is the header.
    // groupRows lists the current piece's group rows for FinishPieceBorders.
    String previousGroup;
    Integer rowIndex = 0;
    std::vector<Integer> groupRows;
    // Keeps the piece to its rows, sets its borders and adds it to the result.
    auto closePiece = [&](Integer rows) {
        piece->RowCount(rows);
        FinishPieceBorders(piece, groupRows);
        if (rows > 0) result.Append(piece);
    };

    for (; !rs->EOF_(); rs->MoveNext()) {
        // A stop throws away every piece built so far.
        if (Stopping()) return fw::Array<fw::Ref<PDFTable>>();
        ++rowIndex;
        const String group = rs->Field(groupBy).StringValue();
        // A new non-empty group takes a row ahead of the record: at the top of the first piece the
        // group row is 1 and the record moves to row 2.
        if (!group.empty() && !(group == previousGroup)) {
            ++rowIndex;
            // Grows the piece to hold the record's row as well, and never shrinks it.
            piece->RowCount(std::max(piece->RowCount(), rowIndex + 1));
            groupRows.push_back(rowIndex - 1);
            for (Integer i = 0; i < columnCount; ++i) {
                piece->Cell(rowIndex - 1, i)
                    ->Append(NewFilledRect(piece->ColumnWidth(i), 100,
                                           AppearanceColor("color-subheader", fw::RGB(205, 220, 243)),
                                           false));
                Yield();
            }
            auto label = NewText(group, "Arial", 11, 5, 14);
            label->Bold = true;
            label->FillColor(AppearanceColor("color-subheadertext", fw::RGB(0, 0, 0)));
            piece->Cell(rowIndex - 1, 0)->Append(label);
            previousGroup = group;
        }
        // Makes sure the record's row exists when no group row was added.
        if (piece->RowCount() < rowIndex + 1) piece->RowCount(rowIndex + 1);

        for (Integer i = 0; i < columnCount; ++i) {
            auto cell = piece->Cell(rowIndex, i);
            const Integer width = piece->ColumnWidth(i);
            // The background alternates by row within the piece. Both defaults are the same
            // colour, so rows differ only when the appearance sets them.
            const fw::Color back = rowIndex % 2 == 0
                                       ? AppearanceColor("color-tablerow", fw::RGB(232, 239, 250))
                                       : AppearanceColor("color-tablerow-even", fw::RGB(232, 239, 250));
            cell->Append(NewFilledRect(width, 30, back, false));
            Integer left = 5;
            // The first column is indented to 25 points, behind a 20-point strip in the subheader
            // colour.
            if (i == 0) {
                left = 25;
                auto strip =
                    NewFilledRect(20, 30, AppearanceColor("color-subheader", fw::RGB(205, 220, 243)), false);
                strip->StrokeWidth(0);
                cell->Append(strip);
            }
            String value = rs->Field(columns[i]).StringValue();
            const bool change = columns[i] == "change";
            // A positive change gains a plus sign (3 becomes +3); zero and negative values stay as
            // they are.
            if (change && fw::Val(value) > 0) value = "+" + value;
            auto text = NewText(value, "Arial", 10, left, 12);
            text->Bold = false;
            text->FillColor(AppearanceColor("color-rowcolortext", fw::RGB(0, 0, 0)));
            text->Width = width;
            // One line that ends 5 points before the cell's right edge, measured
            // in the face and size it is drawn with; a change stays whole.
            if (!change) {
                text->Text = fw::ReplaceLineEndings(text->Text, " ");
                text->Text = TruncStringForPDF(text, width - left - 5);
            }
            cell->Append(text);
            Yield();
        }

        // The page break is estimated with every row counted at 20 points. With VisiblePageHeight
        // 650 and top 100, row 25 gives 26 * 20 + 25 + 100 = 645 and continues, while row 26 gives
        // 665 and closes the piece.
        if (VisiblePageHeight <= (rowIndex + 1) * kRowHeight + kHeaderRowHeight + top) {
            closePiece(rowIndex + 1);
            // The next piece copies the widths of the piece just added, starts 10 points down and
            // has no header row, since rowIndex -1 puts the next record in row 0. previousGroup is
            // kept, so a group that runs on does not repeat its group row.
            piece = fw::New<PDFTable>(0, 0, 2, 2);
            piece->ColumnCount(columnCount);
            for (Integer i = 0; i < columnCount; ++i)
                piece->ColumnWidth(i, result.Count() ? result(result.Count() - 1)->ColumnWidth(i) : 100);
            piece->RowCount(1);
            groupRows.clear();
            top = 10;
            rowIndex = -1;
        }
        Yield();
    }
    // A piece left with no rows (the last record closed the one before) is
    // not a page of its own.
    closePiece(rowIndex + 1);
    return result;
}

String ReportRenderer::TruncStringForPDF(const fw::Ref<PDFText>& text, Integer width) {
    if (!text) return String();
    // Every candidate is measured as one unwrapped line in the block's face,
    // style and size.
    auto probe = NewText(text->Text, text->Font, text->Size, 0, 0);
    probe->Bold = text->Bold;
    probe->Italic = text->Italic;
    auto fits = [&](const String& candidate) {
        probe->Text = candidate;
        return probe->CalculateActualWidth() < width;
    };
    const String whole = text->Text;
    if (fits(whole)) return whole;
    // Candidates keep n - 2, n - 3, ... 0 characters before "...". A
    // candidate is never narrower than one with fewer characters, so the
    // first that fits is the longest that fits: found by halving.
    const Integer n = fw::Len(whole);
    // Fewer than two characters, or no room even for a bare "...", gives an empty string.
    if (n < 2 || !fits("...")) return String();
    Integer lo = 0, hi = n - 2;
    while (lo < hi) {
        // mid rounds up, so lo always moves when a candidate fits, and the loop ends with lo ==
        // hi, the longest prefix that fits.
        const Integer mid = (lo + hi + 1) / 2;
        if (fits(fw::Left(whole, mid) + "..."))
            lo = mid;
        else
            hi = mid - 1;
    }
    return fw::Left(whole, lo) + "...";
}

// --- Legend ------------------------------------------------------------------

void ReportRenderer::GetLegendPic(chart::cRedarEda* chart, const fw::Ref<PDFPage>& page, Integer top, Integer,
                                  Integer height) {
    if (!chart || !page) return;
    // Curve 0 gets no legend entry, and hidden curves are skipped. Entries sit 30 points apart in
    // columns 175 points wide; when an entry would pass height - 10, a new column starts 5 points
    // down. With height 100, four entries fit at offsets 0, 30, 60 and 90, and the fifth opens the
    // second column.
    Integer columnLeft = 0, rowOffset = 0, rowCounter = -1;
    for (Integer i = 1; i < chart->Curve.Count(); ++i) {
        fw::Ref<chart::cCurve> curve = chart->Curve(i);
        if (!curve || !curve->Visible) continue;
        if (height - 10 < rowOffset + 30) {
            columnLeft += 175;
            rowOffset = 5;
            rowCounter = 0;
        } else {
            ++rowCounter;
            rowOffset = 30 * rowCounter;
        }
        auto dot = fw::New<PDFOval>(columnLeft + 5, top + rowOffset, 10, 10);
        dot->Fill(true);
        dot->FillColor(curve->goForeColor);
        page->Append(dot);
        // A " - " in the curve's text becomes a line break, and the label sits 20 points right of
        // the column edge and 7 points below the dot's top.
        page->Append(NewText(fw::Replace(curve->Text, " - ", fw::EndOfLine), "Arial", 12, columnLeft + 20,
                             top + rowOffset + 7));
    }
}

// --- The render --------------------------------------------------------------

ReportRenderer::Outcome ReportRenderer::RenderTemplate(const fw::FolderItem& file) {
    // The outcome stays Stopped unless Render sets it. Ending the thread passes straight through;
    // any other runtime error goes to RuntimeExceptionPlus::Cascade with this method's name.
    Outcome outcome = Outcome::Stopped;
    try {
        Render(file, outcome);
    } catch (fw::ThreadEndException&) {
        throw;
    } catch (fw::RuntimeException& e) {
        RuntimeExceptionPlus::Cascade(e, "WNDReports.RenderTemplate");
    }
    return outcome;
}

void ReportRenderer::Render(const fw::FolderItem& file, Outcome& outcome) {
    // A nil file means a preview, the only kind of PDF render that honours stop requests.
    m_preview = !file;
    const auto props = m_source.ReportAppearance();
    auto doc = fw::New<PDFDocument>();
    auto cover = NewReportPage();

    // Logo: the chosen picture file, else the application's own.
    fw::Ref<fw::Picture> logo;
    // The chosen logo is used when its file passes FileIsOK and opens as a picture; otherwise the
    // source's default picture is used. No picture at all leaves width and height at 0.
    auto logoItem =
        LookUpAs<TransportableFolderItem>(props, "report-logo", fw::New<TransportableFolderItem>());
    if (FileCommands::FileIsOK(logoItem->Value)) logo = fw::OpenAsPicture(logoItem->Value);
    if (!logo) logo = m_source.ReportDefaultPicture();
    const Double logoWidth = logo ? logo->Width() : 0;
    const Double logoHeight = logo ? logo->Height() : 0;
    // The logo is centred over 550 points plus a 10-point offset: a 200-point logo goes at (550 -
    // 200) / 2 + 10 = 185.
    cover->Append(fw::New<PDFPictureImage>(logo, (550 - logoWidth) / 2 + 10, 50, 0, 0));

    const String titleText =
        LookUpAs<TransportableString>(
            props, "report-title", fw::New<TransportableString>("Brannic Rankvane Search Engine Rank Report"))
            ->Value;
    // The title starts 40 points below the bottom of the logo, which sits 50 points down.
    auto title = NewText(titleText, "Arial", 18, 10, 50 + 40 + logoHeight);
    title->Bold = true;
    title->FillColor(fw::Color(0x000000));
    title->Width = cover->VisibleWidth - 10;
    cover->Append(title);
    doc->Append(cover);
    Integer running = fw::ToInteger(title->Top + title->CalculateHeight() + 30);

    const String eol = fw::EndOfLine;
    // Labels at x 10 and values at x 110 share the same face, size and blank lines, so each value
    // lines up with its label. The company details line comes last and has no label.
    auto labels = NewText(ReportLabels::kDate() + eol + eol + ReportLabels::kWebsite() + eol + eol +
                              ReportLabels::kRecipient(),
                          "Arial", 16, 10, running);
    const String url = DBGlobals::MyDB ? DBGlobals::MyDB->GetURLForID(m_source.ReportSiteId()) : String();
    const String recipient =
        LookUpAs<TransportableString>(props, "report-recipient", fw::New<TransportableString>())->Value;
    auto values = NewText(
        fw::Date().LongDate() + eol + eol + url + eol + eol + recipient + eol + eol +
            Preferences::StringValue("Company_Details", "Created with Rankvane from Brannic Software"),
        "Arial", 16, 110, running);
    values->Width = cover->VisibleWidth - 160;
    cover->Append(labels);
    cover->Append(values);

    // The first content page; WalkSection fills it and replaces it through its reference
    // parameter.
    auto page = NewReportPage();
    const Integer visibleWidth = page->VisibleWidth;
    const Integer visibleHeight = page->VisibleHeight;

    fw::Ref<PDFStyledText> footer;
    Double footerHeight = 0;
    // The footer is measured first so its bottom can sit 30 points above the visible bottom and
    // its height can be taken from the content area. Its text is used as stored, while the header
    // goes through ReplaceVariables.
    if (m_source.UseFooter() && m_source.ReportFooter()) {
        footer = fw::New<PDFStyledText>(10, visibleHeight - 30);
        footer->LoadStyledText(*m_source.ReportFooter(), true);
        FixStyleRuns(footer);
        footer->Width = visibleWidth - 10;
        footerHeight = footer->GetHeight();
        footer->Top = fw::ToInteger(visibleHeight - 30 - footerHeight);
    }
    fw::Ref<PDFStyledText> header;
    Double contentTop = 10;
    if (m_source.UseHeader() && m_source.ReportHeader()) {
        header = fw::New<PDFStyledText>(10, 15);
        header->LoadStyledText(*ReplaceVariables(m_source.ReportHeader()), true);
        FixStyleRuns(header);
        header->Width = visibleWidth - 10;
        // Content starts 5 points under the header, or 10 points down when there is no header.
        contentTop = header->GetHeight() + header->Top + 5;
    }
    // This is the room for tables on a page, read by GetPDFDataForFilter. For example, visible
    // height 752, footer 20 and content top 40 leave 652.
    VisiblePageHeight = fw::ToInteger(visibleHeight - 40 - footerHeight - contentTop);
    running = fw::ToInteger(contentTop);

    SaveProgressIndicator* progress = m_source.ProgressIndicator();
    if (progress) {
        progress->Visible(true);
        progress->Maximum(0);
        progress->Value(1);
    }

    const Integer rows = m_source.SectionCount();
    for (Integer row = 0; row < rows; ++row) {
        WalkSection(row, doc, page, running, contentTop, footerHeight);
        if (Stopping()) break;
        Yield();
    }

    if (!Stopping()) {
        // Page 0 is the cover, so it gets no header, footer or number, and the first content page
        // is numbered 1. The same header and footer objects go onto every page.
        for (Integer i = 1; i < doc->PageCount(); ++i) {
            auto p = doc->Page(i);
            if (footer) p->Append(footer);
            if (header) p->Append(header);
            p->Append(NewText(fw::Str(i), "Arial", 12, p->VisibleWidth - p->MarginRight() - 30,
                              p->VisibleHeight - 35));
            Yield();
        }
        outcome = WriteReport(doc, file);
    }
    // A stop after a successful write keeps Written; a stop before the write leaves the outcome at
    // Stopped. Either way the source is told the render stopped.
    if (Stopping()) {
        if (outcome != Outcome::Written) outcome = Outcome::Stopped;
        m_source.RenderStopped();
    }
    if (progress) progress->Visible(false);
}

void ReportRenderer::WalkSection(Integer row, const fw::Ref<PDFDocument>& doc, fw::Ref<PDFPage>& page,
                                 Integer& running, Double contentTop, Double footerHeight) {
    // The section lock is held for the whole walk and released when the guard leaves scope.
    SectionLockGuard lock(m_source.SectionLock());
    auto section = SectionAt(row);
    if (!section) return;

    // The title goes 5 points below running, and running then moves 10 points below the title; a
    // description follows the same way.
    auto title = NewText(ReplaceVariables(m_source.SectionTitle(row)), "Arial", 16, 10, running + 5);
    title->Bold = true;
    title->FillColor(AppearanceColor("color-headertext", fw::Color(0x000000)));
    running = fw::ToInteger(title->Top + title->CalculateHeight() + 10);

    fw::Ref<PDFText> description;
    if (!section->Description.empty()) {
        description = NewText(section->Description, section->Font, section->FontSize, 10, running);
        description->FillColor(section->FontColor);
        description->Width = page->VisibleWidth - 20;
        running = fw::ToInteger(description->Top + description->CalculateHeight() + 10);
    }

    // A graph section gets a page of its own. The chart is drawn into a 32-bit picture placed 40
    // points above running, the legend goes at the picture's bottom, and the next section starts
    // on a new page at contentTop. Without a chart the image is empty and no legend is drawn.
    if (section->ShowAsGraph) {
        m_source.RenderGraph(row);
        chart::cRedarEda* chart = m_source.GraphChart();
        fw::Ref<fw::Picture> picture;
        if (chart) {
            picture = fw::Picture::New(chart->Width(), chart->Height(), 32);
            if (picture) chart->DrawGraph(*picture->Graphics());
        }
        auto image = fw::New<PDFPictureImage>(picture, 10, running - 40, picture ? picture->Width() : 0,
                                              picture ? picture->Height() : 0);
        page->Append(image);
        const Double imageHeight = picture ? image->GetHeight() : 0;
        GetLegendPic(chart, page, fw::ToInteger(running + imageHeight - 40), page->VisibleWidth,
                     fw::ToInteger(page->VisibleHeight - running - imageHeight - footerHeight - 10));
        page->Append(title);
        if (description) page->Append(description);
        doc->Append(page);
        page = NewReportPage();
        running = fw::ToInteger(contentTop);
        return;
    }

    fw::Boolean isText = false;
    auto pieces = GetPDFDataForFilter(row, running, isText);
    // When there is no table and this is not a text section, nothing is added and the current page
    // is kept for the next section.
    if (pieces.Count() == 0 && !isText) {
        running = fw::ToInteger(contentTop);
        return;
    }
    page->Append(title);
    if (description) page->Append(description);
    // A text section is only its title and description on a page.
    if (isText) {
        running = fw::ToInteger(contentTop);
        doc->Append(page);
    } else {
        // Each piece goes on the current page, which then goes into the document, and every piece
        // but the last gets a fresh page. Only the first piece sits below the title; the others
        // start at contentTop.
        for (Integer i = 0; i < pieces.Count(); ++i) {
            auto piece = pieces(i);
            piece->Top = running;
            piece->Left = 10;
            page->Append(piece);
            doc->Append(page);
            if (i < pieces.Count() - 1) page = NewReportPage();
            running = fw::ToInteger(contentTop);
            Yield();
        }
        auto last = pieces(pieces.Count() - 1);
        // The check date goes 14 points under the last piece, with its right edge at the piece's
        // right edge: Left is 10 plus the piece width minus the line's width.
        auto dateLine = NewText("Date Checked: " + m_source.SectionDateText(row), "Arial", 9, 0,
                                last->Top + last->GetHeight() + 14);
        dateLine->FillColor(fw::RGB(176, 176, 176));
        dateLine->Alignment = 1;
        dateLine->Left = last->GetWidth() + 10 - dateLine->GetWidth();
        page->Append(dateLine);
    }
    // Every section that added something ends its page, so the next section starts on a fresh one.
    page = NewReportPage();
}

ReportRenderer::Outcome ReportRenderer::WriteReport(const fw::Ref<PDFDocument>& doc,
                                                    const fw::FolderItem& file) {
    // The previous preview is closed and deleted first, for previews and saves alike.
    fw::FolderItem last = m_source.LastPreviewFile();
    if (FileCommands::FileIsOK(last)) {
        m_source.ClosePreviewDocument();
        last.Delete();
    }
    fw::FolderItem target = file;
    // A nil file gets a newly reserved preview file, which is remembered even when reserving
    // failed and gave nil.
    if (!target) {
        target = PreviewFile::Create();
        m_source.LastPreviewFile(target);
    }
    m_source.RenderTarget(target);

    PDFDocumentWriter writer;
    writer.SourceDocument = doc;
    writer.EmbedFonts = true;
    SaveProgressIndicator* progress = m_source.ProgressIndicator();
    // Without a target nothing is written, and the failure path below shows an empty path in its
    // message.
    if (target && writer.WriteToFile(target, progress)) {
        m_source.RenderWritten();
        if (progress) {
            progress->Maximum(1);
            progress->Value(0);
        }
        return Outcome::Written;
    }
    // A preview name reserved but never written is not left behind.
    if (!file && target && target.Exists() && target.Length() == 0) target.Delete();
    const String eol = fw::EndOfLine;
    fw::MsgBox("An error occurred while saving the PDF" + eol + eol + "Could not save the PDF to " +
               (target ? target.AbsolutePath() : String()) + ". Maybe the file is open?");
    return Outcome::WriteFailed;
}

fw::String ReportRenderer::HTMLGetForFilter(Integer row) {
    // Uses the same query as the PDF table; returns an empty string when no query is built or no
    // record set comes back.
    String groupBy, columns;
    const String sql = GetSQLForFilter(row, groupBy, columns);
    if (sql.empty()) return String();
    auto rs = RunSectionQuery(sql);
    if (!rs) return String();
    return ReportHTML::Table(*rs, groupBy, fw::Split(columns, ","));
}

fw::String ReportRenderer::HTMLRenderTemplate() {
    m_preview = true;
    SaveProgressIndicator* progress = m_source.ProgressIndicator();
    if (progress) {
        progress->Visible(true);
        progress->Maximum(0);
        progress->Value(1);
    }
    String html;
    bool stopped = false;
    const Integer rows = m_source.SectionCount();
    for (Integer row = 0; row < rows; ++row) {
        // Unlike the PDF, the description here is the plain text of the RTF in DescriptionStyle
        // with variables replaced, and the title is used without ReplaceVariables.
        if (auto section = SectionAt(row)) {
            String description;
            if (!section->DescriptionStyle.empty()) {
                fw::StyledText st;
                st.RTFData(section->DescriptionStyle);
                description = ReplaceVariables(st.Text());
            }
            html = html + ReportHTML::Section(m_source.SectionTitle(row), description, HTMLGetForFilter(row),
                                              m_source.SectionDateText(row));
        }
        // A stop after any section returns the HTML built so far and tells the source the render
        // stopped.
        if (m_source.StopRequested()) {
            stopped = true;
            break;
        }
        Yield();
    }
    if (!stopped) {
        // A completed HTML render closes and deletes the last preview PDF.
        fw::FolderItem last = m_source.LastPreviewFile();
        if (FileCommands::FileIsOK(last)) {
            m_source.ClosePreviewDocument();
            last.Delete();
        }
    } else {
        m_source.RenderStopped();
    }
    if (progress) progress->Visible(false);
    return html;
}
