// The main window's results table on the large rank database (shared with
// bench_rankdb) plus one newest check over all 65 built-in engines (200
// keywords x 65 engines x 6 rows, the site's own page at rank 1): the time
// ShowResults takes to query and fill the table in the "Ranking" view (13,000
// result rows, 65 group rows; goal under 100 ms) and in the "Search Results"
// view (78,000 rows), each against the same SQL text run by the sqlite3 shell
// on the same file in the same run.
#include "LargeRankFile.h"
#include "app/MenuBar1.h"
#include "common/BenchGuards.h"
#include "controls/GradientCanvas.h"
#include "controls/lists/MegaListbox.h"
#include "database/DBGlobals.h"
#include "database/RankDB.h"
#include "framework/gui/Application.h"
#include "macos/CoreFoundation.h"
#include "mainwindow/WNDMain.h"
#include "mainwindow/cLSTWebSites.h"
#include "preferences/MGlobalsResources.h"
#include "preferences/Preferences.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace {

constexpr int kAllEngines = 65;
const char* kNewest = "2022-06-01 09:00:00";

std::map<std::string, double> gMs;
std::map<std::string, int> gRows;
std::string gPath;
WNDMain* gWindow = nullptr;

double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void AddNewestCheck(const std::string& path) {
    sqlite3* raw = nullptr;
    sqlite3_open(path.c_str(), &raw);
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(
        raw,
        "INSERT INTO checks (keywordId, found, urlId, seId, rank, title, foundurl, dateChecked, "
        "lastRank, change) VALUES (?, ?, 1, ?, ?, 'A page title of moderate length', ?, ?, ?, 0)",
        -1, &ins, nullptr);
    for (int k = 1; k <= LargeRankFile::kKeywords; ++k)
        for (int e = 1; e <= kAllEngines; ++e)
            for (int r = 1; r <= LargeRankFile::kRowsPerPair; ++r) {
                const std::string url =
                    "http://www.site" + std::to_string(r) + ".example/page" + std::to_string(k) + ".html";
                sqlite3_bind_int64(ins, 1, k);
                sqlite3_bind_int(ins, 2, r == 1 ? 1 : 0);
                sqlite3_bind_int64(ins, 3, e);
                sqlite3_bind_int(ins, 4, r);
                sqlite3_bind_text(ins, 5, url.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(ins, 6, kNewest, -1, SQLITE_STATIC);
                sqlite3_bind_int(ins, 7, r);
                sqlite3_step(ins);
                sqlite3_reset(ins);
            }
    sqlite3_finalize(ins);
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
}

// The statement the window runs for the default table, with the date written in.
std::string WindowSQL(bool allResults) {
    const fw::String columns = "foundurl,rank,change,keyword,title";
    return DBGlobals::MyDB
        ->GetSQLToDisplayResults("name," + columns + (allResults ? ",found" : ""), 1, "", "",
                                 allResults ? "" : " AND Found=1 ", kNewest, "name",
                                 allResults ? ",keywordid" : ",rank", "ASC")
        .str();
}

void PressView(const char* tag) {
    gWindow->GradientCanvas1->Pressbutton(gWindow->GradientCanvas1->GetButtonIndexByTag(tag));
}

void BM_ShowResults(benchmark::State& state, bool allResults) {
    const char* name = allResults ? "Search Results view" : "Ranking view";
    PressView(allResults ? "Search" : "Ranking"); // untimed: the view's first table
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        gWindow->ShowResults();
        total += Ms(std::chrono::steady_clock::now() - t0);
    }
    gMs[name] = total / static_cast<double>(state.iterations());
    gRows[name] = gWindow->LSTResults->ListCount();
    state.counters["rows"] = gRows[name];
}

void BM_Shell(benchmark::State& state, bool allResults) {
    const char* name = allResults ? "Search Results view (sqlite3)" : "Ranking view (sqlite3)";
    const std::string sqlFile = gPath + (allResults ? ".all.sql" : ".ranking.sql");
    std::ofstream(sqlFile) << WindowSQL(allResults) << ";\n";
    const std::string command = "sqlite3 '" + gPath + "' < '" + sqlFile + "' > /dev/null";
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) state.SkipWithError("sqlite3 failed");
        total += Ms(std::chrono::steady_clock::now() - t0);
    }
    gMs[name] = total / static_cast<double>(state.iterations());
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    // The profile's folders exist, as on an installed system.
    QDir().mkpath(home.path() + "/config");
    QDir().mkpath(home.path() + "/data");
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchsupport::NoDialogs::Install();
    macos::SetMainBundleResourcesFolder(RANKVANE_RESOURCES_DIR);
    Preferences::TestSetup();
    DBGlobals::SetColumns();
    MGlobals::LoadResources();

    gPath = LargeRankFile::Generate(fw::FolderItem(fw::String(home.path().toStdString())));
    AddNewestCheck(gPath);
    DBGlobals::MyDB = std::make_shared<RankDB>();
    DBGlobals::MyDB->NewDB("Dari Vedudoz", fw::FolderItem(fw::String(home.path().toStdString())));

    auto app = std::make_unique<fw::Application>();
    benchsupport::FailOnUnhandled();
    app->MenuBar(MenuBar1::Instance());
    gWindow = WNDMain::Instance();
    gWindow->LSTWebSites->LoadURLSFromDB();
    gWindow->LSTWebSites->ListIndex(0); // the first table, untimed

    benchmark::RegisterBenchmark("ShowResults/Ranking", BM_ShowResults, false)
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("sqlite3 shell/Ranking", BM_Shell, false)
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ShowResults/Search Results", BM_ShowResults, true)
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("sqlite3 shell/Search Results", BM_Shell, true)
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();

    std::printf("\n%-24s %8s %12s %12s %8s\n", "view", "rows", "window ms", "sqlite3 ms", "ratio");
    for (const char* view : {"Ranking view", "Search Results view"}) {
        const double mine = gMs[view], shell = gMs[std::string(view) + " (sqlite3)"];
        std::printf("%-24s %8d %12.1f %12.1f %8.2f\n", view, gRows[view], mine, shell, mine / shell);
    }
    // The window, the database and the application are left to the end of
    // the process: the figures are out.
    std::fflush(stdout);
    std::_Exit(0);
}
