// Whole rank checks against the loopback server: dispatch, paging and
// counting, storing, every result-page family, and the broken pages and
// peers that must still let a check end.
#include "CheckEnv.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <set>

using namespace checktest;

namespace {

// Each test gets its own CheckEnv, which holds the loopback server, the database and the recorded
// dialogs, plus a FakeHost and a FakeOwner that record what the check reports.
class RankCheckTest : public ::testing::Test {
protected:
    CheckEnv env;
    FakeHost host;
    FakeOwner owner;
};

// Returns the value of name= up to the next & or the end, or "" when it is absent. For example,
// "/s?hl=da&q=red+shoes&start=0" with name "q" finds "q=", stops at the & before start, and
// returns "red+shoes".
std::string Query(const std::string& target, const std::string& name) {
    const size_t at = target.find(name + "=");
    if (at == std::string::npos) return "";
    const size_t end = target.find('&', at);
    return target.substr(at + name.size() + 1,
                         end == std::string::npos ? std::string::npos : end - at - name.size() - 1);
}

// --- Dispatch ---

TEST_F(RankCheckTest, HandOutPassSpreadsItemsOverEngines) {
    // Both engines stall, so no socket ever finishes and the state right after CheckRankings stays
    // in view. Two keywords on two engines make four items. Max_Results 50 means five pages each,
    // hence 20 checks to process and a progress maximum of 20.
    const fw::Int64 a = env.EngineId("Google US"), b = env.EngineId("Yahoo US");
    testservers::Route stall;
    stall.stall = true;
    env.server.SetRoute(env.PointAtServer(a), stall);
    env.server.SetRoute(env.PointAtServer(b), stall);
    env.AddKeyword("K1");
    env.AddKeyword("K2");
    Preferences::SetIntegerValue("Max_Results", 50);
    Preferences::SetIntegerValue("Connection_Delay", 5);
    host.engines = {a, b};
    RankCheck check(host);
    check.UrlId = env.siteId;
    check.UrlToCheck = env.db->GetURLForID(env.siteId);
    check.CheckRankings();

    // Three sockets take three items, and the fourth, K1 on engine a, waits in the queue. The
    // order shows the newest keyword handed out first and, within a keyword, engine b before
    // engine a.
    ASSERT_EQ(check.AllSockets.size(), 3u);
    auto served = [&](int i) {
        const auto& item = check.AllSockets[i]->MyQueueItem();
        return item ? item->Keyword.str() + "/" + std::to_string(item->seId) : std::string("-");
    };
    const std::string A = std::to_string(a), B = std::to_string(b);
    EXPECT_EQ(served(0), "K2/" + B);
    EXPECT_EQ(served(1), "K2/" + A);
    EXPECT_EQ(served(2), "K1/" + B);
    ASSERT_EQ(check.keywordQueue.size(), 1u);
    EXPECT_EQ(check.TotalChecksToProcess, 20); // 4 items x 5 pages
    EXPECT_EQ(host.maximum, 20);
    // While a check runs, the global flag is set and the Check Now and Preferences buttons are
    // switched off.
    EXPECT_TRUE(MGlobals::IsCheckingRanking);
    EXPECT_FALSE(host.checkNow);
    EXPECT_FALSE(host.preferences);

    // Every socket busy: a pass hands out nothing and the timer keeps running.
    check.TryToCheckNextKeyword();
    EXPECT_EQ(check.keywordQueue.size(), 1u);
    EXPECT_EQ(check.SETimer1.Mode(), fw::Timer::ModeMultiple);
    check.StopCheck();
    EXPECT_TRUE(check.AllSockets.empty());
    EXPECT_TRUE(check.keywordQueue.empty());
    EXPECT_EQ(check.SETimer1.Mode(), fw::Timer::ModeOff);
    // The flag is process-wide, so it is cleared here to keep it from reaching later tests.
    MGlobals::IsCheckingRanking = false;
}

// With one engine only one request starts per pass: the second socket stays idle, and each call
// takes one keyword off the queue. Three keywords with Max_Results 100 give 3 × 10 = 30 checks.
TEST_F(RankCheckTest, OneEngineStartsOneRequestPerPassAndTimerPeriods) {
    const fw::Int64 a = env.EngineId("Google US");
    testservers::Route stall;
    stall.stall = true;
    env.server.SetRoute(env.PointAtServer(a), stall);
    for (const char* k : {"K1", "K2", "K3"})
        env.AddKeyword(k);
    Preferences::SetIntegerValue("Max_Results", 100);
    Preferences::SetIntegerValue("Connection_Delay", 5);
    host.engines = {a};
    RankCheck check(host);
    check.UrlId = env.siteId;
    check.UrlToCheck = env.db->GetURLForID(env.siteId);
    check.CheckRankings();
    EXPECT_EQ(check.keywordQueue.size(), 2u);
    EXPECT_TRUE(check.AllSockets[0]->InUse);
    EXPECT_FALSE(check.AllSockets[1]->InUse);
    EXPECT_EQ(check.TotalChecksToProcess, 30);
    EXPECT_EQ(check.SETimer1.Period(), 5000); // the first period is the whole delay
    check.TryToCheckNextKeyword();
    EXPECT_EQ(check.keywordQueue.size(), 1u);

    // Later periods: a whole number of seconds from 1 to the delay.
    for (auto [r, ms] : {std::pair{0.0, 1000}, {0.5, 3000}, {0.999, 5000}}) {
        // The random source is replaced with a fixed value, and each iteration captures its own r.
        fw::SetRandomSource([r = r] { return r; });
        check.SetRandomTimerPeriod();
        EXPECT_EQ(check.SETimer1.Period(), ms);
    }
    Preferences::SetIntegerValue("Connection_Delay", 0);
    check.SetRandomTimerPeriod();
    EXPECT_EQ(check.SETimer1.Period(), 0); // no pause at all

    // An idle socket meeting an empty queue switches the timer off.
    check.keywordQueue.clear();
    check.TryToCheckNextKeyword();
    EXPECT_EQ(check.SETimer1.Mode(), fw::Timer::ModeOff);
    // Asking for the next item on socket 1 while nothing is queued must not switch the timer back
    // on.
    check.LookupSocket_NextItem(1);
    EXPECT_EQ(check.SETimer1.Mode(), fw::Timer::ModeOff);
    check.StopCheck();
    MGlobals::IsCheckingRanking = false;
}

TEST_F(RankCheckTest, EarlyExits) {
    // UrlId points at the site, but UrlToCheck starts empty and no keywords exist yet, so each
    // call stops at a different early step.
    RankCheck check(host);
    check.mymessenger = &owner;
    check.UrlId = env.siteId;
    // No URL: a message, and the window can start again (nothing stays set).
    check.CheckRankings();
    ASSERT_EQ(env.dialogs->shown.size(), 1u);
    EXPECT_EQ(env.dialogs->shown[0].Main.str(), "No URL Set");
    EXPECT_FALSE(MGlobals::IsCheckingRanking);
    EXPECT_TRUE(host.checkNow);
    EXPECT_TRUE(host.engineList);
    // No keywords: the message, and the owner is told at once.
    check.UrlToCheck = "http://www.example.com/";
    check.CheckRankings();
    ASSERT_EQ(env.dialogs->shown.size(), 2u);
    EXPECT_EQ(env.dialogs->shown[1].Main.str(), "No keywords have been added for this website");
    // The owner hears about the end through mymessenger, and no socket was created.
    EXPECT_EQ(owner.messages, std::vector<std::string>{"rank-check-done"});
    EXPECT_TRUE(check.AllSockets.empty());
    MGlobals::IsCheckingRanking = false;
}

// --- Paging, counting and storing ---

struct PageCase {
    const char* name;
    // The engine's result pattern, set on the engine before each case.
    const char* pattern;
    std::string page;
    int maxResults;
    int position;
    int expectTotal;  // from 100
    int nextPosition; // -1: no next page queued
};

// Builds n result links numbered from 1. The link at siteAt (1-based, 0 for none) points at the
// site under test.
std::string HtmlResults(int n, int siteAt = 0) {
    std::string s;
    for (int i = 1; i <= n; ++i)
        s += i == siteAt ? "<a href=\"http://www.example.com/\">Our site</a>\n"
                         : "<a href=\"http://r" + std::to_string(i) + ".example.org/\">R" +
                               std::to_string(i) + "</a>\n";
    return s;
}
// One title element and one URL element per result, as the closing form's pattern reads them.
std::string ClosingXml(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i)
        s += "<t>T" + std::to_string(i) + "</t><url>http://r" + std::to_string(i) + ".example.org/</url>\n";
    return s;
}
// Like ClosingXml, but the URL element is prefixed and its closing tag differs in letter case from
// its opening tag.
std::string PrefixedXml(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i)
        s += "<t>T" + std::to_string(i) + "</t><web:Url>http://r" + std::to_string(i) +
             ".example.org/</web:URL>\n";
    return s;
}

