#pragma once
// ftpkit::FTPSocket: an FTP client (RFC 959) with explicit TLS (RFC 4217) on
// the framework's SSL socket. One operation runs at a time; a request made
// while one runs, or without a login, is dropped without any event. Every
// operation ends in exactly one of its events. Before LoginFailed, TimedOut
// and TCPError the client has closed the connection; after ProtocolError it
// stays open.
//
// Data connections are passive and go to the control connection's peer at the
// port of the 227 reply (the announced address is ignored). With
// ConnectionType 3 the data connections are protected too (PROT P): their TLS
// handshake follows the server's 1xx reply to the transfer command, and an
// upload's connection ends with a TLS close and a half-close, drained until
// the server closes. Both connections verify the certificate chain and the
// host name; a certificate the user trusts by its SHA-256 fingerprint
// (TrustCertificate) is accepted.
//
// An upload goes under a temporary name in the target folder and is renamed
// over the final name only once the server has confirmed every byte, so a
// failed upload never replaces the file published before. When the upload
// fails, the temporary file is deleted as far as the connection allows; a
// server that refuses the rename gets the file stored under the final name
// again, and the temporary file deleted.
#include "FTPCommand.h"
#include "FTPListing.h"
#include "FTPReplyReader.h"
#include "FTPResponse.h"
#include "framework/files/FolderItem.h"
#include "framework/net/SSLSocket.h"
#include "framework/threads/Timer.h"

#include <functional>
#include <memory>
#include <set>

class QFile;
class QSslSocket;

namespace ftpkit {

class FTPSocket : public fw::SSLSocket {
public:
    enum Operation : fw::Integer { kNone = 0, kLogin = 1, kList = 2, kDownload = 3, kUpload = 4 };

    FTPSocket();
    ~FTPSocket() override;

    // Settings shared by every client: the port of the three-argument Login
    // and the anonymous login's password (an e-mail address).
    static fw::Integer DefaultPort();
    static void DefaultPort(fw::Integer port);
    static fw::String AnonymousPassword();
    static void AnonymousPassword(const fw::String& password);

    const fw::String& Encoding() const { return m_encoding; }
    void Encoding(const fw::String& v) { m_encoding = v; }
    // Seconds without traffic after which a running operation ends in TimedOut.
    fw::Integer Timeout() const { return m_timeoutSeconds; }
    void Timeout(fw::Integer seconds) { m_timeoutSeconds = seconds; }
    // Milliseconds; for callers that need a finer time-out than seconds.
    void TimeoutMilliseconds(fw::Integer ms) { m_timeoutMs = ms; }
    bool LoggedIn() const { return m_loggedIn; }
    bool IsIdle() const { return m_op == kNone && !m_draining; }
    bool Passive() const { return m_passive; }
    void Passive(bool v) { m_passive = v; }
    const fw::String& CurrentDirectory() const { return m_cwd; }

    void Login(const fw::String& host, const fw::String& user, const fw::String& pass);
    void Login(const fw::String& host, fw::Integer port, const fw::String& user, const fw::String& pass);
    void UploadFile(const fw::FolderItem& file, const fw::String& remotePath, bool customMode, bool text);
    void DownloadFile(const fw::String& remotePath, const fw::FolderItem& localFile, bool customMode,
                      bool text);
    void ListFiles(bool flag);
    void ListFiles(const fw::String& path, bool flag);
    void Abort(bool dropQueue);
    // Sends QUIT when connected and closes; no event.
    void Disconnect();
    // Stops the timer, sends QUIT without waiting, closes and drops any transfer; no event.
    void DisconnectFromServer();
    void Close() override;

    // Accepts this certificate on the control and data connections until the client ends.
    void TrustCertificate(const fw::String& sha256Fingerprint);

    // True when the extension of `name` makes an automatic transfer a text (TYPE A) one.
    static bool IsTextName(const fw::String& name);

