// The upload sheet and the folder browser against the loopback FTP peer:
// uploads by the remote-path rules, plain and over TLS, a certificate the
// user trusts for the session, each failure's state, closing mid-transfer;
// browsing, choosing folders and links, downloads to the desktop and the
// error sheets.
#include "PublishingTestSupport.h"

#include "controls/AddRemoveButtons.h"
#include "controls/lists/MegaListbox.h"
#include "publishing/CertificateTrust.h"
#include "publishing/ErrorWin.h"
#include "publishing/FTPAccounts.h"
#include "publishing/ProgressWin.h"
#include "publishing/SessionWin.h"
#include "publishing/WNDFTPUpload.h"
#include "servers/FtpTestServer.h"

#include "framework/core/MessageDialog.h"
#include "framework/files/SpecialFolder.h"
#include "framework/gui/BevelButton.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/ProgressBar.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/TextField.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using pubtest::ReadFile;
using pubtest::WaitFor;
using pubtest::WriteFile;
using testservers::FtpServerOptions;
using testservers::FtpTestServer;

namespace {

// Fills `size` random bytes and then appends CR LF LF CR. A text-mode transfer would alter that
// tail, and the byte comparison after upload would fail. SetUp uses 200 KB, and some tests replace
// it with 1 MB or 4 MB.
QByteArray RandomBytes(int size) {
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = static_cast<char>(QRandomGenerator::global()->bounded(256));
    b.append("\r\n\n\r"); // line ends must pass unchanged in binary mode
    return b;
}

// Gets a free loopback port by listening on port 0 and reading the port chosen. The server closes
// on return, so nothing is listening there afterwards.
int DeadPort() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    return s.serverPort(); // closed when s goes
}

// Watches the sheet's connection: each final event becomes a line.
struct SheetEvents {
    std::vector<std::string> events;
    // Replaces each handler of the sheet's FTP socket with one that records a line and then calls
    // the handler saved before it, so the sheet reacts as usual. Watch must run before the upload
    // starts, and the SheetEvents must outlive the transfer because the lambdas capture `this`.
    // TCP errors record their code, for example "TCPError 102".
    void Watch(WNDFTPUpload* w) {
        auto& s = *w->FTPupload;
        auto loginFailed = s.LoginFailed;
        s.LoginFailed = [this, loginFailed](const ftpkit::FTPResponse& r) {
            events.push_back("LoginFailed");
            loginFailed(r);
        };
        auto protocol = s.ProtocolError;
        s.ProtocolError = [this, protocol](const ftpkit::FTPResponse& r) {
            events.push_back("ProtocolError");
            protocol(r);
        };
        auto tcp = s.TCPError;
        s.TCPError = [this, tcp](fw::Integer c) {
            events.push_back("TCPError " + std::to_string(c));
            tcp(c);
        };
        auto timedOut = s.TimedOut;
        s.TimedOut = [this, timedOut](const ftpkit::FTPCommand& c, const ftpkit::FTPResponse& r) {
            events.push_back("TimedOut");
            timedOut(c, r);
        };
        auto complete = s.FileComplete;
        s.FileComplete = [this, complete](const fw::String& a, const fw::FolderItem& b, const fw::String& c,
                                          bool d, bool e, bool f, bool g) {
            events.push_back("FileComplete");
            complete(a, b, c, d, e, f, g);
        };
    }
};

