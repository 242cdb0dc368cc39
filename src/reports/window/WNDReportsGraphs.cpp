// Graph sections: bringing the chart up to one section's graph.
#include "WNDReports.h"

#include "chart/control/cRedarEda.h"
#include "chart/control/cText.h"
#include "controls/TigerButton.h"
#include "controls/lists/MegaListbox.h"
#include "filters/FilterDetails.h"
#include "graphs/SEStatsGraph.h"
#include "preferences/TransportableDictionary.h"
#include "support/StringFunctions.h"

#include "framework/core/Numbers.h"

using fw::Integer;
using fw::String;

namespace {

// The lower bound of a graph's dates for a start row of popStartDate, counted
// back from now; "" for row 0 and any row without an offset.
String StartDateForRow(Integer row) {
    // Rows 2 to 10 match popStartDate's rows: row 1 is its separator and row 0 is "Max Results".
    // For example, row 3 gives one year before the current date and row 9 gives seven days before
    // it.
    fw::Date d;
    switch (row) {
    case 2:
        d.Year(d.Year() - 3);
        break;
    case 3:
        d.Year(d.Year() - 1);
        break;
    case 4:
        d.Month(d.Month() - 9);
        break;
    case 5:
        d.Month(d.Month() - 6);
        break;
    case 6:
        d.Month(d.Month() - 3);
        break;
    case 7:
        d.Month(d.Month() - 1);
        break;
    case 8:
        d.Day(d.Day() - 14);
        break;
    case 9:
        d.Day(d.Day() - 7);
        break;
    case 10:
        d.Day(d.Day() - 3);
        break;
    default:
        return String();
    }
    return d.SQLDateTime();
}

} // namespace

// The chart is reset to a white, outline-free, untitled state first, so a row with no section
// still leaves an empty chart.
void WNDReports::renderGraph(Integer row) {
    cGraphWords->ClearAllNodes();
    cGraphWords->BackGroundColour = fw::RGB(255, 255, 255);
    if (cGraphWords->GraphRegion) {
        cGraphWords->GraphRegion->HasBackgroundColor = false;
        cGraphWords->GraphRegion->DrawOutline = false;
    }
    if (cGraphWords->title) cGraphWords->title->Visible = false;
    cGraphWords->BevelledOutline = false;

    auto section = SectionOfRow(row);
    if (!section) return;
    // The tag of the date cell is the option index that LSTFilters_CellOptionChange stored. A
    // missing or out-of-range index leaves the upper date bound empty.
    const Integer dateIndex = LSTFilters->CellTag(row, 1).IntegerValue();
    const String toDate =
        dateIndex >= 0 && dateIndex < Dates.Count() ? Dates(dateIndex).SQLDateTime() : String();

    const String keywordCondition = ReportRenderer::KeywordCondition(section->selectedGraphKeywords);

    // Engine 0 means none has been chosen yet. The pop-up's current engine is then written into
    // the section, so later renders keep it.
    if (section->GraphSearchEngineId == 0)
        section->GraphSearchEngineId = popSearchEngines->RowTag(popSearchEngines->ListIndex()).Int64Value();

    // The section stores the pop-up's text, not its index. Text that matches no row falls into the
    // default case and gives no lower bound.
    const String fromDate = StartDateForRow(popStartDate->GetRowByText(section->GraphFirstDate));
    // Competitor sections take no dates; only plain site sections use the date range.
    if (section->GraphWebsiteIds.empty())
        DrawSiteGraph(keywordCondition, fromDate, toDate, section->GraphSearchEngineId);
    else
        DrawCompetitorGraph(section->GraphSearchEngineId, keywordCondition);
}

// The header row and separator fill rows 0 and 1, ahead of the analyses, so the prompt is always
// row 0.
void WNDReports::popCompareGraphs_Open() {
    popCompareGraphs->AddRow("Select Competitor Analysis");
    popCompareGraphs->AddSeparator();
    AddCompetitorAnalyses();
}

// Only rows tagged with a dictionary add a section, so the header does nothing. Resetting to row 0
// makes the pop-up act as a command menu that can pick the same analysis again.
void WNDReports::popCompareGraphs_UserChange() {
    const Integer row = popCompareGraphs->ListIndex();
    if (auto analysis = TagObject<TransportableDictionary>(popCompareGraphs->RowTag(row))) {
        AddFilterToList(fw::New<FilterDetails>(*analysis));
        UpdateReport();
    }
    popCompareGraphs->ListIndex(0);
}
