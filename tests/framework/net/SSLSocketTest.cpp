/*
 * Drives an SSLSocket against a local TLS test server that uses a throw-away certificate. Each
 * callback is recorded as a string so the test can check the order in which they fire.
 */
#include "framework/net/SSLSocket.h"

#include "NetTestSupport.h"
#include "servers/TestHttpServer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using fw::SSLSocket;
using fw::String;

// A plain start upgraded with StartTLS, as explicit FTPS does: refused while
// the certificate is unknown, accepted once its fingerprint is trusted.
TEST(SSLSocket, StartTlsVerifiesThePeerUnlessTrusted) {
    nettest::EnsureApp();
    QTemporaryDir dir;
    QString cert, key;
    ASSERT_TRUE(nettest::MakeCertificate(dir.path(), cert, key));
    testservers::TestHttpServer server;
    ASSERT_TRUE(server.StartTls(cert, key));
    server.Serve("/", "over tls");

    SSLSocket s;
    std::vector<std::string> events;
    std::string received;
    s.Connected = [&] {
        events.push_back("Connected");
        EXPECT_FALSE(s.IsEncrypted());
        // The upgrade starts from inside Connected, so the socket is still unencrypted at this
        // point.
        s.StartTLS();
    };
    s.Encrypted = [&] {
        events.push_back("Encrypted");
        s.Write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    };
    s.DataAvailable = [&] { received += s.ReadAll().str(); };
    s.Error = [&](fw::Integer code) { events.push_back("Error " + std::to_string(code)); };
    s.Address("127.0.0.1");
    s.Port(server.Port());
    auto run = [&] {
        events.clear();
        s.Connect();
        // A run ends at the first Error event. In the second run that event is the server closing
        // after its reply.
        return nettest::WaitFor([&] { return !events.empty() && events.back().rfind("Error", 0) == 0; });
    };

    ASSERT_TRUE(run());
    // While the self-signed certificate is unknown, the handshake fails with 101 and Encrypted
    // never fires.
    EXPECT_EQ(events, (std::vector<std::string>{"Connected", "Error 101"}));
    EXPECT_FALSE(s.LastTLSErrorText().empty());
    // The fingerprint is still available after the refusal, as 64 characters.
    ASSERT_EQ(s.PeerCertificateFingerprint().size(), 64u);

    // Fingerprints are matched whatever their case and separators.
    std::string shown;
    // Rebuilds the 64-character fingerprint as uppercase pairs joined by colons. Trusting that
    // form shows the match ignores case and separators.
    for (size_t i = 0; i < 64; i += 2)
        shown += (i ? ":" : "") + Uppercase(s.PeerCertificateFingerprint()).str().substr(i, 2);
    s.TrustCertificate(String(shown));
    ASSERT_TRUE(run());
    EXPECT_EQ(events, (std::vector<std::string>{"Connected", "Encrypted", "Error 102"}));
    EXPECT_NE(received.find("over tls"), std::string::npos);
}