// Each test starts from a random report.pdf in a temporary folder. TearDown puts the socket
// class's default port back to 21, because Sheet changes it to the test server's port.
class FtpWindowsNetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears session trust so that a certificate trusted in one test is asked about again in
        // the next.
        CertificateTrust::Clear();
        ASSERT_TRUE(local.isValid());
        report = QDir(local.path()).filePath("report.pdf");
        bytes = RandomBytes(200 * 1024);
        ASSERT_TRUE(WriteFile(report, bytes));
    }
    void TearDown() override { ftpkit::FTPSocket::DefaultPort(21); }

    // The sheet has no port field, so the class-wide default port is set to the server's before
    // the fields are filled. The returned window is the shared instance.
    WNDFTPUpload* Sheet(const FtpTestServer& server, const char* user, const char* pass, const char* dir,
                        const char* name, bool secure = false) {
        ftpkit::FTPSocket::DefaultPort(server.Port());
        WNDFTPUpload* w = WNDFTPUpload::Instance();
        w->SiteFile = fw::FolderItem(report.toStdString());
        w->TXTServer->Text("127.0.0.1");
        w->TXTName->Text(user);
        w->TXTPass->Text(pass);
        w->TXTDir->Text(dir);
        w->txtfileName->Text(name);
        w->chkSecure->Value(secure);
        return w;
    }
    // Uploads with a fresh sheet and waits until it has closed.
    ::testing::AssertionResult UploadAndClose(WNDFTPUpload* w) {
        SheetEvents seen;
        seen.Watch(w);
        w->BTNUpload->Push();
        // Waiting stops once the sheet has closed or more than one event has arrived. A run that
        // keeps failing therefore ends here instead of at the timeout.
        if (!WaitFor([&] { return WNDFTPUpload::OpenInstance() == nullptr || seen.events.size() > 1; }))
            return ::testing::AssertionFailure() << "the sheet did not close";
        // A sheet that is still open means the upload failed, and its status text explains why.
        if (WNDFTPUpload::OpenInstance())
            return ::testing::AssertionFailure() << "status: " << w->TXTResponse->Text().str();
        return ::testing::AssertionSuccess();
    }

    pubtest::Shell shell;
    QTemporaryDir local;
    QString report;
    QByteArray bytes;
};

} // namespace

// The directory and name combine into the stored path and the CWD argument. "/www" with "/r.pdf"
// sends "CWD /www" and stores www/r.pdf. "public_html/" is sent as "CWD public_html", while "a/"
// is sent as is. An empty directory sends no CWD and stores the file in the login folder.
TEST_F(FtpWindowsNetTest, UploadsByTheRemotePathRules) {
    FtpTestServer server;
    QDir root(server.Root());
    for (const char* d : {"public_html", "www", "a"})
        root.mkpath(d);
    ASSERT_TRUE(server.Start());
    struct Case {
        const char* directory;
        const char* name;
        const char* stored;
        const char* cwd; // "" when the folder is the current one
    };
    const Case cases[] = {{"public_html", "report.pdf", "public_html/report.pdf", "CWD public_html"},
                          {"public_html/", "r2.pdf", "public_html/r2.pdf", "CWD public_html"},
                          {"/www", "/r.pdf", "www/r.pdf", "CWD /www"},
                          {"a/", "/r.pdf", "a/r.pdf", "CWD a/"},
                          {"", "report.pdf", "report.pdf", ""}};
    for (const Case& c : cases) {
        // Commands accumulate across cases on the one server, so each case looks only at the log
        // after `before`.
        const int before = static_cast<int>(server.Commands().size());
        WNDFTPUpload* w = Sheet(server, "user", "secret", c.directory, c.name);
        ASSERT_TRUE(UploadAndClose(w)) << c.directory << " + " << c.name;
        EXPECT_TRUE(ReadFile(root.filePath(c.stored)) == bytes) << c.stored;
        const QStringList log = server.Commands().mid(before);
        EXPECT_FALSE(log.join(' ').contains("AUTH")) << "plain FTP";
        if (*c.cwd)
            EXPECT_TRUE(log.contains(c.cwd)) << log.join(" | ").toStdString();
        else
            EXPECT_TRUE(log.filter("CWD").isEmpty()) << log.join(" | ").toStdString();
        EXPECT_TRUE(log.contains("TYPE I")); // a PDF goes as binary
        // QUIT is awaited with a 10 s limit, because the sheet closes before the control
        // connection has finished.
        EXPECT_TRUE(WaitFor([&] { return server.Commands().mid(before).contains("QUIT"); }, 10000));
    }
}

