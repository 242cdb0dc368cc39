/*
 * Runs an HTTP/1.1 test server whose listener and connections live on a worker thread, while
 * routes, settings and recorded requests sit behind one mutex shared with the calling thread.
 * Launch loads the optional PEM files, starts the thread and builds a Listener there through a
 * blocking queued call. Each accepted socket gets a Connection that parses one request head,
 * passes it to Record, asks LookupRoute for an answer and writes it in one of several ways before
 * closing. Stop deletes the anchor object on its own thread, which frees the listener and every
 * connection under it, and then ends the thread.
 */
#include "TestHttpServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <strings.h>

namespace testservers {

namespace {

// Gives the reason phrase when a route sets none; any code not listed gets the generic word, so
// 418 goes out as "HTTP/1.1 418 Status".
const char* Phrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 304:
        return "Not Modified";
    case 307:
        return "Temporary Redirect";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// Picks the type by suffix with letter case ignored: "Index.HTM" gives text/html, while a file
// with no suffix or an unknown one gives application/octet-stream.
std::string ContentTypeFor(const QString& file) {
    const QString ext = QFileInfo(file).suffix().toLower();
    if (ext == "html" || ext == "htm") return "text/html; charset=utf-8";
    if (ext == "xml" || ext == "plist") return "text/xml; charset=utf-8";
    if (ext == "txt") return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

// One accepted connection: reads one request head, answers as its route says
// and closes.
class Connection : public QObject {
public:
    // The connection is a child of the listener and takes the socket as its own child, so deleting
    // the anchor at Stop frees the listener, the connections and their sockets together.
    Connection(TestHttpServer& owner, QSslSocket* socket, QObject* parent)
        : QObject(parent), m_owner(owner), m_socket(socket) {
        m_socket->setParent(this);
        connect(m_socket, &QIODevice::readyRead, this, [this] { OnRead(); });
        connect(m_socket, &QAbstractSocket::disconnected, this, [this] { deleteLater(); });
        connect(m_socket, &QAbstractSocket::errorOccurred, this, [this] {
            // Some errors leave the socket connected; only once it has fallen to unconnected is
            // the connection deleted here, otherwise disconnected does it.
            if (m_socket->state() == QAbstractSocket::UnconnectedState) deleteLater();
        });
        // Each finished write lets an endless reply top up the send buffer.
        connect(m_socket, &QIODevice::bytesWritten, this, [this] { Pump(); });
    }

private:
    void OnRead() {
        // Reads before the m_answering check so that bytes after the head are drained and dropped,
        // not left in the socket.
        QByteArray more = m_socket->readAll();
        if (m_answering) return; // one request per connection; later bytes are ignored
        m_head += more.toStdString();
        // A CRLF blank line is looked for first, and sep is its length so rawHead keeps the
        // terminator: for "GET / HTTP/1.1\r\n\r\n", end is 14 and rawHead is 18 bytes.
        size_t end = m_head.find("\r\n\r\n");
        size_t sep = 4;
        if (end == std::string::npos) {
            end = m_head.find("\n\n");
            sep = 2;
        }
        if (end == std::string::npos) {
            // A head with no end after 64 KiB aborts the connection instead of growing without
            // bound.
            if (m_head.size() > 64 * 1024) m_socket->abort();
            return;
        }
        // Set before parsing, so later reads and a pending delay never start a second answer.
        m_answering = true;
        RecordedRequest r;
        r.rawHead = m_head.substr(0, end + sep);
        size_t pos = 0;
        bool first = true;
        while (pos < end) {
            size_t nl = m_head.find('\n', pos);
            // A line ends at the next LF or at the end of the head, and a trailing CR is stripped,
            // so CRLF and bare LF heads parse alike.
            if (nl == std::string::npos || nl > end) nl = end;
            std::string line = m_head.substr(pos, nl - pos);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            pos = nl + 1;
            if (first) {
                first = false;
                // Splits at the first and last space: "GET /a?b=1 HTTP/1.1" gives method GET,
                // target "/a?b=1", version "HTTP/1.1" and path "/a". With one space ("GET /") the
                // version stays empty; with none the whole line is the method and the path is
                // empty.
                const size_t a = line.find(' '), b = line.rfind(' ');
                r.method = line.substr(0, a);
                if (a != std::string::npos && b > a) {
                    r.target = line.substr(a + 1, b - a - 1);
                    r.version = line.substr(b + 1);
                } else if (a != std::string::npos) {
                    r.target = line.substr(a + 1);
                }
                r.path = r.target.substr(0, r.target.find('?'));
                continue;
            }
            // Lines without a colon are skipped; the name is kept as sent and the value is trimmed
            // of spaces and tabs at both ends, so "Host:  x \t" gives "x" and an all-blank value
            // gives "".
            const size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(" \t"));
            value.erase(value.find_last_not_of(" \t") + 1);
            r.headers.emplace_back(line.substr(0, colon), value);
        }
        // Copied because r is moved into Record on the next line.
        const std::string path = r.path;
        m_owner.Record(std::move(r));

        // Looked up after recording, so a request is counted even when its route stalls or is
        // missing.
        std::shared_ptr<const Route> route = m_owner.LookupRoute(path);
        if (!route) {
            auto missing = std::make_shared<Route>();
            missing->status = 404;
            missing->body = "<html><body>Not Found</body></html>";
            route = std::move(missing);
        }
        if (route->stall) return;
        // The timer uses the connection as context, so it is dropped if the connection goes first;
        // the lambda holds the shared route, keeping it alive even if SetRoute or RemoveRoutes
        // replaces it meanwhile.
        if (route->delayMs > 0)
            QTimer::singleShot(route->delayMs, this, [this, route] { Answer(*route); });
        else
            Answer(*route);
    }

    // Builds the head and picks the body, then sends in one of three ways: all at once, cut short,
    // or trickled by a timer.
    void Answer(const Route& route) {
        std::string head, encoded;
        const std::string* body = &route.body;
        if (route.raw) {
            // A raw route's body is sent as the whole reply and the body pointer is aimed at the
            // empty string, so nothing is added.
            head = route.body;
            body = &encoded;
        } else {
            head = "HTTP/1.1 " + std::to_string(route.status) + " " +
                   (route.reason.empty() ? Phrase(route.status) : route.reason) + "\r\n";
            for (const auto& [name, value] : route.headers)
                head += name + ": " + value + "\r\n";
            if (!route.contentType.empty()) head += "Content-Type: " + route.contentType + "\r\n";
            // Chunked wins over Content-Length; an endless body, or contentLength false, announces
            // no length at all.
            if (route.chunked)
                head += "Transfer-Encoding: chunked\r\n";
            else if (route.contentLength && !route.endless)
                head += "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
            head += "Connection: close\r\n\r\n";
            if (route.chunked) {
                // A chunk size of 0 falls back to 4096. A 10000-byte body becomes chunks of hex
                // size 1000, 1000 and 710 (1808 bytes), then the terminating "0" chunk.
                const size_t piece = route.chunkSize ? route.chunkSize : 4096;
                for (size_t i = 0; i < route.body.size(); i += piece) {
                    const size_t n = std::min(piece, route.body.size() - i);
                    char size[32];
                    std::snprintf(size, sizeof size, "%zx\r\n", n);
                    encoded += size;
                    encoded.append(route.body, i, n);
                    encoded += "\r\n";
                }
                encoded += "0\r\n\r\n";
                body = &encoded;
            } else if (route.endless) {
                // An endless body starts empty; Pump supplies the data.
                body = &encoded;
            }
        }
        // Endless has no effect on a raw route.
        m_endless = route.endless && !route.raw;
        const bool trickle = route.trickleBytes > 0 && route.trickleIntervalMs > 0;
        // Plain case: head and body are written at once, then either the filler starts or the
        // connection closes.
        if (!trickle && route.closeAfterBodyBytes < 0) {
            m_socket->write(head.data(), static_cast<qint64>(head.size()));
            m_socket->write(body->data(), static_cast<qint64>(body->size()));
            if (m_endless)
                Pump();
            else
                Finish();
            return;
        }
        // For a cut, head plus at most closeAfterBodyBytes of body are kept while the head still
        // announces the full size: a 1000-byte body cut at 100 announces 1000 and sends 100. On a
        // chunked route the count applies to the encoded bytes, and 0 sends the head alone.
        std::string out = head + *body;
        if (route.closeAfterBodyBytes >= 0)
            out.resize(std::min(out.size(), head.size() + static_cast<size_t>(route.closeAfterBodyBytes)));
        if (!trickle) {
            m_socket->write(out.data(), static_cast<qint64>(out.size()));
            return Finish();
        }
        // The timer is a child of the connection and sends trickleBytes per tick: 1000 bytes at
        // 100 per 50 ms takes ten ticks, and the last one closes.
        m_pending = std::move(out);
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, timer, n = route.trickleBytes] {
            const size_t take = std::min(n, m_pending.size());
            m_socket->write(m_pending.data(), static_cast<qint64>(take));
            m_pending.erase(0, take);
            if (m_pending.empty()) {
                timer->stop();
                Finish();
            }
        });
        timer->start(route.trickleIntervalMs);
    }

