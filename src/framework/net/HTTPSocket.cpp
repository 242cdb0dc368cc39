/*
 * Runs one HTTP GET at a time over the inherited SSLSocket. Start ends any earlier request, parses
 * the URL, opens the target file if there is one and connects; OnConnected writes the request;
 * OnReadyRead and OnSocketError feed bytes to the HTTPReplyReader; and Process turns what the
 * reader has into events. Finish or FailRequest end the request through EndRequest. m_request is
 * bumped by every Close, including the one inside Start, and code that raises an event compares it
 * afterwards, so a handler that starts a new Get or closes the socket stops the old request's
 * code. An idle timer, re-armed from the last activity time, fails a stalled request.
 */
#include "HTTPSocket.h"

#include <QFile>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace fw {

namespace {

// The same separator set as header names in replies; an empty or non-ASCII name is refused.
bool IsToken(const String& name) {
    if (name.empty()) return false;
    for (unsigned char c : name.str())
        if (c <= 0x20 || c >= 0x7F || std::strchr("\"(),/:;<=>?@[\\]{}", c)) return false;
    return true;
}

} // namespace

HTTPSocket::HTTPSocket() : m_idleTimer(std::make_unique<QTimer>()) {
    m_idleTimer->setSingleShot(true);
    // A late firing does not fail early: with a 60000 ms timeout and the last activity 45000 ms
    // before the timer fires, it re-arms for 15000 ms.
    QObject::connect(m_idleTimer.get(), &QTimer::timeout, Context(), [this] {
        if (!m_active) return;
        // Activity only stamps the time; the timer re-arms for what is left.
        const qint64 idle = m_lastActivity.elapsed();
        if (idle >= m_idleTimeOutMs) return FailRequest(SocketError::kTimedOut);
        m_idleTimer->start(static_cast<int>(m_idleTimeOutMs - idle));
    });
}

HTTPSocket::~HTTPSocket() = default;

void HTTPSocket::Get(const String& url) {
    Start(url, FolderItem());
}
void HTTPSocket::Get(const String& url, const FolderItem& file) {
    Start(url, file);
}

void HTTPSocket::SetRequestHeader(const String& name, const String& value) {
    if (!IsToken(name)) return;
    // An invalid name has already returned, so it neither sets nor removes anything.
    std::erase_if(m_requestHeaders, [&](const Header& h) { return h.name == name; });
    if (value.empty()) return;
    std::string v = value.str();
    // Keeps a value from ending its header line and starting another one inside the request.
    std::replace_if(
        v.begin(), v.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; }, ' ');
    m_requestHeaders.push_back({name, String(std::move(v))});
}

void HTTPSocket::IdleTimeOut(Integer ms) {
    // Negative values become 0, meaning no timeout; a running request restarts its countdown from
    // now with the new value.
    m_idleTimeOutMs = std::max<Integer>(ms, 0);
    m_idleTimer->stop();
    if (m_active) Touch();
}

void HTTPSocket::Close() {
    EndRequest();
    // Bumping the counter after ending the request drops deferred failures and stops Process after
    // a handler's Close.
    ++m_request;
}

void HTTPSocket::EndRequest() {
    m_active = false;
    m_idleTimer->stop();
    if (m_file) {
        m_file->close();
        m_file.reset();
    }
    SSLSocket::Close();
}

void HTTPSocket::Start(const String& url, const FolderItem& file) {
    Close();
    m_url = url;
    m_reader.Reset();
    m_headersRaised = false;
    m_content.clear();
    m_received = 0;
    m_sent = 0;
    m_fileItem = file;
    // m_active is set before any failure path, so failLater's check passes for this request.
    m_active = true;

    const UInt64 request = m_request;
    auto failLater = [this, request](Integer code) {
        // The error is raised later from the event loop, never from inside Get, and is dropped if
        // a later Get or Close has changed m_request or ended the request.
        QTimer::singleShot(0, Context(), [this, request, code] {
            if (request == m_request && m_active) FailRequest(code);
        });
    };
    HTTPURL target;
    Integer code = 0;
    if (!HTTPURL::Parse(url, target, code, m_haveTarget ? &m_target : nullptr)) return failLater(code);
    m_target = target;
    m_haveTarget = true;
    if (!file.IsNull()) {
        const String path = file.AbsolutePath();
        m_file = std::make_unique<QFile>(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
        // Truncate empties an existing file as soon as the request starts, even if the request
        // later fails.
        if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            m_file.reset();
            return failLater(SocketError::kOpenConnection);
        }
    }
    Address(target.Host());
    Port(target.Port());
    Secure(target.Secure());
    Connect();
    Touch();
}