TEST_F(RankCheckTest, PagingRuleAndProgressOnTheThreeResultForms) {
    const char* html = "<a href=\"(.*?)\">(.*?)</a>";
    const char* closing = "<t>(.*?)</t><url>(.*?)>";
    const char* prefixed = "<t>(.*?)</t>(<web:Url>.*?)</web:Url>";
    // A page that ends the item takes away all its remaining pages, (max − position) / 10. So 7
    // results at position 0 of 50 take 5 and leave 95, no results at 10 take 4, and a full page at
    // 40 takes the last 1. A page that goes on takes 1 and queues the next page at position +
    // results found (0 + 12 gives 12, 20 + 3 gives 23). The closing xml form stops after one page
    // and takes all of its pages, 200 / 10 = 20. A pattern that matches only empty text counts as
    // no results.
    const PageCase cases[] = {
        {"html 7 of 50", html, HtmlResults(7), 50, 0, 95, -1},
        {"html 10 of 50", html, HtmlResults(10), 50, 0, 99, 10},
        {"html later page reaching the maximum", html, HtmlResults(10), 50, 40, 99, -1},
        {"html 12 results", html, HtmlResults(12), 50, 0, 98, 12},
        {"html later page of 3 goes on", html, HtmlResults(3), 50, 20, 99, 23},
        {"no results", html, "<p>nothing</p>", 50, 10, 96, -1},
        {"closing xml 100 of 200", closing, ClosingXml(100), 200, 0, 80, -1},
        {"closing xml 50 of 50", closing, ClosingXml(50), 50, 0, 95, -1},
        {"prefixed xml follows the html rule", prefixed, PrefixedXml(10), 50, 0, 99, 10},
        {"empty matches move on", "(x?)(y?)", "abc", 50, 0, 95, -1},
    };
    const fw::Int64 engine = env.EngineId("Google US");
    const fw::Int64 keyword = env.AddKeyword("k");
    // Each case builds a new check with 100 checks left and a progress maximum of 100, so the
    // checks taken away and the progress value add up to 100.
    for (const PageCase& c : cases) {
        env.SetPattern(engine, c.pattern);
        Preferences::SetIntegerValue("Max_Results", c.maxResults);
        RankCheck check(host);
        check.UrlToCheck = "http://www.example.com/";
        check.SetRegexForCurrentURL();
        check.TotalChecksToProcess = 100;
        host.maximum = 100;
        QKeywords item;
        item.seId = engine;
        item.keywordId = keyword;
        item.urlId = env.siteId;
        item.Position = c.position;
        item.Content = fw::String(c.page);
        check.ParsePage(item);
        EXPECT_EQ(check.TotalChecksToProcess, c.expectTotal) << c.name;
        EXPECT_EQ(host.value, 100 - c.expectTotal) << c.name;
        if (c.nextPosition < 0) {
            EXPECT_TRUE(check.keywordQueue.empty()) << c.name;
        } else {
            ASSERT_EQ(check.keywordQueue.size(), 1u) << c.name;
            EXPECT_EQ(check.keywordQueue.back()->Position, c.nextPosition) << c.name;
            EXPECT_EQ(check.keywordQueue.back()->keywordId, keyword);
            EXPECT_TRUE(check.keywordQueue.back()->Content.empty());
            // A queued next page leaves the dispatch timer running.
            EXPECT_NE(check.SETimer1.Mode(), fw::Timer::ModeOff);
        }
    }
}

