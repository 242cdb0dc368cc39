#pragma once
// fw::TCPSocket: an asynchronous TCP client connection on the event loop.
//
// Events (public slots the owner binds; subclasses override Event_X and call
// the base to pass an event on): Connected, DataAvailable, SendComplete and
// Error(code) with the codes of SocketError.h. Every event runs through
// fw::Guarded, and the socket may be destroyed or reconnected from inside any
// of its events. Close and Disconnect are silent: no event of the closed
// connection arrives after them. A connection that fails raises Error once.
#include "SocketError.h"
#include "framework/core/String.h"

#include <functional>
#include <memory>

class QObject;
class QTcpSocket;

namespace fw {

class TCPSocket {
public:
    TCPSocket();
    virtual ~TCPSocket();
    TCPSocket(const TCPSocket&) = delete;
    TCPSocket& operator=(const TCPSocket&) = delete;

    const String& Address() const { return m_address; }
    void Address(const String& host) { m_address = host; }
    Integer Port() const { return m_port; }
    void Port(Integer port) { m_port = port; }

    // Connects to Address:Port; the outcome arrives as Connected or Error.
    // Any earlier connection is closed silently first.
    void Connect();
    virtual void Close();
    void Disconnect() { Close(); }
    Boolean IsConnected() const;
    Integer LastErrorCode() const { return m_lastErrorCode; }

    // Queues bytes for sending (also while the connection is being made);
    // SendComplete follows when all queued bytes are out. Without a connection
    // the socket raises Error(106).
    void Write(const String& data);
    String ReadAll();
    String Read(Integer count);
    String Lookahead() const;
    Integer BytesAvailable() const;

    std::function<void()> Connected;
    std::function<void()> DataAvailable;
    std::function<void(Boolean userAborted)> SendComplete;
    std::function<void(Integer code)> Error;

protected:
    virtual void Event_Connected();
    virtual void Event_DataAvailable();
    virtual void Event_SendComplete(Boolean userAborted);
    virtual void Event_Error(Integer code);

    // What the socket does with each happening of the connection. The defaults
    // raise the events above; a protocol built on the socket overrides these
    // to consume the raw events and raise its own.
    virtual void OnConnected();
    virtual void OnReadyRead();
    virtual void OnAllWritten();
    virtual void OnSocketError(Integer code);

    // Runs an event handler guarded; false when the socket was destroyed
    // inside it (the caller must then return without touching members).
    bool Raise(const std::function<void()>& handler);
    // Closes the connection silently, then raises Error(code) now; or, with
    // `later`, hands the code to OnSocketError from the event loop so that the
    // caller returns first.
    void Fail(Integer code, bool later = false);
    // A context object living as long as this socket, for timers and queued calls.
    QObject* Context() const { return m_context.get(); }

    // How the connection is made; SSLSocket overrides these. A connection that
    // may need TLS runs on a QSslSocket, any other on a plain QTcpSocket.
    virtual bool MayUseTLS() const { return false; }
    virtual void StartConnection(QTcpSocket& socket);
    virtual bool ConnectionReady(QTcpSocket& socket) const;
    virtual void Attach(QTcpSocket& socket);
    QTcpSocket* Socket() const { return m_socket; }

private:
    void ReleaseSocket();
    String m_address;
    Integer m_port = 0;
    Integer m_lastErrorCode = 0;
    UInt64 m_generation = 0; // changes whenever a connection starts or is closed
    QTcpSocket* m_socket = nullptr;
    std::unique_ptr<QObject> m_context;
    std::shared_ptr<char> m_alive;
};

} // namespace fw