void HTTPSocket::Touch() {
    m_lastActivity.start();
    // Only a timer that is not running is started; a running one is left alone, and its callback
    // works out the remaining time from m_lastActivity.
    if (m_idleTimeOutMs <= 0)
        m_idleTimer->stop();
    else if (!m_idleTimer->isActive())
        m_idleTimer->start(m_idleTimeOutMs);
}

void HTTPSocket::OnConnected() {
    if (!m_active) return;
    Touch();
    std::string request = "GET " + m_target.Target().str() + " HTTP/1.1\r\n";
    bool host = false, connection = false;
    for (const Header& h : m_requestHeaders) {
        host = host || h.name == String("Host");
        connection = connection || h.name == String("Connection");
    }
    // Host and Connection: close are added only when not set through SetRequestHeader, so a caller
    // can override either; the set headers follow in the order they were set.
    if (!host) request += "Host: " + m_target.HostHeader().str() + "\r\n";
    for (const Header& h : m_requestHeaders)
        request += h.name.str() + ": " + h.value.str() + "\r\n";
    if (!connection) request += "Connection: close\r\n";
    request += "\r\n";
    // m_sent holds the request size until OnAllWritten reports it once.
    m_sent = static_cast<Int64>(request.size());
    Write(String(std::move(request)));
    Raise([&] { Event_Connected(); });
}

void HTTPSocket::OnAllWritten() {
    if (!m_active || m_sent == 0) return;
    Touch();
    const Int64 sent = m_sent;
    m_sent = 0; // reported once per request
    Raise([&] { Event_SendProgress(sent, 0); });
}

void HTTPSocket::FeedAvailableBytes() {
    QTcpSocket* s = Socket();
    if (!s) return;
    // One buffer serves every read of every request; it only grows.
    const size_t available = static_cast<size_t>(s->bytesAvailable());
    // One read takes everything available; the buffer only grows, so a smaller later read reuses
    // it.
    if (m_readBuffer.size() < available) m_readBuffer.resize(available);
    const qint64 n = s->read(m_readBuffer.data(), static_cast<qint64>(available));
    if (n > 0) m_reader.Feed(std::string_view(m_readBuffer.data(), static_cast<size_t>(n)));
}

void HTTPSocket::OnReadyRead() {
    if (!m_active) return;
    Touch();
    FeedAvailableBytes();
    Process();
}

void HTTPSocket::OnSocketError(Integer code) {
    if (!m_active) return;
    // The peer closed: the reader decides whether the reply was whole.
    if (code == SocketError::kLostConnection) {
        // Bytes still buffered are read before End, so the final bytes of an until-close body are
        // kept.
        FeedAvailableBytes();
        m_reader.End();
        Process();
        return;
    }
    FailRequest(code);
}

