/*
 * Builds a rank check's test surroundings in CheckEnv's constructor and takes them down in its
 * destructor. Fixture reads a stored result page, and Families names five engines with their
 * fixture, content type and a rank. ServeFamilies rewrites each engine's URL in the database
 * through PointAtServer, then routes the returned path on the loopback server to that engine's
 * page. FakeHost records what a check does to its window and FakeOwner records messages sent to
 * it. Run starts a check and waits for the owner's first message, after which Checks reads the
 * stored results back as text rows.
 */
#pragma once
// A rank check's surroundings for tests: a new rank database in a temporary
// folder (the application's one database), an empty preference store, scripted
// message boxes, a recorder of unhandled exceptions, the loopback server with
// the five built-in engine families pointed at it, and a web site with keywords.
#include "CheckTestSupport.h"
#include "servers/TestHttpServer.h"

#include "checking/RankCheck.h"
#include "database/DBGlobals.h"
#include "preferences/GraphColors.h"
#include "preferences/Preferences.h"
#include "support/RuntimeExceptionPlus.h"

#include "framework/core/Clock.h"
#include "framework/core/MessageDialog.h"
#include "framework/core/Random.h"
#include "framework/core/Unhandled.h"

#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace checktest {

inline std::string Fixture(const std::string& name) {
    // RANKVANE_SOURCE_DIR locates the fixtures, and the current folder is used when it is unset. A
    // missing file reads as an empty string.
    const char* root = std::getenv("RANKVANE_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : ".") + "/tests/fixtures/results/" + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Ids of the built-in rows, one per family of result pattern, in a new file.
struct Family {
    const char* engine;
    const char* fixture;
    const char* contentType;
    int siteRank;
};
inline const std::vector<Family>& Families() {
    // Built once on first use, and the returned reference stays valid for the whole run.
    static const std::vector<Family> f = {
        {"Google US", "google.html", "text/html; charset=UTF-8", 4},
        {"Yahoo US", "yahoo.xml", "text/xml; charset=utf-8", 2},
        {"Bing US", "bing.xml", "text/xml; charset=utf-8", 7},
        {"Altavista US", "altavista.html", "text/html; charset=ISO-8859-1", 1},
        {"ASK Jeeves US", "ask.html", "text/html", 5},
    };
    return f;
}

// What the check window would do for the check.
class FakeHost : public RankCheckHost {
public:
    std::vector<std::string> log;
    std::vector<fw::Int64> engines;
    int closes = 0;
    fw::Integer maximum = 100;
    fw::Integer value = 0;
    bool checkNow = true, preferences = true, engineList = true;

    // Every status line is kept in order, so tests can count lines with Lines.
    void AppendStatusLine(const fw::String& text) override { log.push_back(text.str()); }
    bool HasProgressBar() const override { return true; }
    void SetProgressMaximum(fw::Integer m) override { maximum = m; }
    fw::Integer ProgressMaximum() const override { return maximum; }
    void SetProgressValue(fw::Integer v) override { value = v; }
    void EnableCheckNow(bool e) override { checkNow = e; }
    void EnablePreferencesButton(bool e) override { preferences = e; }
    void EnableEngineList(bool e) override { engineList = e; }
    std::vector<fw::Int64> SelectedEngineIds() override { return engines; }
    void CloseCheckWindow() override { ++closes; }
    // Counts log lines that start with the prefix, using the starts-with form of rfind.
    int Lines(const std::string& prefix) const {
        int n = 0;
        for (const auto& l : log)
            n += l.rfind(prefix, 0) == 0;
        return n;
    }
};

class FakeOwner : public messenger {
public:
    std::vector<std::string> messages;
    // Records only the message name and always answers false. Run treats the first recorded name
    // as the end of the check.
    fw::Boolean SendMessage(const fw::String& name, const fw::Variant&) override {
        messages.push_back(name.str());
        return false;
    }
};

class CheckEnv {
public:
    CheckEnv() {
        // Preferences are reset before the test defaults are set, so no value from an earlier test
        // remains. Zero connection delay and ten results per engine then apply.
        EnsureApp();
        Preferences::Reset();
        Preferences::TestSetup();
        Preferences::SetIntegerValue("Connection_Delay", 0);
        Preferences::SetIntegerValue("Max_Results", 10);
        db = std::make_shared<RankDB>();
        // The new database lives in `dir`. `dir` is declared first among the members, so it exists
        // before this line runs and is destroyed last.
        db->NewDB("Dari Vedudoz", fw::FolderItem(fw::String(dir.path().toStdString())));
        // Installs the new database as the global one that checks use.
        DBGlobals::MyDB = db;
        // Keeps each unhandled exception's message and trail at matching positions. When
        // CHECKTEST_STACKS is set, every stack frame is added to the trail.
        fw::SetUnhandledExceptionHandler([this](fw::RuntimeException& e) {
            unhandled.push_back(e.Message().str());
            std::string trail = RuntimeExceptionPlus::stackTrace(e).str();
            if (std::getenv("CHECKTEST_STACKS"))
                for (const auto& line : e.Stack())
                    trail += "\n  at " + line.str();
            trails.push_back(trail);
        });
        server.Start();
        // The site whose keywords the checks rank, and whose id Run passes to the check.
        siteId = db->AddURL("http://www.example.com/");
    }
    ~CheckEnv() {
        // The handler captures `this`, so it is removed first, while the vectors it writes to
        // still exist.
        fw::SetUnhandledExceptionHandler(nullptr);
        fw::SetRandomSource(nullptr);
        server.Stop();
        DBGlobals::MyDB.reset();
        Preferences::Reset();
    }

    fw::Int64 EngineId(const std::string& name) { return db->GetSearchEngineIDForName(fw::String(name)); }

    // Points the engine's URL template at the loopback server: the host is
    // replaced, path and placeholders stay.
    std::string PointAtServer(fw::Int64 engine) {
        std::string url = db->GetSEURLForId(engine).str();
        const size_t scheme = url.find("://");
        const size_t path = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
        url = server.BaseUrl() + (path == std::string::npos ? "/" : url.substr(path));
        db->SQLExecute("UPDATE searchengines SET url=? WHERE id=?",
                       {fw::DatabaseValue(fw::String(url)), fw::DatabaseValue(engine)});
        db->CommitDB();
        const size_t q = url.find('?', server.BaseUrl().size());
        return url.substr(server.BaseUrl().size(),
                          q == std::string::npos ? std::string::npos : q - server.BaseUrl().size());
    }

    void SetPattern(fw::Int64 engine, const std::string& pattern) {
        // Overwrites the engine's stored result pattern and commits it at once.
        db->SQLExecute("UPDATE searchengines SET parsecode=? WHERE id=?",
                       {fw::DatabaseValue(fw::String(pattern)), fw::DatabaseValue(engine)});
        db->CommitDB();
    }

    // Serves each family's fixture at its engine's path; answers the engine ids.
    std::vector<fw::Int64> ServeFamilies() {
        std::vector<fw::Int64> ids;
        for (const Family& f : Families()) {
            // The route path comes from rewriting the engine's URL, so each family's page is
            // served where its engine will ask.
            const fw::Int64 id = EngineId(f.engine);
            testservers::Route r;
            r.body = Fixture(f.fixture);
            r.contentType = f.contentType;
            server.SetRoute(PointAtServer(id), r);
            ids.push_back(id);
        }
        return ids;
    }

    fw::Int64 AddKeyword(const std::string& k) { return db->AddKeywordForURL(fw::String(k), siteId); }

    // Starts the check and waits until the owner is told (or the guard expires).
    bool Run(RankCheck& check, FakeHost& host, FakeOwner& owner, int ms = 60000) {
        // Run needs the site, its URL and the owner set before CheckRankings starts. It returns
        // false when no message arrives within `ms`, 60000 by default.
        check.UrlId = siteId;
        check.UrlToCheck = db->GetURLForID(siteId);
        check.mymessenger = &owner;
        check.CheckRankings();
        return WaitFor([&] { return !owner.messages.empty(); }, ms);
    }

    // Rows of `checks` as "keyword|engine|rank|found|title|foundurl", by keyword, engine and rank.
    std::vector<std::string> Checks(const std::string& where = "1") {
        std::vector<std::string> rows;
        // `where` is spliced into the SQL text as given, and the default "1" keeps every row. Each
        // row joins the six columns with "|", with columns counted from 1.
        auto rs =
            db->SQLSelect("SELECT k.keyword, s.name, c.rank, c.found, c.title, c.foundurl FROM checks c "
                          "JOIN keywords k ON k.id=c.keywordId JOIN searchengines s ON s.id=c.seId WHERE " +
                          where + " ORDER BY k.id, s.id, c.rank");
        for (; rs && !rs->EOF_(); rs->MoveNext()) {
            std::string row;
            for (int c = 1; c <= 6; ++c)
                row += (c > 1 ? "|" : "") + rs->IdxField(c).StringValue().str();
            rows.push_back(row);
        }
        return rows;
    }

    QTemporaryDir dir;
    fw::ScriptedDialogs::Scope dialogs;
    std::shared_ptr<RankDB> db;
    testservers::TestHttpServer server;
    fw::Int64 siteId = 0;
    std::vector<std::string> unhandled;
    std::vector<std::string> trails;
};

} // namespace checktest
