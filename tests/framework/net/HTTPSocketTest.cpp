/*
 * Drives HTTPSocket against a local test server and records every event it raises as a line of
 * text, so tests can check event order, the final status, headers and content, and what the server
 * received. Run issues one Get, optionally to a file, waits for a final event, then settles
 * briefly so that a second one would be caught. Cases cover the request sent, statuses and
 * unfollowed redirects, chunked bodies, idle time-outs, downloads to file, error codes for bad
 * replies and addresses with the socket reused afterwards, Close and deletion inside an event, and
 * certificate trust over TLS.
 */
#include "framework/net/HTTPSocket.h"

#include "NetTestSupport.h"
#include "servers/TestHttpServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using fw::HTTPSocket;
using fw::InternetHeaders;
using fw::String;
using testservers::Route;
using testservers::TestHttpServer;

namespace {

// Records every event of a socket as a line of text, plus the final reply.
struct Recorder {
    std::vector<std::string> events;
    // Counts final events (PageReceived, DownloadComplete or Error); a request must raise exactly
    // one.
    int finals = 0;
    int status = 0;
    int error = 0;
    std::string content;
    std::string file;
    InternetHeaders headers;
    // Whether the socket still reported a connection while its final event ran.
    bool connectedAtEnd = true;
    // Each ReceiveProgress as bytes received and announced total.
    std::vector<std::pair<fw::Int64, fw::Int64>> progress;

    void Attach(HTTPSocket& s) {
        s.Connected = [this] { events.push_back("Connected"); };
        s.SendProgress = [this](fw::Int64, fw::Int64 left) {
            events.push_back("SendProgress " + std::to_string(left));
            return false;
        };
        s.HeadersReceived = [this](const InternetHeaders&, fw::Integer status) {
            events.push_back("HeadersReceived " + std::to_string(status));
        };
        s.ReceiveProgress = [this](fw::Int64 got, fw::Int64 total, const String&) {
            // Runs of ReceiveProgress collapse to one line, so event order does not depend on how
            // many reads there were; every pair still goes to progress.
            if (events.empty() || events.back() != "ReceiveProgress") events.push_back("ReceiveProgress");
            progress.emplace_back(got, total);
        };
        s.PageReceived = [this, &s](const String&, fw::Integer st, const InternetHeaders& h,
                                    const String& c) {
            events.push_back("PageReceived " + std::to_string(st));
            ++finals;
            status = st;
            headers = h;
            content = c.str();
            connectedAtEnd = s.IsConnected();
        };
        s.DownloadComplete = [this, &s](const String&, fw::Integer st, const InternetHeaders& h,
                                        const fw::FolderItem& f) {
            events.push_back("DownloadComplete " + std::to_string(st));
            ++finals;
            status = st;
            headers = h;
            file = f.AbsolutePath().str();
            connectedAtEnd = s.IsConnected();
        };
        s.Error = [this](fw::Integer code) {
            events.push_back("Error " + std::to_string(code));
            ++finals;
            error = code;
        };
    }
};

class HTTPSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        nettest::EnsureApp();
        ASSERT_TRUE(server.Start());
        rec.Attach(socket);
    }

    // Runs one request and waits until it has ended (and a little longer, so
    // that a second final event would be seen).
    void Run(const std::string& url, const QString& file = QString()) {
        // Reset so the wait below sees only this request's final event.
        rec.finals = 0;
        if (file.isEmpty())
            socket.Get(url);
        else
            socket.Get(url, fw::FolderItem(String(file.toStdString())));
        ASSERT_TRUE(nettest::WaitFor([&] { return rec.finals > 0; })) << "request did not end: " << url;
        nettest::Settle(50);
        // The settle above gives a second final event time to appear; exactly one is allowed.
        EXPECT_EQ(rec.finals, 1) << url;
    }

    TestHttpServer server;
    HTTPSocket socket;
    Recorder rec;
};