void HTTPSocket::Process() {
    const UInt64 request = m_request;
    if (m_reader.HeadersComplete() && !m_headersRaised) {
        m_headersRaised = true;
        // A limit of 0 or less means no limit; the announced length is checked before any body
        // byte is kept.
        const Int64 limit = m_file ? m_maxDownloadBytes : m_maxPageBytes;
        if (limit > 0 && m_reader.ContentLength() > limit) return FailRequest(SocketError::kReplyTooLarge);
        // Room for the announced body, up to a sane size: the announcement is the peer's word only.
        if (!m_file && m_reader.ContentLength() > 0)
            m_content.reserve(
                static_cast<size_t>(std::min<Int64>(m_reader.ContentLength(), 8 * 1024 * 1024)));
        // Copies are taken before the handler runs, since it may start another request and reset
        // the reader.
        const InternetHeaders headers = m_reader.Headers();
        const Integer status = m_reader.Status();
        if (!Raise([&] { Event_HeadersReceived(headers, status); }) || request != m_request) return;
    }
    const std::string_view body = m_reader.Body();
    if (!body.empty()) {
        m_received += static_cast<Int64>(body.size());
        const Int64 limit = m_file ? m_maxDownloadBytes : m_maxPageBytes;
        if (limit > 0 && m_received > limit) return FailRequest(SocketError::kReplyTooLarge);
        if (m_file) {
            if (m_file->write(body.data(), static_cast<qint64>(body.size())) !=
                static_cast<qint64>(body.size()))
                return FailRequest(SocketError::kOpenConnection);
        } else {
            m_content.append(body);
        }
        // An unannounced length (-1) is reported as 0.
        const Int64 total = std::max<Int64>(m_reader.ContentLength(), 0);
        const Int64 received = m_received;
        // newData takes over the spare buffer from the last event when one was recycled;
        // discarding the reader's body leaves it empty for the next pass.
        String newData(std::move(m_spareData));
        newData.bytes().assign(body);
        m_reader.DiscardBody();
        if (!Raise([&] { Event_ReceiveProgress(received, total, newData); })) return;
        Recycle(newData, m_spareData.bytes());
        if (request != m_request) return;
    }
    // Error and completion are checked only after body bytes are passed on, so the last piece of a
    // reply reaches ReceiveProgress before the final event.
    if (m_reader.ErrorCode() != 0) return FailRequest(m_reader.ErrorCode());
    if (m_reader.Complete()) Finish();
}

void HTTPSocket::Finish() {
    // Everything the final event needs is copied before EndRequest, since a handler may start a
    // new Get that overwrites these members.
    const String url = m_url;
    const Integer status = m_reader.Status();
    const InternetHeaders headers = m_reader.Headers();
    const bool toFile = m_file != nullptr;
    const FolderItem fileItem = m_fileItem;
    // A failed flush turns a finished download into an error instead of DownloadComplete.
    if (toFile && !m_file->flush()) return FailRequest(SocketError::kOpenConnection);
    String content(std::move(m_content));
    // The moved-from m_content is set to a defined empty string before Recycle may hand it a
    // buffer.
    m_content = std::string();
    EndRequest();
    if (toFile) return Raise([&] { Event_DownloadComplete(url, status, headers, fileItem); }), void();
    if (!Raise([&] { Event_PageReceived(url, status, headers, content); })) return;
    Recycle(content, m_content);
}

// Buffers handed to an event are ours again once the handler has returned; the
// next reply reuses them. Allocating and freeing a page-sized buffer for every
// request makes the allocator return and re-fetch memory from the system each
// time, which costs more than the request itself.
void HTTPSocket::Recycle(String& used, std::string& spare) {
    // Keeps at most one spare: with an empty spare of capacity 0 and a used buffer of 1 MiB
    // capacity, the cleared 1 MiB buffer becomes the spare; a non-empty spare, or one already as
    // large, leaves used as it is.
    if (!spare.empty() || spare.capacity() >= used.bytes().capacity()) return;
    used.bytes().clear();
    spare.swap(used.bytes());
}

void HTTPSocket::FailRequest(Integer code) {
    EndRequest();
    // EndRequest runs first, so Fail runs with the connection, timer and file already closed.
    Fail(code);
}

void HTTPSocket::Event_PageReceived(const String& url, Integer httpStatus, const InternetHeaders& headers,
                                    const String& content) {
    // A copy: the handler may destroy this socket, and with it the slot.
    if (auto handler = PageReceived) handler(url, httpStatus, headers, content);
}
void HTTPSocket::Event_DownloadComplete(const String& url, Integer httpStatus, const InternetHeaders& headers,
                                        const FolderItem& file) {
    // The handler is copied for the same reason as in Event_PageReceived.
    if (auto handler = DownloadComplete) handler(url, httpStatus, headers, file);
}
void HTTPSocket::Event_HeadersReceived(const InternetHeaders& headers, Integer httpStatus) {
    if (HeadersReceived) HeadersReceived(headers, httpStatus);
}
void HTTPSocket::Event_ReceiveProgress(Int64 bytesReceived, Int64 totalBytes, const String& newData) {
    if (ReceiveProgress) ReceiveProgress(bytesReceived, totalBytes, newData);
}
Boolean HTTPSocket::Event_SendProgress(Int64 bytesSent, Int64 bytesLeft) {
    // With no handler the answer is false; OnAllWritten ignores the answer either way.
    return SendProgress ? SendProgress(bytesSent, bytesLeft) : false;
}

} // namespace fw
