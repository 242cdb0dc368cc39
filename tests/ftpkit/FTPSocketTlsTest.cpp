/*
 * Runs FTPSocket sessions against an FtpTestServer started with TLS by StartTlsServer, with its
 * certificate material in a temporary folder. SecureLogin binds the recorder, selects the
 * connection type 3 and logs in. Each test then checks the command log, the final events and the
 * stored bytes. The tests cover a certificate from a trusted authority, a self-signed certificate
 * that must first be trusted by its fingerprint, and many uploads of varied sizes.
 */
#include "ftpkit/FTPSocket.h"

#include "FtpKitTestSupport.h"
#include "servers/FtpTestServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using ftpkit::FTPSocket;
using ftptest::Recorder;
using testservers::FtpTestServer;

namespace {

fw::FolderItem Item(const QString& path) {
    return fw::FolderItem(fw::String(path.toStdString()));
}

// A file that cannot be opened reads as empty, so the size check fails rather than crashing.
QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Binds `rec` to `s` and logs in over explicit TLS with protected data;
// true once the login ended one way or the other.
bool SecureLogin(FTPSocket& s, Recorder& rec, const FtpTestServer& server) {
    rec.Bind(s);
    // The type is set before Login, since the handshake starts with the connection.
    s.ConnectionType(3);
    s.Login("127.0.0.1", server.Port(), "user", "secret");
    // True only means some final event came within 30 s; callers check which one it was.
    return rec.WaitForCount(1);
}

} // namespace

