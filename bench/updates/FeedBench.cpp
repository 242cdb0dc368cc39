// The definitions feed on a fresh rank database: 65 built-in engines (updated)
// and 1,000 new ones (inserted), read from XML and applied through the commit.
// Baseline: raw sqlite3 doing the same look-up and insert or update per engine,
// prepared, in one transaction, on a fresh copy of the same file. Goal: the
// feed under 50 ms.
#include "database/DBGlobals.h"
#include "database/RankDB.h"
#include "updates/SEXMLParser.h"

#include "framework/core/Base64.h"
#include "framework/core/MessageDialog.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

struct Engine {
    std::string name, country, url, code;
};

QTemporaryDir* gDir = nullptr;
std::vector<Engine> gEngines;
std::string gFeed;

QString Template() {
    return gDir->path() + "/template/Dari Vedudoz";
}

void Prepare() {
    if (gDir) return;
    gDir = new QTemporaryDir();
    QDir().mkpath(gDir->path() + "/template");
    RankDB db;
    db.NewDB("Dari Vedudoz", fw::FolderItem(fw::String(gDir->path().toStdString() + "/template")));
    auto rs = db.LinksDb->SQLSelect("SELECT name,country FROM searchengines");
    for (; rs && !rs->EOF_(); rs->MoveNext())
        gEngines.push_back({rs->IdxField(1).StringValue().str(), rs->IdxField(2).StringValue().str(),
                            "https://engine.example/search?q=[^0]&start=[^8]",
                            "<h3 class=\"r\"><a href=\"(.*?)\""});
    for (int i = 0; i < 1000; ++i)
        gEngines.push_back({"Synthetic engine " + std::to_string(i), "XX",
                            "https://s" + std::to_string(i) + ".example/?q=[^0]",
                            "<a class=\"res\" href=\"(.*?)\""});
    gFeed = "<?xml version=\"1.0\"?>\n<searchengines version=\"1.1\">\n";
    for (const Engine& e : gEngines)
        gFeed += "<item><name>" + e.name + "</name><url>" + fw::EncodeBase64(e.url).str() +
                 "</url><parsecode>" + fw::EncodeBase64(e.code).str() + "</parsecode><country>" + e.country +
                 "</country><type>keyword</type></item>\n";
    gFeed += "</searchengines>\n";
}

QString FreshCopy(const char* name) {
    const QString path = gDir->path() + "/" + name;
    QFile::remove(path);
    QFile::copy(Template(), path);
    return path;
}

void BM_ParseXMLFeed(benchmark::State& state) {
    Prepare();
    fw::ScriptedDialogs::Scope dialogs;
    for (auto _ : state) {
        state.PauseTiming();
        QDir().mkpath(gDir->path() + "/run");
        FreshCopy("run/Dari Vedudoz");
        DBGlobals::MyDB = std::make_shared<RankDB>();
        DBGlobals::MyDB->NewDB("Dari Vedudoz",
                               fw::FolderItem(fw::String(gDir->path().toStdString() + "/run")));
        SEXMLParser parser;
        parser.GetSEType = [] { return fw::String("keyword"); };
        state.ResumeTiming();
        if (!parser.ParseXML(fw::String(gFeed))) state.SkipWithError("feed refused");
        if (parser.NewSearchEngines.size() != 1000) state.SkipWithError("not 1,000 inserts");
        benchmark::DoNotOptimize(parser.NewSearchEngines.size());
        state.PauseTiming();
        DBGlobals::MyDB.reset();
        state.ResumeTiming();
    }
}

void BM_RawSqlite(benchmark::State& state) {
    Prepare();
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = FreshCopy("raw.sqlite");
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            state.SkipWithError("copy");
        state.ResumeTiming();
        sqlite3_stmt *find, *insert, *update;
        sqlite3_prepare_v2(db, "SELECT id FROM searchengines WHERE name=? LIMIT 1", -1, &find, nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO searchengines (name,country,url,parsecode) VALUES (?,?,?,?)", -1,
                           &insert, nullptr);
        sqlite3_prepare_v2(db, "UPDATE searchengines SET country=?,url=?,parsecode=? WHERE name=?", -1,
                           &update, nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const Engine& e : gEngines) {
            sqlite3_bind_text(find, 1, e.name.c_str(), -1, SQLITE_STATIC);
            const bool exists = sqlite3_step(find) == SQLITE_ROW;
            sqlite3_reset(find);
            sqlite3_stmt* s = exists ? update : insert;
            if (exists) {
                sqlite3_bind_text(s, 1, e.country.c_str(), -1, SQLITE_STATIC);
                sqlite3_bind_text(s, 2, e.url.c_str(), -1, SQLITE_STATIC);
                sqlite3_bind_text(s, 3, e.code.c_str(), -1, SQLITE_STATIC);
                sqlite3_bind_text(s, 4, e.name.c_str(), -1, SQLITE_STATIC);
            } else {
                sqlite3_bind_text(s, 1, e.name.c_str(), -1, SQLITE_STATIC);
                sqlite3_bind_text(s, 2, e.country.c_str(), -1, SQLITE_STATIC);
                sqlite3_bind_text(s, 3, e.url.c_str(), -1, SQLITE_STATIC);
                sqlite3_bind_text(s, 4, e.code.c_str(), -1, SQLITE_STATIC);
            }
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) state.SkipWithError("commit");
        sqlite3_finalize(find);
        sqlite3_finalize(insert);
        sqlite3_finalize(update);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_ParseXMLFeed)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RawSqlite)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