TEST_F(HTTPSocketTest, PageEventsInOrderAndTheRequestSent) {
    const std::string body(100000, 'p');
    server.Serve("/page", body);
    // The value holds a line break: the sent header must carry the CR and the LF as two spaces, so
    // no Injected header reaches the server.
    socket.SetRequestHeader("User-Agent", "rank-test/1.0\r\nInjected: yes");
    Run(server.Url("/page?q=red+shoes"));

    ASSERT_GE(rec.events.size(), 5u);
    EXPECT_EQ(rec.events[0], "Connected");
    // SendProgress reports the bytes left, 0 once the request is sent.
    EXPECT_EQ(rec.events[1], "SendProgress 0");
    EXPECT_EQ(rec.events[2], "HeadersReceived 200");
    EXPECT_EQ(rec.events[3], "ReceiveProgress");
    EXPECT_EQ(rec.events.back(), "PageReceived 200");
    EXPECT_EQ(rec.content, body);
    // The connection is already closed when PageReceived runs.
    EXPECT_FALSE(rec.connectedAtEnd);
    EXPECT_EQ(rec.progress.back(), std::make_pair(fw::Int64(100000), fw::Int64(100000)));
    EXPECT_TRUE(rec.headers.Value(String("content-type")).ExactEquals("text/html; charset=utf-8"));

    ASSERT_EQ(server.RequestCount(), 1u);
    const auto r = server.Requests()[0];
    EXPECT_EQ(r.method + " " + r.target + " " + r.version, "GET /page?q=red+shoes HTTP/1.1");
    EXPECT_EQ(r.Header("Host"), "127.0.0.1:" + std::to_string(server.Port()));
    // Each request asks the server to close the connection and offers no Accept-Encoding.
    EXPECT_EQ(r.Header("Connection"), "close");
    EXPECT_EQ(r.Header("Accept-Encoding"), "");
    EXPECT_EQ(r.Header("User-Agent"), "rank-test/1.0  Injected: yes");
    EXPECT_EQ(r.Header("Injected"), "");
}

TEST_F(HTTPSocketTest, EveryStatusIsAReplyAndRedirectsAreNotFollowed) {
    // Error statuses arrive as ordinary pages with their bodies, not as Error events.
    server.Reply("/missing", 404, {}, "gone");
    server.Reply("/broken", 500, {}, "oops");
    server.Redirect("/old", 302, "/new");
    server.Serve("/new", "new page");

    Run(server.Url("/missing"));
    EXPECT_EQ(rec.status, 404);
    EXPECT_EQ(rec.content, "gone");
    Run(server.Url("/broken"));
    EXPECT_EQ(rec.status, 500);

    server.ClearRequests();
    Run(server.Url("/old"));
    EXPECT_EQ(rec.status, 302);
    EXPECT_TRUE(rec.headers.Value(String("LOCATION")).ExactEquals("/new"));
    // The redirect is reported, not followed: the server saw one request.
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(rec.error, 0);
}

TEST_F(HTTPSocketTest, NewGetInsidePageReceivedFollowsARelativeLocation) {
    server.Redirect("/old", 302, "/new?x=1");
    server.Serve("/new", "new page");
    std::vector<int> statuses;
    // Replaces the recorder's handler; a Get issued from inside it must start a new request, with
    // the relative Location resolved against the previous URL.
    socket.PageReceived = [&](const String&, fw::Integer status, const InternetHeaders& h, const String& c) {
        statuses.push_back(status);
        if (status == 302)
            socket.Get(h.Value(String("location")));
        else
            rec.content = c.str();
    };
    socket.Get(server.Url("/old"));
    ASSERT_TRUE(nettest::WaitFor([&] { return statuses.size() == 2; }));
    nettest::Settle(50);
    EXPECT_EQ(statuses, (std::vector<int>{302, 200}));
    EXPECT_EQ(rec.content, "new page");
    EXPECT_EQ(server.Requests().back().target, "/new?x=1");
}

TEST_F(HTTPSocketTest, ChunkedBodyIsDecoded) {
    Route r;
    r.body = std::string(10000, 'c') + "end";
    r.chunked = true;
    r.chunkSize = 333;
    // 10003 bytes in 333-byte chunks, sent in 1500-byte pieces, so chunk headers and data straddle
    // reads.
    r.trickleBytes = 1500; // chunks split across reads
    r.trickleIntervalMs = 1;
    server.SetRoute("/chunked", r);
    Run(server.Url("/chunked"));
    EXPECT_EQ(rec.status, 200);
    EXPECT_EQ(rec.content, r.body);
    // A chunked reply announces no length, so the total in progress stays 0.
    EXPECT_EQ(rec.progress.back().second, 0); // no announced total
}