// Store_Results 5 keeps the first five ranks plus the site's own row. Rows read
// keyword|engine|rank|found|title|url. At position 10 the site is seventh on the page, so its rank
// is 10 + 7 = 17, and no other row on that page falls within the top five.
TEST_F(RankCheckTest, TopResultsAndTheSiteAreStored) {
    const fw::Int64 engine = env.EngineId("Google US");
    const fw::Int64 keyword = env.AddKeyword("k");
    env.SetPattern(engine, "<a href=\"(.*?)\">(.*?)</a>");
    Preferences::SetIntegerValue("Max_Results", 50);
    Preferences::SetIntegerValue("Store_Results", 5);
    RankCheck check(host);
    check.UrlToCheck = "http://www.example.com/";
    check.SetRegexForCurrentURL();
    check.TotalChecksToProcess = 5;
    QKeywords item;
    item.seId = engine;
    item.keywordId = keyword;
    item.urlId = env.siteId;
    item.Position = 10;
    item.Content = fw::String(HtmlResults(10, 7));
    check.ParsePage(item);
    const auto rows = env.Checks();
    ASSERT_EQ(rows.size(), 1u); // ranks 11 to 20: only the site's own result
    EXPECT_EQ(rows[0], "k|Google US|17|1|Our site|http://www.example.com/");

    // The same page parsed as the first page stores R1 to R5 and the site at rank 7, six rows in
    // all.
    env.db->SQLExecute("DELETE FROM checks");
    item.Position = 0;
    check.ParsePage(item);
    const auto first = env.Checks();
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(first[0], "k|Google US|1|0|R1|http://r1.example.org/");
    EXPECT_EQ(first[5], "k|Google US|7|1|Our site|http://www.example.com/");
}

