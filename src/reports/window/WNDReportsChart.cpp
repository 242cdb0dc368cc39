// The window's rank-history chart and the saved competitor analyses.
#include "WNDReports.h"

#include "controls/TigerButton.h"
#include "graphs/SEStatsGraph.h"
#include "graphs/mCompetitorAnalysis.h"
#include "preferences/TransportableArray.h"
#include "preferences/TransportableDictionary.h"
#include "preferences/TransportableString.h"

// Places the graph control at fixed bounds and turns off its bevelled outline, so the window's
// graph sections draw into this one control.
void WNDReports::CreateGraphControl() {
    cGraphWords = new SEStatsGraph(this);
    cGraphWords->SetBounds(-401, -407, 585, 380);
    cGraphWords->BevelledOutline = false;
}

void WNDReports::DrawSiteGraph(const fw::String& keywordCondition, const fw::String& fromDate,
                               const fw::String& toDate, fw::Int64 engineId) {
    // Always graphs the site this window reports on (URLId). The trailing -1 is passed unchanged.
    cGraphWords->renderGraph(URLId, keywordCondition, fromDate, toDate, engineId, -1);
}

void WNDReports::DrawCompetitorGraph(fw::Int64 engineId, const fw::String& keywordCondition) {
    cGraphWords->renderCompetitorsGraph(engineId, keywordCondition, -1);
}

// Fills popCompareGraphs with the saved analyses. Entries that are not dictionaries, or have no
// "MyName" key, are skipped. A name that is not a string gives a row with empty text. Each row's
// tag is its dictionary, which popCompareGraphs_UserChange reads back.
void WNDReports::AddCompetitorAnalyses() {
    fw::Ref<TransportableArray> analyses;
    mCompetitorAnalysis::LoadTemplates(analyses);
    if (!analyses) return;
    for (fw::Integer i = 0; i < analyses->Count(); ++i) {
        auto analysis = fw::RefCast<TransportableDictionary>(analyses->Item(i));
        if (!analysis || !analysis->HasKey("MyName")) continue;
        auto name = fw::RefCast<TransportableString>(analysis->Value("MyName"));
        AddObjectRow(popCompareGraphs, name ? name->Value : fw::String(), analysis);
    }
}

// Hands out the graph through its chart::cRedarEda base type.
chart::cRedarEda* WNDReports::GraphChart() {
    return cGraphWords;
}
