/*
 * Each test starts an FtpTestServer on loopback, drives an FTPSocket against it, and checks the
 * outcome through a Recorder bound to that socket. The pattern is the same throughout: clear the
 * recorded final events, start one operation, then wait until a given number of final events has
 * arrived. The test then compares the event strings, the server's command log and the bytes on
 * either side. Server faults are chosen by name through FtpServerOptions, and the client's
 * time-out is shortened where a case depends on it.
 */
#include "ftpkit/FTPSocket.h"

#include "FtpKitTestSupport.h"
#include "servers/FtpTestServer.h"

#include <QDir>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

using ftpkit::FTPSocket;
using ftptest::Recorder;
using testservers::FtpServerOptions;
using testservers::FtpTestServer;

namespace {

// The fixed seed 42 makes every run produce the same bytes. Only the low 8 bits of each 32-bit
// draw are kept. Qt::Uninitialized skips zero-filling because every byte is written in the loop.
QByteArray RandomBytes(qsizetype n) {
    QByteArray b(n, Qt::Uninitialized);
    QRandomGenerator gen(42);
    for (qsizetype i = 0; i < n; ++i)
        b[i] = static_cast<char>(gen.generate() & 0xff);
    return b;
}

// The ASSERT_TRUE returns from this helper only, not from the calling test. The QFile closes, and
// so flushes, when f goes out of scope, before any caller reads the file back.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened reads as an empty array, so a missing file compares unequal to any
// non-empty expected content.
QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

fw::FolderItem Item(const QString& path) {
    return fw::FolderItem(fw::String(path.toStdString()));
}

// The recorder is bound in the constructor, so even events fired during the first Login call are
// captured. LogIn succeeds only when the first final event is LoggedIn; a LoginFailed or a 30 s
// wait with no event returns false.
struct Session {
    FTPSocket socket;
    Recorder rec;
    Session() { rec.Bind(socket); }
    bool LogIn(int port, const char* user = "user", const char* pass = "secret") {
        socket.Login("127.0.0.1", port, user, pass);
        return rec.WaitForCount(1) && rec.finals.back() == "LoggedIn";
    }
    // Only the final events are cleared; progress, transferred, listing and connectedAtFailure
    // keep their values. WaitForCount counts every final event recorded so far, so it must start
    // from zero for the next operation.
    void Clear() { rec.finals.clear(); }
};

// Each test gets its own temporary local folder, removed when the fixture is destroyed, and the
// application object exists before any socket is made.
class FTPSocketTest : public ::testing::Test {
protected:
    void SetUp() override { ftptest::EnsureApp(); }
    QTemporaryDir local;
};

} // namespace

TEST_F(FTPSocketTest, LoginPathsAndCommandSequence) {
    FtpTestServer server;
    FtpServerOptions o;
    o.anonymous = true;
    ASSERT_TRUE(server.Start(o));

    Session s;
    s.socket.Login("127.0.0.1", server.Port(), "user", "secret");
    // The first progress pair arrives before Login returns.
    ASSERT_FALSE(s.rec.progress.empty());
    EXPECT_EQ(s.rec.progress.front(), "Logging In...|Opening Connection");
    ASSERT_TRUE(s.rec.WaitForCount(1));
    EXPECT_EQ(s.rec.finals, std::vector<std::string>{"LoggedIn"});
    EXPECT_TRUE(s.socket.LoggedIn());
    EXPECT_TRUE(s.socket.IsIdle());
    EXPECT_EQ(s.socket.CurrentDirectory().str(), "/");
    // The expected log shows only these three commands, with the password as ****.
    EXPECT_EQ(server.Commands(), (QStringList{"USER user", "PASS ****", "PWD"}));

    // A refused password: the connection is closed before the event.
    Session bad;
    bad.socket.Login("127.0.0.1", server.Port(), "user", "wrong");
    ASSERT_TRUE(bad.rec.WaitForCount(1));
    EXPECT_EQ(bad.rec.finals, std::vector<std::string>{"LoginFailed 530"});
    // connectedAtFailure is read inside the LoginFailed callback, so false means the socket was
    // already disconnected when the event fired.
    EXPECT_FALSE(bad.rec.connectedAtFailure);
    EXPECT_FALSE(bad.socket.LoggedIn());

    // An empty user logs in anonymously, on the default port.
    FTPSocket::DefaultPort(server.Port());
    Session anon;
    anon.socket.Login("127.0.0.1", "", "");
    ASSERT_TRUE(anon.rec.WaitForCount(1));
    EXPECT_EQ(anon.rec.finals, std::vector<std::string>{"LoggedIn"});
    EXPECT_TRUE(server.Commands().contains("USER anonymous"));
    FTPSocket::DefaultPort(21);
}