// --- Whole checks ---

TEST_F(RankCheckTest, WholeCheckOnEveryFamily) {
    // ServeFamilies returns the ids of the engines served by the loopback server. The second
    // keyword carries reserved query characters plus a two-byte and a four-byte UTF-8 sequence.
    host.engines = env.ServeFamilies();
    const std::vector<std::string> keywords = {"red shoes", "AT&T c++ 50% #1 caf\xC3\xA9 \xF0\x9F\x91\x9F"};
    for (const auto& k : keywords)
        env.AddKeyword(k);
    RankCheck check(host);
    ASSERT_TRUE(env.Run(check, host, owner));
    EXPECT_EQ(owner.messages, std::vector<std::string>{"rank-check-done"});
    EXPECT_EQ(host.closes, 1);
    EXPECT_EQ(host.value, host.maximum);
    EXPECT_EQ(check.TotalChecksToProcess, 0);
    EXPECT_FALSE(check.isChecking);
    EXPECT_TRUE(env.unhandled.empty());

    // The site at its rank on every engine, for every keyword, stored byte for byte.
    const auto own = env.Checks("c.found=1");
    // Two keywords on five engines give ten rows where the site was found.
    ASSERT_EQ(own.size(), 10u);
    std::map<std::string, std::string> expected = {
        {"Google US", "4|1|Red & Shoes|http://www.example.com/shoes.html"},
        {"Yahoo US", "2|1|Example & Co. shoes|http://www.example.com/"},
        {"Bing US", "7|1|The \"best\" shoes|https://example.com/catalog"},
        {"Altavista US", "1|1|Example shoes \xE2\x80\x93 home|http://www.example.com/"},
        {"ASK Jeeves US", "5|1|Shoes at example.com|http://example.com/shop/index.html"},
    };
    for (const auto& row : own) {
        const auto engine = fw::NthField(fw::String(row), "|", 2).str();
        // Field 2 of a row is the engine name. The rest must follow it exactly, with title
        // entities decoded.
        EXPECT_NE(row.find("|" + engine + "|" + expected[engine]), std::string::npos) << row;
    }
    // Bing has the site at rank 7, so it stores six rows. The others have it within the top five
    // and store five.
    EXPECT_EQ(env.Checks().size(), 2u * (5 + 5 + 6 + 5 + 5)); // top five plus the site when below them
    // The keyword reaches every engine as the same query, form-encoded.
    std::set<std::string> queries;
    for (const auto& r : env.server.Requests())
        for (const char* name : {"q", "query"})
            if (!Query(r.target, name).empty()) queries.insert(Query(r.target, name));
    EXPECT_EQ(queries,
              (std::set<std::string>{"red+shoes", "AT%26T+c%2B%2B+50%25+%231+caf%C3%A9+%F0%9F%91%9F"}));
    // 2 keywords × 5 engines = 10 requests and 10 status lines, so no engine was asked for a
    // second page.
    EXPECT_EQ(env.server.RequestCount(), 10u);
    EXPECT_EQ(host.Lines("Results received for "), 10);
}

