// The check-history drawer on the long history of bench_rankdb (one site,
// 200 keywords, 5 engines, 6 stored rows per keyword and engine, 730 daily
// checks: 4,380,000 rows, generated the same way). Two operations:
//   - opening the drawer: the window built and shown, 730 checks listed with
//     their locale texts, the newest selected, its engines and keywords read;
//   - Remove Search of the newest check: 6,000 rows deleted and committed,
//     the row removed and the next check selected (restored untimed).
// Baseline, in the same run on the same file: the same SQL statements run by
// the sqlite3 shell. For the opening, the shell's time per run is that of a
// process running the statements 20 times less one running them once, over
// 19 (start-up and the first schema read drop out); for the removal, the
// shell's own timer of the DELETE (autocommitted), each put back untimed. Goals: the
// drawer open under 50 ms and within 2x of the shell; Remove Search within
// 1.5x of the shell. An argument names a folder that keeps the generated file
// between runs.
#include "LargeRankFile.h"
#include "database/DBGlobals.h"
#include "database/RankDB.h"
#include "framework/core/Date.h"
#include "framework/core/MessageDialog.h"
#include "mainwindow/DRWHistory.h"
#include "mainwindow/MainWindowServices.h"
#include "platform/lists/FWListbox.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using LargeRankFile::DateText;
using LargeRankFile::kDays;
using LargeRankFile::kKeywords;
using LargeRankFile::kName;

QString gFolder;
std::map<std::string, double> gMs; // median milliseconds by name