// Protection is set up before login: the log starts with AUTH TLS, PBSZ 0 and PROT P, and only
// then USER. The server's log shows the password as "****".
TEST_F(FtpWindowsNetTest, SecureUploadProtectsBothConnections) {
    QTemporaryDir certs;
    FtpTestServer server;
    // The certificate comes from an authority the test setup trusts, so no trust dialog appears.
    ASSERT_TRUE(
        testservers::StartTlsServer(server, certs.path(), testservers::Certificate::FromTrustedAuthority));
    WNDFTPUpload* w = Sheet(server, "user", "secret", "", "secure.pdf", true);
    ASSERT_TRUE(UploadAndClose(w));
    EXPECT_TRUE(ReadFile(QDir(server.Root()).filePath("secure.pdf")) == bytes);
    const QStringList log = server.Commands();
    ASSERT_GE(log.size(), 4);
    EXPECT_EQ(log.mid(0, 4), (QStringList{"AUTH TLS", "PBSZ 0", "PROT P", "USER user"}));
    EXPECT_TRUE(log.contains("PASS ****"));
}

// For a self-signed certificate, the answer No ends in a single LoginFailed. The dialog shows a
// SHA-256 fingerprint, the status shows it too, and no USER command reaches the server. The same
// sheet is then pushed again.
TEST_F(FtpWindowsNetTest, UntrustedCertificateTrustedForTheSession) {
    QTemporaryDir certs;
    FtpTestServer server;
    ASSERT_TRUE(testservers::StartTlsServer(server, certs.path(), testservers::Certificate::SelfSigned));
    fw::ScriptedDialogs::Scope dialogs;

    // No: the login stays failed and nothing went out over the unverified link.
    dialogs->answers.push_back(1);
    WNDFTPUpload* w = Sheet(server, "user", "secret", "", "t.pdf", true);
    SheetEvents seen;
    seen.Watch(w);
    w->BTNUpload->Push();
    ASSERT_TRUE(WaitFor([&] { return !seen.events.empty(); }));
    EXPECT_EQ(seen.events, std::vector<std::string>{"LoginFailed"});
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].Main.str(), "Trust this certificate until you quit?");
    EXPECT_NE(dialogs->shown[0].Informative.str().find("SHA-256 fingerprint: "), std::string::npos);
    EXPECT_NE(w->TXTResponse->Text().str().find("SHA-256 fingerprint"), std::string::npos);
    EXPECT_FALSE(server.Commands().contains("USER user"));

    // Yes: the upload starts again and succeeds.
    w->BTNUpload->Push();
    ASSERT_TRUE(WaitFor([&] { return WNDFTPUpload::OpenInstance() == nullptr; }));
    EXPECT_EQ(dialogs->shown.size(), 2u);
    EXPECT_TRUE(ReadFile(QDir(server.Root()).filePath("t.pdf")) == bytes);

    // Later sheets accept the certificate without asking.
    ASSERT_TRUE(UploadAndClose(Sheet(server, "user", "secret", "", "t2.pdf", true)));
    EXPECT_EQ(dialogs->shown.size(), 2u);
}

