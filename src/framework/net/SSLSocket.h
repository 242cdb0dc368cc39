#pragma once
// fw::SSLSocket: a TCPSocket that can speak TLS, either from the start
// (Secure set before Connect; Connected then follows the handshake) or after
// a plain start (StartTLS; Encrypted follows the handshake).
//
// The peer's certificate chain and host name are always verified. A failed
// handshake ends in Error(101); LastTLSErrorText and PeerCertificateFingerprint
// then tell why and which certificate it was, so that the user may choose to
// trust it. A certificate trusted by its SHA-256 fingerprint (TrustCertificate)
// is accepted despite verification errors; nothing else is.
#include "TCPSocket.h"

#include <set>

namespace fw {

class SSLSocket : public TCPSocket {
public:
    SSLSocket();
    ~SSLSocket() override;

    Boolean Secure() const { return m_secure; }
    void Secure(Boolean v) { m_secure = v; }
    // Kept for the FTP kit (3 = explicit TLS on the control connection).
    Integer ConnectionType() const { return m_connectionType; }
    void ConnectionType(Integer v) { m_connectionType = v; }
    const String& CertificatePassword() const { return m_certificatePassword; }
    void CertificatePassword(const String& v) { m_certificatePassword = v; }

    // Starts TLS on the open plain connection.
    void StartTLS();
    Boolean IsEncrypted() const;

    // Accepts the certificate with this SHA-256 fingerprint (hex digits; case,
    // colons and blanks ignored) for every later connection of this socket.
    void TrustCertificate(const String& sha256Fingerprint);
    void ClearTrustedCertificates() { m_trusted.clear(); }

    // The reasons of the last rejected handshake (empty when none).
    const String& LastTLSErrorText() const { return m_lastTLSError; }
    // SHA-256 fingerprint of the last peer certificate seen, lower-case hex.
    const String& PeerCertificateFingerprint() const { return m_peerFingerprint; }

    std::function<void()> Encrypted;

protected:
    virtual void Event_Encrypted();

    bool MayUseTLS() const override { return true; }
    void StartConnection(QTcpSocket& socket) override;
    bool ConnectionReady(QTcpSocket& socket) const override;
    void Attach(QTcpSocket& socket) override;

private:
    Boolean m_secure = false;
    Boolean m_secureConnection = false; // the current connection began with TLS
    Integer m_connectionType = 0;
    String m_certificatePassword;
    std::set<std::string> m_trusted;
    String m_lastTLSError;
    String m_peerFingerprint;
};

} // namespace fw
