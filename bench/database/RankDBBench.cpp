// The rank database on a large history: one site, 200 keywords, 5 engines,
// 6 stored rows per keyword and engine, 730 daily checks (about 4.4 million
// rows). Each operation runs on the indexed file, then the same statements
// as the stored format specifies them run on the same file without the
// indexes. Goals: a new check (6,000 AddSearchResult in one transaction)
// under 1 s, each query under 50 ms, the check at least 100x faster than
// without the indexes.
#include "LargeRankFile.h"
#include "database/RankDB.h"

#include "framework/core/MessageDialog.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

using LargeRankFile::DateText;
using LargeRankFile::kDays;
using LargeRankFile::kEngines;
using LargeRankFile::kKeywords;
using LargeRankFile::kPerCheck;
using LargeRankFile::kRowsPerPair;

QTemporaryDir* gDir = nullptr;
std::map<std::string, double> gMs; // mean milliseconds by name

fw::FolderItem Folder() {
    return fw::FolderItem(fw::String(gDir->path().toStdString()));
}
std::string FilePath() {
    return Folder().Child("Dari Vedudoz").Path();
}

double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void Generate() {
    LargeRankFile::Generate(Folder());
}

// Stores one more check with the previous one as the previous date, commits,
// then removes it again (untimed) so every iteration sees the same file.
void BM_StoreCheck(benchmark::State& state, RankDB* db) {
    const fw::Date date(2030, 1, 1, 9, 0, 0);
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const fw::String previous = db->GetMaxDateForUrl(1);
        QKeywords item;
        item.urlId = 1;
        for (int k = 1; k <= kKeywords; ++k) {
            item.keywordId = k;
            for (int e = 1; e <= kEngines; ++e) {
                item.seId = e;
                for (int r = 1; r <= kRowsPerPair; ++r) {
                    const fw::String url("http://www.site" + std::to_string(r) + ".example/page" +
                                         std::to_string(k) + ".html");
                    if (!db->AddSearchResult(item, url, "A page title", r, date, r == 1, previous))
                        state.SkipWithError("AddSearchResult failed");
                }
            }
        }
        db->CommitDB();
        total += Ms(std::chrono::steady_clock::now() - t0);
        state.PauseTiming();
        db->RemoveAllForDate(date.SQLDateTime(), 1);
        state.ResumeTiming();
    }
    gMs["store check"] = total / static_cast<double>(state.iterations());
}

template <class F> void Timed(benchmark::State& state, const char* name, F&& f) {
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        total += Ms(std::chrono::steady_clock::now() - t0);
    }
    gMs[name] = total / static_cast<double>(state.iterations());
}

fw::String ResultsQuery(RankDB& db, const fw::String& date) {
    return db.GetSQLToDisplayResults("name,foundurl,rank,change,keyword,title", 1, "", "", "", date, "name",
                                     ",keywordid", "ASC");
}

std::unique_ptr<RankDB> gDB;              // the indexed file, through the rank database
std::unique_ptr<fw::SQLiteDatabase> gRaw; // the same file without indexes

