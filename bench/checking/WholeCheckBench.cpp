// A whole rank check against the loopback server: 200 keywords on five
// engines (one per family of result pattern), Max_Results 50, 8 query
// sockets, no pause between requests. Reports pages per second beside
// `curl --parallel --parallel-max 8` fetching the same URLs from the same
// server in the same run, and the resident memory after the first 500 pages
// and at the end.
#include "servers/TestHttpServer.h"

#include "checking/RankCheck.h"
#include "database/DBGlobals.h"
#include "preferences/Preferences.h"

#include "framework/core/MessageDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

long ResidentKiB() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

std::string Fixture(const char* name) {
    std::ifstream in(std::string(RANKVANE_SOURCE_DIR) + "/tests/fixtures/results/" + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct CountingHost : RankCheckHost {
    int pages = 0;
    long rssAt500 = 0;
    bool done = false;
    fw::Integer maximum = 0;
    void AppendStatusLine(const fw::String& text) override {
        if (text.str().rfind("Results received", 0) == 0 && ++pages == 500) rssAt500 = ResidentKiB();
    }
    bool HasProgressBar() const override { return true; }
    void SetProgressMaximum(fw::Integer m) override { maximum = m; }
    fw::Integer ProgressMaximum() const override { return maximum; }
    void SetProgressValue(fw::Integer) override {}
    void EnableCheckNow(bool) override {}
    void EnablePreferencesButton(bool) override {}
    void EnableEngineList(bool) override {}
    std::vector<fw::Int64> engines;
    std::vector<fw::Int64> SelectedEngineIds() override { return engines; }
    void CloseCheckWindow() override { done = true; }
};

struct Owner : messenger {
    fw::Boolean SendMessage(const fw::String&, const fw::Variant&) override { return false; }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fw::ScriptedDialogs::Scope dialogs;
    QTemporaryDir dir;
    Preferences::TestSetup();
    Preferences::SetIntegerValue("Max_Results", 50);
    Preferences::SetIntegerValue("Max_Connections", 8);
    Preferences::SetIntegerValue("Connection_Delay", 0);
    DBGlobals::MyDB = std::make_shared<RankDB>();
    auto& db = *DBGlobals::MyDB;
    db.NewDB("Dari Vedudoz", fw::FolderItem(fw::String(dir.path().toStdString())));

    testservers::TestHttpServer server;
    server.Start();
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
    CountingHost host;
    for (const auto& [name, body] : families) {
        const fw::Int64 id = db.GetSearchEngineIDForName(name);
        std::string url = db.GetSEURLForId(id).str();
        const size_t path = url.find('/', url.find("://") + 3);
        url = server.BaseUrl() + url.substr(path);
        db.SQLExecute("UPDATE searchengines SET url=? WHERE id=?",
                      {fw::DatabaseValue(fw::String(url)), fw::DatabaseValue(id)});
        const size_t q = url.find('?', server.BaseUrl().size());
        server.Serve(url.substr(server.BaseUrl().size(), q - server.BaseUrl().size()), body);
        host.engines.push_back(id);
    }
    const fw::Int64 site = db.AddURL("http://www.example.com/");
    for (int k = 0; k < 200; ++k)
        db.AddKeywordForURL(fw::String("keyword number " + std::to_string(k)), site);
    db.CommitDB();

    Owner owner;
    RankCheck check(host);
    check.UrlId = site;
    check.UrlToCheck = db.GetURLForID(site);
    check.mymessenger = &owner;
    QElapsedTimer t;
    t.start();
    check.CheckRankings();
    while (!host.done)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    const double checkSeconds = t.nsecsElapsed() / 1e9;
    const long rssEnd = ResidentKiB();
    db.CommitDB();

    // The same URLs through curl, 8 at a time.
    const auto requests = server.Requests();
    QFile config(dir.filePath("curl.cfg"));
    config.open(QIODevice::WriteOnly);
    for (const auto& r : requests)
        config.write(("url = \"" + server.BaseUrl() + r.target + "\"\noutput = \"/dev/null\"\n").c_str());
    config.close();
    t.restart();
    QProcess curl;
    curl.start("curl", {"--silent", "--parallel", "--parallel-max", "8", "-K", config.fileName()});
    curl.waitForFinished(-1);
    const double curlSeconds = t.nsecsElapsed() / 1e9;

    const double ours = host.pages / checkSeconds;
    const double theirs = requests.size() / curlSeconds;
    std::printf("pages parsed: %d, requests: %zu, check: %.2f s, %.0f pages/s\n", host.pages, requests.size(),
                checkSeconds, ours);
    std::printf("curl --parallel-max 8: %zu URLs in %.2f s, %.0f pages/s (exit %d)\n", requests.size(),
                curlSeconds, theirs, curl.exitCode());
    std::printf("ratio: %.2f (goal >= 0.5)\n", ours / theirs);
    std::printf("resident memory: %ld KiB after 500 pages, %ld KiB at the end (%+.1f %%)\n", host.rssAt500,
                rssEnd, 100.0 * (rssEnd - host.rssAt500) / host.rssAt500);
    server.Stop();
    DBGlobals::MyDB.reset();
    return 0;
}