// Each server fault must produce exactly one event and a given sheet state. For example, a refused
// password gives LoginFailed with a beep, Stop disabled and editable fields. A 550 on STOR gives
// ProtocolError with Stop enabled and the fields locked. A 421 mid-transfer gives "TCPError 102"
// with no beep and the status "Connection Dropped.". No greeting under a 1000 ms timeout gives
// TimedOut.
TEST_F(FtpWindowsNetTest, EachFailureLeavesTheSheetAsItShould) {
    struct Case {
        const char* what;
        const char* fault;
        const char* pass;
        int timeoutMs;
        const char* event;
        bool beep, stopEnabled, fieldsEnabled;
        const char* status; // nullptr: the server's text, whatever it is
    };
    const Case cases[] = {
        {"refused password", "", "wrong", 0, "LoginFailed", true, false, true, nullptr},
        {"no write permission", "stor-550", "secret", 0, "ProtocolError", true, true, false, nullptr},
        {"425 on STOR", "data-425", "secret", 0, "ProtocolError", true, true, false, nullptr},
        {"nothing listens at PASV", "pasv-dead-port", "secret", 0, "ProtocolError", true, true, false,
         nullptr},
        {"421 mid-transfer", "421-mid-transfer", "secret", 0, "TCPError 102", false, true, false,
         "Connection Dropped."},
        {"no greeting", "no-greeting", "secret", 1000, "TimedOut", true, false, true, "Timed Out"},
    };
    bytes = RandomBytes(1024 * 1024);
    ASSERT_TRUE(WriteFile(report, bytes));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FtpTestServer server;
        FtpServerOptions o;
        o.fault = c.fault;
        ASSERT_TRUE(server.Start(o));
        WNDFTPUpload* w = Sheet(server, "user", c.pass, "", "f.pdf");
        if (c.timeoutMs) w->FTPupload->TimeoutMilliseconds(c.timeoutMs);
        SheetEvents seen;
        seen.Watch(w);
        w->BTNUpload->Push();
        ASSERT_TRUE(WaitFor([&] { return !seen.events.empty(); }));
        // The 200 ms pause lets any late second event arrive, so the single-element comparison
        // catches it.
        pubtest::Settle(200); // nothing further arrives
        EXPECT_EQ(seen.events, std::vector<std::string>{c.event});
        EXPECT_EQ(w->BeepCount(), c.beep ? 1 : 0);
        EXPECT_EQ(w->BTNStop->Enabled(), c.stopEnabled);
        EXPECT_EQ(w->TXTServer->Enabled(), c.fieldsEnabled);
        EXPECT_EQ(w->TXTPass->Enabled(), c.fieldsEnabled);
        // Every failure case leaves the sheet at a height of 492.
        EXPECT_EQ(w->Height(), 492);
        const std::string status = w->TXTResponse->Text().str();
        if (c.status)
            EXPECT_EQ(status, c.status);
        else
            EXPECT_TRUE(!status.empty() && status != ":" && status != "Connecting") << status;
        // A missing or partial remote file passes; only a complete copy fails.
        EXPECT_FALSE(QFile::exists(QDir(server.Root()).filePath("f.pdf")) &&
                     ReadFile(QDir(server.Root()).filePath("f.pdf")) == bytes);

        // Stop unlocks the fields and leaves no connection; Upload follows its rule again.
        if (c.stopEnabled) w->BTNStop->Push();
        EXPECT_FALSE(w->BTNStop->Enabled());
        EXPECT_TRUE(w->TXTServer->Enabled());
        EXPECT_TRUE(w->BTNUpload->Enabled());
        EXPECT_FALSE(w->FTPupload->IsConnected());
        if (c.stopEnabled) {
            EXPECT_EQ(w->TXTResponse->Text().str(), "");
        }
        // Closing and settling let the next case start with a fresh server and a sheet that is not
        // connected.
        w->Close();
        pubtest::Settle(50);
    }
}

// A 4 MB file at 256 KB/s takes about 16 s, so the transfer is surely still running when
// PushButton2 closes the sheet after the first 256 KB. The sheet disappears at once, QUIT still
// reaches the server, and the account added by PushAdd is stored under FTP_Accounts with the
// server 127.0.0.1.
TEST_F(FtpWindowsNetTest, ClosingDuringATransferQuitsAndStoresTheAccounts) {
    bytes = RandomBytes(4 * 1024 * 1024);
    ASSERT_TRUE(WriteFile(report, bytes));
    FtpTestServer server;
    FtpServerOptions o;
    o.fault = "throttle";
    o.rate = 256 * 1024;
    ASSERT_TRUE(server.Start(o));
    WNDFTPUpload* w = Sheet(server, "user", "secret", "", "slow.pdf");
    w->AddRemoveButtons1->PushAdd();
    w->BTNUpload->Push();
    ASSERT_TRUE(WaitFor([&] { return w->PBBytesSent->Value() > 256 * 1024; }));
    // rfind with position 0 returns 0 only when the text starts with "Uploading ".
    EXPECT_EQ(w->TXTResponse->Text().str().rfind("Uploading ", 0), 0u) << w->TXTResponse->Text().str();
    EXPECT_EQ(w->PBBytesSent->Maximum(), bytes.size());
    w->PushButton2->Push();
    EXPECT_EQ(WNDFTPUpload::OpenInstance(), nullptr);
    EXPECT_TRUE(WaitFor([&] { return server.Commands().contains("QUIT"); }, 10000));
    const auto stored = fw::RefCast<FTPAccounts>(Preferences::ObjectValue("FTP_Accounts"));
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->Count(), 1);
    EXPECT_EQ(stored->Item(0)->server.str(), "127.0.0.1");
}