TEST_F(FTPSocketTest, UploadDownloadAndListByteForByte) {
    FtpTestServer server;
    ASSERT_TRUE(server.Start());
    QDir(server.Root()).mkdir("sub");
    // 3 MiB plus 17 bytes, so the size is not a multiple of any round buffer size.
    const QByteArray pdf = RandomBytes(3 * 1024 * 1024 + 17);
    const QString pdfPath = QDir(local.path()).filePath("report.pdf");
    WriteFile(pdfPath, pdf);
    const QString txtPath = QDir(local.path()).filePath("notes.txt");
    WriteFile(txtPath, "line one\nline two\n");

    Session s;
    ASSERT_TRUE(s.LogIn(server.Port()));
    s.Clear();
    s.socket.UploadFile(Item(pdfPath), "/report.pdf", false, false);
    s.socket.ListFiles(true); // busy: dropped without an event
    ASSERT_TRUE(s.rec.WaitForCount(2));
    // The number after OperationCompleted is the code the socket passes. In these tests upload
    // ends with 4, download with 3 and listing with 2.
    EXPECT_EQ(s.rec.finals, (std::vector<std::string>{"FileComplete up", "OperationCompleted 4"}));
    EXPECT_EQ(ReadFile(QDir(server.Root()).filePath("report.pdf")), pdf);
    ASSERT_FALSE(s.rec.transferred.empty());
    // The last progress value must equal the whole file size, which shows progress is reported up
    // to the final byte.
    EXPECT_EQ(s.rec.transferred.back(), static_cast<double>(pdf.size()));

    s.Clear();
    s.socket.UploadFile(Item(txtPath), "/sub/notes.txt", false, false);
    ASSERT_TRUE(s.rec.WaitForCount(2));
    EXPECT_EQ(s.rec.finals.front(), "FileComplete up");
    // Uploading to /sub leaves the socket's current directory at /sub.
    EXPECT_EQ(s.socket.CurrentDirectory().str(), "/sub");
    const QStringList log = server.Commands();
    EXPECT_GE(log.indexOf("TYPE A"), 0);
    // at returns the first log index whose command starts with prefix, or -1. A missing STOR
    // therefore makes each EXPECT_LT fail, because indexOf never returns less than -1.
    const auto at = [&log](const QString& prefix) {
        for (int i = 0; i < log.size(); ++i)
            if (log[i].startsWith(prefix)) return i;
        return -1;
    };
    // The STOR goes to a temporary name beginning ".report.pdf.", after TYPE I. For notes.txt the
    // order CWD, STOR of the temporary name, then RNTO notes.txt shows the file is published by
    // renaming.
    EXPECT_LT(log.indexOf("TYPE I"), at("STOR .report.pdf."));
    EXPECT_LT(log.indexOf("CWD /sub"), at("STOR .notes.txt."));
    EXPECT_LT(at("STOR .notes.txt."), log.indexOf("RNTO notes.txt"));

    s.Clear();
    const QString back = QDir(local.path()).filePath("back.pdf");
    s.socket.DownloadFile("/report.pdf", Item(back), false, false);
    ASSERT_TRUE(s.rec.WaitForCount(2));
    EXPECT_EQ(s.rec.finals, (std::vector<std::string>{"FileComplete down", "OperationCompleted 3"}));
    EXPECT_EQ(ReadFile(back), pdf);

    s.Clear();
    s.socket.ListFiles("/", true);
    ASSERT_TRUE(s.rec.WaitForCount(2));
    EXPECT_EQ(s.rec.finals, (std::vector<std::string>{"ListReceived", "OperationCompleted 2"}));
    EXPECT_EQ(s.rec.listing.Path().str(), "/");
    std::vector<std::string> names;
    for (int i = 0; i < s.rec.listing.Count(); ++i)
        names.push_back(s.rec.listing.Item(i).Name().str());
    EXPECT_NE(std::find(names.begin(), names.end(), "report.pdf"), names.end());
    // Waiting a moment and counting again shows that no late event followed OperationCompleted.
    ftptest::Settle();
    EXPECT_EQ(s.rec.finals.size(), 2u);
    // With true as the second argument, ListFiles is expected to send LIST -a.
    EXPECT_TRUE(server.Commands().contains("LIST -a"));
}

