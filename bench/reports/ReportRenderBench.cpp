// One site's report rendered to a file on the main flow, as an export does,
// from a rank database of 10 sites x 200 keywords x 5 engines with 30 daily
// checks (300,000 results): cover, two table sections of 1,000 rows each, a
// rank-graph section and a competitor-graph section. The whole render (first
// query to closed file) has a ceiling of 2 s; the parts measured beside it in
// the same run give the shares of queries, chart pictures, table layout and
// writing.
#include "reports/render/ReportRenderer.h"
#include "reports/render/ReportSource.h"

#include "database/DBGlobals.h"
#include "database/RankDB.h"
#include "filters/FilterDetails.h"
#include "graphs/SEStatsGraph.h"
#include "pdf/content/PDFTable.h"
#include "preferences/Preferences.h"
#include "preferences/TransportableDictionary.h"

#include "chart/control/cGraphObject.h"
#include "chart/control/cText.h"
#include "framework/core/Numbers.h"
#include "framework/db/RecordSet.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Window.h"
#include "framework/threads/CriticalSection.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kSites = 10, kKeywords = 200, kEngines = 5, kDays = 30;

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_reports_render";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// A window holding the chart, made before the window opens (as the reports
// window makes it) so that the chart opens with it.
class ChartHost : public fw::Window {
public:
    ChartHost() {
        chart = new SEStatsGraph(this);
        chart->SetBounds(-401, -407, 585, 380);
    }
    SEStatsGraph* chart;
};

// The rank database and the report of site 1, built once for the run.
class Fixture : public ReportSource {
public:
    Fixture() {
        App();
        Preferences::Reset();
        db = std::make_shared<RankDB>();
        db->NewDB("Bench", fw::FolderItem(fw::String(dir.path().toStdString())));
        DBGlobals::MyDB = db;
        DBGlobals::SetColumns();
        for (int e = 1; e <= kEngines; ++e)
            db->SQLExecute(
                "UPDATE searchengines SET name=? WHERE id=?",
                {fw::DatabaseValue(fw::String("Engine " + std::to_string(e))), fw::DatabaseValue(e)});
        const fw::Date first(2024, 1, 1, 9, 0, 0);
        for (int s = 1; s <= kSites; ++s) {
            const fw::Int64 site = db->AddURL(fw::String("www.site" + std::to_string(s) + ".example"));
            if (s == 1) siteId = site;
            for (int k = 1; k <= kKeywords; ++k) {
                const fw::Int64 keyword = db->AddKeywordForURL(
                    fw::String("keyword " + std::to_string(k) + " of site " + std::to_string(s)), site);
                if (s == 1 && k <= 3) graphKeywords = graphKeywords + fw::Str(keyword) + ",";
                for (int day = 0; day < kDays; ++day) {
                    fw::Date when = first;
                    when.Day(when.Day() + day);
                    for (int e = 1; e <= kEngines; ++e) {
                        const int rank = 1 + (k * 7 + day * 3 + e) % 100;
                        db->SQLExecute(
                            "INSERT INTO checks (keywordId, found, urlId, seId, rank, title, foundurl, "
                            "dateChecked, lastRank, change) VALUES (?,?,?,?,?,?,?,?,?,?)",
                            {fw::DatabaseValue(keyword), fw::DatabaseValue(1), fw::DatabaseValue(site),
                             fw::DatabaseValue(e), fw::DatabaseValue(rank),
                             fw::DatabaseValue(fw::String("Page title for keyword " + std::to_string(k))),
                             fw::DatabaseValue(fw::String("http://www.site" + std::to_string(s) +
                                                          ".example/page" + std::to_string(k % 17))),
                             fw::DatabaseValue(when.SQLDateTime()), fw::DatabaseValue(rank + 1),
                             fw::DatabaseValue(day % 3 - 1)});
                    }
                }
            }
        }
        db->CommitDB();
        for (int day = kDays - 1; day >= 0; --day) {
            fw::Date when = first;
            when.Day(when.Day() + day);
            dates.Append(when);
        }

        auto add = [this](const char* name, const char* where, const char* columns) {
            auto s = fw::New<FilterDetails>();
            s->FIltername = name;
            s->Where = where;
            s->Columns = columns;
            s->GroupBy = "name";
            sections.push_back(s);
            return s;
        };
        add("All results", "rank > 0", "keyword,foundurl,rank,change");
        add("All titles", "rank > 0", "keyword,title,rank,lastRank");
        auto graph = add("Rank history", "", "");
        graph->ShowAsGraph = true;
        graph->GraphSearchEngineId = 1;
        graph->selectedGraphKeywords = graphKeywords;
        auto competitors = add("Competitors", "", "");
        competitors->ShowAsGraph = true;
        competitors->GraphSearchEngineId = 2;
        competitors->GraphWebsiteIds = "1,2,";
        competitors->selectedGraphKeywords = graphKeywords;
        // The chart is a control: it lives on a window, as in the reports window.
        auto* window = fw::Window::New<ChartHost>();
        host = window;
        chart = window->chart;
    }
    ~Fixture() override {
        host->CloseNow();
        DBGlobals::MyDB.reset();
    }

