#pragma once
// A loopback HTTP/1.1 server for tests and for trying the application against
// canned pages. It runs on its own thread, listens on 127.0.0.1 (a random port
// unless one is given), optionally over TLS, answers every request once and
// closes the connection, and records every request it got.
//
// Answers are configured per path (the request target without its query):
// a canned body, any status and headers, a redirect, chunked coding, a delay,
// a slow trickle, a stall (never answer), a close in the middle of the body,
// an endless body, or raw bytes sent as they are. Paths without a route are
// looked up as files under the document folder when one is set, else 404.
#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace testservers {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct Route {
    int status = 200;
    std::string reason; // empty: the usual phrase for the status
    HeaderList headers; // sent after the status line, before Content-Length
    std::string body;
    std::string contentType = "text/html; charset=utf-8"; // empty: no Content-Type header
    bool chunked = false;                                 // Transfer-Encoding: chunked in pieces of chunkSize
    size_t chunkSize = 4096;
    bool contentLength = true; // announce Content-Length (ignored when chunked)
    int delayMs = 0;           // wait before answering
    size_t trickleBytes = 0;   // with trickleIntervalMs: send the reply this many bytes at a time
    int trickleIntervalMs = 0;
    bool stall = false;            // read the request and never answer
    long closeAfterBodyBytes = -1; // close after this many body bytes (headers announce the full length)
    bool endless = false;          // the body never ends (no length; data until the client goes away)
    bool raw = false;              // send `body` as the whole reply, then close
};

struct RecordedRequest {
    std::string method;
    std::string target; // as sent, with the query
    std::string path;   // without the query
    std::string version;
    HeaderList headers;
    std::string rawHead; // the request line and headers as received
    // First header of that name, letter case ignored; "" when absent.
    std::string Header(const std::string& name) const;
};

class TestHttpServer {
public:
    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // Starts listening; false when the port cannot be bound.
    bool Start(quint16 port = 0, const QString& address = QStringLiteral("127.0.0.1"));
    // The same over TLS with a PEM certificate and key.
    bool StartTls(const QString& certificatePem, const QString& keyPem, quint16 port = 0,
                  const QString& address = QStringLiteral("127.0.0.1"));
    void Stop();
    quint16 Port() const { return m_port; }
    // "http://127.0.0.1:<port>" (https for TLS).
    std::string BaseUrl() const;
    std::string Url(const std::string& pathAndQuery) const { return BaseUrl() + pathAndQuery; }

    void SetRoute(const std::string& path, Route route);
    void Serve(const std::string& path, std::string body,
               std::string contentType = "text/html; charset=utf-8");
    void Reply(const std::string& path, int status, HeaderList headers, std::string body);
    void Redirect(const std::string& path, int status, const std::string& location);
    void RemoveRoutes();
    void SetDocumentFolder(const QString& folder);
    // Accepts connections and then never reads or answers.
    void StallOnAccept(bool on);
    // Prints one line per request to stdout (for the stand-alone server).
    void LogRequests(bool on);

    std::vector<RecordedRequest> Requests() const;
    size_t RequestCount() const;
    void ClearRequests();

    // Used by the connections on the server thread.
    std::shared_ptr<const Route> LookupRoute(const std::string& path) const;
    void Record(RecordedRequest r);
    bool Stalling() const;

private:
    struct Worker;
    bool Launch(quint16 port, const QString& address, const QString& cert, const QString& key);

    mutable std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<const Route>> m_routes;
    QString m_documentFolder;
    bool m_stallOnAccept = false;
    bool m_log = false;
    std::vector<RecordedRequest> m_requests;
    bool m_tls = false;
    QString m_address;
    quint16 m_port = 0;
    std::unique_ptr<Worker> m_worker;
};

} // namespace testservers
