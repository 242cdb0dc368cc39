// A whole rank check against the loopback server: 200 keywords on five
// engines (one per family of result pattern), Max_Results 50, 8 query
// sockets, no pause between requests. Reports pages per second beside
// `curl --parallel --parallel-max 8` fetching the same URLs from the same
// server in the same run, and the resident memory after the first 500 pages
// and at the end. The server is the stand-alone loopback server, in its own
// process, so that the memory figures are the check's alone.
#include "checking/SESocket.h"

#include "checking/RankCheck.h"
#include "database/DBGlobals.h"
#include "preferences/Preferences.h"

#include "framework/core/MessageDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// Reads VmRSS, in kB, from Linux's /proc/self/status; stol skips the spaces after the label and
// stops at " kB". It returns 0 if the file or the line is missing.
long ResidentKiB() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// Reads the whole fixture as bytes; a file that cannot be opened yields an empty string.
std::string Fixture(const char* name) {
    std::ifstream in(std::string(RANKVANE_SOURCE_DIR) + "/tests/fixtures/results/" + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct CountingHost : RankCheckHost {
    int pages = 0;
    long rssAt500 = 0;
    long long sqliteAt500 = 0;
    bool done = false;
    fw::Integer maximum = 0;
    void AppendStatusLine(const fw::String& text) override {
        // rfind(..., 0) == 0 is a prefix test. Short-circuit evaluation means pages grows only on
        // "Results received" lines, and the memory snapshot is taken exactly once, at the 500th.
        if (text.str().rfind("Results received", 0) == 0 && ++pages == 500) {
            rssAt500 = ResidentKiB();
            sqliteAt500 = sqlite3_memory_used();
        }
    }
    bool HasProgressBar() const override { return true; }
    // Stored so that ProgressMaximum returns it.
    void SetProgressMaximum(fw::Integer m) override { maximum = m; }
    fw::Integer ProgressMaximum() const override { return maximum; }
    void SetProgressValue(fw::Integer) override {}
    void EnableCheckNow(bool) override {}
    void EnablePreferencesButton(bool) override {}
    void EnableEngineList(bool) override {}
    std::vector<fw::Int64> engines;
    // Filled in main with the five engine ids before the check starts.
    std::vector<fw::Int64> SelectedEngineIds() override { return engines; }
    // Sets the flag that ends main's wait loop.
    void CloseCheckWindow() override { done = true; }
};

struct Owner : messenger {
    fw::Boolean SendMessage(const fw::String&, const fw::Variant&) override { return false; }
};

} // namespace

int main(int argc, char** argv) {
    // Qt reads the platform name when the application is constructed, so it is set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fw::ScriptedDialogs::Scope dialogs;
    QTemporaryDir dir;
    Preferences::TestSetup();
    // The check's settings are written before the RankCheck is built.
    Preferences::SetIntegerValue("Max_Results", 50);
    Preferences::SetIntegerValue("Max_Connections", 8);
    Preferences::SetIntegerValue("Connection_Delay", 0);
    DBGlobals::MyDB = std::make_shared<RankDB>();
    auto& db = *DBGlobals::MyDB;
    // The database lives in the temporary folder, which is removed when dir goes out of scope.
    db.NewDB("Dari Vedudoz", fw::FolderItem(fw::String(dir.path().toStdString())));

    // Ten results on every page of the HTML families, so that each keyword
    // reads five pages; the closing-tag XML family ends a keyword after its first page.
    std::string ask = "<html><body>\n";
    for (int i = 1; i <= 10; ++i)
        ask += "<div class=\"r\"><a id=\"r" + std::to_string(i) + "_t\" href=\"http://shop" +
               std::to_string(i) + ".example.org/\" onmousedown=\"return pk(this)\" class=\"L4\">Result " +
               std::to_string(i) + "</a></div>\n";
    ask += "</body></html>\n";
    const std::pair<const char*, std::string> families[] = {{"Google US", Fixture("google.html")},
                                                            {"Yahoo US", Fixture("yahoo.xml")},
                                                            {"Bing US", Fixture("bing.xml")},
                                                            {"Altavista US", Fixture("altavista.html")},
                                                            {"ASK Jeeves US", ask}};
    // Port 0 lets the system choose a free port; the server reports its address on its first
    // output line.
    QStringList serverArgs{"--port", "0", "--quiet"};
    std::vector<std::string> paths;
    for (const auto& [name, body] : families) {
        const fw::Int64 id = db.GetSearchEngineIDForName(name);
        std::string url = db.GetSEURLForId(id).str();
        const size_t pathStart = url.find('/', url.find("://") + 3);
        const size_t query = url.find('?', pathStart);
        paths.push_back(url.substr(pathStart));
        const QString file = dir.filePath(QString::number(id) + ".page");
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(body.data(), static_cast<qint64>(body.size()));
        serverArgs << "--page"
                   << QString::fromStdString(url.substr(pathStart, query - pathStart)) + "=" + file;
    }
    QProcess server;
    server.start(QString(RANKVANE_TEST_SERVER), serverArgs);
    // Waits up to 10 s for the server's first line; the comma expression prints the message and
    // returns 1.
    if (!server.waitForReadyRead(10000))
        return std::fprintf(stderr, "the loopback server did not start\n"), 1;
    std::string base = server.readLine().trimmed().toStdString();
    base = base.substr(base.find("http://"));
    CountingHost host;
    for (size_t i = 0; i < std::size(families); ++i) {
        const fw::Int64 id = db.GetSearchEngineIDForName(families[i].first);
        // Each engine's URL becomes the loopback base plus its original path and query, so every
        // request goes to the local server.
        db.SQLExecute("UPDATE searchengines SET url=? WHERE id=?",
                      {fw::DatabaseValue(fw::String(base + paths[i])), fw::DatabaseValue(id)});
        host.engines.push_back(id);
    }
    const fw::Int64 site = db.AddURL("http://www.example.com/");
    for (int k = 0; k < 200; ++k)
        db.AddKeywordForURL(fw::String("keyword number " + std::to_string(k)), site);
    // The URL and the keywords are committed before the check reads them.
    db.CommitDB();

    Owner owner;
    RankCheck check(host);
    check.UrlId = site;
    check.UrlToCheck = db.GetURLForID(site);
    check.mymessenger = &owner;
    QElapsedTimer t;
    t.start();
    check.CheckRankings();
    // WaitForMoreEvents blocks for up to 50 ms when the queue is empty, so the wait does not spin.
    // The timing covers the whole check, up to CloseCheckWindow.
    while (!host.done)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    const double checkSeconds = t.nsecsElapsed() / 1e9;
    const long rssEnd = ResidentKiB();
    db.CommitDB();

    // The same URLs through curl, 8 at a time: every page the check asked for.
    std::vector<std::string> urls;
    for (int k = 0; k < 200; ++k)
        for (size_t e = 0; e < std::size(families); ++e) {
            // Yahoo US gets one page per keyword and the others five, matching what the check asks
            // for: 200 x (4 x 5 + 1) = 4,200 URLs. Offsets go up in steps of 10, with 50 as the
            // result count.
            const int pages = std::string(families[e].first) == "Yahoo US" ? 1 : 5;
            for (int p = 0; p < pages; ++p)
                urls.push_back(SESocket::FillTemplate(fw::String(base + paths[e]),
                                                      fw::String("keyword number " + std::to_string(k)),
                                                      p * 10, 50)
                                   .str());
        }
    QFile config(dir.filePath("curl.cfg"));
    config.open(QIODevice::WriteOnly);
    for (const auto& u : urls)
        config.write(("url = \"" + u + "\"\noutput = \"/dev/null\"\n").c_str());
    config.close();
    t.restart();
    QProcess curl;
    curl.start("curl", {"--silent", "--parallel", "--parallel-max", "8", "-K", config.fileName()});
    // -1 means no timeout; the timing covers curl's whole run, including its start-up.
    curl.waitForFinished(-1);
    const double curlSeconds = t.nsecsElapsed() / 1e9;

    // The check's rate counts the pages its host saw, while curl's counts every URL given to it.
    const double ours = host.pages / checkSeconds;
    const double theirs = urls.size() / curlSeconds;
    std::printf("pages parsed: %d, check: %.2f s, %.0f pages/s\n", host.pages, checkSeconds, ours);
    std::printf("curl --parallel-max 8: %zu URLs in %.2f s, %.0f pages/s (exit %d)\n", urls.size(),
                curlSeconds, theirs, curl.exitCode());
    std::printf("ratio: %.2f (goal >= 0.5)\n", ours / theirs);
    std::printf("resident memory: %ld KiB after 500 pages, %ld KiB at the end (%+.1f %%)\n", host.rssAt500,
                rssEnd, 100.0 * (rssEnd - host.rssAt500) / host.rssAt500);
    server.kill();
    server.waitForFinished();
    // The global database is released here, while the temporary folder still exists; dir is
    // destroyed only when main returns.
    DBGlobals::MyDB.reset();
    return 0;
}
