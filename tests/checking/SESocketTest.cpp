// The query socket's reply kinds: the events its owner sees, in order, with
// the log lines, against the loopback server.
#include "checking/SESocket.h"

#include "CheckEnv.h"

#include <gtest/gtest.h>

using namespace checktest;

namespace {

class SESocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = env.EngineId("Google US");
        path = env.PointAtServer(engine);
        item = std::make_shared<QKeywords>();
        item->Keyword = "red shoes";
        item->seId = engine;
        item->SearchEngineURL = env.db->GetSEURLForId(engine);
        socket.UpdateStatus = [this](const fw::String& t) { events.push_back("Status " + t.str()); };
        socket.FinishedScan = [this](const std::shared_ptr<QKeywords>& i) {
            events.push_back("FinishedScan " + i->Content.str());
        };
        socket.Error = [this](fw::Integer code) { events.push_back("Error " + std::to_string(code)); };
        socket.NextItem = [this] {
            events.push_back(std::string("NextItem ") + (socket.InUse ? "busy" : "free"));
        };
        socket.ItemDropped = [this](const std::shared_ptr<QKeywords>&) { events.push_back("Dropped"); };
    }
    bool Ended() const {
        for (const auto& e : events)
            if (e.rfind("NextItem", 0) == 0 || e == "Dropped") return true;
        return false;
    }
    void Fetch() {
        socket.GetNextItem(item);
        EXPECT_TRUE(socket.InUse);
        ASSERT_TRUE(WaitFor([&] { return Ended(); }));
        Settle(50);
    }

    CheckEnv env;
    fw::Int64 engine = 0;
    std::string path;
    std::shared_ptr<QKeywords> item;
    SESocket socket;
    std::vector<std::string> events;
};

TEST_F(SESocketTest, PageReceivedAsUTF8) {
    testservers::Route r;
    r.body = "caf\xE9";
    r.contentType = "text/html; charset=windows-1252";
    env.server.SetRoute(path, r);
    Fetch();
    EXPECT_EQ(events, (std::vector<std::string>{"Status Connected To Google US for red shoes",
                                                "Status Results received for red shoes in Google US",
                                                "FinishedScan caf\xC3\xA9", "NextItem free"}));
    EXPECT_FALSE(socket.InUse);
    ASSERT_EQ(env.server.Requests().size(), 1u);
    EXPECT_NE(env.server.Requests()[0].target.find("q=red+shoes"), std::string::npos);
}

TEST_F(SESocketTest, RedirectFollowedForTheSameItem) {
    env.server.Redirect(path, 302, "/moved?x=1");
    env.server.Serve("/moved", "page");
    Fetch();
    EXPECT_EQ(events, (std::vector<std::string>{"Status Connected To Google US for red shoes",
                                                "Status Redirect for red shoes in Google US",
                                                "Status Connected To Google US for red shoes",
                                                "Status Results received for red shoes in Google US",
                                                "FinishedScan page", "NextItem free"}));
}

TEST_F(SESocketTest, RepliesWithoutAPageAreDroppedSilently) {
    struct Case {
        const char* name;
        testservers::Route route;
        size_t requests;
    };
    testservers::Route notFound;
    notFound.status = 404;
    notFound.body = "nope";
    testservers::Route empty;
    empty.body = "";
    testservers::Route loop;
    loop.status = 302;
    loop.headers = {{"Location", path + "?again"}};
    testservers::Route otherScheme;
    otherScheme.status = 302;
    otherScheme.headers = {{"Location", "ftp://127.0.0.1/file"}};
    testservers::Route bracketHost;
    bracketHost.status = 302;
    bracketHost.headers = {{"Location", "[[x]"}};
    testservers::Route colonHost;
    colonHost.status = 302;
    colonHost.headers = {{"Location", "http://a]b::80/"}};
    for (const Case& c :
         {Case{"404", notFound, 1}, Case{"empty 200", empty, 1},
          Case{"redirect loop", loop, 1 + SESocket::kMaxRedirects}, Case{"ftp redirect", otherScheme, 1},
          Case{"malformed host [[x]", bracketHost, 1}, Case{"malformed host a]b:", colonHost, 1}}) {
        events.clear();
        env.server.ClearRequests();
        env.server.SetRoute(path, c.route);
        Fetch();
        ASSERT_FALSE(events.empty()) << c.name;
        EXPECT_EQ(events.back(), "Dropped") << c.name;
        for (const auto& e : events)
            EXPECT_TRUE(e.rfind("Status Connected To", 0) == 0 || e.rfind("Status Redirect", 0) == 0 ||
                        e == "Dropped")
                << c.name << ": " << e;
        EXPECT_FALSE(socket.InUse);
        EXPECT_EQ(env.server.Requests().size(), c.requests) << c.name;
    }
}

TEST_F(SESocketTest, FailuresReportedThenFree) {
    // Malformed reply, a reply cut short, a refused connection: Error with the client's code.
    testservers::Route malformed;
    malformed.raw = true;
    malformed.body = "HTTP/1.1 two hundred\r\n\r\n";
    testservers::Route cut;
    cut.body = std::string(5000, 'x');
    cut.closeAfterBodyBytes = 100;
    for (const testservers::Route& r : {malformed, cut}) {
        events.clear();
        env.server.SetRoute(path, r);
        Fetch();
        ASSERT_GE(events.size(), 3u);
        EXPECT_EQ(events[events.size() - 3],
                  "Status Error retrieving search results for red shoes in Google US");
        EXPECT_EQ(events[events.size() - 2].rfind("Error 10", 0), 0u) << events[events.size() - 2];
        EXPECT_EQ(events.back(), "NextItem free");
    }
}

TEST_F(SESocketTest, TemplateWithAMalformedHostFailsBeforeAnyLookUp) {
    item->SearchEngineURL = "http://a^b/search?q=[^0]";
    Fetch();
    EXPECT_EQ(events,
              (std::vector<std::string>{"Status Error retrieving search results for red shoes in Google US",
                                        "Error 103", "NextItem free"}));
    EXPECT_FALSE(socket.InUse);
}

TEST_F(SESocketTest, ConnectTimeOutIsErrorMinusTwo) {
    UnansweredPort port;
    Preferences::SetIntegerValue("Connection_Timeout", 1);
    item->SearchEngineURL = "http://127.0.0.1:" + std::to_string(port.Port()) + "/search?q=[^0]";
    Fetch();
    EXPECT_EQ(events, (std::vector<std::string>{"Status Connection timed out for red shoes in Google US",
                                                "Error -2", "NextItem free"}));
}

} // namespace
