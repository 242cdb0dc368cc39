// Whole sessions played to the client by a scripted loopback peer: a clean
// login and listing, then the same script with one reply at a time replaced
// by something a broken or hostile server might send. Whatever the peer does,
// the session ends in exactly one final event, within the client's time-out.
#include "ftpkit/FTPSocket.h"

#include "FtpKitTestSupport.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr const char* kClose = "<close>";
constexpr const char* kFlood = "<flood>";

// Plays one script: replies[0] on connect, replies[n] after the n-th command
// line. "{pasv}" becomes the data listener's address; kClose ends the control
// connection; kFlood starts a multi-line reply that never ends, a 60,000-byte
// line whenever the last one has left; a missing reply is silence. The data connection carries
// `listing` and closes.
class ScriptedPeer {
public:
    ScriptedPeer(std::vector<std::string> replies, std::string listing)
        : m_replies(std::move(replies)), m_listing(std::move(listing)) {
        m_control.listen(QHostAddress::LocalHost, 0);
        m_data.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_control, &QTcpServer::newConnection, [this] {
            QTcpSocket* s = m_control.nextPendingConnection();
            m_sockets.emplace_back(s);
            QObject::connect(s, &QTcpSocket::readyRead, [this, s] {
                m_in += s->readAll().toStdString();
                for (size_t nl; (nl = m_in.find('\n')) != std::string::npos;) {
                    m_in.erase(0, nl + 1);
                    Play(s);
                }
            });
            Play(s);
        });
        QObject::connect(&m_data, &QTcpServer::newConnection, [this] {
            QTcpSocket* s = m_data.nextPendingConnection();
            m_sockets.emplace_back(s);
            s->write(m_listing.data(), static_cast<qint64>(m_listing.size()));
            s->disconnectFromHost();
        });
    }
    quint16 Port() const { return m_control.serverPort(); }

private:
    void Play(QTcpSocket* s) {
        if (m_next >= m_replies.size()) return;
        std::string reply = m_replies[m_next++];
        if (reply == kClose) return s->disconnectFromHost();
        if (reply == kFlood) {
            const std::string line = "220-" + std::string(60000, 'y') + "\r\n";
            QObject::connect(s, &QTcpSocket::bytesWritten, [s, line] {
                if (s->bytesToWrite() == 0 && s->state() == QAbstractSocket::ConnectedState)
                    s->write(line.data(), static_cast<qint64>(line.size()));
            });
            reply = "220-x\r\n" + line;
        }
        const quint16 p = m_data.serverPort();
        if (const size_t at = reply.find("{pasv}"); at != std::string::npos)
            reply.replace(at, 6,
                          "(127,0,0,1," + std::to_string(p >> 8) + "," + std::to_string(p & 255) + ")");
        s->write(reply.data(), static_cast<qint64>(reply.size()));
    }

    std::vector<std::string> m_replies;
    std::string m_listing;
    QTcpServer m_control, m_data;
    std::vector<std::unique_ptr<QTcpSocket>> m_sockets;
    std::string m_in;
    size_t m_next = 0;
};

struct Outcome {
    std::vector<std::string> events;
    size_t finals = 0;
};