// Benchmarks run in the order they are registered: first everything on the
// indexed file, then one step that drops the indexes, then the statements as
// the stored format specifies them on the file without indexes.
void Register() {
    benchmark::RegisterBenchmark("Indexed/StoreCheck6000",
                                 [](benchmark::State& s) { BM_StoreCheck(s, gDB.get()); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("Indexed/GetAllDates", [](benchmark::State& s) {
        Timed(s, "GetAllDates", [&] {
            if (gDB->GetAllDates(1).Count() != kDays) s.SkipWithError("wrong count");
        });
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Indexed/GetMaxDateForUrl", [](benchmark::State& s) {
        Timed(s, "GetMaxDateForUrl", [&] { benchmark::DoNotOptimize(gDB->GetMaxDateForUrl(1)); });
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Indexed/NewestCheckResults", [](benchmark::State& s) {
        const fw::String newest = gDB->GetMaxDateForUrl(1);
        Timed(s, "results query", [&] {
            auto rs = gDB->SQLSelectReadOnly(ResultsQuery(*gDB, newest));
            if (!rs || rs->RecordCount() != kPerCheck) s.SkipWithError("wrong count");
        });
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Setup/DropIndexes", [](benchmark::State& s) {
        for (auto _ : s) {
            gDB.reset();
            gRaw = std::make_unique<fw::SQLiteDatabase>(fw::String(FilePath()));
            gRaw->Connect();
            gRaw->SQLExecute("DROP INDEX checks_keyword_engine_date");
            gRaw->SQLExecute("DROP INDEX checks_site_date");
            gRaw->Commit();
        }
    })->Iterations(1);
    // The previous-rank query of one result; a whole check runs it 6,000 times.
    benchmark::RegisterBenchmark("Unindexed/PreviousRankQuery",
                                 [](benchmark::State& s) {
                                     const fw::String newest = DateText(kDays - 1);
                                     int k = 0;
                                     Timed(s, "previous rank (1 of 6000)", [&] {
                                         ++k;
                                         auto rs = gRaw->SQLSelect(
                                             "SELECT rank FROM checks WHERE keywordid=" +
                                             fw::String(std::to_string(k % kKeywords + 1)) +
                                             " AND seid=3 AND dateChecked='" + newest +
                                             "' AND foundurl ='http://www.site2.example/page1.html' LIMIT 1");
                                         benchmark::DoNotOptimize(rs.get());
                                     });
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    benchmark::RegisterBenchmark("Unindexed/GetAllDates",
                                 [](benchmark::State& s) {
                                     Timed(s, "GetAllDates (unindexed)", [&] {
                                         auto rs =
                                             gRaw->SQLSelect("SELECT DISTINCT dateChecked FROM checks WHERE "
                                                             "urlId=1 ORDER BY dateChecked DESC");
                                         if (!rs || rs->RecordCount() != kDays)
                                             s.SkipWithError("wrong count");
                                     });
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark(
        "Unindexed/GetMaxDateForUrl",
        [](benchmark::State& s) {
            Timed(s, "GetMaxDateForUrl (unindexed)", [&] {
                benchmark::DoNotOptimize(
                    gRaw->SQLSelect("SELECT Max(dateChecked) FROM checks WHERE urlId=1").get());
            });
        })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("Unindexed/NewestCheckResults",
                                 [](benchmark::State& s) {
                                     RankDB text; // only builds the statement text
                                     Timed(s, "results query (unindexed)", [&] {
                                         auto rs = gRaw->SQLSelect(ResultsQuery(text, DateText(kDays - 1)));
                                         if (!rs || rs->RecordCount() != kPerCheck)
                                             s.SkipWithError("wrong count");
                                     });
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    fw::ScriptedDialogs::Scope quiet; // no dialogs in a benchmark
    QTemporaryDir dir;
    gDir = &dir;
    Generate();
    gDB = std::make_unique<RankDB>();
    const auto t0 = std::chrono::steady_clock::now();
    gDB->NewDB("Dari Vedudoz", Folder()); // builds the indexes
    std::printf("opening with index creation: %.1f s\n", Ms(std::chrono::steady_clock::now() - t0) / 1000);
    Register();
    benchmark::RunSpecifiedBenchmarks();
    gRaw.reset();
    gDB.reset();
    const double unindexedCheck = gMs["previous rank (1 of 6000)"] * kPerCheck;
    std::printf("\n%-28s %12s %14s %10s\n", "operation", "indexed ms", "unindexed ms", "ratio");
    std::printf("%-28s %12.1f %14.0f %10.0f  (unindexed: 6000 x one measured query)\n", "store one check",
                gMs["store check"], unindexedCheck, unindexedCheck / gMs["store check"]);
    const char* pairs[][2] = {{"GetAllDates", "GetAllDates (unindexed)"},
                              {"GetMaxDateForUrl", "GetMaxDateForUrl (unindexed)"},
                              {"results query", "results query (unindexed)"}};
    for (const auto& p : pairs)
        std::printf("%-28s %12.2f %14.1f %10.0f\n", p[0], gMs[p[0]], gMs[p[1]], gMs[p[1]] / gMs[p[0]]);
    benchmark::Shutdown();
    return 0;
}