fw::FolderItem Folder() {
    return fw::FolderItem(fw::String(gFolder.toStdString()));
}
std::string FilePath() {
    return Folder().Child(kName).Path();
}
double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The history of bench_rankdb, written once into the folder (a folder given
// as argument keeps it between runs).
void Generate() {
    if (!QFile::exists(QString::fromStdString(FilePath()))) LargeRankFile::Generate(Folder(), kName);
}

struct Main : MainWindowServices {
    fw::Int64 SelectedWebSiteID() override { return 1; }
    void ShowResults() override {}
    fw::Boolean LoadKeywords(const std::vector<fw::String>&, fw::Int64) override { return false; }
    fw::Window* MainWindow() override { return nullptr; }
};

// The statements the drawer runs when it opens, for the newest check.
std::string OpenSQL() {
    const std::string newest = DateText(kDays - 1).str();
    return "WITH RECURSIVE d(x) AS (SELECT (SELECT Max(dateChecked) FROM checks WHERE urlId=1) "
           "UNION ALL SELECT (SELECT Max(dateChecked) FROM checks WHERE urlId=1 AND dateChecked<d.x) "
           "FROM d WHERE d.x IS NOT NULL) SELECT x FROM d WHERE x IS NOT NULL;\n"
           "SELECT DISTINCT name FROM checks JOIN searchengines ON checks.seid=searchengines.id WHERE "
           "dateChecked='" +
           newest +
           "' and checks.urlId=1;\n"
           "SELECT DISTINCT keyword FROM checks JOIN keywords ON checks.keywordid=keywords.id WHERE "
           "dateChecked='" +
           newest + "' and checks.urlId=1;\n";
}

// Runs `script` in one sqlite3 shell process (query output discarded);
// answers its wall time in milliseconds and its standard output.
double Shell(const std::string& script, std::string* out = nullptr) {
    QProcess shell;
    QElapsedTimer t;
    t.start();
    shell.start("sqlite3", {QString::fromStdString(FilePath())});
    shell.waitForStarted();
    shell.write(QByteArray::fromStdString(".output /dev/null\n" + script));
    shell.closeWriteChannel();
    shell.waitForFinished(-1);
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    if (out) *out = shell.readAllStandardOutput().toStdString();
    return ms;
}

// The shell's time for one run of `sql`: a process running it n times less
// one running it once, divided by n - 1 (start-up and the first schema read
// drop out); the median of five such measurements.
double ShellPerRun(const std::string& sql, int n) {
    std::string many;
    for (int i = 0; i < n; ++i)
        many += sql;
    std::vector<double> samples;
    for (int rep = 0; rep < 5; ++rep)
        samples.push_back((Shell(many) - Shell(sql)) / (n - 1));
    return Median(samples);
}

// The shell's own timing (".timer on") of `sql`, run n times after one
// untimed run, each run followed by the untimed `undo`; the median.
double ShellTimed(const std::string& sql, const std::string& undo, int n) {
    std::string script = sql + undo + ".timer on\n";
    for (int i = 0; i < n; ++i)
        script += sql + ".timer off\n" + undo + ".timer on\n";
    std::string out;
    Shell(script, &out);
    std::vector<double> samples;
    for (size_t at = 0; (at = out.find("Run Time: real ", at)) != std::string::npos; at += 15)
        samples.push_back(std::stod(out.substr(at + 15)) * 1000);
    return Median(samples);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    QTemporaryDir temp;
    gFolder = argc > 1 ? QString(argv[1]) : temp.path();
    QDir().mkpath(gFolder);
    fw::ScriptedDialogs::Scope dialogs;
    const auto g0 = std::chrono::steady_clock::now();
    Generate();
    auto db = std::make_shared<RankDB>();
    db->NewDB(kName, Folder()); // opens the file (building its indexes the first time)
    std::printf("file ready in %.1f s\n", Ms(std::chrono::steady_clock::now() - g0) / 1000);
    DBGlobals::MyDB = db;
    Main main;
    MainWindowServices::Set(&main);
    const fw::String newest = DateText(kDays - 1);
    // The newest check's rows, kept to put them back after each removal.
    db->SQLExecute("DROP TABLE IF EXISTS saved_newest");
    db->SQLExecute("CREATE TABLE saved_newest AS SELECT * FROM checks WHERE dateChecked='" + newest + "'");
    db->CommitDB();

    benchmark::RegisterBenchmark("Drawer/Open",
                                 [](benchmark::State& s) {
                                     std::vector<double> samples;
                                     for (auto _ : s) {
                                         const auto t0 = std::chrono::steady_clock::now();
                                         DRWHistory* d = DRWHistory::Instance();
                                         samples.push_back(Ms(std::chrono::steady_clock::now() - t0));
                                         if (d->LSTHistory->ListCount() != kDays ||
                                             d->LSTHistory->ListIndex() != 0 ||
                                             d->FWKeywords->ListCount() != kKeywords)
                                             s.SkipWithError("drawer not filled");
                                         s.PauseTiming();
                                         d->CloseNow();
                                         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                                         s.ResumeTiming();
                                     }
                                     gMs["drawer open"] = Median(samples);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(15);

    // The three queries of the opening alone, through the rank database.
    benchmark::RegisterBenchmark("Drawer/OpenQueriesOnly",
                                 [db, newest](benchmark::State& s) {
                                     std::vector<double> samples;
                                     for (auto _ : s) {
                                         const auto t0 = std::chrono::steady_clock::now();
                                         const auto dates = db->GetAllDates(1);
                                         const auto engines = db->GetSearchEnginesForDate(newest, 1);
                                         const auto keywords = db->GetKeywordsForDate(newest, 1);
                                         samples.push_back(Ms(std::chrono::steady_clock::now() - t0));
                                         if (dates.Count() != kDays || engines.Count() == 0 ||
                                             keywords.Count() != kKeywords)
                                             s.SkipWithError("wrong counts");
                                     }
                                     gMs["open queries"] = Median(samples);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(15);

    benchmark::RegisterBenchmark(
        "Drawer/RemoveSearchNewest",
        [db, newest](benchmark::State& s) {
            DRWHistory* d = DRWHistory::Instance();
            std::vector<double> samples;
            for (auto _ : s) {
                fw::ScriptedDialogs::Scope ok;
                ok->answers.push_back(0);
                const auto t0 = std::chrono::steady_clock::now();
                d->FWPRemove_Action();
                samples.push_back(Ms(std::chrono::steady_clock::now() - t0));
                s.PauseTiming();
                auto left = db->SQLSelect("SELECT Count(*) FROM checks WHERE dateChecked='" + newest + "'");
                if (d->LSTHistory->ListCount() != kDays - 1 || !left || left->IdxField(1).IntegerValue() != 0)
                    s.SkipWithError("check not removed");
                db->SQLExecute("INSERT INTO checks SELECT * FROM saved_newest");
                db->CommitDB();
                d->ShowHistory();
                d->LSTHistory->DontFireChange(true);
                d->LSTHistory->ListIndex(0);
                d->LSTHistory->DontFireChange(false);
                s.ResumeTiming();
            }
            d->CloseNow();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            gMs["remove search"] = Median(samples);
        })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(9);

    benchmark::RegisterBenchmark(
        "Shell/Baselines",
        [newest](benchmark::State& s) {
            for (auto _ : s) {
                gMs["shell open"] = ShellPerRun(OpenSQL(), 20);
                gMs["shell remove"] =
                    ShellTimed("DELETE FROM checks WHERE dateChecked='" + newest.str() + "' and urlId=1;\n",
                               "INSERT INTO checks SELECT * FROM saved_newest;\n", 9);
            }
        })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);

    benchmark::RunSpecifiedBenchmarks();
    MainWindowServices::Set(nullptr);
    DBGlobals::MyDB.reset();
    db->SQLExecute("DROP TABLE saved_newest");
    db->CommitDB();
    db.reset();

    std::printf("\n%-34s %10s %10s %8s\n", "operation", "drawer ms", "shell ms", "ratio");
    std::printf("%-34s %10.2f %10.2f %8.2f\n", "open (730 checks, newest details)", gMs["drawer open"],
                gMs["shell open"], gMs["drawer open"] / gMs["shell open"]);
    std::printf("%-34s %10.2f %10.2f %8.2f\n", "  of which the three queries", gMs["open queries"],
                gMs["shell open"], gMs["open queries"] / gMs["shell open"]);
    std::printf("%-34s %10.2f %10.2f %8.2f\n", "Remove Search (6,000 rows)", gMs["remove search"],
                gMs["shell remove"], gMs["remove search"] / gMs["shell remove"]);
    benchmark::Shutdown();
    return 0;
}