    // Keeps at most about 256 KiB queued, in 64 KiB pieces of 'x'; it runs after the first write
    // and on every bytesWritten, and stops once the socket is no longer connected.
    void Pump() {
        if (!m_endless || m_socket->state() != QAbstractSocket::ConnectedState) return;
        static const std::string filler(64 * 1024, 'x');
        while (m_socket->bytesToWrite() < 256 * 1024)
            m_socket->write(filler.data(), static_cast<qint64>(filler.size()));
    }

    // disconnectFromHost lets queued data be written before the socket closes.
    void Finish() { m_socket->disconnectFromHost(); }

    TestHttpServer& m_owner;
    QSslSocket* m_socket;
    // Head bytes gathered across reads until the blank line arrives.
    std::string m_head;
    // The unsent rest of a trickled reply.
    std::string m_pending;
    bool m_answering = false;
    bool m_endless = false;
};

// Wraps every descriptor in a QSslSocket so plain and TLS connections take the same code path;
// encryption starts only when a certificate was loaded.
class Listener : public QTcpServer {
public:
    Listener(TestHttpServer& owner, QSslCertificate cert, QSslKey key)
        : m_owner(owner), m_cert(std::move(cert)), m_key(std::move(key)) {}

protected:
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new QSslSocket();
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // Read for each accepted connection, so switching stalling on or off affects later accepts
        // only.
        if (m_owner.Stalling()) { // accepted, never read, never answered
            socket->setParent(this);
            return;
        }
        // Created before encryption starts so its readyRead handler is already connected;
        // readyRead then delivers decrypted bytes.
        auto* c = new Connection(m_owner, socket, this);
        (void)c;
        if (!m_cert.isNull()) {
            socket->setLocalCertificate(m_cert);
            socket->setPrivateKey(m_key);
            // Clients are not asked for a certificate.
            socket->setPeerVerifyMode(QSslSocket::VerifyNone);
            socket->startServerEncryption();
        }
    }