// ---- The folder browser ----------------------------------------------------

namespace {

// The rows are sorted, so the comparisons do not depend on the order of the server's listing.
std::vector<std::string> Rows(const fw::Listbox& l) {
    std::vector<std::string> out;
    for (fw::Integer r = 0; r < l.ListCount(); ++r)
        out.push_back(l.Cell(r, 0).str());
    std::sort(out.begin(), out.end());
    return out;
}

// Returns -1 when the name is absent; Select passes that on unchanged.
fw::Integer RowOf(const fw::Listbox& l, const std::string& name) {
    for (fw::Integer r = 0; r < l.ListCount(); ++r)
        if (l.Cell(r, 0).str() == name) return r;
    return -1;
}

// After setting the index, Select calls the Change handler when one is set, so the window reacts
// as it would to a click.
void Select(fw::Listbox& l, const std::string& name) {
    l.ListIndex(RowOf(l, name));
    if (l.Change) l.Change();
}

// Builds public_html with an images subfolder, logs, an index.html with CRLF line ends, a dot
// file, and www as a symbolic link to public_html. The listing test expects the dot file not to
// appear among the rows.
void MakeSite(const QString& rootPath) {
    QDir root(rootPath);
    root.mkpath("public_html/images");
    root.mkpath("logs");
    WriteFile(root.filePath("index.html"), "<html>\r\n</html>\r\n");
    WriteFile(root.filePath(".hidden"), "x");
    WriteFile(root.filePath("public_html/report.pdf"), "%PDF-1.4\n");
    QFile::link("public_html", root.filePath("www"));
}

class BrowserTest : public FtpWindowsNetTest {
protected:
    // Connects without TLS and returns before the login finishes; callers then wait with Listed.
    SessionWin* Browse(const FtpTestServer& server, const char* user = "user", const char* pass = "secret") {
        auto* b = fw::Window::New<SessionWin>();
        b->Show();
        b->Connect("127.0.0.1", server.Port(), user, pass, false);
        return b;
    }
    // Listed also needs at least one row, so an empty folder never counts as listed. That is why
    // the images folder is awaited by path and idleness alone.
    static bool Listed(SessionWin* b, const std::string& path) {
        return WaitFor([&] {
            return b->CurrentPath().str() == path && b->mySocket->IsIdle() && b->FileList->ListCount() > 0;
        });
    }
};

} // namespace

// In the root listing, folders are bold with an icon, the link is italic, and files are plain. The
// progress sheet hides once the listing is done. Select is enabled for folders but not for files.
// A double-click enters a folder, and the empty images folder lists no rows.
TEST_F(BrowserTest, ListsNavigatesAndSelects) {
    FtpTestServer server;
    MakeSite(server.Root());
    ASSERT_TRUE(server.Start());
    SessionWin* b = Browse(server);
    EXPECT_EQ(b->Title().str(), "127.0.0.1/");
    ASSERT_TRUE(Listed(b, "/"));
    fw::Listbox& list = *b->FileList;
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"index.html", "logs", "public_html", "www"}));
    EXPECT_EQ(b->Title().str(), "127.0.0.1/");
    EXPECT_TRUE(list.CellBold(RowOf(list, "logs"), 0));
    EXPECT_TRUE(list.CellItalic(RowOf(list, "www"), 0));
    EXPECT_FALSE(list.CellBold(RowOf(list, "index.html"), 0));
    EXPECT_TRUE(list.RowPicture(RowOf(list, "logs")));
    ASSERT_TRUE(b->CurrentProgress());
    EXPECT_TRUE(WaitFor([&] { return !b->CurrentProgress()->Visible(); }));
    EXPECT_TRUE(server.Commands().contains("LIST -a"));

    Select(list, "index.html");
    EXPECT_FALSE(b->btnSelect->Enabled());
    Select(list, "public_html");
    EXPECT_TRUE(b->btnSelect->Enabled());
    list.DoubleClick();
    ASSERT_TRUE(Listed(b, "/public_html"));
    EXPECT_EQ(b->Title().str(), "127.0.0.1/public_html");
    Select(list, "images");
    list.DoubleClick();
    ASSERT_TRUE(
        WaitFor([&] { return b->CurrentPath().str() == "/public_html/images" && b->mySocket->IsIdle(); }));
    EXPECT_EQ(list.ListCount(), 0);

    struct Step {
        fw::BevelButton* button;
        const char* path;
    };
    // Up twice from /public_html/images reaches "/", a third Up stays at "/", and Root lists "/"
    // again.
    for (const Step& s : {Step{b->UpButton, "/public_html"}, Step{b->UpButton, "/"}, Step{b->UpButton, "/"},
                          Step{b->RootButton, "/"}}) {
        s.button->Push();
        ASSERT_TRUE(WaitFor([&] { return b->mySocket->IsIdle(); }));
        ASSERT_TRUE(Listed(b, s.path));
    }

    // A link is chosen by its own path; the browser hides.
    Select(list, "www");
    b->btnSelect->Push();
    EXPECT_EQ(b->SelectedPath.str(), "/www");
    EXPECT_FALSE(b->Visible());
    b->Close();
    EXPECT_TRUE(WaitFor([&] { return server.Commands().contains("QUIT"); }, 10000));
}

