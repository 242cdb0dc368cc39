/*
 * Drives an FTP session over the inherited control connection plus one passive data connection per
 * transfer. Send writes a single command and stores a handler for its reply; OnReadyRead feeds
 * FTPReplyReader, and HandleReply passes each final reply to that handler, which usually sends the
 * next command. Login runs the greeting, an optional AUTH TLS/PBSZ/PROT step, USER, PASS and PWD.
 * A transfer runs TYPE, CWD and PASV, then LIST, RETR or STOR once the data connection stands, and
 * ends only when both the final reply and the end of the data connection have been seen.
 */
#include "FTPSocket.h"

#include "GracefulClose.h"

#include "framework/core/Unhandled.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QSslSocket>

#include <array>
#include <cstdio>

namespace ftpkit {

namespace {

// Cap on the gathered LIST text; DataRead fails the transfer once it would be passed.
constexpr size_t kMaxListing = 64 * 1024 * 1024;
constexpr qint64 kChunk = 64 * 1024;
// PumpUpload reads more of the file only while less than this is queued in the data socket, at
// most kChunk bytes per read.
constexpr qint64 kHighWater = 256 * 1024;
// Kernel send buffer of an upload's data connection: small enough that the
// bytes counted as sent have left for the server, so progress follows the
// link and a slow server does not sit silent behind megabytes of buffer.
constexpr int kUploadSendBuffer = 128 * 1024;

fw::Integer g_defaultPort = 21;
fw::String g_anonymousPassword = "guest@brannic.example";

// The explicit length of 3 puts the NUL into the search set, which a plain C string literal would
// cut off; a CR, LF or NUL would split or end the one-line command.
bool HasLineBreakOrNul(const fw::String& s) {
    return s.str().find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

// The name an upload goes under until it is complete: in the same folder,
// hidden from listings, and not the name of anything the user published.
// Empty when the name is too long to carry the additions.
fw::String TemporaryName(const fw::String& name) {
    constexpr size_t kMaxName = 200;
    if (name.size() > kMaxName) return fw::String();
    char suffix[16];
    // Eight hex digits of a random 32-bit value, so "report.pdf" becomes something like
    // ".report.pdf.1a2b3c4d.part" and two uploads of one name are unlikely to share it.
    std::snprintf(suffix, sizeof suffix, "%08x", QRandomGenerator::global()->generate());
    return fw::String("." + name.str() + "." + suffix + ".part");
}

// The status text of a transfer's task.
fw::String TaskText(fw::Integer op) {
    return op == FTPSocket::kList     ? "Listing..."
           : op == FTPSocket::kUpload ? "Uploading File..."
                                      : "Downloading File...";
}

// Lowercase hex SHA-256 digest of the certificate, empty for a null certificate; this is the form
// Normalised gives trusted fingerprints.
std::string Fingerprint(const QSslCertificate& cert) {
    return cert.isNull() ? std::string() : cert.digest(QCryptographicHash::Sha256).toHex().toStdString();
}

// Keeps only hex digits, lowercased, so "AB:cd:01" and "abcd01" compare equal.
std::string Normalised(std::string_view text) {
    std::string out;
    for (char c : text)
        if (std::isxdigit(static_cast<unsigned char>(c))) out += static_cast<char>(std::tolower(c));
    return out;
}

} // namespace

// State of the single transfer in progress, owned by m_transfer; ReleaseData and CompleteTransfer
// move it out of m_transfer before acting, so handlers they raise see no transfer.
struct FTPSocket::Transfer {
    fw::Integer op = kNone;
    fw::String remotePath, dir, name;
    // An upload is stored under tempName and renamed over name once the
    // server has confirmed it; storeName is what STOR sends.
    fw::String tempName, storeName;
    bool direct = false;    // the rename was refused: stored again under the final name
    bool finishing = false; // renaming, or deleting the temporary file
    bool tempOnServer = false;
    fw::FolderItem local;
    bool customMode = false, text = false, flag = false;
    std::unique_ptr<QFile> file;
    QSslSocket* data = nullptr;
    bool commandSent = false; // STOR, RETR or LIST went out
    bool dataDone = false;    // every byte moved and the data connection ended
    // finalSeen and final hold the transfer command's final reply, which may arrive before or
    // after the data connection ends.
    bool finalSeen = false;
    FTPResponse final;
    fw::String dataError;
    std::string listText;
    // done counts the bytes moved; total stays -1 unless the 1xx reply announces a size, and for
    // an upload it is the local file's size.
    double done = 0, total = -1;
    // Bytes handed to the data socket so far, compared with total when the upload ends.
    qint64 queued = 0;
    bool fileEnd = false;
    bool accepted = false; // the server answered the transfer command with 1xx
    std::string tlsErrors;
};

FTPSocket::FTPSocket() {
    // One single-shot timer covers login, transfers, aborts and draining; ResetTimer restarts it
    // on activity.
    m_timer.Action = [this] { TimerFired(); };
}

FTPSocket::~FTPSocket() {
    // Expiring the liveness token first lets any Alive further up the stack see that the object is
    // gone.
    m_life.reset();
    ReleaseData();
}

fw::Integer FTPSocket::DefaultPort() {
    return g_defaultPort;
}
void FTPSocket::DefaultPort(fw::Integer port) {
    g_defaultPort = port;
}
fw::String FTPSocket::AnonymousPassword() {
    return g_anonymousPassword;
}
void FTPSocket::AnonymousPassword(const fw::String& password) {
    g_anonymousPassword = password;
}

// Only the text after the last dot is checked, lowercased: "Index.HTML" is text, while
// "archive.tar.gz" and "Makefile" are not.
bool FTPSocket::IsTextName(const fw::String& name) {
    static const std::set<std::string> text = {"txt",  "cgi", "htm", "html", "shtml", "xml", "xsl", "php",
                                               "php3", "js",  "css", "asp",  "java",  "c",   "cp",  "cpp",
                                               "m",    "h",   "pl",  "py",   "rb",    "sh"};
    const std::string& s = name.str();
    const size_t dot = s.rfind('.');
    if (dot == std::string::npos) return false;
    std::string ext = s.substr(dot + 1);
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text.count(ext) > 0;
}

// Stored normalised for the data connections' sslErrors check, and passed unchanged to the base
// class; input with no hex digits is ignored.
void FTPSocket::TrustCertificate(const fw::String& sha256Fingerprint) {
    const std::string f = Normalised(sha256Fingerprint);
    if (f.empty()) return;
    m_trusted.insert(f);
    SSLSocket::TrustCertificate(sha256Fingerprint);
}

// ---- Events -------------------------------------------------------------

bool FTPSocket::Alive(const std::function<void()>& raise) {
    // Raises an event through fw::Guarded and answers whether the object survived it: a handler
    // that deletes the socket destroys m_life, which expires the weak copy. Every caller stops
    // work on false.
    std::weak_ptr<char> alive = m_life;
    fw::Guarded(raise);
    return !alive.expired();
}

void FTPSocket::Event_LoggedIn() {
    // The handler is copied before the call, so a handler that replaces itself does not destroy
    // the function that is running.
    if (auto h = LoggedInEvent) h();
}
void FTPSocket::Event_LoginFailed(const FTPResponse& r) {
    if (auto h = LoginFailed) h(r);
}
void FTPSocket::Event_TimedOut(const FTPCommand& c, const FTPResponse& r) {
    if (auto h = TimedOut) h(c, r);
}
void FTPSocket::Event_ProtocolError(const FTPResponse& r) {
    if (auto h = ProtocolError) h(r);
}
void FTPSocket::Event_TCPError(fw::Integer code) {
    if (auto h = TCPError) h(code);
}
void FTPSocket::Event_TransferProgress(double done, double total, double step) {
    if (auto h = TransferProgress) h(done, total, step);
}
void FTPSocket::Event_FileComplete(const fw::String& remotePath, const fw::FolderItem& localFile,
                                   const fw::String& data, bool customMode, bool text, bool upload,
                                   bool resumed) {
    if (auto h = FileComplete) h(remotePath, localFile, data, customMode, text, upload, resumed);
}
void FTPSocket::Event_ListReceived(const FTPListing& listing, bool flag) {
    if (auto h = ListReceived) h(listing, flag);
}
void FTPSocket::Event_OperationCompleted(fw::Integer operation) {
    if (auto h = OperationCompleted) h(operation);
}
void FTPSocket::Event_AbortSuccess() {
    if (auto h = AbortSuccess) h();
}
void FTPSocket::Event_ProgressChange(const fw::String& task, const fw::String& progress) {
    if (auto h = ProgressChange) h(task, progress);
}

// Callers also recheck m_op or m_transfer afterwards, because the handler may have ended or
// replaced the operation.
bool FTPSocket::Progress(const fw::String& task, const fw::String& progress) {
    return Alive([&] { Event_ProgressChange(task, progress); });
}

// ---- Timer --------------------------------------------------------------

void FTPSocket::ResetTimer() {
    // The timer runs only while something awaits the server; when nothing does, the call leaves it
    // as it is.
    if (m_op == kNone && m_abortReplies == 0 && !m_draining) return;
    // m_timeoutMs overrides the seconds value when it is set; the seconds value counts as at least
    // 1, so 0 seconds gives 1000 ms.
    const fw::Integer ms = m_timeoutMs > 0 ? m_timeoutMs : std::max(1, m_timeoutSeconds) * 1000;
    if (m_timer.Period() != ms) m_timer.Period(ms);
    // A stopped timer is started in single mode and a running one restarts its full period, so the
    // timeout counts from the last activity.
    if (m_timer.Mode() == fw::Timer::ModeOff)
        m_timer.Mode(fw::Timer::ModeSingle);
    else
        m_timer.Reset();
}

void FTPSocket::StopTimer() {
    m_timer.Mode(fw::Timer::ModeOff);
}

void FTPSocket::TimerFired() {
    // A drain left by FailTransfer, which has already raised its error, just closes when it times
    // out.
    if (m_draining && m_op == kNone) return Close(); // its failure was reported already
    if (m_op == kNone && m_abortReplies == 0) return;
    const FTPCommand cmd = m_lastCommand;
    const FTPResponse resp = m_lastResponse;
    // Read before ReleaseData empties m_transfer, which holds the temporary name.
    const fw::String stray = StrayTemporary();
    ReleaseData();
    // Best effort, as the server may be the one that stalled.
    if (!stray.empty() && IsConnected() && Socket()) {
        Socket()->write(("DELE " + stray.str() + "\r\n").c_str());
        Socket()->flush();
    }
    Close();
    // Raised after Close, so the handler sees a closed socket and may start a new login.
    Alive([&] { Event_TimedOut(cmd, resp); });
}

// ---- Connection ---------------------------------------------------------

void FTPSocket::Close() {
    // Resets all session state, the reply reader included, so bytes left from an old connection
    // are never read as replies on a new one.
    StopTimer();
    ReleaseData();
    SSLSocket::Close();
    m_loggedIn = false;
    m_op = kNone;
    m_onReply = nullptr;
    m_awaitingReply = false;
    m_abortReplies = 0;
    m_draining = false;
    m_strayTemp = fw::String();
    m_replies.Reset();
}

void FTPSocket::Disconnect() {
    DisconnectFromServer();
}

void FTPSocket::DisconnectFromServer() {
    StopTimer();
    // Read before ReleaseData, which drops the transfer that holds the temporary name.
    const fw::String stray = StrayTemporary();
    ReleaseData();
    if (IsConnected() && Socket()) {
        // Best effort: no reply is awaited.
        if (!stray.empty()) Socket()->write(("DELE " + stray.str() + "\r\n").c_str());
        Socket()->write("QUIT\r\n");
        Socket()->flush();
    }
    Close();
}

void FTPSocket::Login(const fw::String& host, const fw::String& user, const fw::String& pass) {
    Login(host, DefaultPort(), user, pass);
}

void FTPSocket::Login(const fw::String& host, fw::Integer port, const fw::String& user,
                      const fw::String& pass) {
    // Closing first keeps a previous session's handler, transfer or timer from acting on the new
    // connection.
    Close();
    m_user = user.empty() ? fw::String("anonymous") : user;
    // An empty user logs in as anonymous with AnonymousPassword, and pass is ignored.
    m_pass = user.empty() ? AnonymousPassword() : pass;
    m_cwd = fw::String("/");
    m_op = kLogin;
    m_lastCommand = FTPCommand();
    m_lastResponse = FTPResponse();
    Address(host);
    Port(port);
    Secure(false);
    if (!Alive([&] { Event_ProgressChange("Logging In...", "Opening Connection"); })) return;
    if (m_op != kLogin) return; // the handler started something else
    // The greeting handler is installed before Connect, so HandleReply routes the 220 reply to it.
    m_awaitingReply = true;
    m_onReply = [this](const FTPResponse& r) {
        // 220 is the greeting; a ConnectionType other than 3 goes straight to USER, while 3 sends
        // AUTH TLS and needs 234 before StartTLS.
        if (r.Code() != 220) return FailLogin(r);
        if (ConnectionType() != 3) return SendUser();
        if (!Progress("Logging In...", "Securing Connection") || m_op != kLogin) return;
        Send(FTPCommand("AUTH", "TLS"), [this](const FTPResponse& r) {
            if (r.Code() != 234) return FailLogin(r);
            // Restarting the timer covers the TLS handshake; Event_Encrypted continues the login
            // with AfterSecured.
            ResetTimer();
            StartTLS();
        });
    };
    ResetTimer();
    Connect();
}

void FTPSocket::OnConnected() {
    // The greeting follows; its handler is set by Login.
    ResetTimer();
}

void FTPSocket::Event_Encrypted() {
    SSLSocket::Event_Encrypted();
    // Only a login in progress continues after encryption; at other times the event reaches only
    // the base class.
    if (m_op == kLogin) AfterSecured();
}

void FTPSocket::AfterSecured() {
    // PBSZ 0 and then PROT P, each needing 200, come before USER.
    Send(FTPCommand("PBSZ", "0"), [this](const FTPResponse& r) {
        if (r.Code() != 200) return FailLogin(r);
        Send(FTPCommand("PROT", "P"), [this](const FTPResponse& r) {
            if (r.Code() != 200) return FailLogin(r);
            SendUser();
        });
    });
}

void FTPSocket::SendUser() {
    if (!Progress("Logging In...", "Sending Username") || m_op != kLogin) return;
    Send(FTPCommand("USER", m_user), [this](const FTPResponse& r) {
        // A 230 right after USER means no password is needed, 331 asks for PASS, and any other
        // code fails the login.
        if (r.Code() == 230) return LoginDone();
        if (r.Code() != 331) return FailLogin(r);
        if (!Progress("Logging In...", "Sending Password") || m_op != kLogin) return;
        Send(FTPCommand("PASS", m_pass), [this](const FTPResponse& r) {
            if (r.Code() != 230) return FailLogin(r);
            LoginDone();
        });
    });
}

void FTPSocket::LoginDone() {
    // PWD's quoted path becomes m_cwd; any other reply keeps the "/" that Login set, and the login
    // still succeeds.
    Send(FTPCommand("PWD"), [this](const FTPResponse& r) {
        if (r.Code() == 257) {
            const fw::String path = r.QuotedPath();
            if (!path.empty()) m_cwd = path;
        }
        m_loggedIn = true;
        // m_op returns to kNone before the event, so the LoggedIn handler may start an operation
        // at once.
        m_op = kNone;
        StopTimer();
        Alive([&] { Event_LoggedIn(); });
    });
}

void FTPSocket::FailLogin(const FTPResponse& r) {
    Close();
    Alive([&] { Event_LoginFailed(r); });
}

void FTPSocket::FailTCP(fw::Integer code) {
    Close();
    Alive([&] { Event_TCPError(code); });
}

void FTPSocket::FailProtocol(const FTPResponse& r) {
    // Unlike FailLogin and FailTCP, this leaves the control connection open and ends only the
    // operation.
    StopTimer();
    ReleaseData();
    m_op = kNone;
    m_onReply = nullptr;
    Alive([&] { Event_ProtocolError(r); });
}

void FTPSocket::OnSocketError(fw::Integer code) {
    // Captured before Close clears them; an idle, logged-out socket reports no TCP error.
    const bool wasLive = m_op != kNone || m_loggedIn || m_abortReplies > 0;
    const bool login = m_op == kLogin;
    const fw::String tls = LastTLSErrorText();
    const fw::String fingerprint = PeerCertificateFingerprint();
    Close();
    // Only a connection failure during login that carries TLS error text is reported as a login
    // failure; other socket errors fall through to TCPError.
    if (login && code == fw::SocketError::kOpenConnection && !tls.empty()) {
        const FTPResponse r(0, "The server's certificate was not accepted: " + tls +
                                   ". SHA-256 fingerprint: " + fingerprint);
        Alive([&] { Event_LoginFailed(r); });
        return;
    }
    if (wasLive) Alive([&] { Event_TCPError(code); });
}

// ---- Control connection -------------------------------------------------

void FTPSocket::Send(const FTPCommand& cmd, ReplyHandler onReply) {
    // Refused before any state changes, so m_lastCommand and any pending handler stay as they
    // were.
    if (HasLineBreakOrNul(cmd.Argument()) || HasLineBreakOrNul(cmd.Verb())) {
        const FTPResponse r(0, "The command \"" + cmd.Verb() +
                                   "\" was not sent: its argument holds a line break.");
        if (m_op == kLogin) return FailLogin(r);
        return FailProtocol(r);
    }
    // Only one command is outstanding at a time: the new handler replaces any previous one.
    m_lastCommand = cmd;
    m_onReply = std::move(onReply);
    m_awaitingReply = true;
    ResetTimer();
    Write(cmd.Line() + "\r\n");
}

void FTPSocket::OnReadyRead() {
    // A reply handler may destroy or close the socket; the loop stops in either case.
    std::weak_ptr<char> alive = m_life;
    const fw::String bytes = ReadAll();
    m_replies.Feed(bytes.str());
    // Any incoming byte restarts the timeout, even one that completes no reply.
    ResetTimer();
    FTPResponse r;
    while (m_replies.Next(r)) {
        HandleReply(r);
        if (alive.expired() || !Socket()) return;
    }
    // A reader failure on an over-long line or reply ends the session; during login it is reported
    // as a login failure, otherwise as a lost connection.
    if (m_replies.Failed() != FTPReplyReader::kNone) {
        const bool login = m_op == kLogin;
        const FTPResponse failure(0, fw::String(m_replies.FailureText()));
        Close();
        if (login)
            Alive([&] { Event_LoginFailed(failure); });
        else
            Alive([&] { Event_TCPError(fw::SocketError::kLostConnection); });
    }
}

void FTPSocket::HandleReply(const FTPResponse& r) {
    m_lastResponse = r;
    // 421 means the server is closing the session, so it is handled ahead of any pending handler.
    if (r.Code() == 421) return FailTCP(fw::SocketError::kLostConnection);
    // 1xx replies are preliminary and never reach m_onReply. Once a transfer command has gone out,
    // they mark it accepted, let an upload start sending, and give downloads and listings a total
    // from "(N bytes)".
    if (r.Code() < 200) {
        if (m_transfer && m_transfer->commandSent) {
            m_transfer->accepted = true;
            // Only once the server accepts STOR under the temporary name is there a temporary file
            // to clean up.
            if (m_transfer->op == kUpload && m_transfer->storeName.str() == m_transfer->tempName.str())
                m_transfer->tempOnServer = true;
            if (m_transfer->op != kUpload) m_transfer->total = r.AnnouncedSize();
            // A protected channel's handshake starts once the server has
            // accepted the transfer command: some servers drop a data
            // connection that speaks before the command has arrived.
            QSslSocket* data = m_transfer->data;
            if (ConnectionType() == 3 && data && data->state() == QAbstractSocket::ConnectedState &&
                data->mode() == QSslSocket::UnencryptedMode)
                data->startClientEncryption();
            if (m_transfer->op == kUpload) PumpUpload();
        }
        return;
    }
    // After ABOR, the next one or two final replies belong to the aborted command and to ABOR
    // itself; they are consumed here, and the last one raises AbortSuccess.
    if (m_abortReplies > 0) {
        if (--m_abortReplies == 0) {
            m_awaitingReply = false;
            m_op = kNone;
            StopTimer();
            Alive([&] { Event_AbortSuccess(); });
        }
        return;
    }
    if (!m_awaitingReply) return; // unsolicited
    m_awaitingReply = false;
    // The handler is moved out before the call because it usually sends the next command, which
    // installs a new one.
    ReplyHandler h = std::move(m_onReply);
    m_onReply = nullptr;
    if (h) h(r);
}

// ---- Operations ---------------------------------------------------------

void FTPSocket::ListFiles(bool flag) {
    ListFiles(fw::String(), flag);
}

void FTPSocket::ListFiles(const fw::String& path, bool flag) {
    // Ignored, with no event, unless the socket is idle, logged in and connected.
    if (!IsIdle() || !m_loggedIn || !IsConnected()) return;
    m_transfer = std::make_unique<Transfer>();
    m_transfer->op = kList;
    m_transfer->dir = path;
    m_transfer->flag = flag;
    m_op = kList;
    StartTransfer();
}

void FTPSocket::DownloadFile(const fw::String& remotePath, const fw::FolderItem& localFile, bool customMode,
                             bool text) {
    if (!IsIdle() || !m_loggedIn || !IsConnected()) return;
    auto t = std::make_unique<Transfer>();
    t->op = kDownload;
    t->remotePath = remotePath;
    t->local = localFile;
    t->customMode = customMode;
    t->text = text;
    m_transfer = std::move(t);
    m_op = kDownload;
    StartTransfer();
}

void FTPSocket::UploadFile(const fw::FolderItem& file, const fw::String& remotePath, bool customMode,
                           bool text) {
    if (!IsIdle() || !m_loggedIn || !IsConnected()) return;
    auto t = std::make_unique<Transfer>();
    t->op = kUpload;
    t->remotePath = remotePath;
    t->local = file;
    t->customMode = customMode;
    t->text = text;
    m_transfer = std::move(t);
    m_op = kUpload;
    StartTransfer();
}

void FTPSocket::StartTransfer() {
    Transfer& t = *m_transfer;
    const fw::String task = TaskText(t.op);
    if (t.op != kList) {
        const std::string& p = t.remotePath.str();
        const size_t slash = p.rfind('/');
        // Splits at the last "/": "/pub/a.txt" gives dir "/pub" and name "a.txt", "/a.txt" gives
        // "/" and "a.txt", and "a.txt" gives no dir, so no CWD is sent.
        t.dir = slash == std::string::npos ? fw::String() : fw::String(slash == 0 ? "/" : p.substr(0, slash));
        t.name = fw::String(slash == std::string::npos ? p : p.substr(slash + 1));
        if (t.name.empty())
            return FailProtocol(FTPResponse(0, "The remote path \"" + t.remotePath + "\" names no file."));
        // With customMode the caller's text flag decides; otherwise the extension does, taken from
        // the local name for uploads and from the remote name for downloads.
        const bool ascii = t.customMode ? t.text : IsTextName(t.op == kUpload ? t.local.Name() : t.name);
        t.text = ascii;
        const QString localPath = QString::fromStdString(t.local.AbsolutePath().str());
        t.file = std::make_unique<QFile>(localPath);
        // A download truncates the local file at once; ReleaseData removes it if the transfer
        // fails.
        const bool opened = t.op == kUpload ? t.file->open(QIODevice::ReadOnly)
                                            : t.file->open(QIODevice::WriteOnly | QIODevice::Truncate);
        if (!opened) {
            const fw::String why = fw::String(t.file->errorString().toStdString());
            t.file.reset();
            return FailProtocol(FTPResponse(0, "The local file could not be opened: " + why));
        }
        if (t.op == kUpload) {
            t.total = static_cast<double>(t.file->size());
            // STOR uses the temporary name, or the final name when the name is over 200 characters
            // and TemporaryName answers empty.
            t.tempName = TemporaryName(t.name);
            t.storeName = t.tempName.empty() ? t.name : t.tempName;
        }
        // The handler may have ended the transfer, so m_transfer is checked as well as the
        // liveness result.
        if (!Progress(task, "Setting Transfer Type") || !m_transfer) return;
        Send(FTPCommand("TYPE", ascii ? "A" : "I"), [this](const FTPResponse& r) {
            if (r.Code() != 200) return FailTransfer(r);
            ChangeDirectoryThenPasv();
        });
        return;
    }
    // Listings send no TYPE, so they keep whatever type was set last.
    ChangeDirectoryThenPasv();
}

void FTPSocket::ChangeDirectoryThenPasv() {
    Transfer& t = *m_transfer;
    const fw::String task = TaskText(t.op);
    auto pasv = [this] { Pasv(); };
    // CWD is skipped when the folder matches the locally tracked m_cwd.
    if (t.dir.empty() || t.dir.str() == m_cwd.str()) return pasv();
    if (!Progress(task, "Changing Directories") || !m_transfer) return;
    const fw::String dir = t.dir;
    Send(FTPCommand("CWD", dir), [this, dir, pasv](const FTPResponse& r) {
        if (r.Code() != 250) return FailTransfer(r);
        // m_cwd is tracked locally: an absolute dir replaces it and a relative one is appended, so
        // "/pub" plus "incoming" gives "/pub/incoming".
        if (dir.str().starts_with("/"))
            m_cwd = dir;
        else
            m_cwd = fw::String(m_cwd.str() + (m_cwd.str().ends_with("/") ? "" : "/") + dir.str());
        pasv();
    });
}

void FTPSocket::Pasv() {
    const fw::String task = TaskText(m_transfer->op);
    if (!Progress(task, "Opening Data Connection") || !m_transfer) return;
    Send(FTPCommand("PASV"), [this](const FTPResponse& r) {
        if (r.Code() != 227) return FailTransfer(r);
        OpenDataConnection(r);
    });
}

void FTPSocket::OpenDataConnection(const FTPResponse& pasv) {
    // Only the port is taken from the reply; the address comes from the control connection's peer.
    const int port = pasv.PassivePort();
    if (!port)
        return FailTransfer(
            FTPResponse(0, "The server's passive-mode reply could not be read: " + pasv.Text()));
    auto* s = new QSslSocket();
    // The data connection goes straight to the server, bypassing any application proxy.
    s->setProxy(QNetworkProxy::NoProxy);
    m_transfer->data = s;
    const bool secure = ConnectionType() == 3;
    QObject* ctx = Context();
    // The transfer command goes out once the TCP connection stands; on a
    // protected channel the TLS handshake follows the server's 1xx reply.
    QObject::connect(s, &QAbstractSocket::connected, ctx, [this, s] {
        // Each slot compares s with the current transfer's socket, so late signals from a released
        // socket do nothing.
        if (!m_transfer || s != m_transfer->data) return;
        if (m_transfer->op == kUpload)
            s->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, kUploadSendBuffer);
        DataReady();
    });
    QObject::connect(s, &QSslSocket::sslErrors, ctx, [this, s](const QList<QSslError>& errors) {
        if (!m_transfer || s != m_transfer->data) return;
        // A certificate whose fingerprint was trusted through TrustCertificate passes; otherwise
        // the error text is kept, and errorOccurred reports it once the handshake fails.
        if (m_trusted.count(Fingerprint(s->peerCertificate()))) return s->ignoreSslErrors(errors);
        std::string text;
        for (const QSslError& e : errors)
            text += (text.empty() ? "" : "; ") + e.errorString().toStdString();
        m_transfer->tlsErrors = text;
    });
    QObject::connect(s, &QIODevice::readyRead, ctx, [this, s] {
        if (m_transfer && s == m_transfer->data) DataRead();
    });
    QObject::connect(s, &QSslSocket::encrypted, ctx, [this, s] {
        if (m_transfer && s == m_transfer->data && m_transfer->op == kUpload) PumpUpload();
    });
    // Both plain and encrypted write progress can free room in the queue, so either one refills
    // it.
    auto written = [this, s] {
        if (m_transfer && s == m_transfer->data && m_transfer->op == kUpload) PumpUpload();
    };
    QObject::connect(s, &QIODevice::bytesWritten, ctx, written);
    QObject::connect(s, &QSslSocket::encryptedBytesWritten, ctx, written);
    QObject::connect(s, &QAbstractSocket::errorOccurred, ctx, [this, s](QAbstractSocket::SocketError e) {
        if (!m_transfer || s != m_transfer->data) return;
        // A server closing the data connection is the normal end of a download or listing, not an
        // error.
        if (e == QAbstractSocket::RemoteHostClosedError) return DataClosed(false, fw::String());
        std::string why = s->errorString().toStdString();
        if (!m_transfer->tlsErrors.empty())
            why = "the server's certificate was not accepted: " + m_transfer->tlsErrors;
        DataClosed(true, fw::String(why));
    });
    QObject::connect(s, &QAbstractSocket::disconnected, ctx, [this, s] {
        if (m_transfer && s == m_transfer->data) DataClosed(false, fw::String());
    });
    // The data socket connects to the control connection's peer address, not to the address in the
    // 227 reply.
    const QHostAddress peer = Socket() ? Socket()->peerAddress() : QHostAddress();
    ResetTimer();
    // The certificate is checked against the host the user named.
    if (secure) s->setPeerVerifyName(QString::fromStdString(Address().str()));
    s->connectToHost(peer, static_cast<quint16>(port));
}

void FTPSocket::DataReady() {
    Transfer& t = *m_transfer;
    // Guards against sending LIST, RETR or STOR twice for one data connection.
    if (t.commandSent) return;
    t.commandSent = true;
    const fw::String task = TaskText(t.op);
    if (!Progress(task, t.op == kList ? "Transferring List" : "Transferring File") || !m_transfer) return;
    // LIST gets "-a" when flag is set; STOR uses storeName, the temporary name while one is in
    // use.
    FTPCommand cmd = t.op == kList     ? FTPCommand("LIST", t.flag ? "-a" : "")
                     : t.op == kUpload ? FTPCommand("STOR", t.storeName)
                                       : FTPCommand("RETR", t.name);
    Send(cmd, [this](const FTPResponse& r) {
        // The final reply is only recorded here; TryFinishTransfer also waits for the data
        // connection to end.
        m_transfer->finalSeen = true;
        m_transfer->final = r;
        TryFinishTransfer();
    });
}

void FTPSocket::DataRead() {
    Transfer& t = *m_transfer;
    const QByteArray bytes = t.data->readAll();
    if (bytes.isEmpty()) return;
    if (t.op == kList) {
        // Checked before appending, so listText never exceeds kMaxListing.
        if (t.listText.size() + static_cast<size_t>(bytes.size()) > kMaxListing)
            return FailTransfer(FTPResponse(0, "The listing is larger than 64 MiB."));
        t.listText.append(bytes.constData(), static_cast<size_t>(bytes.size()));
    } else if (t.op == kDownload) {
        // A short write fails the transfer, and ReleaseData then removes the partial file.
        if (t.file->write(bytes) != bytes.size())
            return FailTransfer(FTPResponse(0, "The local file could not be written: " +
                                                   fw::String(t.file->errorString().toStdString())));
    } else {
        // Bytes arriving on an upload's data socket are read and dropped.
        return;
    }
    t.done += static_cast<double>(bytes.size());
    ResetTimer();
    const double done = t.done, total = t.total;
    // total is passed as it is, so the handler receives -1 when no size was announced.
    Alive([&] { Event_TransferProgress(done, total, static_cast<double>(bytes.size())); });
}

void FTPSocket::PumpUpload() {
    Transfer& t = *m_transfer;
    // Nothing is sent before the server's 1xx reply to STOR, or after the data side has ended.
    if (!t.data || !t.accepted || t.dataDone) return;
    QSslSocket* s = t.data;
    // With ConnectionType 3, writing waits for the handshake; the encrypted signal calls back
    // here.
    if (ConnectionType() == 3 && !s->isEncrypted()) return;
    const qint64 pending = s->bytesToWrite() + s->encryptedBytesToWrite();
    // Sent bytes are those queued minus the plaintext still in Qt's buffer: 300 KiB queued with 40
    // KiB waiting gives 260 KiB. An event is raised only when this grows, so each step is
    // positive.
    const double sent = static_cast<double>(t.queued - s->bytesToWrite());
    if (sent > t.done) {
        const double step = sent - t.done;
        t.done = sent;
        ResetTimer();
        const double total = t.total;
        if (!Alive([&] { Event_TransferProgress(sent, total, step); }) || !m_transfer ||
            m_transfer->data != s)
            return;
    }
    // Refills only up to kHighWater across plain and encrypted buffers: with 200 KiB pending, a
    // single 56 KiB read follows.
    if (!t.finalSeen && t.file && !t.fileEnd && pending < kHighWater) {
        qint64 room = kHighWater - pending;
        while (room > 0) {
            const QByteArray chunk = t.file->read(std::min(kChunk, room));
            // An empty read is taken as the end of the file; TryFinishTransfer later compares
            // queued with total.
            if (chunk.isEmpty()) {
                t.fileEnd = true;
                break;
            }
            s->write(chunk);
            t.queued += chunk.size();
            room -= chunk.size();
        }
    }
    // The data connection closes only when every byte, in encrypted form too, has left Qt's
    // buffers.
    if (t.fileEnd && !t.dataDone && s->bytesToWrite() == 0 && s->encryptedBytesToWrite() == 0) {
        t.dataDone = true;
        // The TLS close (protected connections) goes before the TCP close,
        // and the connection is drained, never reset.
        QObject::disconnect(s, nullptr, Context(), nullptr);
        // The socket passes to GracefulClose, and t.data is cleared so ReleaseData does not abort
        // it.
        t.data = nullptr;
        GracefulClose::Begin(s, m_timeoutMs > 0 ? m_timeoutMs : std::max(1, m_timeoutSeconds) * 1000);
        TryFinishTransfer();
    }
}

void FTPSocket::DataClosed(bool error, const fw::String& why) {
    Transfer& t = *m_transfer;
    // Before the transfer command, any close or error means the data connection never came up.
    if (!t.commandSent) {
        // Refused or rejected before the transfer command went out: nothing to drain.
        return FailTransfer(FTPResponse(0, "The data connection could not be opened: " +
                                               (why.empty() ? fw::String("closed by the server") : why)));
    }
    if (t.op == kUpload) {
        // PumpUpload disconnects these signals before its own close, so reaching here mid-upload
        // means the connection ended early.
        if (t.dataDone) return;
        t.dataError = why.empty() ? fw::String("the server closed the data connection") : why;
        t.dataDone = true;
        return TryFinishTransfer();
    }
    if (t.dataDone) return;
    // Bytes still buffered are read before the end is recorded, so a close that arrives with the
    // last data loses none.
    if (t.data && t.data->bytesAvailable() > 0) {
        std::weak_ptr<char> alive = m_life;
        DataRead();
        // DataRead may have failed the transfer or raised a handler that destroyed the socket.
        if (alive.expired() || !m_transfer) return;
    }
    if (error) m_transfer->dataError = why;
    m_transfer->dataDone = true;
    TryFinishTransfer();
}

void FTPSocket::TryFinishTransfer() {
    if (!m_transfer) return;
    Transfer& t = *m_transfer;
    if (t.finishing) return;
    // A final reply of 300 or above fails the transfer at once, without waiting for the data
    // connection.
    if (t.finalSeen && t.final.Code() >= 300) return FailTransfer(t.final);
    if (!t.finalSeen || !t.dataDone) return;
    if (!t.dataError.empty())
        return FailTransfer(
            FTPResponse(0, "The data connection ended before the transfer was complete: " + t.dataError));
    // An upload succeeds only if it queued exactly the file size measured at the start and reached
    // the file's end.
    if (t.op == kUpload && (t.queued != static_cast<qint64>(t.total) || !t.fileEnd))
        return FailTransfer(FTPResponse(0, "The data connection ended before the transfer was complete."));
    if (t.op == kUpload && t.tempOnServer) {
        // finishing keeps later calls from starting the rename or the delete a second time.
        t.finishing = true;
        return t.direct ? DeleteTemporary() : RenameOverFinalName();
    }
    CompleteTransfer();
}

void FTPSocket::RenameOverFinalName() {
    Send(FTPCommand("RNFR", m_transfer->tempName), [this](const FTPResponse& r) {
        // RNFR must answer 350 and RNTO a 2xx; any other reply falls back to storing the file
        // under its final name.
        if (r.Code() != 350) return StoreUnderFinalName();
        Send(FTPCommand("RNTO", m_transfer->name), [this](const FTPResponse& r) {
            if (r.Code() < 200 || r.Code() >= 300) return StoreUnderFinalName();
            m_transfer->tempOnServer = false;
            CompleteTransfer();
        });
    });
}

// A server that cannot rename over the final name gets the file stored under
// it directly, then loses the temporary copy.
void FTPSocket::StoreUnderFinalName() {
    Transfer& t = *m_transfer;
    t.direct = true;
    t.finishing = false;
    t.storeName = t.name;
    // Clears every per-pass flag so a second STOR runs the same path from PASV on; tempOnServer
    // stays set, so TryFinishTransfer deletes the temporary copy afterwards.
    t.commandSent = t.dataDone = t.finalSeen = t.fileEnd = t.accepted = false;
    t.final = FTPResponse();
    t.dataError = fw::String();
    t.tlsErrors.clear();
    t.done = 0;
    t.queued = 0;
    if (!t.file->seek(0))
        return FailTransfer(FTPResponse(0, "The local file could not be read again: " +
                                               fw::String(t.file->errorString().toStdString())));
    Pasv();
}

void FTPSocket::DeleteTemporary() {
    // The reply code is not checked: a failed DELE still completes the transfer.
    Send(FTPCommand("DELE", m_transfer->tempName), [this](const FTPResponse&) {
        m_transfer->tempOnServer = false;
        CompleteTransfer();
    });
}

void FTPSocket::CompleteTransfer() {
    // m_transfer is emptied before any event, so handlers see no transfer and may start the next
    // operation.
    std::unique_ptr<Transfer> done = std::move(m_transfer);
    if (done->data) {
        QObject::disconnect(done->data, nullptr, Context(), nullptr);
        done->data->deleteLater();
        done->data = nullptr;
    }
    if (done->file) done->file->close();
    const fw::Integer op = done->op;
    m_op = kNone;
    StopTimer();
    if (op == kList) {
        // m_cwd, the folder CWD moved to, becomes the listing's path.
        const FTPListing listing = FTPListing::Parse(m_cwd, fw::String(done->listText), fw::Date());
        // If the handler destroyed the socket, OperationCompleted is not raised.
        if (!Alive([&] { Event_ListReceived(listing, done->flag); })) return;
    } else {
        const bool upload = op == kUpload;
        if (!Alive([&] {
                Event_FileComplete(done->remotePath, done->local, fw::String(), done->customMode, done->text,
                                   upload, false);
            }))
            return;
    }
    Finish(op);
}

void FTPSocket::Finish(fw::Integer op) {
    Alive([&] { Event_OperationCompleted(op); });
}

void FTPSocket::FailTransfer(FTPResponse r) {
    // A transfer command still owed its final reply is drained before the next
    // command; a temporary upload left on the server is deleted after it, its
    // reply drained the same way.
    const bool drain = m_transfer && m_transfer->commandSent && !m_transfer->finalSeen && m_awaitingReply;
    m_strayTemp = m_transfer && m_transfer->tempOnServer ? m_transfer->tempName : fw::String();
    ReleaseData();
    m_op = kNone;
    StopTimer();
    // While draining, the timer keeps running, and TimerFired closes the connection if the server
    // never answers.
    m_draining = drain || !m_strayTemp.empty();
    if (m_draining) {
        auto cleanUp = [this] {
            if (m_strayTemp.empty()) {
                m_draining = false;
                StopTimer();
                return;
            }
            const fw::String stray = m_strayTemp;
            m_strayTemp = fw::String();
            Send(FTPCommand("DELE", stray), [this](const FTPResponse&) {
                m_draining = false;
                StopTimer();
            });
        };
        // With a reply still owed, the cleanup waits for it; otherwise the DELE goes out now.
        if (drain)
            m_onReply = [cleanUp](const FTPResponse&) { cleanUp(); };
        else
            cleanUp();
        ResetTimer();
    } else {
        m_onReply = nullptr;
        m_awaitingReply = false;
    }
    // The error is raised last, once the state is settled.
    Alive([&] { Event_ProtocolError(r); });
}

fw::String FTPSocket::StrayTemporary() const {
    // A live transfer's temporary name comes before one left behind by a failed transfer.
    if (m_transfer && m_transfer->tempOnServer) return m_transfer->tempName;
    return m_strayTemp;
}

void FTPSocket::ReleaseData() {
    if (!m_transfer) return;
    // Moved out of m_transfer first, so no slot or handler sees a half-released transfer.
    std::unique_ptr<Transfer> t = std::move(m_transfer);
    if (t->data) {
        QObject::disconnect(t->data, nullptr, Context(), nullptr);
        // abort drops the connection at once, unlike the graceful close that ends a finished
        // upload.
        t->data->abort();
        t->data->deleteLater();
    }
    if (t->file) {
        t->file->close();
        // A download that did not complete leaves no partial file behind.
        if (t->op == kDownload) t->file->remove();
    }
}

void FTPSocket::Abort(bool dropQueue) {
    // With nothing running, success is reported at once.
    if (m_op == kNone) {
        Alive([&] { Event_AbortSuccess(); });
        return;
    }
    // A login is aborted by disconnecting, so the session has to be started again.
    if (m_op == kLogin) {
        DisconnectFromServer();
        Alive([&] { Event_AbortSuccess(); });
        return;
    }
    const bool outstanding = m_awaitingReply;
    ReleaseData();
    m_draining = false;
    m_onReply = nullptr;
    m_awaitingReply = false;
    // Two final replies are expected when a reply was still owed (the command's own and ABOR's),
    // otherwise one for ABOR; HandleReply counts them down.
    m_abortReplies = outstanding ? 2 : 1;
    m_lastCommand = FTPCommand("ABOR");
    ResetTimer();
    Write("ABOR\r\n");
}

} // namespace ftpkit