TEST_F(HTTPSocketTest, StalledServerEndsInTimeOutError) {
    Route r;
    r.stall = true;
    server.SetRoute("/stall", r);
    // The limit stays set for the rest of this test, the slow reply included.
    socket.IdleTimeOut(300);
    Run(server.Url("/stall"));
    EXPECT_EQ(rec.error, fw::SocketError::kTimedOut);
    EXPECT_EQ(socket.LastErrorCode(), fw::SocketError::kTimedOut);

    // Accepted but never read: the same.
    server.StallOnAccept(true);
    Run(server.Url("/anything"));
    EXPECT_EQ(rec.error, fw::SocketError::kTimedOut);
    server.StallOnAccept(false);

    // A slow but steady reply is not cut off.
    Route slow;
    // 3000 bytes arrive in ten pieces of 300; steady arrival must keep the idle limit from firing
    // over a reply that takes about a second.
    slow.body = std::string(3000, 's');
    slow.trickleBytes = 300;
    slow.trickleIntervalMs = 100;
    server.SetRoute("/slow", slow);
    rec.error = 0;
    Run(server.Url("/slow"));
    EXPECT_EQ(rec.error, 0);
    EXPECT_EQ(rec.content, slow.body);
}

TEST_F(HTTPSocketTest, DownloadToFileWithProgressForAnyStatus) {
    QTemporaryDir dir;
    const QString file = dir.filePath("Rankvane Download.dmg");
    {
        // The old file is longer than the new body, so the content check also shows it was
        // truncated, not overwritten in place.
        QFile old(file); // an earlier file of that name is replaced
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(std::string(500000, 'o').c_str());
    }
    Route r;
    r.body = std::string(300000, 'd');
    r.trickleBytes = 65536;
    r.trickleIntervalMs = 5;
    server.SetRoute("/file.dmg", r);
    Run(server.Url("/file.dmg"), file);
    EXPECT_EQ(rec.events.back(), "DownloadComplete 200");
    EXPECT_EQ(rec.file, file.toStdString());
    EXPECT_FALSE(rec.connectedAtEnd);
    EXPECT_GT(rec.progress.size(), 2u);
    // Bytes received must strictly increase from one report to the next.
    for (size_t i = 1; i < rec.progress.size(); ++i)
        EXPECT_GT(rec.progress[i].first, rec.progress[i - 1].first);
    EXPECT_EQ(rec.progress.back(), std::make_pair(fw::Int64(300000), fw::Int64(300000)));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), r.body);
    f.close();

    // A 404 still downloads: its body goes to the file and the event is DownloadComplete.
    server.Reply("/nope.dmg", 404, {}, "error page");
    Run(server.Url("/nope.dmg"), file);
    EXPECT_EQ(rec.events.back(), "DownloadComplete 404");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), "error page");
    f.close();

    // A folder where the file should go.
    Run(server.Url("/file.dmg"), dir.path());
    // A folder cannot be opened as the target file, which ends in kOpenConnection.
    EXPECT_EQ(rec.error, fw::SocketError::kOpenConnection);
}