private:
    TestHttpServer& m_owner;
    QSslCertificate m_cert;
    QSslKey m_key;
};

} // namespace

// Scans in order and returns the first match with letter case ignored, so "content-type" finds
// "Content-Type".
std::string RecordedRequest::Header(const std::string& name) const {
    for (const auto& [n, v] : headers)
        if (strcasecmp(n.c_str(), name.c_str()) == 0) return v;
    return std::string();
}

struct TestHttpServer::Worker {
    QThread thread;
    // Parent of the listener; deleting it on the server thread takes down everything the server
    // made.
    QObject* anchor = nullptr; // lives on the server thread; owns the listener
};

TestHttpServer::TestHttpServer() = default;
TestHttpServer::~TestHttpServer() {
    // Stopping here ensures the worker thread has ended before it is destroyed.
    Stop();
}

bool TestHttpServer::Start(quint16 port, const QString& address) {
    return Launch(port, address, {}, {});
}

bool TestHttpServer::StartTls(const QString& certificatePem, const QString& keyPem, quint16 port,
                              const QString& address) {
    return Launch(port, address, certificatePem, keyPem);
}

bool TestHttpServer::Launch(quint16 port, const QString& address, const QString& certFile,
                            const QString& keyFile) {
    // Any running server is stopped first, so Launch replaces it rather than adding a second
    // listener.
    Stop();
    QSslCertificate cert;
    QSslKey key;
    if (!certFile.isEmpty()) {
        QFile c(certFile), k(keyFile);
        // With a certificate given, an unreadable certificate or key file fails before any thread
        // is started.
        if (!c.open(QIODevice::ReadOnly) || !k.open(QIODevice::ReadOnly)) return false;
        cert = QSslCertificate(&c, QSsl::Pem);
        key = QSslKey(&k, QSsl::Rsa, QSsl::Pem);
        if (key.isNull()) {
            // The first attempt has consumed the file, so it is rewound before the key is read
            // again as EC.
            k.seek(0);
            key = QSslKey(&k, QSsl::Ec, QSsl::Pem);
        }
        if (cert.isNull() || key.isNull()) return false;
    }
    m_tls = !cert.isNull();
    m_address = address;
    m_worker = std::make_unique<Worker>();
    // Created on this thread and then moved, so the listener made inside the lambda below lives on
    // the server thread.
    m_worker->anchor = new QObject();
    m_worker->anchor->moveToThread(&m_worker->thread);
    m_worker->thread.start();
    bool ok = false;
    // Blocking: the call returns only after the lambda ran, which keeps the by-reference captures
    // valid and sets ok and m_port before Launch returns; with port 0, serverPort reports the port
    // that was chosen.
    QMetaObject::invokeMethod(
        m_worker->anchor,
        [&] {
            auto* listener = new Listener(*this, cert, key);
            listener->setParent(m_worker->anchor);
            ok = listener->listen(QHostAddress(address), port);
            m_port = listener->serverPort();
        },
        Qt::BlockingQueuedConnection);
    // A failed listen tears the thread down again and resets the port to 0.
    if (!ok) Stop();
    return ok;
}

