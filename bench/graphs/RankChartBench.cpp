// The rank-history chart on the database benchmark's history (one site, 200
// keywords, 5 engines, 6 stored rows per keyword and engine, 730 daily
// checks: about 4.4 million rows, made by bench_rankdb's generator). Timed, for one engine over all dates and
// no rank limit: emptying the chart, renderGraph and DrawGraph of a 1,200 x 800 chart, (a) with an empty
// keyword clause (every keyword: 146,000 matching rows), (b) with a clause of 20 keywords. Ceiling: 200 ms
// each. Beside it: the raw sqlite3 prepare-and-step loop over the same statement (every row, and only
// the rows the chart reads), and the split between query, curves, layout and drawing.
#include "LargeRankFile.h"
#include "database/DBGlobals.h"
#include "database/RankDB.h"
#include "framework/core/MessageDialog.h"
#include "framework/db/RecordSet.h"
#include "framework/db/SQLiteDatabase.h"
#include "framework/gui/Picture.h"
#include "graphs/SEStatsGraph.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

// Points at main's QTemporaryDir, which owns the folder holding the generated database for the
// whole run.
QTemporaryDir* gDir = nullptr;
// One chart shared by BM_Chart and BM_Layout, sized and opened in main before any benchmark runs.
std::unique_ptr<SEStatsGraph> gChart;
fw::Ref<fw::Picture> gTarget;
// Mean milliseconds per iteration, keyed by clause name plus a suffix; main reads these keys to
// print the breakdown table.
std::map<std::string, double> gMs;

fw::FolderItem Folder() {
    return fw::FolderItem(fw::String(gDir->path().toStdString()));
}
double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}
using Clock = std::chrono::steady_clock;

// An empty clause matches every keyword. For 2 keywords the result is " AND (checks.keywordid=9 OR
// checks.keywordid=18)"; for 20 the ids run from 9 to 180 in steps of 9.
fw::String Clause(int keywords) {
    if (keywords == 0) return fw::String();
    std::string c = " AND (";
    for (int k = 1; k <= keywords; ++k)
        c += (k > 1 ? " OR " : "") + std::string("checks.keywordid=") + std::to_string(k * 9);
    return fw::String(c + ")");
}

// A far-off upper date so every stored check falls inside the range.
const fw::String kToDate("2030-01-01 00:00:00");

// The whole road, as the main window and the reports take it.
void BM_Chart(benchmark::State& state, int keywords) {
    // Built once, outside the timed loop, so string building isn't counted.
    const fw::String clause = Clause(keywords);
    double total = 0, clear = 0, draw = 0;
    int curves = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // Clearing is timed separately so main can subtract it from the total when it works out
        // the render time.
        gChart->ClearAllNodes();
        const auto t1 = Clock::now();
        // The same arguments are passed to HistoryQuery in BM_Query, BM_RawLoop and main, so every
        // measurement reads one statement.
        gChart->renderGraph(1, clause, "", kToDate, 1, -1);
        const auto t2 = Clock::now();
        gChart->DrawGraph(gTarget->Graphics().get());
        const auto t3 = Clock::now();
        total += Ms(t3 - t0);
        clear += Ms(t1 - t0);
        draw += Ms(t3 - t2);
        // Taken from the last iteration; every iteration renders the same data.
        curves = gChart->NumberOfCurves();
    }
    const double n = static_cast<double>(state.iterations());
    const std::string name = keywords ? "20 keywords" : "every keyword";
    // These keys must match the names main builds: the plain name, then " clear" and " draw".
    gMs[name] = total / n;
    gMs[name + " clear"] = clear / n;
    gMs[name + " draw"] = draw / n;
    state.counters["curves"] = curves;
}