TEST_F(FTPSocketTest, ArgumentWithLineBreakIsNeverSent) {
    FtpTestServer server;
    ASSERT_TRUE(server.Start());
    const QString path = QDir(local.path()).filePath("a.pdf");
    WriteFile(path, "x");
    Session s;
    ASSERT_TRUE(s.LogIn(server.Port()));
    s.Clear();
    s.socket.UploadFile(Item(path), "/evil\r\nDELE x.pdf", false, false);
    ASSERT_TRUE(s.rec.WaitForCount(1));
    // Code 0 means the failure came without a server reply: the socket rejected the argument
    // itself. connectedAtFailure shows the control connection stayed up.
    EXPECT_EQ(s.rec.finals, std::vector<std::string>{"ProtocolError 0"});
    EXPECT_TRUE(s.rec.connectedAtFailure);
    ftptest::Settle();
    // After settling, neither the injected DELE nor the STOR carrying it reached the server.
    for (const QString& c : server.Commands())
        EXPECT_FALSE(c.startsWith("DELE") || c.startsWith("STOR")) << c.toStdString();
}

TEST_F(FTPSocketTest, AbortWhenIdleAndDuringATransfer) {
    FtpTestServer server;
    FtpServerOptions o;
    o.fault = "throttle";
    // At 64 KiB/s the 1 MiB file takes about 16 s, so the abort lands while data is still flowing.
    o.rate = 64 * 1024;
    ASSERT_TRUE(server.Start(o));
    const QByteArray big = RandomBytes(1024 * 1024);
    WriteFile(QDir(server.Root()).filePath("big.bin"), big);

    Session s;
    s.socket.Abort(true);
    // Checked with no wait, so an abort on an idle socket reports AbortSuccess synchronously.
    EXPECT_EQ(s.rec.finals, std::vector<std::string>{"AbortSuccess"});
    s.Clear();
    ASSERT_TRUE(s.LogIn(server.Port()));
    s.Clear();
    const QString target = QDir(local.path()).filePath("big.bin");
    s.socket.DownloadFile("/big.bin", Item(target), false, false);
    // The abort is sent only after the first progress report, so a transfer is really under way.
    ASSERT_TRUE(ftptest::WaitFor([&] { return !s.rec.transferred.empty(); }));
    s.socket.Abort(true);
    ASSERT_TRUE(s.rec.WaitForCount(1));
    EXPECT_EQ(s.rec.finals, std::vector<std::string>{"AbortSuccess"});
    EXPECT_FALSE(QFile::exists(target)); // no partial file stays
    // The connection stays usable.
    s.Clear();
    s.socket.ListFiles("/", false);
    ASSERT_TRUE(s.rec.WaitForCount(2));
    EXPECT_EQ(s.rec.finals.front(), "ListReceived");
}

TEST_F(FTPSocketTest, ProgressRestartsTheTimeout) {
    FtpTestServer server;
    FtpServerOptions o;
    o.fault = "throttle";
    // At 512 KiB/s the 3 MiB file takes about 6 s, twice the 3000 ms time-out set below. A case
    // passes only if each progress report restarts the timer.
    o.rate = 512 * 1024;
    ASSERT_TRUE(server.Start(o));
    const QByteArray data = RandomBytes(3 * 1024 * 1024);
    WriteFile(QDir(server.Root()).filePath("slow.bin"), data);
    const QString up = QDir(local.path()).filePath("up.bin");
    WriteFile(up, data);
    Session s;
    ASSERT_TRUE(s.LogIn(server.Port()));
    s.socket.TimeoutMilliseconds(3000); // far below each transfer's whole duration
    struct Case {
        const char* what;
        std::function<void()> start;
        const char* expected;
        QString result;
    };
    const QString down = QDir(local.path()).filePath("slow.bin");
    // The lambdas capture s and the paths by reference; they run inside the loop while all of them
    // are alive.
    const Case cases[] = {
        {"download", [&] { s.socket.DownloadFile("/slow.bin", Item(down), false, false); },
         "FileComplete down", down},
        {"upload", [&] { s.socket.UploadFile(Item(up), "/up.bin", false, false); }, "FileComplete up",
         QDir(server.Root()).filePath("up.bin")},
    };
    for (const Case& c : cases) {
        s.Clear();
        c.start();
        ASSERT_TRUE(s.rec.WaitForCount(2, 60000))
            << c.what << ": " << (s.rec.finals.empty() ? "" : s.rec.finals.front());
        EXPECT_EQ(s.rec.finals.front(), c.expected) << c.what;
        EXPECT_TRUE(ReadFile(c.result) == data) << c.what;
    }
}