TEST_F(RankCheckTest, EveryResultCarriesTheCheckDateAndTheNextCheckTheChange) {
    const fw::Int64 google = env.EngineId("Google US");
    testservers::Route r;
    r.body = Fixture("google.html");
    env.server.SetRoute(env.PointAtServer(google), r);
    env.AddKeyword("red shoes");
    host.engines = {google};
    double now = fw::Date(2026, 3, 1, 10, 0, 0).UnixTime();
    // The wall clock is pinned so dateChecked is known, and it is moved between the two runs.
    fw::SetWallClock([&] { return now; });
    {
        // Each check lives in its own scope, so it is destroyed before the next one starts.
        RankCheck check(host);
        ASSERT_TRUE(env.Run(check, host, owner));
    }
    // The site moves from rank 4 to rank 2 at the next check.
    std::string page = Fixture("google.html");
    // The site's list item is cut out and put back before the second item, which makes it the
    // second result.
    const std::string site = "<li class=g><h3 class=r><a href=\"http://www.example.com/shoes.html\"";
    const size_t at = page.find(site);
    const size_t end = page.find("</li>", at) + 5;
    const std::string row = page.substr(at, end - at);
    page.erase(at, end - at);
    page.insert(page.find("<li class=g>", page.find("<li class=g>") + 1), row);
    r.body = page;
    env.server.SetRoute(env.PointAtServer(google), r);
    now = fw::Date(2026, 3, 2, 9, 30, 0).UnixTime();
    owner.messages.clear();
    {
        RankCheck check(host);
        ASSERT_TRUE(env.Run(check, host, owner));
    }
    // Puts the real clock back.
    fw::SetWallClock(nullptr);
    auto rs = env.db->SQLSelect(
        "SELECT dateChecked, rank, lastRank, change FROM checks WHERE found=1 ORDER BY dateChecked");
    std::vector<std::string> rows;
    for (; rs && !rs->EOF_(); rs->MoveNext())
        rows.push_back(rs->IdxField(1).StringValue().str() + "|" + rs->IdxField(2).StringValue().str() + "|" +
                       rs->IdxField(3).StringValue().str() + "|" + rs->IdxField(4).StringValue().str());
    // lastRank and change stay empty on the first check. The second records the old rank 4 and a
    // change of 4 − 2 = 2.
    EXPECT_EQ(rows, (std::vector<std::string>{"2026-03-01 10:00:00|4||", "2026-03-02 09:30:00|2|4|2"}));
}

TEST_F(RankCheckTest, FollowingPagesAreFetchedUntilTheMaximum) {
    const fw::Int64 google = env.EngineId("Google DK"); // its template pages with start=[^4]
    testservers::Route r;
    r.body = Fixture("google.html");
    env.server.SetRoute(env.PointAtServer(google), r);
    env.AddKeyword("red shoes");
    // Max_Results 30 at ten results a page gives three requests, at start 0, 10 and 20.
    Preferences::SetIntegerValue("Max_Results", 30);
    host.engines = {google};
    RankCheck check(host);
    ASSERT_TRUE(env.Run(check, host, owner));
    std::vector<std::string> starts;
    for (const auto& req : env.server.Requests())
        starts.push_back(Query(req.target, "start"));
    EXPECT_EQ(starts, (std::vector<std::string>{"0", "10", "20"}));
    // The same fixture is served for every page, so the site is found on each page, at 4, 14 and
    // 24.
    const auto own = env.Checks("c.found=1");
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(fw::NthField(fw::String(own[2]), "|", 3).str(), "24");
}