// Explicit TLS with a protected data channel, the server requiring both.
TEST(FTPSocketTls, SecureLoginUploadDownloadAndList) {
    ftptest::EnsureApp();
    QTemporaryDir certs, local;
    FtpTestServer server;
    ASSERT_TRUE(
        testservers::StartTlsServer(server, certs.path(), testservers::Certificate::FromTrustedAuthority));

    FTPSocket s;
    Recorder rec;
    ASSERT_TRUE(SecureLogin(s, rec, server));
    ASSERT_EQ(rec.finals, std::vector<std::string>{"LoggedIn"}) << rec.lastResponse.Text().str();
    // AUTH TLS, PBSZ 0 and PROT P come before USER, so the credentials are sent only after the
    // control connection is secured.
    EXPECT_EQ(server.Commands(),
              (QStringList{"AUTH TLS", "PBSZ 0", "PROT P", "USER user", "PASS ****", "PWD"}));

    QByteArray bytes(700 * 1024, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((static_cast<unsigned>(i) * 7919u) >> 3);
    const QString up = QDir(local.path()).filePath("report.pdf");
    {
        QFile f(up);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    rec.finals.clear();
    s.UploadFile(Item(up), "/report.pdf", false, false);
    ASSERT_TRUE(rec.WaitForCount(2));
    ASSERT_EQ(rec.finals.front(), "FileComplete up") << rec.lastResponse.Text().str();
    const QByteArray stored = ReadFile(QDir(server.Root()).filePath("report.pdf"));
    // Comparing sizes first gives a readable failure instead of a dump of two 700 KiB arrays.
    ASSERT_EQ(stored.size(), bytes.size());
    EXPECT_TRUE(stored == bytes);

    rec.finals.clear();
    const QString down = QDir(local.path()).filePath("copy.pdf");
    s.DownloadFile("/report.pdf", Item(down), false, false);
    ASSERT_TRUE(rec.WaitForCount(2));
    ASSERT_EQ(rec.finals.front(), "FileComplete down") << rec.lastResponse.Text().str();
    EXPECT_EQ(ReadFile(down), bytes);

    rec.finals.clear();
    s.ListFiles(false);
    ASSERT_TRUE(rec.WaitForCount(2));
    ASSERT_EQ(rec.finals.front(), "ListReceived");
    // The server root holds only the uploaded file, since the downloaded copy is written locally,
    // so the listing of the current directory has exactly one entry.
    ASSERT_EQ(rec.listing.Count(), 1);
    EXPECT_EQ(rec.listing.Item(0).Path().str(), "/report.pdf");
}

// A certificate no authority vouches for fails the login with its
// fingerprint; once the user trusts that fingerprint, both connections accept it.
TEST(FTPSocketTls, UntrustedCertificateThenTrustedUntilQuit) {
    ftptest::EnsureApp();
    QTemporaryDir certs, local;
    FtpTestServer server;
    ASSERT_TRUE(testservers::StartTlsServer(server, certs.path(), testservers::Certificate::SelfSigned));

    FTPSocket s;
    Recorder rec;
    ASSERT_TRUE(SecureLogin(s, rec, server));
    // Code 0 with the connection closed means the login failed before any server reply was read.
    ASSERT_EQ(rec.finals, std::vector<std::string>{"LoginFailed 0"});
    EXPECT_FALSE(rec.connectedAtFailure);
    const std::string text = rec.lastResponse.Text().str();
    const size_t at = text.find("SHA-256 fingerprint: ");
    ASSERT_NE(at, std::string::npos) << text;
    // 21 is the length of "SHA-256 fingerprint: ", and 64 characters are the hex form of a 32-byte
    // digest. substr returns fewer characters if the text ends early, which the size check
    // catches.
    const std::string fingerprint = text.substr(at + 21, 64);
    EXPECT_EQ(fingerprint.size(), 64u);
    EXPECT_FALSE(server.Commands().contains("USER user")); // nothing sent over an unverified link

    // The fingerprint is trusted on the same socket, and the second Login on it must now succeed.
    s.TrustCertificate(fw::String(fingerprint));
    rec.finals.clear();
    s.Login("127.0.0.1", server.Port(), "user", "secret");
    ASSERT_TRUE(rec.WaitForCount(1));
    ASSERT_EQ(rec.finals, std::vector<std::string>{"LoggedIn"});
    const QString up = QDir(local.path()).filePath("a.txt");
    {
        QFile f(up);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("hello\n");
    }
    rec.finals.clear();
    s.UploadFile(Item(up), "/a.txt", false, false);
    ASSERT_TRUE(rec.WaitForCount(2));
    EXPECT_EQ(rec.finals.front(), "FileComplete up") << rec.lastResponse.Text().str();
}

// Uploads over TLS 1.3 end intact: the server's late session tickets must
// not turn the end of the data connection into a reset that cuts the file.
TEST(FTPSocketTls, UploadsEndIntact) {
    ftptest::EnsureApp();
    QTemporaryDir certs, local;
    FtpTestServer server;
    ASSERT_TRUE(
        testservers::StartTlsServer(server, certs.path(), testservers::Certificate::FromTrustedAuthority));
    FTPSocket s;
    Recorder rec;
    ASSERT_TRUE(SecureLogin(s, rec, server));
    ASSERT_EQ(rec.finals, std::vector<std::string>{"LoggedIn"});
    // The sizes cycle every three uploads, so each size is sent eight times. The fill byte 'a' + n
    // runs from 'a' to 'x'. Only the stored size is compared, since a cut upload shows up as a
    // shorter file.
    const int sizes[] = {6, 700 * 1024, 3 * 1024 * 1024};
    for (int n = 0; n < 24; ++n) {
        const QByteArray bytes(sizes[n % 3], static_cast<char>('a' + n));
        const QString name = QString("f%1.bin").arg(n);
        {
            QFile f(QDir(local.path()).filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        rec.finals.clear();
        s.UploadFile(Item(QDir(local.path()).filePath(name)), "/" + name.toStdString(), false, false);
        ASSERT_TRUE(rec.WaitForCount(2));
        EXPECT_EQ(rec.finals.front(), "FileComplete up") << rec.lastResponse.Text().str();
        EXPECT_EQ(ReadFile(QDir(server.Root()).filePath(name)).size(), bytes.size()) << name.toStdString();
    }
}