// The statement alone through the framework, as the chart reads it: forward
// only, the five columns, up to the row that would start a 30th curve.
void BM_Query(benchmark::State& state, int keywords) {
    // The statement is built once, outside the loop, with the arguments renderGraph gets.
    const fw::String sql = SEStatsGraph::HistoryQuery(1, Clause(keywords), "", kToDate, 1, -1);
    double total = 0;
    int rows = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto rs = DBGlobals::MyDB->LinksDb->SQLSelectForward(sql);
        rows = 0;
        long long sum = 0;
        if (rs) {
            // Field positions are looked up by name once per iteration instead of once per row.
            const fw::Integer url = rs->FieldIndex("foundurl"), keyword = rs->FieldIndex("keywordId"),
                              word = rs->FieldIndex("keyword"), rank = rs->FieldIndex("rank"),
                              date = rs->FieldIndex("dateChecked");
            fw::Int64 lastKeyword = 0;
            fw::String lastURL;
            int groups = 0;
            for (; !rs->EOF_(); rs->MoveNext(), ++rows) {
                const fw::String u = rs->IdxField(url).StringValue();
                const fw::Int64 k = rs->IdxField(keyword).Int64Value();
                // A new group starts when the keyword id or the URL changes. At the first row of
                // the 30th group the loop breaks before the for-increment runs, so rows counts
                // only the rows of the first 29 groups.
                if (k != lastKeyword || u != lastURL) {
                    if (++groups >= 30) break;
                    lastKeyword = k;
                    lastURL = u;
                    sum += rs->IdxField(word).StringValue().size();
                }
                // The sum keeps the field reads from being optimised away.
                sum += rs->IdxField(rank).IntegerValue();
                sum += rs->IdxField(date).DateValue() ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(sum);
        total += Ms(Clock::now() - t0);
    }
    gMs[std::string(keywords ? "20 keywords" : "every keyword") + " query"] = total / state.iterations();
    state.counters["rows"] = rows;
}

// The raw loop: prepare, step the rows reading the five columns the chart
// uses; every row of the statement, or (`chartRows`) only up to the row
// that would start a 30th keyword-and-page group, where the chart stops.
void BM_RawLoop(benchmark::State& state, int keywords, bool chartRows) {
    const std::string sql = SEStatsGraph::HistoryQuery(1, Clause(keywords), "", kToDate, 1, -1).str();
    // The raw handle of the same connection the framework uses, so only the framework's per-row
    // overhead differs between the two loops.
    sqlite3* raw = DBGlobals::MyDB->LinksDb->Handle();
    double total = 0;
    int rows = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        sqlite3_stmt* st = nullptr;
        // Preparing the statement inside the timed region makes this comparable with
        // SQLSelectForward, which also compiles the statement every time.
        sqlite3_prepare_v2(raw, sql.c_str(), -1, &st, nullptr);
        int keyword = -1, url = -1, word = -1, rank = -1, date = -1;
        // Column positions are found by name; the < 0 tests keep the first column that carries
        // each name.
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const std::string n = sqlite3_column_name(st, c);
            if (n == "keywordId" && keyword < 0) keyword = c;
            if (n == "foundurl" && url < 0) url = c;
            if (n == "keyword" && word < 0) word = c;
            if (n == "rank" && rank < 0) rank = c;
            if (n == "dateChecked" && date < 0) date = c;
        }
        long long sum = 0;
        long long lastKeyword = 0;
        std::string lastURL;
        int groups = 0;
        rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            if (chartRows) {
                const long long k = sqlite3_column_int64(st, keyword);
                const char* u = reinterpret_cast<const char*>(sqlite3_column_text(st, url));
                // A NULL URL is compared as an empty string, matching how lastURL starts.
                if (k != lastKeyword || lastURL != (u ? u : "")) {
                    // The same stop rule as BM_Query, which is why main labels this column "raw
                    // 29".
                    if (++groups >= 30) break;
                    lastKeyword = k;
                    lastURL = u ? u : "";
                }
            }
            ++rows;
            sum += sqlite3_column_int64(st, keyword) + sqlite3_column_int(st, rank);
            sum += sqlite3_column_bytes(st, url) + sqlite3_column_bytes(st, word) +
                   sqlite3_column_bytes(st, date);
            // Asking for the text of url and date makes SQLite produce those strings, as the chart
            // does when it reads them.
            benchmark::DoNotOptimize(sqlite3_column_text(st, url));
            benchmark::DoNotOptimize(sqlite3_column_text(st, date));
        }
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(sum);
        total += Ms(Clock::now() - t0);
    }
    gMs[std::string(keywords ? "20 keywords" : "every keyword") + (chartRows ? " raw chart rows" : " raw")] =
        total / state.iterations();
    state.counters["rows"] = rows;
}

// Layout alone (what renderGraph ends with).
void BM_Layout(benchmark::State& state, int keywords) {
    // One untimed render first, so ChartResized has curves to lay out.
    gChart->ClearAllNodes();
    gChart->renderGraph(1, Clause(keywords), "", kToDate, 1, -1);
    double total = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        gChart->ChartResized();
        total += Ms(Clock::now() - t0);
    }
    gMs[std::string(keywords ? "20 keywords" : "every keyword") + " layout"] = total / state.iterations();
}

