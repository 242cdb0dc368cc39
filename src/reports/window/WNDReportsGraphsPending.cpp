// Until the rank-history chart is part of the build: the plain chart stands
// in for it and draws no curves.
#include "WNDReports.h"

#include "chart/control/cRedarEda.h"

void WNDReports::CreateGraphControl() {
    cGraphWords = new chart::cRedarEda(this);
    cGraphWords->SetBounds(-401, -407, 585, 380);
}
void WNDReports::DrawSiteGraph(const fw::String&, const fw::String&, const fw::String&, fw::Int64) {}
void WNDReports::DrawCompetitorGraph(fw::Int64, const fw::String&) {}
void WNDReports::AddCompetitorAnalyses() {}