// Each case changes only the route or the engine's URL, then runs a whole check with its own host
// and owner. Whatever goes wrong, the check must end exactly once, have no checks left and raise
// no unhandled exception.
TEST_F(RankCheckTest, EveryBrokenPageOrPeerEndsTheCheck) {
    UnansweredPort unanswered;
    struct Case {
        const char* name;
        std::function<void(testservers::Route&)> setup;
        std::string url = {}; // replaces the engine's template when set
    };
    // Ten megabytes of spaces before the results list make a page far larger than usual.
    std::string big = Fixture("google.html");
    big.insert(big.find("<ol>"), std::string(10 * 1024 * 1024, ' '));
    const std::vector<Case> cases = {
        {"truncated mid-body",
         [](testservers::Route& r) { r.body = Fixture("google.html"), r.closeAfterBodyBytes = 500; }},
        {"10 MB page", [&](testservers::Route& r) { r.body = big; }},
        {"no results", [](testservers::Route& r) { r.body = Fixture("noresults.html"); }},
        {"backtracking past the match limit",
         [](testservers::Route& r) { r.body = Fixture("backtrack.xml"); }},
        {"404", [](testservers::Route& r) { r.status = 404, r.body = "no"; }},
        {"empty 200", [](testservers::Route& r) { r.body = ""; }},
        {"malformed status line",
         [](testservers::Route& r) { r.raw = true, r.body = "HTTP/1.1 2x0 OK\r\n\r\nx"; }},
        {"malformed header",
         [](testservers::Route& r) { r.raw = true, r.body = "HTTP/1.1 200 OK\r\nno colon here\r\n\r\n"; }},
        {"never answers", [](testservers::Route& r) { r.stall = true; }},
        {"unknown charset",
         [](testservers::Route& r) {
             r.body = Fixture("google.html"), r.contentType = "text/html; charset=x-nothing";
         }},
        {"invalid UTF-8",
         [](testservers::Route& r) { r.body = "\xFF\xFE" + Fixture("google.html") + "\xC3"; }},
        {"connection refused", [](testservers::Route&) {}, "http://127.0.0.1:1/search?q=[^0]"},
        {"no connection in time", [](testservers::Route&) {},
         "http://127.0.0.1:" + std::to_string(unanswered.Port()) + "/search?q=[^0]"},
    };
    const fw::Int64 yahoo = env.EngineId("Yahoo US");
    const fw::Int64 google = env.EngineId("Google US");
    env.AddKeyword("red shoes");
    Preferences::SetIntegerValue("Max_Results", 50);
    // A one-second connection timeout and a 500 ms socket idle time keep the stalling and
    // unanswered cases short. The static idle timeout is put back after the loop.
    Preferences::SetIntegerValue("Connection_Timeout", 1);
    RankCheck::SocketIdleTimeOutMs = 500;
    for (const Case& c : cases) {
        // The backtracking fixture is XML, so it goes to the Yahoo engine; every other case uses
        // Google.
        const bool xml = std::string(c.name).find("backtrack") != std::string::npos;
        const fw::Int64 engine = xml ? yahoo : google;
        testservers::Route r;
        c.setup(r);
        // Routes from the previous case are dropped, so only this case's reply is served.
        env.server.RemoveRoutes();
        env.server.SetRoute(env.PointAtServer(engine), r);
        // The refused and unanswered cases replace the engine's URL template in the database with
        // a loopback port that the test server does not handle.
        if (!c.url.empty()) {
            env.db->SQLExecute("UPDATE searchengines SET url=? WHERE id=?",
                               {fw::DatabaseValue(fw::String(c.url)), fw::DatabaseValue(engine)});
        }
        env.db->SQLExecute("DELETE FROM checks");
        FakeHost h;
        FakeOwner o;
        h.engines = {engine};
        RankCheck check(h);
        EXPECT_TRUE(env.Run(check, h, o)) << c.name;
        EXPECT_EQ(o.messages.size(), 1u) << c.name;
        EXPECT_EQ(h.closes, 1) << c.name;
        EXPECT_LE(check.TotalChecksToProcess, 0) << c.name;
        EXPECT_TRUE(env.unhandled.empty())
            << c.name << ": " << (env.unhandled.empty() ? "" : env.unhandled[0]);
    }
    RankCheck::SocketIdleTimeOutMs = 60000;
}