namespace {

struct FaultCase {
    const char* fault;
    bool download;
    const char* expected; // the one final event
    bool staysConnected;
};

} // namespace

TEST_F(FTPSocketTest, EachServerFaultEndsInExactlyOneEvent) {
    const FaultCase cases[] = {
        {"pasv-other-address", false, "FileComplete up", true},
        {"bad-227", false, "ProtocolError 0", true},
        {"pasv-dead-port", false, "ProtocolError 0", true},
        {"pasv-dead-port", true, "ProtocolError 0", true},
        {"data-425", false, "ProtocolError 425", true},
        {"data-425", true, "ProtocolError 425", true},
        {"stor-550", false, "ProtocolError 550", true},
        {"421-mid-transfer", false, "TCPError 102", false},
        {"stall-data", false, "TimedOut STOR", false},
        {"no-greeting", false, "TimedOut ", false},
    };
    // 24 MiB keeps an upload running long enough for mid-transfer faults to hit it.
    const QByteArray upload = RandomBytes(24 * 1024 * 1024);
    const QString upPath = QDir(local.path()).filePath("up.pdf");
    WriteFile(upPath, upload);
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(std::string(c.fault) + (c.download ? " download" : " upload"));
        FtpTestServer server;
        FtpServerOptions o;
        o.fault = c.fault;
        ASSERT_TRUE(server.Start(o));
        WriteFile(QDir(server.Root()).filePath("down.bin"), "remote bytes");
        Session s;
        s.socket.TimeoutMilliseconds(1500);
        // With no greeting the login itself times out, so Login is called directly; LogIn would
        // assert LoggedIn. The recorded verb is empty because no command had been sent yet.
        if (std::string(c.fault) == "no-greeting") {
            s.socket.Login("127.0.0.1", server.Port(), "user", "secret");
        } else {
            ASSERT_TRUE(s.LogIn(server.Port()));
            s.Clear();
            if (c.download)
                s.socket.DownloadFile("/down.bin", Item(QDir(local.path()).filePath("down.bin")), false,
                                      false);
            else
                s.socket.UploadFile(Item(upPath), "/up.pdf", false, false);
        }
        ASSERT_TRUE(s.rec.WaitForCount(1, 60000));
        // Waiting 300 ms after the first event lets any duplicate or follow-up event arrive before
        // the count below.
        ftptest::Settle(300);
        // rfind(prefix, 0) == 0 is a starts-with test. Only a FileComplete case is a success, and
        // a success also brings OperationCompleted, hence two events.
        const bool success = std::string(c.expected).rfind("FileComplete", 0) == 0;
        std::string all;
        for (const std::string& f : s.rec.finals)
            all += f + "; ";
        ASSERT_EQ(s.rec.finals.size(), success ? 2u : 1u) << all;
        EXPECT_EQ(s.rec.finals.front(), c.expected);
        if (!success) {
            EXPECT_EQ(s.rec.connectedAtFailure, c.staysConnected);
            // A protocol error must carry the server's reply text with it.
            EXPECT_FALSE(s.rec.lastResponse.Text().empty() && s.rec.finals.front().rfind("Protocol", 0) == 0);
        }
        // No local down.bin may exist in any case, so a failed download leaves no partial file.
        EXPECT_FALSE(QFile::exists(QDir(local.path()).filePath("down.bin")));
        EXPECT_TRUE(s.socket.IsIdle());
        if (success) {
            EXPECT_EQ(ReadFile(QDir(server.Root()).filePath("up.pdf")), upload);
        }
    }
}