// Logs in and lists "/"; counts the events that end the session.
// A session meant to succeed gets a time-out no loaded machine reaches.
Outcome PlaySession(const std::vector<std::string>& replies, const std::string& listing,
                    int timeoutMs = 30000) {
    ScriptedPeer peer(replies, listing);
    ftpkit::FTPSocket client;
    client.TimeoutMilliseconds(timeoutMs);
    Outcome out;
    auto final = [&out](const std::string& e) {
        out.events.push_back(e);
        ++out.finals;
    };
    client.LoggedInEvent = [&] {
        out.events.push_back("LoggedIn");
        client.ListFiles("/", false);
    };
    client.LoginFailed = [&](const ftpkit::FTPResponse&) { final("LoginFailed"); };
    client.TimedOut = [&](const ftpkit::FTPCommand& c, const ftpkit::FTPResponse&) {
        final("TimedOut " + c.Verb().str());
    };
    client.ProtocolError = [&](const ftpkit::FTPResponse&) { final("ProtocolError"); };
    client.TCPError = [&](fw::Integer code) { final("TCPError " + std::to_string(code)); };
    client.ListReceived = [&](const ftpkit::FTPListing& l, bool) {
        out.events.push_back("ListReceived " + std::to_string(l.Count()));
    };
    client.OperationCompleted = [&](fw::Integer) { final("OperationCompleted"); };
    client.Login("127.0.0.1", peer.Port(), "user", "secret");
    EXPECT_TRUE(ftptest::WaitFor([&] { return out.finals > 0; }, 60000));
    ftptest::Settle(100);
    return out;
}

std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& e : v)
        s += e + "; ";
    return s;
}

} // namespace

TEST(FTPScriptedSession, EveryMutatedSessionEndsInOneEvent) {
    ftptest::EnsureApp();
    const std::vector<std::string> script = {
        "220 Scripted peer\r\n",
        "331 Password, please\r\n",
        "230 Welcome\r\n",
        "257 \"/\" is the current folder\r\n",
        "227 Entering Passive Mode {pasv}.\r\n",
        "150 Here it comes (120 bytes)\r\n226 Done\r\n",
    };
    const std::string listing = "drwxr-xr-x 2 o g 4096 Mar  1 12:00 sub\r\n"
                                "-rw-r--r-- 1 o g 1234 Jan 31  2023 report.pdf\r\n"
                                "03-01-24  02:15PM       <DIR>          public_html\r\n";

    const Outcome clean = PlaySession(script, listing);
    ASSERT_EQ(clean.events, (std::vector<std::string>{"LoggedIn", "ListReceived 3", "OperationCompleted"}))
        << Joined(clean.events);

    const std::vector<std::string> mutations = {
        "",                   // silence
        kClose,               // the peer hangs up
        "just some text\r\n", // not a reply, then silence
        "421 Going away\r\n", //
        "500 No\r\n",         //
        "150 (2" + std::string(308, '0') + " bytes)\r\n226 ok\r\n",
        "227 (999,0,0,1,1,1)\r\n", //
        "257 \"unterminated\r\n",  //
        std::string(70000, 'z'),   // a line past the line cap
        kFlood,                    // a reply past the reply cap
        "230-a\n230-b\n230 c\n",   // LF-only lines
    };
    for (size_t step = 0; step < script.size(); ++step) {
        for (const std::string& m : mutations) {
            std::vector<std::string> mutated = script;
            if (m.empty())
                mutated.resize(step);
            else
                mutated[step] = m;
            SCOPED_TRACE("reply " + std::to_string(step) + " replaced by: " + m.substr(0, 40));
            const Outcome o = PlaySession(mutated, listing, 1000);
            EXPECT_EQ(o.finals, 1u) << Joined(o.events);
        }
    }

    // A size past any file's reads as unknown, and the listing still arrives.
    std::vector<std::string> hugeSize = script;
    hugeSize[5] = "150 (2" + std::string(308, '0') + " bytes)\r\n226 ok\r\n";
    const Outcome huge = PlaySession(hugeSize, listing);
    EXPECT_EQ(huge.events, clean.events) << Joined(huge.events);

    // Listings of every shape; the peer's data may be anything.
    for (const std::string& data :
         {std::string(), std::string("\r\n\r\n"), std::string(200000, '-'), std::string("\0\xff\n", 3),
          std::string("lrwxrwxrwx 1 o g 7 Dec 24 23:59 a -> \n13-40-99  25:99PM  <DIR> x\n")}) {
        const Outcome o = PlaySession(script, data);
        EXPECT_EQ(o.finals, 1u) << Joined(o.events);
        EXPECT_EQ(o.events.back(), "OperationCompleted") << Joined(o.events);
    }
}
