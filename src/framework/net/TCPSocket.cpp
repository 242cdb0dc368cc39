/*
 * Runs one Qt socket at a time and turns its signals into the framework's events. Connect releases
 * any earlier socket, creates a new one, wires its signals to the context object in Attach and
 * starts it with StartConnection. Each handler first checks its socket is still current, then goes
 * through an On* hook to Event_* and the public slot by Raise, which notices a handler destroying
 * the socket. Fail and Close release the socket first, and the generation counter drops deferred
 * errors of an earlier connection.
 */
#include "TCPSocket.h"

#include "framework/core/Unhandled.h"

#include <QNetworkProxy>
#include <QSslSocket>
#include <QTimer>

namespace fw {

namespace {

// For example HostNotFoundError gives 103, and a TLS handshake failure falls to the default, 101.
Integer CodeFor(QAbstractSocket::SocketError e) {
    switch (e) {
    case QAbstractSocket::HostNotFoundError:
        return SocketError::kNameResolution;
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::RemoteHostClosedError:
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::SocketTimeoutError:
        return SocketError::kLostConnection;
    case QAbstractSocket::AddressInUseError:
        return SocketError::kAddressInUse;
    case QAbstractSocket::SocketAccessError:
        return SocketError::kInvalidPort;
    case QAbstractSocket::UnsupportedSocketOperationError:
    case QAbstractSocket::SocketResourceError:
        return SocketError::kInitialisation;
    default: // TLS, proxy and unknown failures
        return SocketError::kOpenConnection;
    }
}

} // namespace

TCPSocket::TCPSocket() : m_context(std::make_unique<QObject>()), m_alive(std::make_shared<char>()) {}

TCPSocket::~TCPSocket() {
    // Reset first, so a Raise still running further up the stack sees that the socket has gone.
    m_alive.reset();
    ReleaseSocket();
}

void TCPSocket::Connect() {
    ReleaseSocket();
    ++m_generation;
    m_lastErrorCode = 0;
    // Validation failures are deferred so Error reaches the owner after Connect returns; the
    // default port 0 thus ends in Error(107).
    if (m_port < 1 || m_port > 65535) return Fail(SocketError::kInvalidPort, true);
    if (m_address.empty()) return Fail(SocketError::kNameResolution, true);
    m_socket = MayUseTLS() ? new QSslSocket() : new QTcpSocket();
    m_socket->setProxy(QNetworkProxy::NoProxy);
    Attach(*m_socket);
    StartConnection(*m_socket);
}

void TCPSocket::Attach(QTcpSocket& socket) {
    QTcpSocket* s = &socket;
    QSslSocket* tls = qobject_cast<QSslSocket*>(s);
    QObject* ctx = m_context.get();
    QObject::connect(s, &QAbstractSocket::connected, ctx, [this, s] {
        if (s == m_socket && ConnectionReady(*s)) OnConnected();
    });
    QObject::connect(s, &QIODevice::readyRead, ctx, [this, s] {
        if (s == m_socket) OnReadyRead();
    });
    auto written = [this, s, tls] {
        // SendComplete waits until the plain buffer and, on TLS, the encrypted buffer are both
        // empty.
        if (s == m_socket && s->bytesToWrite() == 0 && (!tls || tls->encryptedBytesToWrite() == 0))
            OnAllWritten();
    };
    QObject::connect(s, &QIODevice::bytesWritten, ctx, written);
    if (tls) QObject::connect(tls, &QSslSocket::encryptedBytesWritten, ctx, written);
    QObject::connect(s, &QAbstractSocket::errorOccurred, ctx, [this, s](QAbstractSocket::SocketError e) {
        if (s != m_socket) return;
        // Bytes that arrived just before the peer closed are delivered first.
        if (e == QAbstractSocket::RemoteHostClosedError && s->bytesAvailable() > 0) {
            std::weak_ptr<char> alive = m_alive;
            OnReadyRead();
            // The read handler may have destroyed the socket or begun another connection; the
            // error then belongs to nothing current.
            if (alive.expired() || s != m_socket) return;
        }
        OnSocketError(CodeFor(e));
    });
    QObject::connect(s, &QAbstractSocket::disconnected, ctx, [this, s] {
        // A close without an error report still ends the connection once.
        if (s == m_socket) OnSocketError(SocketError::kLostConnection);
    });
}

void TCPSocket::StartConnection(QTcpSocket& socket) {
    socket.connectToHost(QString::fromUtf8(m_address.data(), static_cast<qsizetype>(m_address.size())),
                         static_cast<quint16>(m_port));
}

bool TCPSocket::ConnectionReady(QTcpSocket&) const {
    return true;
}

void TCPSocket::Close() {
    ReleaseSocket();
    // Bumping the generation drops a deferred Fail still queued for the closed connection.
    ++m_generation;
}

void TCPSocket::ReleaseSocket() {
    if (!m_socket) return;
    QTcpSocket* s = m_socket;
    // m_socket is cleared and the signals cut before abort, so a disconnected signal from abort
    // reaches no handler and closing stays silent; deleteLater, since this can run inside the
    // socket's own signal.
    m_socket = nullptr;
    QObject::disconnect(s, nullptr, m_context.get(), nullptr);
    s->abort();
    s->deleteLater();
}

Boolean TCPSocket::IsConnected() const {
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState && ConnectionReady(*m_socket);
}

void TCPSocket::Write(const String& data) {
    if (!m_socket || m_socket->state() == QAbstractSocket::UnconnectedState)
        return Fail(SocketError::kInvalidState, true);
    m_socket->write(data.data(), static_cast<qint64>(data.size()));
}

String TCPSocket::ReadAll() {
    if (!m_socket) return String();
    QByteArray b = m_socket->readAll();
    return String(b.constData(), static_cast<size_t>(b.size()));
}

String TCPSocket::Read(Integer count) {
    if (!m_socket || count <= 0) return String();
    QByteArray b = m_socket->read(count);
    return String(b.constData(), static_cast<size_t>(b.size()));
}

String TCPSocket::Lookahead() const {
    if (!m_socket) return String();
    QByteArray b = m_socket->peek(m_socket->bytesAvailable());
    return String(b.constData(), static_cast<size_t>(b.size()));
}

Integer TCPSocket::BytesAvailable() const {
    return m_socket ? static_cast<Integer>(std::min<qint64>(m_socket->bytesAvailable(), INT32_MAX)) : 0;
}

bool TCPSocket::Raise(const std::function<void()>& handler) {
    std::weak_ptr<char> alive = m_alive;
    Guarded(handler);
    // The weak copy expires when the destructor resets m_alive, which is how a handler destroying
    // the socket is noticed.
    return !alive.expired();
}

void TCPSocket::Fail(Integer code, bool later) {
    ReleaseSocket();
    if (later) {
        const UInt64 generation = m_generation;
        // The timer lives on the context object, which dies with the socket; the generation check
        // drops it after Connect or Close. Connect with port 0 thus leads, next loop turn, to
        // OnSocketError(107), Fail(107), LastErrorCode 107 and Error(107).
        QTimer::singleShot(0, m_context.get(), [this, generation, code] {
            if (generation == m_generation) OnSocketError(code);
        });
        return;
    }
    m_lastErrorCode = code;
    Raise([&] { Event_Error(code); });
}

void TCPSocket::OnConnected() {
    Raise([&] { Event_Connected(); });
}
void TCPSocket::OnReadyRead() {
    Raise([&] { Event_DataAvailable(); });
}
void TCPSocket::OnAllWritten() {
    Raise([&] { Event_SendComplete(false); });
}
void TCPSocket::OnSocketError(Integer code) {
    Fail(code);
}

void TCPSocket::Event_Connected() {
    if (Connected) Connected();
}
void TCPSocket::Event_DataAvailable() {
    if (DataAvailable) DataAvailable();
}
void TCPSocket::Event_SendComplete(Boolean userAborted) {
    if (SendComplete) SendComplete(userAborted);
}
void TCPSocket::Event_Error(Integer code) {
    // A copy: the handler may destroy this socket, and with it the slot.
    if (auto handler = Error) handler(code);
}

} // namespace fw