// The first engine has an empty pattern and the second an unclosed group. Each fails on both
// keywords but is reported once, so there are two unhandled messages in all. Each trail shows the
// parser's state at position 0 for the site. The other three engines still store both keywords: 3
// × 2 = 6 found rows.
TEST_F(RankCheckTest, APatternThatFailsIsReportedOncePerEngineAndTheCheckEnds) {
    host.engines = env.ServeFamilies();
    env.SetPattern(host.engines[0], "");
    env.SetPattern(host.engines[1], "(unclosed");
    env.AddKeyword("red shoes");
    env.AddKeyword("blue shoes");
    RankCheck check(host);
    ASSERT_TRUE(env.Run(check, host, owner));
    ASSERT_EQ(env.unhandled.size(), 2u);
    std::set<std::string> messages(env.unhandled.begin(), env.unhandled.end());
    EXPECT_TRUE(messages.count("Could not get parse code for the selected search engine"));
    for (const auto& t : env.trails)
        EXPECT_NE(t.find("Parsers.Run currentQueue not nil position: 0 urlid:http://www.example.com/"),
                  std::string::npos)
            << t;
    // The other engines' results are all there.
    EXPECT_EQ(env.Checks("c.found=1").size(), 6u);
}

TEST_F(RankCheckTest, StoppedCheckParsesAndStoresNothingMore) {
    host.engines = env.ServeFamilies();
    // Six keywords on every served engine give the parser enough pages to be caught in the middle
    // of one.
    for (int i = 0; i < 6; ++i)
        env.AddKeyword("keyword " + std::to_string(i));
    RankCheck check(host);
    check.UrlId = env.siteId;
    check.UrlToCheck = env.db->GetURLForID(env.siteId);
    check.mymessenger = &owner;
    check.CheckRankings();
    // Stop while the parser is in the middle of a page: every yield switches,
    // and the main flow stops the check as soon as it sees the parser running.
    const auto threshold = fw::Thread::SwitchThreshold();
    // With a zero threshold every yield switches flows, so the poll timer gets to run while the
    // parser is inside a page. The old threshold is put back before the assertions.
    fw::Thread::SwitchThreshold(std::chrono::nanoseconds(0));
    bool stopped = false;
    QTimer poll;
    // Runs on every event-loop pass and stops the check the first time the parser is seen running;
    // the flag keeps it to a single stop.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!stopped && check.Parsers.State() == fw::Thread::Running) {
            stopped = true;
            check.StopCheck();
        }
    });
    poll.start(0);
    // The wait also ends if the check finishes on its own. The ASSERT below fails that case, since
    // nothing would then have been stopped.
    ASSERT_TRUE(WaitFor([&] { return stopped || !owner.messages.empty(); }));
    poll.stop();
    fw::Thread::SwitchThreshold(threshold);
    ASSERT_TRUE(stopped);
    // Rows stored before the stop are the baseline; nothing may be added after it.
    const size_t stored = env.Checks().size();
    // A request a socket wrote just before the stop closed it reaches the
    // server's thread a moment later: count from when the server has caught up.
    size_t requests = env.server.RequestCount();
    // Waits, at most 40 × 50 ms, until the request count stays the same across one settle.
    for (int i = 0; i < 40; ++i) {
        Settle(50);
        const size_t now = env.server.RequestCount();
        if (now == requests) break;
        requests = now;
    }
    // Half a second more gives any late parse or request the chance to show up before the counts
    // are compared.
    Settle(500);
    EXPECT_EQ(env.Checks().size(), stored);
    EXPECT_EQ(env.server.RequestCount(), requests);
    EXPECT_TRUE(owner.messages.empty());
    EXPECT_EQ(host.closes, 0);
    EXPECT_NE(check.Parsers.State(), fw::Thread::Running);
    MGlobals::IsCheckingRanking = false;
}

} // namespace