void Register() {
    // Each of the five measurements is registered for the empty clause and for 20 keywords, with a
    // fixed five iterations so the 4.4-million-row runs stay bounded.
    for (int k : {0, 20}) {
        const std::string tag = k ? "/20 keywords" : "/every keyword";
        benchmark::RegisterBenchmark(("chart" + tag).c_str(), [k](benchmark::State& s) { BM_Chart(s, k); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
        benchmark::RegisterBenchmark(("query" + tag).c_str(), [k](benchmark::State& s) { BM_Query(s, k); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
        benchmark::RegisterBenchmark(("raw sqlite3" + tag).c_str(),
                                     [k](benchmark::State& s) { BM_RawLoop(s, k, false); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
        benchmark::RegisterBenchmark(("raw sqlite3, chart's rows" + tag).c_str(),
                                     [k](benchmark::State& s) { BM_RawLoop(s, k, true); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
        benchmark::RegisterBenchmark(("layout" + tag).c_str(), [k](benchmark::State& s) { BM_Layout(s, k); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Created before the chart and the picture, and alive until main returns.
    QApplication app(argc, argv);
    fw::ScriptedDialogs::Scope quiet;
    QTemporaryDir dir;
    gDir = &dir;
    // The generated file is written into the temporary folder before NewDB opens it.
    LargeRankFile::Generate(Folder());
    DBGlobals::MyDB = std::make_shared<RankDB>();
    const auto t0 = Clock::now();
    DBGlobals::MyDB->NewDB("Dari Vedudoz", Folder());
    DBGlobals::MyDB->CommitDB(); // opening leaves its index writes pending
    // Run after the commit so the chart's own index is added with no earlier writes still pending.
    SEStatsGraph::EnsureQueryIndex(*DBGlobals::MyDB->LinksDb);
    // The time covers NewDB, the commit and index creation together.
    std::printf("opening with index creation: %.1f s\n", Ms(Clock::now() - t0) / 1000);
    {
        // Lists the index names and whether a transaction is still open, as a check that the
        // commit above left nothing pending.
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(DBGlobals::MyDB->LinksDb->Handle(),
                           "SELECT name FROM sqlite_master WHERE type='index'", -1, &st, nullptr);
        std::printf("indexes (transaction open: %d):", int(DBGlobals::MyDB->LinksDb->InTransaction()));
        while (sqlite3_step(st) == SQLITE_ROW)
            std::printf(" %s", reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        std::printf("\n");
        sqlite3_finalize(st);
    }
    // A negative k only selects CompetitorQuery, with a clause of -k keywords; 0 and 20 print
    // plans for the history statement.
    for (int k : {0, 20, -20}) {
        const std::string plan =
            "EXPLAIN QUERY PLAN " + (k >= 0 ? SEStatsGraph::HistoryQuery(1, Clause(k), "", kToDate, 1, -1)
                                            : SEStatsGraph::CompetitorQuery(1, Clause(-k), -1))
                                        .str();
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(DBGlobals::MyDB->LinksDb->Handle(), plan.c_str(), -1, &st, nullptr);
        std::printf("plan (%s, %d keywords):\n", k >= 0 ? "history" : "competitors", k < 0 ? -k : k);
        // Column 3 of an EXPLAIN QUERY PLAN row holds the readable detail text.
        while (sqlite3_step(st) == SQLITE_ROW)
            std::printf("  %s\n", reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
        sqlite3_finalize(st);
    }
    gChart = std::make_unique<SEStatsGraph>();
    // The same size as the 1,200 x 800 picture DrawGraph paints into.
    gChart->Width(1200);
    gChart->Height(800);
    gChart->RaiseOpen();
    gTarget = fw::Picture::New(1200, 800, 32);
    Register();
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\n%-14s %8s %8s %8s %8s %8s %8s %8s %10s\n", "clause", "total", "raw", "raw 29", "query",
                "curves", "layout", "drawing", "raw ratio");
    for (const char* name : {"every keyword", "20 keywords"}) {
        const std::string n = name;
        // renderGraph's time is the total less clearing and drawing. The curves figure is what is
        // left after query and layout; for example, a total of 150 with 5 clear and 40 draw gives
        // a render of 105, and with 60 query and 15 layout, 30 for curves.
        const double render = gMs[n] - gMs[n + " clear"] - gMs[n + " draw"];
        const double curves = render - gMs[n + " query"] - gMs[n + " layout"];
        std::printf("%-14s %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %10.1f\n", name, gMs[n], gMs[n + " raw"],
                    gMs[n + " raw chart rows"], gMs[n + " query"], curves, gMs[n + " layout"],
                    gMs[n + " draw"], gMs[n] / gMs[n + " raw"]);
    }
    // Released before benchmark::Shutdown, while the QApplication and the temporary folder still
    // exist.
    gChart.reset();
    DBGlobals::MyDB.reset();
    benchmark::Shutdown();
    return 0;
}
