// The rank database on a large history: one site, 200 keywords, 5 engines,
// 6 stored rows per keyword and engine, 730 daily checks (about 4.4 million
// rows). Each query runs on the indexed file, then the same statements as the
// stored format specifies them run on the same file without the indexes.
// Storing a whole check without the indexes takes too long on that file to
// run, so both kinds of store are measured for real on a smaller file of the
// same shape (a few days of history). Goals: a new check (6,000
// AddSearchResult in one transaction) under 1 s, each query under 50 ms, the
// check at least 100x faster than without the indexes. The summary gives the
// median of every timed run (all repetitions).
#include "LargeRankFile.h"
#include "database/RankDB.h"

#include "framework/core/MessageDialog.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using LargeRankFile::DateText;
using LargeRankFile::kDays;
using LargeRankFile::kEngines;
using LargeRankFile::kKeywords;
using LargeRankFile::kPerCheck;
using LargeRankFile::kRowsPerPair;
constexpr int kSmallDays = 5;
const char* const kLarge = LargeRankFile::kName;
const char* const kSmall = "Dari Vedudoz small";

QTemporaryDir* gDir = nullptr;
std::map<std::string, std::vector<double>> gMs;  // every timed run's wall milliseconds, by name
std::map<std::string, std::vector<double>> gCpu; // and its processor milliseconds (this thread)

fw::FolderItem Folder() {
    return fw::FolderItem(fw::String(gDir->path().toStdString()));
}
std::string FilePath(const char* name = kLarge) {
    return Folder().Child(name).Path();
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Processor time of this thread: on a shared machine the wall clock also
// counts the time other programs held the processor.
double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Stores one more check with the previous one as the previous date, commits,
// then removes it again (untimed) so every iteration sees the same file.
void BM_StoreCheck(benchmark::State& state, RankDB* db, const char* name) {
    const fw::Date date(2030, 1, 1, 9, 0, 0);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = CpuMs();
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
        gMs[name].push_back(Ms(std::chrono::steady_clock::now() - t0));
        gCpu[name].push_back(CpuMs() - c0);
        state.PauseTiming();
        db->RemoveAllForDate(date.SQLDateTime(), 1);
        state.ResumeTiming();
    }
}

template <class F> void Timed(benchmark::State& state, const char* name, F&& f) {
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = CpuMs();
        f();
        gMs[name].push_back(Ms(std::chrono::steady_clock::now() - t0));
        gCpu[name].push_back(CpuMs() - c0);
    }
}

fw::String ResultsQuery(RankDB& db, const fw::String& date) {
    return db.GetSQLToDisplayResults("name,foundurl,rank,change,keyword,title", 1, "", "", "", date, "name",
                                     ",keywordid", "ASC");
}

std::unique_ptr<RankDB> gDB;              // the indexed file, through the rank database
std::unique_ptr<fw::SQLiteDatabase> gRaw; // the same file without indexes
std::unique_ptr<RankDB> gSmall;           // the smaller file, indexed and then not

// Benchmarks run in the order they are registered: first everything on the
// indexed file, then one step that drops the indexes, then the statements as
// the stored format specifies them on the file without indexes.
void Register() {
    benchmark::RegisterBenchmark("Indexed/StoreCheck6000",
                                 [](benchmark::State& s) { BM_StoreCheck(s, gDB.get(), "store check"); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark(
        "Small/Indexed/StoreCheck6000",
        [](benchmark::State& s) { BM_StoreCheck(s, gSmall.get(), "small: store check"); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    // Safe to repeat (IF EXISTS): every repetition runs the setup steps again.
    benchmark::RegisterBenchmark("Setup/DropSmallIndexes", [](benchmark::State& s) {
        for (auto _ : s) {
            gSmall->SQLExecute("DROP INDEX IF EXISTS checks_keyword_engine_date");
            gSmall->SQLExecute("DROP INDEX IF EXISTS checks_site_date");
            gSmall->CommitDB();
        }
    })->Iterations(1);
    benchmark::RegisterBenchmark(
        "Small/Unindexed/StoreCheck6000",
        [](benchmark::State& s) { BM_StoreCheck(s, gSmall.get(), "small: store check (unindexed)"); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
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
            if (!gRaw) {
                gRaw = std::make_unique<fw::SQLiteDatabase>(fw::String(FilePath()));
                gRaw->Connect();
            }
            gRaw->SQLExecute("DROP INDEX IF EXISTS checks_keyword_engine_date");
            gRaw->SQLExecute("DROP INDEX IF EXISTS checks_site_date");
            gRaw->Commit();
            if (gRaw->Error()) s.SkipWithError(gRaw->ErrorMessage().str().c_str());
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
    LargeRankFile::Generate(Folder(), kLarge, kDays);
    LargeRankFile::Generate(Folder(), kSmall, kSmallDays);
    gDB = std::make_unique<RankDB>();
    const auto t0 = std::chrono::steady_clock::now();
    gDB->NewDB(kLarge, Folder()); // builds the indexes
    std::printf("opening with index creation: %.1f s\n", Ms(std::chrono::steady_clock::now() - t0) / 1000);
    gSmall = std::make_unique<RankDB>();
    gSmall->NewDB(kSmall, Folder());
    Register();
    benchmark::RunSpecifiedBenchmarks();
    gRaw.reset();
    gDB.reset();
    gSmall.reset();
    auto row = [](const char* label, const char* indexed, const char* unindexed) {
        const double a = Median(gMs[indexed]), b = Median(gMs[unindexed]);
        const double ca = Median(gCpu[indexed]), cb = Median(gCpu[unindexed]);
        std::printf("%-30s %10.2f %12.1f %8.0f | %10.2f %12.1f %8.0f\n", label, a, b, a > 0 ? b / a : 0.0, ca,
                    cb, ca > 0 ? cb / ca : 0.0);
    };
    std::printf("\nmedians of every timed run (ms)   wall clock               | processor time\n");
    std::printf("%-30s %10s %12s %8s | %10s %12s %8s\n", "operation", "indexed", "unindexed", "ratio",
                "indexed", "unindexed", "ratio");
    row("store one check (small file)", "small: store check", "small: store check (unindexed)");
    row("GetAllDates", "GetAllDates", "GetAllDates (unindexed)");
    row("GetMaxDateForUrl", "GetMaxDateForUrl", "GetMaxDateForUrl (unindexed)");
    row("results query", "results query", "results query (unindexed)");
    std::printf("store one check (large file, indexed): %.1f ms wall, %.1f ms processor; one unindexed "
                "previous-rank query there: %.1f ms wall, %.1f ms processor\n",
                Median(gMs["store check"]), Median(gCpu["store check"]),
                Median(gMs["previous rank (1 of 6000)"]), Median(gCpu["previous rank (1 of 6000)"]));
    benchmark::Shutdown();
    return 0;
}