// The Push of the Browse button below returns only after the browser is done with. The browser is
// therefore driven from a zero-delay timer callback, which runs while Push waits and finds the
// SessionWin among the open windows. Picking public_html fills the directory with "/public_html",
// and closing without a choice empties it.
TEST_F(BrowserTest, TheSheetsBrowseButtonFillsTheDirectory) {
    FtpTestServer server;
    MakeSite(server.Root());
    ASSERT_TRUE(server.Start());
    WNDFTPUpload* w = Sheet(server, "user", "secret", "old", "report.pdf");
    w->TXTDir->Text("old");
    std::string title;
    QTimer::singleShot(0, [&] {
        SessionWin* b = nullptr;
        WaitFor([&] {
            for (fw::Integer i = 0; i < fw::Window::WindowCount(); ++i)
                if ((b = dynamic_cast<SessionWin*>(fw::Window::WindowAt(i)))) return true;
            return false;
        });
        // If no browser appears or the root never lists, the callback returns without choosing.
        // The title stays empty, so the check after Push fails.
        if (!b || !Listed(b, "/")) return;
        title = b->Title().str();
        Select(*b->FileList, "public_html");
        b->btnSelect->Push();
    });
    w->BBFTPDir->Push();
    EXPECT_EQ(title, "127.0.0.1/");
    EXPECT_EQ(w->TXTDir->Text().str(), "/public_html");

    // Closed without a choice: the field is emptied.
    QTimer::singleShot(0, [&] {
        SessionWin* b = nullptr;
        WaitFor([&] {
            for (fw::Integer i = 0; i < fw::Window::WindowCount(); ++i)
                if ((b = dynamic_cast<SessionWin*>(fw::Window::WindowAt(i)))) return true;
            return false;
        });
        if (b) b->Close();
    });
    w->BBFTPDir->Push();
    EXPECT_EQ(w->TXTDir->Text().str(), "");
}

// index (2).html is removed first and index.html is written on the desktop, so the download must
// take the name "index (2).html" and leave "mine" untouched. The .html file goes in text mode, yet
// its CRLF content arrives byte for byte. The listing is unchanged and no error sheet opens.
TEST_F(BrowserTest, DownloadsToTheDesktopUnderAFreeName) {
    FtpTestServer server;
    MakeSite(server.Root());
    ASSERT_TRUE(server.Start());
    QDir desktop(QString::fromStdString(fw::SpecialFolder::Desktop().AbsolutePath().str()));
    desktop.mkpath(".");
    QFile::remove(desktop.filePath("index (2).html"));
    ASSERT_TRUE(WriteFile(desktop.filePath("index.html"), "mine"));
    SessionWin* b = Browse(server);
    ASSERT_TRUE(Listed(b, "/"));
    const auto before = Rows(*b->FileList);
    Select(*b->FileList, "index.html");
    b->FileList->DoubleClick();
    ASSERT_TRUE(WaitFor([&] { return b->mySocket->IsIdle() && !b->LastDownload().IsNull(); }));
    EXPECT_EQ(b->LastDownload().Name().str(), "index (2).html");
    EXPECT_EQ(ReadFile(desktop.filePath("index.html")), QByteArray("mine")); // never replaced
    EXPECT_TRUE(server.Commands().contains("TYPE A"));                       // .html goes as text
    EXPECT_EQ(ReadFile(desktop.filePath("index (2).html")), QByteArray("<html>\r\n</html>\r\n"));
    EXPECT_EQ(Rows(*b->FileList), before);
    EXPECT_TRUE(b->OpenErrors().empty());
}

