/*
 * Exercises TimeOutSocket's connect watchdog and the callbacks that end each Get. A Get with a
 * positive timeout arms a timer, visible through MyTimer(). If no connection is made in time, the
 * timer fires TimedOut once. Once the socket connects, the timer is dropped, so later failures
 * come out as Error. Events logs every callback as one string in order, so each test can compare
 * the whole sequence after letting the watchdog's period pass.
 */
#include "checking/TimeOutSocket.h"

#include "CheckTestSupport.h"
#include "servers/TestHttpServer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using checktest::Settle;
using checktest::WaitFor;
using testservers::Route;
using testservers::TestHttpServer;

namespace {

// Ordered record of the socket's callbacks; pages log their status and body, downloads only their
// status.
struct Events {
    std::vector<std::string> log;
    void Attach(TimeOutSocket& s) {
        s.TimedOut = [this] { log.push_back("TimedOut"); };
        s.Connected = [this] { log.push_back("Connected"); };
        s.Error = [this](fw::Integer code) { log.push_back("Error " + std::to_string(code)); };
        s.PageReceived = [this](const fw::String&, fw::Integer status, const fw::InternetHeaders&,
                                const fw::String& content) {
            log.push_back("Page " + std::to_string(status) + " " + content.str());
        };
        s.DownloadComplete = [this](const fw::String&, fw::Integer status, const fw::InternetHeaders&,
                                    const fw::FolderItem&) {
            log.push_back("File " + std::to_string(status));
        };
    }
    // A Get has ended at its first logged event other than "Connected", since every ending path
    // logs something else.
    bool Ended() const {
        for (const auto& e : log)
            if (e != "Connected") return true;
        return false;
    }
};

class TimeOutSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        checktest::EnsureApp();
        ASSERT_TRUE(server.Start());
        events.Attach(socket);
    }
    TestHttpServer server;
    TimeOutSocket socket;
    Events events;
};

// The 200 ms watchdog is passed; Settle(300) then shows that the connect attempt's own failure
// adds no Error after TimedOut.
TEST_F(TimeOutSocketTest, WatchdogFiresOnceWhenNoConnectionIsMade) {
    checktest::UnansweredPort port;
    socket.Get(fw::String("http://127.0.0.1:" + std::to_string(port.Port()) + "/"), fw::FolderItem(), 200);
    ASSERT_TRUE(WaitFor([&] { return events.Ended(); }));
    Settle(300);
    EXPECT_EQ(events.log, std::vector<std::string>{"TimedOut"});
    EXPECT_FALSE(socket.IsConnected());
}

// For 0 and -5, no timer exists right after Get and nothing is logged; Close between rounds keeps
// the second Get from meeting the first one's pending connect.
TEST_F(TimeOutSocketTest, NoWatchdogWithoutPositiveTimeout) {
    checktest::UnansweredPort port;
    for (fw::Integer timeout : {0, -5}) {
        socket.Get(fw::String("http://127.0.0.1:" + std::to_string(port.Port()) + "/"), fw::FolderItem(),
                   timeout);
        EXPECT_EQ(socket.MyTimer(), nullptr);
        Settle(300);
        EXPECT_TRUE(events.log.empty()) << timeout;
        socket.Close();
    }
}

// 404 and 500 replies arrive as PageReceived rather than Error. The timer is already gone at the
// first ending event, and exactly two events within 250 ms show that no TimedOut follows a 100 ms
// watchdog.
TEST_F(TimeOutSocketTest, ConnectedDropsTheWatchdogAndRepliesOfAnyStatusArePages) {
    server.Serve("/ok", "fine");
    server.Reply("/missing", 404, {}, "gone");
    server.Reply("/broken", 500, {}, "oops");
    for (const char* path : {"/ok", "/missing", "/broken"}) {
        events.log.clear();
        socket.Get(fw::String(server.Url(path)), fw::FolderItem(), 100);
        ASSERT_TRUE(WaitFor([&] { return events.Ended(); }));
        EXPECT_EQ(socket.MyTimer(), nullptr);
        Settle(250); // past the watchdog's period
        ASSERT_EQ(events.log.size(), 2u) << path;
        EXPECT_EQ(events.log[0], "Connected");
    }
    // Checks only the last loop round, the 500 reply, because the log is cleared each round.
    EXPECT_EQ(events.log[1], "Page 500 oops");
}

// The first Get's 100 ms watchdog on an unanswered port would fire; the second Get replaces it, so
// the log holds only the served page.
TEST_F(TimeOutSocketTest, ANewGetReplacesAnArmedWatchdog) {
    checktest::UnansweredPort port;
    server.Serve("/ok", "fine");
    socket.Get(fw::String("http://127.0.0.1:" + std::to_string(port.Port()) + "/"), fw::FolderItem(), 100);
    socket.Get(fw::String(server.Url("/ok")), fw::FolderItem(), 10000);
    ASSERT_TRUE(WaitFor([&] { return events.Ended(); }));
    Settle(300);
    EXPECT_EQ(events.log, (std::vector<std::string>{"Connected", "Page 200 fine"}));
}

// A non-empty FolderItem sends the reply to DownloadComplete instead of PageReceived.
TEST_F(TimeOutSocketTest, DownloadToFile) {
    QTemporaryDir dir;
    server.Serve("/file", "body");
    socket.Get(fw::String(server.Url("/file")), fw::FolderItem(fw::String(dir.filePath("f").toStdString())),
               5000);
    ASSERT_TRUE(WaitFor([&] { return events.Ended(); }));
    EXPECT_EQ(events.log, (std::vector<std::string>{"Connected", "File 200"}));
}

// The stalled route connects but never answers. The 300 ms idle limit ends it with Error 104, not
// TimedOut, even though the 100 ms watchdog has passed.
TEST_F(TimeOutSocketTest, FailuresAfterConnectingAreErrorsNotTimeOuts) {
    Route stall;
    stall.stall = true;
    server.SetRoute("/stall", stall);
    socket.IdleTimeOut(300);
    socket.Get(fw::String(server.Url("/stall")), fw::FolderItem(), 100);
    ASSERT_TRUE(WaitFor([&] { return events.Ended(); }));
    EXPECT_EQ(events.log, (std::vector<std::string>{"Connected", "Error 104"}));

    // Refused: one Error, the watchdog gone with it.
    events.log.clear();
    // The URL is taken before Stop, so the next Get is refused.
    const std::string refused = server.Url("/");
    server.Stop();
    socket.Get(fw::String(refused), fw::FolderItem(), 5000);
    ASSERT_TRUE(WaitFor([&] { return events.Ended(); }));
    EXPECT_EQ(socket.MyTimer(), nullptr);
    Settle(100);
    ASSERT_EQ(events.log.size(), 1u);
    EXPECT_EQ(events.log[0].rfind("Error", 0), 0u);
}

} // namespace
