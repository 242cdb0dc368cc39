// The rank graph page: its three pop-ups, the engine list and the hand-over
// of the window's selections to the chart.
#include "WNDMain.h"
#include "cLSTKeywords.h"
#include "cLSTWebSites.h"
#include "controls/GradientCanvas.h"
#include "controls/TigerButton.h"
#include "database/DBGlobals.h"
#include "database/RankDB.h"
#include "framework/core/Date.h"
#include "framework/core/Numbers.h"
#include "framework/threads/Thread.h"
#include "preferences/GraphColors.h"

#include <cstdlib>

namespace {

// At most 29 selected keywords go into the graph's SQL condition; any further selected rows are
// ignored.
constexpr fw::Integer kMaxKeywordIds = 29;

struct Period {
    const char* text;
    fw::Integer years, months, days;
};

// The order matters: popMonths holds "Max Results", a separator, then these rows. BuildRequest
// maps list index i to kPeriods[i - 2].
constexpr Period kPeriods[] = {{"Three Years", 3, 0, 0}, {"One Year", 1, 0, 0}, {"9 Months", 0, 9, 0},
                               {"6 months", 0, 6, 0},    {"3 months", 0, 3, 0}, {"1 month", 0, 1, 0},
                               {"2 weeks", 0, 0, 14},    {"1 week", 0, 0, 7},   {"3 days", 0, 0, 3}};

} // namespace

void WNDMain::popMonths_Open() {
    popMonths->AddRow("Max Results");
    popMonths->AddSeparator();
    for (const Period& p : kPeriods)
        popMonths->AddRow(p.text);
}

void WNDMain::popRank_Open() {
    popRank->AddRow("Max Ranking");
    popRank->AddSeparator();
    for (const char* r : {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "500", "1000"})
        popRank->AddRow(r);
    // Starts on "Max Ranking", which BuildRequest treats as no rank limit.
    popRank->ListIndex(0);
}

void WNDMain::PopSearchEngines_UserChange() {
    renderGraph();
}

void WNDMain::popMonths_UserChange() {
    renderGraph();
}

void WNDMain::popRank_UserChange() {
    renderGraph();
}

void WNDMain::ListSearchEnginesInGraphPopup() {
    // With no site row or no database, the existing engine rows are left untouched.
    if (!SiteRowSelected() || !DBGlobals::MyDB) return;
    PopSearchEngines->DeleteAllRows();
    fw::Array<fw::String> names;
    fw::Array<fw::Int64> ids;
    DBGlobals::MyDB->GetSearchEnginesForSite(LSTWebSites->GetIDForSelectedURL(), names, ids);
    // Stops at the shorter of the two arrays. The list was just cleared, so row i and RowTag(i)
    // refer to the same engine.
    for (fw::Integer i = 0; i < names.Count() && i < ids.Count(); ++i) {
        PopSearchEngines->AddRow(names[i]);
        PopSearchEngines->RowTag(i, fw::Variant(ids[i]));
    }
    // Selects the first engine so BuildRequest has an engine id to read.
    if (PopSearchEngines->ListCount() > 0) PopSearchEngines->ListIndex(0);
}

// What renderGraph hands the chart, in the chart's argument order.
struct GraphRequest {
    fw::Int64 siteId = 0;
    fw::String keywordFilter;
    fw::String firstDate;
    fw::String checkDate;
    fw::Int64 engineId = 0;
    fw::Integer maxRank = -1;
};

namespace {

GraphRequest BuildRequest(WNDMain& w, const fw::String& drawerDate) {
    GraphRequest r;
    r.siteId = w.LSTWebSites->GetIDForSelectedURL();
    fw::String ids;
    fw::Integer taken = 0;
    // The loop ends once 29 keywords are taken. YieldToNext on every row lets other threads run
    // while a long list is scanned.
    for (fw::Integer row = 0; row < w.LSTKeyWORDS->ListCount() && taken < kMaxKeywordIds; ++row) {
        if (w.LSTKeyWORDS->Selected(row)) {
            if (taken > 0) ids += " OR ";
            ids += "checks.keywordid=" + fw::Str(w.LSTKeyWORDS->GetKeywordID(row));
            ++taken;
        }
        fw::Thread::YieldToNext();
    }
    // For example, selected keyword ids 4 and 9 give " AND (checks.keywordid=4 OR
    // checks.keywordid=9)". With no selection the filter stays empty.
    if (taken > 0) r.keywordFilter = " AND (" + ids + ")";
    // A date from the history drawer wins. Otherwise the site's latest check date is used, and
    // with no database the date is empty.
    r.checkDate = !drawerDate.empty() ? drawerDate
                  : DBGlobals::MyDB   ? DBGlobals::MyDB->GetMaxDateForUrl(r.siteId)
                                      : fw::String();
    const fw::Integer period = w.popMonths->ListIndex();
    // Index 0 ("Max Results") and index 1 (the separator) leave firstDate empty. Index 4, for
    // example, picks kPeriods[2], "9 Months", and subtracts 9 from the month.
    if (period >= 2 && period - 2 < static_cast<fw::Integer>(std::size(kPeriods))) {
        const Period& p = kPeriods[period - 2];
        // Only the nonzero parts of the chosen period are subtracted from the date's default
        // value.
        fw::Date d;
        if (p.years) d.Year(d.Year() - p.years);
        if (p.months) d.Month(d.Month() - p.months);
        if (p.days) d.Day(d.Day() - p.days);
        r.firstDate = d.SQLDateTime();
    }
    // "Max Ranking" at index 0 keeps -1. Other rows hold a number as text, so "50" becomes 50.
    if (w.popRank->ListIndex() >= 1) r.maxRank = std::atoi(w.popRank->text.str().c_str());
    const fw::Integer engine = w.PopSearchEngines->ListIndex();
    // With no engine selected, engineId stays 0.
    if (engine >= 0 && engine < w.PopSearchEngines->ListCount())
        r.engineId = w.PopSearchEngines->RowTag(engine).Int64Value();
    return r;
}

} // namespace

void WNDMain::renderGraph() {
    if (!SiteRowSelected()) return;
    // The engine list is filled only when it is still empty.
    if (PopSearchEngines->ListCount() == 0) ListSearchEnginesInGraphPopup();
    const GraphRequest request = BuildRequest(*this, HistoryDrawerDate());
    (void)request;
}

void WNDMain::RelayoutGraph() {}

fw::Boolean WNDMain::_ViewShowLegend_Action() {
    return true;
}

void WNDMain::Event_Activate() {
    WindowMenuWindow::Event_Activate();
}