// A refused password gives "Login Failure" with the server's "530 " reply. A dead port gives
// "Connection Lost" with TCP error 102. No greeting under a 1 s timeout gives "Connection closed".
// This timeout is in seconds, unlike the sheet's milliseconds. After each error, the socket is
// disconnected, Root is dropped and leaves the socket idle, and OK removes the sheet.
TEST_F(BrowserTest, FailuresShowErrorSheets) {
    struct Case {
        const char* what;
        const char* fault;
        const char* pass;
        int timeout; // seconds; 0 default
        bool deadPort;
        const char* title;
        const char* message; // prefix
    };
    const Case cases[] = {
        {"refused password", "", "wrong", 0, false, "Login Failure", "530 "},
        {"connection refused", "", "secret", 0, true, "Connection Lost", "A TCP Error 102 was encountered."},
        {"no greeting", "no-greeting", "secret", 1, false, "Connection closed",
         "The server exceeded the 1 second timeout."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FtpTestServer server;
        FtpServerOptions o;
        o.fault = c.fault;
        ASSERT_TRUE(server.Start(o));
        auto* b = fw::Window::New<SessionWin>();
        b->Show();
        if (c.timeout) b->mySocket->Timeout(c.timeout);
        // In the dead-port case the started server goes unused.
        b->Connect("127.0.0.1", c.deadPort ? DeadPort() : server.Port(), "user", c.pass, false);
        ASSERT_TRUE(WaitFor([&] { return !b->OpenErrors().empty(); }));
        ErrorWin* e = b->OpenErrors().front();
        EXPECT_EQ(e->TitleField->Text().str(), c.title);
        EXPECT_EQ(e->MessageField->Text().str().rfind(c.message, 0), 0u) << e->MessageField->Text().str();
        EXPECT_TRUE(e->Visible());
        EXPECT_FALSE(b->CurrentProgress() && b->CurrentProgress()->Visible());
        EXPECT_FALSE(b->mySocket->IsConnected());
        b->RootButton->Push(); // dropped: no connection
        EXPECT_TRUE(b->mySocket->IsIdle());
        e->OKButton->Push();
        EXPECT_TRUE(b->OpenErrors().empty());
        b->Close();
        pubtest::Settle(50);
    }
}

// Removing logs after the listing makes its CWD fail with 550. That opens a "Protocol Error"
// sheet, removes the progress sheet, leaves the path at "/" and keeps the connection. Listing Root
// afterwards creates a new progress sheet.
TEST_F(BrowserTest, RefusedFolderShowsAProtocolErrorAndANewProgressSheetAfterwards) {
    FtpTestServer server;
    MakeSite(server.Root());
    ASSERT_TRUE(server.Start());
    SessionWin* b = Browse(server);
    ASSERT_TRUE(Listed(b, "/"));
    ProgressWin* first = b->CurrentProgress();
    ASSERT_TRUE(first);
    ASSERT_TRUE(QDir(QDir(server.Root()).filePath("logs")).removeRecursively());
    Select(*b->FileList, "logs");
    b->FileList->DoubleClick();
    ASSERT_TRUE(WaitFor([&] { return !b->OpenErrors().empty(); }));
    EXPECT_EQ(b->OpenErrors().front()->TitleField->Text().str(), "Protocol Error");
    EXPECT_EQ(b->OpenErrors().front()->MessageField->Text().str().rfind("550 ", 0), 0u);
    EXPECT_EQ(b->CurrentProgress(), nullptr);
    EXPECT_EQ(b->CurrentPath().str(), "/"); // unchanged
    EXPECT_TRUE(b->mySocket->IsConnected());
    b->OpenErrors().front()->OKButton->Push();
    b->RootButton->Push();
    ASSERT_TRUE(Listed(b, "/"));
    EXPECT_NE(b->CurrentProgress(), nullptr);
}

// An empty user and password log in as "anonymous". With a silent server, Abort during connecting
// removes the progress sheet and disconnects. No error sheet appears within 200 ms, and a later Up
// is dropped.
TEST_F(BrowserTest, AnonymousLoginAndAbortWhileConnecting) {
    FtpTestServer server;
    MakeSite(server.Root());
    FtpServerOptions o;
    o.anonymous = true;
    ASSERT_TRUE(server.Start(o));
    SessionWin* b = Browse(server, "", "");
    ASSERT_TRUE(Listed(b, "/"));
    EXPECT_TRUE(server.Commands().contains("USER anonymous"));
    b->Close();

    FtpTestServer silent;
    FtpServerOptions s;
    s.fault = "no-greeting";
    ASSERT_TRUE(silent.Start(s));
    SessionWin* c = Browse(silent);
    ASSERT_TRUE(WaitFor([&] { return c->CurrentProgress() && c->CurrentProgress()->Visible(); }));
    c->CurrentProgress()->AbortButton->Push();
    EXPECT_EQ(c->CurrentProgress(), nullptr);
    EXPECT_FALSE(c->mySocket->IsConnected());
    pubtest::Settle(200);
    EXPECT_TRUE(c->OpenErrors().empty());
    c->UpButton->Push(); // dropped
    EXPECT_TRUE(c->mySocket->IsIdle());
}

// The scope's default answer trusts the self-signed certificate, so one dialog is shown and no
// error sheet opens.
TEST_F(BrowserTest, UntrustedCertificateTrustedThenListed) {
    QTemporaryDir certs;
    FtpTestServer server;
    MakeSite(server.Root());
    ASSERT_TRUE(testservers::StartTlsServer(server, certs.path(), testservers::Certificate::SelfSigned));
    fw::ScriptedDialogs::Scope dialogs; // answers Yes
    auto* b = fw::Window::New<SessionWin>();
    b->Show();
    b->Connect("127.0.0.1", server.Port(), "user", "secret", true);
    ASSERT_TRUE(Listed(b, "/"));
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].Main.str(), "Trust this certificate until you quit?");
    EXPECT_TRUE(b->OpenErrors().empty());
    const QStringList log = server.Commands();
    // The refused first attempt went no further than AUTH TLS.
    EXPECT_EQ(log.mid(0, 5), (QStringList{"AUTH TLS", "AUTH TLS", "PBSZ 0", "PROT P", "USER user"}));
}

// With two rows selected, Return is not consumed and no command starts. A double-click opens
// whichever selected row comes first in the list, which is why the expected path uses the smaller
// of the two row indexes.
TEST_F(BrowserTest, ReturnNeedsOneRowWhileADoubleClickTakesTheFirst) {
    FtpTestServer server;
    MakeSite(server.Root());
    ASSERT_TRUE(server.Start());
    SessionWin* b = Browse(server);
    ASSERT_TRUE(Listed(b, "/"));
    fw::Listbox& list = *b->FileList;
    const fw::Integer logs = RowOf(list, "logs"), site = RowOf(list, "public_html");
    list.Selected(logs, true);
    list.Selected(site, true);
    ASSERT_EQ(list.SelCount(), 2);
    EXPECT_FALSE(list.KeyDown("\r")); // not consumed, and nothing started
    EXPECT_TRUE(b->mySocket->IsIdle());
    list.DoubleClick();
    const std::string first = list.Cell(std::min(logs, site), 0).str();
    ASSERT_TRUE(WaitFor([&] { return b->CurrentPath().str() == "/" + first && b->mySocket->IsIdle(); }));
}
