#pragma once
// GracefulClose: ends a finished upload's data connection without ever
// resetting it. The TLS close (on a protected connection) and a TCP
// half-close go out, and whatever the server still sends (TLS 1.3 session
// tickets, its own TLS close) is read and dropped until the server closes its
// side. Closing the socket outright would answer such late bytes with a
// reset, and a server that sees the reset drops the end of the upload still
// waiting in its receive queue, yet may report the file complete.
#include <QObject>

class QSocketNotifier;
class QSslSocket;

namespace ftpkit {

class GracefulClose : public QObject {
public:
    // Takes over the connected `socket` (deleted when done). The drain ends
    // when the server closes, on an error, or after `limitMs`.
    static void Begin(QSslSocket* socket, int limitMs);
    ~GracefulClose() override;

private:
    GracefulClose(int descriptor, int limitMs);
    void HalfClose();
    void Drain();
    void Finish();

    int m_fd = -1;
    int m_limitMs = 0;
    bool m_started = false;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace ftpkit
