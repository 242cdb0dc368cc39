/*
 * Adds TLS to TCPSocket by overriding how a connection starts, when it counts as ready, and which
 * Qt signals are handled. With Secure set, StartConnection opens an encrypted connection and
 * ConnectionReady holds back Connected until the handshake ends; StartTLS upgrades a plain
 * connection and ends in Encrypted. On certificate errors the handshake continues only for a
 * trusted fingerprint; otherwise the reasons and fingerprint are recorded.
 */
#include "SSLSocket.h"

#include <QCryptographicHash>
#include <QSslSocket>

#include <cctype>

namespace fw {

namespace {

// Keeps only hex digits, lower-cased, so "AB:cd 01" becomes "abcd01", the same form as
// Fingerprint's hex output.
std::string NormalisedFingerprint(std::string_view text) {
    std::string out;
    for (char c : text)
        if (std::isxdigit(static_cast<unsigned char>(c))) out += static_cast<char>(std::tolower(c));
    return out;
}

String Fingerprint(const QSslCertificate& cert) {
    if (cert.isNull()) return String();
    return String(cert.digest(QCryptographicHash::Sha256).toHex().toStdString());
}

} // namespace

SSLSocket::SSLSocket() = default;
SSLSocket::~SSLSocket() = default;

void SSLSocket::TrustCertificate(const String& sha256Fingerprint) {
    std::string f = NormalisedFingerprint(sha256Fingerprint);
    if (!f.empty()) m_trusted.insert(f);
}

void SSLSocket::StartConnection(QTcpSocket& socket) {
    m_lastTLSError = String();
    m_peerFingerprint = String();
    // Copied at the start so that changing Secure during a connection does not change how this one
    // completes.
    m_secureConnection = m_secure;
    auto* tls = qobject_cast<QSslSocket*>(&socket);
    if (!m_secure || !tls) return TCPSocket::StartConnection(socket);
    tls->connectToHostEncrypted(QString::fromUtf8(Address().data(), static_cast<qsizetype>(Address().size())),
                                static_cast<quint16>(Port()));
}

bool SSLSocket::ConnectionReady(QTcpSocket& socket) const {
    auto* tls = qobject_cast<QSslSocket*>(&socket);
    return !m_secureConnection || (tls && tls->isEncrypted());
}

Boolean SSLSocket::IsEncrypted() const {
    auto* tls = qobject_cast<QSslSocket*>(Socket());
    return tls && tls->isEncrypted();
}

void SSLSocket::StartTLS() {
    auto* s = qobject_cast<QSslSocket*>(Socket());
    // Only an open, still plain QSslSocket can be upgraded; anything else gets Error(106) from the
    // event loop.
    if (!s || s->state() != QAbstractSocket::ConnectedState || s->isEncrypted())
        return Fail(SocketError::kInvalidState, true);
    m_lastTLSError = String();
    s->startClientEncryption();
}

void SSLSocket::Attach(QTcpSocket& socket) {
    auto* s = qobject_cast<QSslSocket*>(&socket);
    if (!s) return TCPSocket::Attach(socket);
    // Connected ahead of the base's handler, which ends the connection.
    QObject::connect(s, &QAbstractSocket::errorOccurred, Context(),
                     [this, s](QAbstractSocket::SocketError e) {
                         const bool tls = e == QAbstractSocket::SslHandshakeFailedError ||
                                          e == QAbstractSocket::SslInternalError ||
                                          e == QAbstractSocket::SslInvalidUserDataError;
                         // The first text is kept, so once sslErrors has recorded its reasons a
                         // later handshake-failure report does not replace them.
                         if (s == Socket() && tls && m_lastTLSError.empty())
                             m_lastTLSError = String(s->errorString().toStdString());
                     });
    TCPSocket::Attach(socket);
    QObject::connect(s, &QSslSocket::sslErrors, Context(), [this, s](const QList<QSslError>& errors) {
        if (s != Socket()) return;
        m_peerFingerprint = Fingerprint(s->peerCertificate());
        if (!m_peerFingerprint.empty() && m_trusted.count(m_peerFingerprint.str())) {
            // Ignoring exactly these errors lets the handshake go on; otherwise Qt fails it and
            // the base handler raises the error.
            s->ignoreSslErrors(errors);
            return;
        }
        std::string text;
        for (const QSslError& e : errors) {
            if (!text.empty()) text += "; ";
            text += e.errorString().toStdString();
        }
        m_lastTLSError = String(text);
    });
    QObject::connect(s, &QSslSocket::encrypted, Context(), [this, s] {
        if (s != Socket()) return;
        m_peerFingerprint = Fingerprint(s->peerCertificate());
        // A connection that began with TLS reports Connected only now, since ConnectionReady held
        // back the base's connected handler.
        if (m_secureConnection)
            OnConnected();
        else
            Raise([&] { Event_Encrypted(); });
    });
}

void SSLSocket::Event_Encrypted() {
    if (Encrypted) Encrypted();
}

} // namespace fw