    // --- ReportSource ---
    fw::Integer SectionCount() override { return static_cast<fw::Integer>(sections.size()); }
    fw::Variant SectionTag(fw::Integer row) override { return fw::Variant(sections[row]); }
    fw::String SectionTitle(fw::Integer row) override { return sections[row]->FIltername; }
    fw::String SectionDateText(fw::Integer) override {
        return dates(0).ShortDate() + "; " + dates(0).ShortTime();
    }
    fw::Variant SectionDateTag(fw::Integer) override { return fw::Variant(0); }
    fw::Int64 ReportSiteId() override { return siteId; }
    fw::Array<fw::Date> ReportDates() override { return dates; }
    fw::Dictionary ReportVariables() override { return variables; }
    fw::Ref<fw::Picture> ReportDefaultPicture() override { return nullptr; }
    fw::Ref<TransportableDictionary> ReportAppearance() override { return appearance; }
    fw::Boolean UseHeader() override { return false; }
    fw::Boolean UseFooter() override { return false; }
    fw::Ref<fw::StyledText> ReportHeader() override { return nullptr; }
    fw::Ref<fw::StyledText> ReportFooter() override { return nullptr; }
    fw::Boolean StopRequested() override { return false; }
    fw::CriticalSection* SectionLock() override { return &lock; }
    SaveProgressIndicator* ProgressIndicator() override { return nullptr; }
    void RenderGraph(fw::Integer row) override {
        auto s = sections[row];
        chart->ClearAllNodes();
        chart->BackGroundColour = fw::RGB(255, 255, 255);
        if (chart->title) chart->title->Visible = false;
        const fw::String keywords = ReportRenderer::KeywordCondition(s->selectedGraphKeywords);
        if (s->GraphWebsiteIds.empty())
            chart->renderGraph(siteId, keywords, fw::String(), dates(0).SQLDateTime(), s->GraphSearchEngineId,
                               -1);
        else
            chart->renderCompetitorsGraph(s->GraphSearchEngineId, keywords, -1);
    }
    chart::cRedarEda* GraphChart() override { return chart; }
    fw::FolderItem LastPreviewFile() override { return fw::FolderItem(); }
    void LastPreviewFile(const fw::FolderItem&) override {}
    void RenderTarget(const fw::FolderItem&) override {}
    void ClosePreviewDocument() override {}
    void RenderWritten() override {}
    void RenderStopped() override {}

    fw::FolderItem Output() const {
        return fw::FolderItem(fw::String(dir.path().toStdString() + "/report.pdf"));
    }

    QTemporaryDir dir;
    std::shared_ptr<RankDB> db;
    fw::Int64 siteId = 0;
    fw::String graphKeywords;
    fw::Array<fw::Date> dates;
    fw::Dictionary variables;
    fw::Ref<TransportableDictionary> appearance = fw::New<TransportableDictionary>();
    fw::CriticalSection lock;
    std::vector<fw::Ref<FilterDetails>> sections;
    fw::Window* host = nullptr;
    SEStatsGraph* chart = nullptr;
};

Fixture& Shared() {
    static Fixture* fixture = new Fixture();
    return *fixture;
}

// The whole export: first query to closed file.
void BM_ReportExport(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        ReportRenderer r(f);
        if (r.RenderTemplate(f.Output()) != ReportRenderer::Outcome::Written)
            state.SkipWithError("not written");
    }
    state.counters["bytes"] = static_cast<double>(f.Output().Length());
}
BENCHMARK(BM_ReportExport)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The four statements of the report: two tables, two charts.
void BM_SectionQueries(benchmark::State& state) {
    Fixture& f = Shared();
    ReportRenderer r(f);
    const fw::String keywords = ReportRenderer::KeywordCondition(f.graphKeywords);
    for (auto _ : state) {
        for (fw::Integer row : {0, 1}) {
            fw::String g, c;
            auto rs = ReportRenderer::RunSectionQuery(r.GetSQLForFilter(row, g, c));
            if (!rs || rs->RecordCount() != 1000) state.SkipWithError("table query");
        }
        benchmark::DoNotOptimize(f.db->SQLSelect(
            SEStatsGraph::HistoryQuery(f.siteId, keywords, fw::String(), f.dates(0).SQLDateTime(), 1, -1)));
        benchmark::DoNotOptimize(f.db->SQLSelect(SEStatsGraph::CompetitorQuery(2, keywords, -1)));
    }
}
BENCHMARK(BM_SectionQueries)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The two chart pictures: the chart brought up to its section (its query
// included) and drawn into a picture of its size.
void BM_ChartPictures(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        for (fw::Integer row : {2, 3}) {
            f.RenderGraph(row);
            auto picture = fw::Picture::New(f.chart->Width(), f.chart->Height(), 32);
            f.chart->DrawGraph(*picture->Graphics());
        }
    }
}
BENCHMARK(BM_ChartPictures)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The two tables cut to the page (their queries included).
void BM_TableLayout(benchmark::State& state) {
    Fixture& f = Shared();
    ReportRenderer r(f);
    r.VisiblePageHeight = 722;
    for (auto _ : state) {
        for (fw::Integer row : {0, 1}) {
            fw::Boolean isText = false;
            auto pieces = r.GetPDFDataForFilter(row, 40, isText);
            if (pieces.Count() == 0) state.SkipWithError("no table");
        }
    }
}
BENCHMARK(BM_TableLayout)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