void TestHttpServer::Stop() {
    // Does nothing when no server runs, so calling it twice or before any Start is harmless.
    if (!m_worker) return;
    QObject* anchor = m_worker->anchor;
    // The anchor is deleted on its own thread because the sockets under it belong to that thread;
    // only after that is the thread asked to quit and awaited.
    QMetaObject::invokeMethod(
        anchor, [anchor] { delete anchor; }, Qt::BlockingQueuedConnection);
    m_worker->thread.quit();
    m_worker->thread.wait();
    m_worker.reset();
    m_port = 0;
}

std::string TestHttpServer::BaseUrl() const {
    std::string url(m_tls ? "https://" : "http://");
    if (m_address.contains(':'))
        url.append("[").append(m_address.toStdString()).append("]");
    else
        url.append(m_address.toStdString());
    return url.append(":").append(std::to_string(m_port));
}

void TestHttpServer::SetRoute(const std::string& path, Route route) {
    std::lock_guard lock(m_mutex);
    // Keyed by the exact path without query; setting a path again replaces its route for later
    // requests only.
    m_routes[path] = std::make_shared<const Route>(std::move(route));
}

// Every other field keeps the Route default, so the answer is 200 with Content-Length.
void TestHttpServer::Serve(const std::string& path, std::string body, std::string contentType) {
    Route r;
    r.body = std::move(body);
    r.contentType = std::move(contentType);
    SetRoute(path, std::move(r));
}

void TestHttpServer::Reply(const std::string& path, int status, HeaderList headers, std::string body) {
    Route r;
    r.status = status;
    r.headers = std::move(headers);
    r.body = std::move(body);
    SetRoute(path, std::move(r));
}

void TestHttpServer::Redirect(const std::string& path, int status, const std::string& location) {
    // Any status may be given; the body is a short page with the default HTML type.
    Reply(path, status, {{"Location", location}}, "<html><body>Moved</body></html>");
}

void TestHttpServer::RemoveRoutes() {
    std::lock_guard lock(m_mutex);
    // The document folder is kept; only explicit routes are cleared.
    m_routes.clear();
}

void TestHttpServer::SetDocumentFolder(const QString& folder) {
    std::lock_guard lock(m_mutex);
    m_documentFolder = folder;
}

void TestHttpServer::StallOnAccept(bool on) {
    std::lock_guard lock(m_mutex);
    m_stallOnAccept = on;
}

void TestHttpServer::LogRequests(bool on) {
    std::lock_guard lock(m_mutex);
    m_log = on;
}

bool TestHttpServer::Stalling() const {
    std::lock_guard lock(m_mutex);
    return m_stallOnAccept;
}

std::shared_ptr<const Route> TestHttpServer::LookupRoute(const std::string& path) const {
    // Explicit routes win; the folder is copied under the lock and the file read outside it, so
    // slow disk reads never hold the mutex.
    QString folder;
    {
        std::lock_guard lock(m_mutex);
        auto it = m_routes.find(path);
        if (it != m_routes.end()) return it->second;
        folder = m_documentFolder;
    }
    if (folder.isEmpty()) return nullptr;
    const QString relative =
        QString::fromUtf8(QByteArray::fromPercentEncoding(QByteArray::fromStdString(path)));
    if (relative.split('/').contains(QStringLiteral(".."))) return nullptr; // stay inside the folder
    // The leading slash is dropped: "/docs/" maps to folder/docs, a directory, which is served as
    // its index.html.
    QString file = QDir(folder).filePath(relative.mid(1));
    if (QFileInfo(file).isDir()) file = QDir(file).filePath(QStringLiteral("index.html"));
    QFile f(file);
    // A missing or unreadable file gives null, which the connection answers with 404.
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    // A fresh route is read for each request, so file edits show up on the next one.
    auto route = std::make_shared<Route>();
    route->body = f.readAll().toStdString();
    route->contentType = ContentTypeFor(file);
    return route;
}

void TestHttpServer::Record(RecordedRequest r) {
    std::lock_guard lock(m_mutex);
    if (m_log) {
        // Printed under the same lock, so lines from concurrent connections never interleave.
        std::printf("%s %s\n", r.method.c_str(), r.target.c_str());
        std::fflush(stdout);
    }
    m_requests.push_back(std::move(r));
}

std::vector<RecordedRequest> TestHttpServer::Requests() const {
    std::lock_guard lock(m_mutex);
    // Returns a copy, so the caller can read it while new requests are being recorded.
    return m_requests;
}

size_t TestHttpServer::RequestCount() const {
    std::lock_guard lock(m_mutex);
    return m_requests.size();
}

void TestHttpServer::ClearRequests() {
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

} // namespace testservers