namespace {

struct PublishCase {
    const char* fault;
    const char* expected; // the first final event
    bool replaced;        // the new file stands under the final name afterwards
    const char* after;    // a command the server must receive afterwards, in this order after STOR
};

// Hidden files are listed too, so a dot-prefixed temporary copy left on the server is counted.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST_F(FTPSocketTest, UploadReplacesThePublishedFileOnlyWhenComplete) {
    const PublishCase cases[] = {
        {"", "FileComplete up", true, "RNTO report.pdf"},
        {"421-mid-transfer", "TCPError 102", false, nullptr},
        {"stall-data", "TimedOut STOR", false, nullptr},
        {"426-mid-transfer", "ProtocolError 426", false, "DELE .report.pdf."},
        {"rnfr-550", "FileComplete up", true, "STOR report.pdf"},
    };
    const QByteArray earlier = RandomBytes(300 * 1024);
    // The extra "new" makes the new content differ from the earlier file both in bytes and in
    // size.
    const QByteArray report = RandomBytes(1024 * 1024) + "new";
    const QString upPath = QDir(local.path()).filePath("report.pdf");
    WriteFile(upPath, report);
    for (const PublishCase& c : cases) {
        SCOPED_TRACE(*c.fault ? c.fault : "no fault");
        FtpTestServer server;
        FtpServerOptions o;
        o.fault = c.fault;
        ASSERT_TRUE(server.Start(o));
        QDir(server.Root()).mkdir("site");
        const QString published = QDir(server.Root()).filePath("site/report.pdf");
        WriteFile(published, earlier);
        Session s;
        // Short only where the time-out is what the case is about.
        s.socket.TimeoutMilliseconds(std::string(c.fault) == "stall-data" ? 1500 : 30000);
        ASSERT_TRUE(s.LogIn(server.Port()));
        s.Clear();
        s.socket.UploadFile(Item(upPath), "/site/report.pdf", false, false);
        ASSERT_TRUE(s.rec.WaitForCount(1, 60000));
        EXPECT_EQ(s.rec.finals.front(), c.expected);
        if (c.replaced) {
            ASSERT_TRUE(s.rec.WaitForCount(2, 60000));
            EXPECT_EQ(s.rec.finals.back(), "OperationCompleted 4");
        }
        // Only the presence of the command in the server log is awaited, polling until it appears
        // or WaitFor gives up.
        if (c.after) {
            const QString after = c.after;
            ASSERT_TRUE(ftptest::WaitFor([&] {
                const QStringList log = server.Commands();
                return std::any_of(log.begin(), log.end(),
                                   [&](const QString& l) { return l.startsWith(after); });
            }));
        }
        // What the server holds is the earlier file or the new one, whole, and
        // only after a failure may a temporary copy be left.
        EXPECT_TRUE(ReadFile(published) == (c.replaced ? report : earlier));
        // For cases with a follow-up command, the site folder must end with exactly one file, the
        // published one, so the temporary copy has been renamed or deleted.
        if (c.after) {
            ASSERT_TRUE(ftptest::WaitFor([&] {
                return Entries(QDir(server.Root()).filePath("site")).size() == 1;
            })) << Entries(QDir(server.Root()).filePath("site")).join(", ").toStdString();
            EXPECT_TRUE(s.socket.LoggedIn());
            EXPECT_TRUE(ftptest::WaitFor([&] { return s.socket.IsIdle(); }));
        }
        // In every case, including the failing ones, the data first went to a temporary
        // ".report.pdf.*.part" name.
        const QStringList log = server.Commands();
        int stor = -1;
        for (int i = 0; i < log.size() && stor < 0; ++i)
            if (log[i].startsWith("STOR .report.pdf.") && log[i].endsWith(".part")) stor = i;
        EXPECT_GE(stor, 0) << log.join(" | ").toStdString();
        // Counting again after settling shows that no second event followed a failure and no third
        // followed a success.
        ftptest::Settle(200);
        EXPECT_EQ(s.rec.finals.size(), c.replaced ? 2u : 1u);
    }
}
