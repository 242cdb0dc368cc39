/*
 * Ends a TLS socket's connection by sending the TLS close and a TCP half-close, then reading and
 * discarding whatever the peer still sends. Begin duplicates the descriptor into a self-deleting
 * helper and routes the socket's disconnected and error signals, or an immediate close, into
 * HalfClose. HalfClose runs once: it shuts the write side, then drains through a read notifier and
 * a time limit. Each way out ends in Finish, which schedules deletion; the destructor closes the
 * duplicate.
 */
#include "GracefulClose.h"

#include <QSocketNotifier>
#include <QSslSocket>
#include <QTimer>

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace ftpkit {

void GracefulClose::Begin(QSslSocket* socket, int limitMs) {
    // A second descriptor keeps the connection open when the socket closes
    // its own one after sending the TLS close.
    const qintptr fd = socket->socketDescriptor();
    // A socket without a descriptor, or a failed dup, leaves -1, and HalfClose then goes straight
    // to Finish.
    auto* g = new GracefulClose(fd >= 0 ? ::dup(static_cast<int>(fd)) : -1, limitMs);
    // Both handlers use g as context, so they are dropped once g is deleted.
    QObject::connect(socket, &QAbstractSocket::disconnected, g, [g, socket] {
        socket->deleteLater();
        g->HalfClose();
    });
    QObject::connect(socket, &QAbstractSocket::errorOccurred, g, [g, socket] {
        socket->deleteLater();
        g->HalfClose();
    });
    socket->disconnectFromHost();
    // A close that completes at once is handed over here without waiting for a signal; m_started
    // makes any later call from a signal do nothing.
    if (socket->state() == QAbstractSocket::UnconnectedState) {
        socket->deleteLater();
        g->HalfClose();
    }
}

GracefulClose::GracefulClose(int descriptor, int limitMs) : m_fd(descriptor), m_limitMs(limitMs) {}

GracefulClose::~GracefulClose() {
    if (m_fd >= 0) ::close(m_fd);
}

void GracefulClose::HalfClose() {
    // Disconnect, error and the immediate path may all call this; only the first call acts.
    if (m_started) return;
    m_started = true;
    if (m_fd < 0) return Finish();
    ::shutdown(m_fd, SHUT_WR);
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    QObject::connect(m_notifier, &QSocketNotifier::activated, this, [this] { Drain(); });
    // Bounds the drain when the peer never closes its side.
    QTimer::singleShot(m_limitMs, this, [this] { Finish(); });
    // Reads bytes already queued before the notifier first fires.
    Drain();
}

void GracefulClose::Drain() {
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
        // Received bytes are dropped and reading goes on.
        if (n > 0) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return; // more may come
        if (n < 0 && errno == EINTR) continue;
        // A return of 0 is the peer's orderly close; any error other than EAGAIN, EWOULDBLOCK or
        // EINTR also ends the drain.
        return Finish(); // the server closed its side, or the connection failed
    }
}

void GracefulClose::Finish() {
    // Stops further activations before the deferred deletion closes the descriptor.
    if (m_notifier) m_notifier->setEnabled(false);
    deleteLater();
}

} // namespace ftpkit