TEST_F(HTTPSocketTest, BadRepliesAndPeersEndInOneErrorAndTheSocketIsReusable) {
    // A raw route sends its bytes as the whole reply.
    auto raw = [&](const std::string& path, std::string bytes) {
        Route r;
        r.raw = true;
        r.body = std::move(bytes);
        server.SetRoute(path, r);
    };
    raw("/notHttp", "<html>no status line</html>");
    raw("/badHeader", "HTTP/1.1 200 OK\r\nthis is not a header\r\n\r\nbody");
    Route cut;
    cut.body = std::string(50000, 'b');
    // The server stops after 20000 of 50000 bytes, which must give kLostConnection.
    cut.closeAfterBodyBytes = 20000;
    server.SetRoute("/cut", cut);
    Route endless;
    endless.endless = true;
    // An endless body passes the 1 MiB MaxPageBytes set below and gives kReplyTooLarge.
    server.SetRoute("/endless", endless);
    server.Serve("/ok", "fine");

    // A port that refuses: bind one, then free it.
    quint16 refused;
    {
        TestHttpServer other;
        ASSERT_TRUE(other.Start());
        // The server is destroyed at the end of the block, leaving its port with nothing
        // listening.
        refused = other.Port();
    }
    socket.MaxPageBytes(1024 * 1024);

    struct Case {
        std::string url;
        int code;
    };
    const Case cases[] = {
        {server.Url("/notHttp"), fw::SocketError::kOpenConnection},
        {server.Url("/badHeader"), fw::SocketError::kOpenConnection},
        {server.Url("/cut"), fw::SocketError::kLostConnection},
        {server.Url("/endless"), fw::SocketError::kReplyTooLarge},
        // Host names the socket refuses before any look-up: tests never ask a resolver.
        {"http://bad%host/", fw::SocketError::kNameResolution},
        {"http://[::1/", fw::SocketError::kNameResolution},
        {"http://127.0.0.1:" + std::to_string(refused) + "/", fw::SocketError::kLostConnection},
        {"http://127.0.0.1:99999/", fw::SocketError::kInvalidPort},
        {"gopher://127.0.0.1/", fw::SocketError::kOpenConnection},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        rec.events.clear();
        rec.error = 0;
        Run(c.url);
        EXPECT_EQ(rec.error, c.code);
        EXPECT_EQ(socket.LastErrorCode(), c.code);
        EXPECT_EQ(rec.events.back(), "Error " + std::to_string(c.code));
        EXPECT_FALSE(socket.IsConnected());

        // After each failure the same socket must complete a good request.
        rec.error = 0;
        Run(server.Url("/ok"));
        EXPECT_EQ(rec.error, 0);
        EXPECT_EQ(rec.content, "fine");
    }
}

TEST_F(HTTPSocketTest, CloseSilencesAndDeletingInsideAnEventIsSafe) {
    Route slow;
    slow.body = std::string(4000, 's');
    slow.trickleBytes = 100;
    slow.trickleIntervalMs = 20;
    server.SetRoute("/slow", slow);
    socket.Get(server.Url("/slow"));
    ASSERT_TRUE(nettest::WaitFor([&] { return !rec.progress.empty(); }));
    // Close in mid-reply: no further events, and no final event at all.
    socket.Close();
    const size_t seen = rec.events.size();
    nettest::Settle(300);
    EXPECT_EQ(rec.events.size(), seen);
    EXPECT_EQ(rec.finals, 0);

    server.Serve("/page", "x");
    auto owned = std::make_unique<HTTPSocket>();
    bool done = false;
    // Deleting the socket from inside its own event must not crash; the settle lets any pending
    // work run afterwards.
    owned->PageReceived = [&](const String&, fw::Integer, const InternetHeaders&, const String&) {
        owned.reset();
        done = true;
    };
    owned->Get(server.Url("/page"));
    ASSERT_TRUE(nettest::WaitFor([&] { return done; }));
    nettest::Settle(50);
}

TEST(HTTPSocketTls, CertificateIsVerifiedUnlessTrusted) {
    nettest::EnsureApp();
    QTemporaryDir dir;
    QString cert, key;
    ASSERT_TRUE(nettest::MakeCertificate(dir.path(), cert, key));
    TestHttpServer server;
    ASSERT_TRUE(server.StartTls(cert, key));
    server.Serve("/secure", "secret page");

    HTTPSocket socket;
    Recorder rec;
    rec.Attach(socket);
    // The socket does not trust this certificate by default: the first Get must fail with
    // kOpenConnection before any request reaches the server.
    socket.Get(server.Url("/secure"));
    ASSERT_TRUE(nettest::WaitFor([&] { return rec.finals > 0; }));
    EXPECT_EQ(rec.error, fw::SocketError::kOpenConnection);
    EXPECT_FALSE(socket.LastTLSErrorText().empty());
    const String fingerprint = socket.PeerCertificateFingerprint();
    // The fingerprint of the rejected peer is still available after the failure, 64 characters
    // long.
    EXPECT_EQ(fingerprint.size(), 64u);
    EXPECT_EQ(server.RequestCount(), 0u);

    // Trusting that exact fingerprint lets the second Get through.
    socket.TrustCertificate(fingerprint);
    rec.finals = 0;
    socket.Get(server.Url("/secure"));
    ASSERT_TRUE(nettest::WaitFor([&] { return rec.finals > 0; }));
    EXPECT_EQ(rec.status, 200);
    EXPECT_EQ(rec.content, "secret page");
    // Over TLS the Host header still names the address and port.
    EXPECT_EQ(server.Requests().at(0).Header("Host"), "127.0.0.1:" + std::to_string(server.Port()));
}

} // namespace
