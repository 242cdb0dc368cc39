#pragma once
// fw::HTTPSocket: an asynchronous HTTP/1.1 GET client for http and https.
//
// Each request opens its own connection and sends "Connection: close", a Host
// header and the headers set with SetRequestHeader; it asks for no
// compression and sends no User-Agent unless one is set. Redirects are not
// followed: every reply, whatever its status, is delivered as it came.
//
// Get(url) collects the body in memory and ends in PageReceived; Get(url, file)
// writes the body into the file (created or emptied when the request starts)
// and ends in DownloadComplete. Along the way come Connected, SendProgress,
// HeadersReceived and ReceiveProgress. Every request ends in exactly one of
// PageReceived, DownloadComplete or Error(code), unless Close/Disconnect or a
// new Get ends it silently first. The connection is already closed
// (IsConnected false) when the final event is raised, and a new Get may be
// started from inside any event.
//
// A request during which no byte moves for IdleTimeOut milliseconds (from the
// start, through connecting, to the last body byte) ends in Error(104).
// Malformed replies end in Error(101), replies cut short in Error(102), bodies
// above the size limit in Error(108).
#include "HTTPReplyReader.h"
#include "HTTPURL.h"
#include "InternetHeaders.h"
#include "SSLSocket.h"
#include "framework/files/FolderItem.h"

#include <QElapsedTimer>
#include <memory>
#include <vector>

class QFile;
class QTimer;

namespace fw {

class HTTPSocket : public SSLSocket {
public:
    HTTPSocket();
    ~HTTPSocket() override;

    void Get(const String& url);
    // With a nil file the body is collected in memory, as Get(url) does.
    void Get(const String& url, const FolderItem& file);
    void Get(const String& url, const String& filePath) { Get(url, FolderItem(filePath)); }

    // Replaces any earlier value of the same header (names ignore case). An
    // empty value removes it. CR, LF and NUL in a value are replaced by blanks.
    void SetRequestHeader(const String& name, const String& value);
    void ClearRequestHeaders() { m_requestHeaders.clear(); }

    void Close() override;

    Integer IdleTimeOut() const { return m_idleTimeOutMs; } // milliseconds; 0 = none
    void IdleTimeOut(Integer ms);
    Int64 MaxPageBytes() const { return m_maxPageBytes; } // bodies collected in memory
    void MaxPageBytes(Int64 v) { m_maxPageBytes = v; }
    Int64 MaxDownloadBytes() const { return m_maxDownloadBytes; } // bodies written to a file
    void MaxDownloadBytes(Int64 v) { m_maxDownloadBytes = v; }

    std::function<void(const String& url, Integer httpStatus, const InternetHeaders& headers,
                       const String& content)>
        PageReceived;
    std::function<void(const String& url, Integer httpStatus, const InternetHeaders& headers,
                       const FolderItem& file)>
        DownloadComplete;
    std::function<void(const InternetHeaders& headers, Integer httpStatus)> HeadersReceived;
    // totalBytes is 0 when the reply does not announce its length.
    std::function<void(Int64 bytesReceived, Int64 totalBytes, const String& newData)> ReceiveProgress;
    // The answer is not used.
    std::function<Boolean(Int64 bytesSent, Int64 bytesLeft)> SendProgress;

protected:
    virtual void Event_PageReceived(const String& url, Integer httpStatus, const InternetHeaders& headers,
                                    const String& content);
    virtual void Event_DownloadComplete(const String& url, Integer httpStatus, const InternetHeaders& headers,
                                        const FolderItem& file);
    virtual void Event_HeadersReceived(const InternetHeaders& headers, Integer httpStatus);
    virtual void Event_ReceiveProgress(Int64 bytesReceived, Int64 totalBytes, const String& newData);
    virtual Boolean Event_SendProgress(Int64 bytesSent, Int64 bytesLeft);

    // Plain http needs no TLS layer in between.
    bool MayUseTLS() const override { return Secure(); }
    void OnConnected() override;
    void OnReadyRead() override;
    void OnAllWritten() override;
    void OnSocketError(Integer code) override;

private:
    void Start(const String& url, const FolderItem& file);
    void EndRequest(); // silent: closes the connection, the timer and the file
    void FailRequest(Integer code);
    void Process(); // acts on what the reader has after new bytes or the end
    void Finish();
    void Touch(); // notes activity for the idle timer
    void FeedAvailableBytes();
    static void Recycle(String& used, std::string& spare);

    struct Header {
        String name;
        String value;
    };
    std::vector<Header> m_requestHeaders;
    Integer m_idleTimeOutMs = 60000;
    Int64 m_maxPageBytes = 64LL * 1024 * 1024;
    Int64 m_maxDownloadBytes = 8LL * 1024 * 1024 * 1024;

    UInt64 m_request = 0; // changes with every Get and Close
    bool m_active = false;
    String m_url;
    HTTPURL m_target;
    bool m_haveTarget = false;
    HTTPReplyReader m_reader;
    bool m_headersRaised = false;
    std::string m_content;
    std::string m_readBuffer;
    String m_spareData;
    Int64 m_received = 0;
    Int64 m_sent = 0;
    FolderItem m_fileItem;
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<QTimer> m_idleTimer;
    QElapsedTimer m_lastActivity;
};

} // namespace fw