    // Events (slots the owner binds; LoggedIn's slot is LoggedInEvent).
    std::function<void()> LoggedInEvent;
    std::function<void(const FTPResponse&)> LoginFailed;
    std::function<void(const FTPCommand&, const FTPResponse&)> TimedOut;
    std::function<void(const FTPResponse&)> ProtocolError;
    std::function<void(fw::Integer)> TCPError;
    std::function<void(double done, double total, double step)> TransferProgress;
    std::function<void(const fw::String& remotePath, const fw::FolderItem& localFile, const fw::String& data,
                       bool customMode, bool text, bool upload, bool resumed)>
        FileComplete;
    std::function<void(const FTPListing&, bool flag)> ListReceived;
    std::function<void(fw::Integer operation)> OperationCompleted;
    std::function<void()> AbortSuccess;
    std::function<void(const fw::String& task, const fw::String& progress)> ProgressChange;

protected:
    virtual void Event_LoggedIn();
    virtual void Event_LoginFailed(const FTPResponse& r);
    virtual void Event_TimedOut(const FTPCommand& c, const FTPResponse& r);
    virtual void Event_ProtocolError(const FTPResponse& r);
    virtual void Event_TCPError(fw::Integer code);
    virtual void Event_TransferProgress(double done, double total, double step);
    virtual void Event_FileComplete(const fw::String& remotePath, const fw::FolderItem& localFile,
                                    const fw::String& data, bool customMode, bool text, bool upload,
                                    bool resumed);
    virtual void Event_ListReceived(const FTPListing& listing, bool flag);
    virtual void Event_OperationCompleted(fw::Integer operation);
    virtual void Event_AbortSuccess();
    virtual void Event_ProgressChange(const fw::String& task, const fw::String& progress);

    void OnConnected() override;
    void OnReadyRead() override;
    void OnAllWritten() override {}
    void OnSocketError(fw::Integer code) override;
    void Event_Encrypted() override;

private:
    using ReplyHandler = std::function<void(const FTPResponse&)>;
    struct Transfer;

    void Send(const FTPCommand& cmd, ReplyHandler onReply);
    void HandleReply(const FTPResponse& r);
    void AfterSecured();
    void SendUser();
    void LoginDone();
    void FailLogin(const FTPResponse& r);
    void FailProtocol(const FTPResponse& r);
    void FailTCP(fw::Integer code);
    // By value: the reply may live in the transfer this releases.
    void FailTransfer(FTPResponse r);
    void Finish(fw::Integer op);
    void StartTransfer();
    void ChangeDirectoryThenPasv();
    void OpenDataConnection(const FTPResponse& pasv);
    void DataReady();
    void DataRead();
    void DataClosed(bool error, const fw::String& why);
    void PumpUpload();
    void TryFinishTransfer();
    void CompleteTransfer();
    void RenameOverFinalName();
    void StoreUnderFinalName();
    void DeleteTemporary();
    void Pasv();
    // The temporary upload left on the server, if any.
    fw::String StrayTemporary() const;
    void ReleaseData();
    void ResetTimer();
    void StopTimer();
    void TimerFired();
    bool Progress(const fw::String& task, const fw::String& progress);
    bool Alive(const std::function<void()>& raise);

    fw::String m_encoding = "UTF-8";
    fw::Integer m_timeoutSeconds = 30;
    fw::Integer m_timeoutMs = 0;
    bool m_passive = true;
    bool m_loggedIn = false;
    fw::Integer m_op = kNone;
    fw::String m_user, m_pass, m_cwd;
    FTPReplyReader m_replies;
    ReplyHandler m_onReply;
    bool m_awaitingReply = false;
    FTPCommand m_lastCommand;
    FTPResponse m_lastResponse;
    fw::Integer m_abortReplies = 0; // final replies still due before AbortSuccess
    bool m_draining = false;        // a failed transfer's final reply is still due
    fw::String m_strayTemp;         // a failed upload's temporary file, deleted once the drain ends
    std::unique_ptr<Transfer> m_transfer;
    std::set<std::string> m_trusted;
    fw::Timer m_timer;
    std::shared_ptr<char> m_life = std::make_shared<char>();
};

} // namespace ftpkit
