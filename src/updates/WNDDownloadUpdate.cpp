/*
 * Downloads an update into the user's Downloads folder through a single window that owns a
 * TimeOutSocket. GetFile checks the address, picks a free hidden ".part" name and sends the
 * request. DownloadComplete follows redirects, checking each one with IsAllowed, then renames the
 * part file to a free final name and reveals it. m_running makes late socket events do nothing,
 * and m_partial marks a file that RemovePartial deletes on cancel, timeout, failure, a new GetFile
 * or destruction.
 */
#include "WNDDownloadUpdate.h"

#include "CheckVersionStrings.h"
#include "UpdateAddress.h"
#include "UpdateApp.h"
#include "checking/TimeOutSocket.h"
#include "controls/cAppIcon.h"
#include "support/FileCommands.h"
#include "support/mServer.h"

#include "framework/core/MessageDialog.h"
#include "framework/files/SpecialFolder.h"
#include "framework/gui/ImplicitInstance.h"
#include "framework/gui/ProgressBar.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"
#include "framework/net/HTTPURL.h"
#include "framework/net/SocketError.h"

#include <algorithm>
#include <cctype>

using fw::String;

namespace {
fw::ImplicitInstance<WNDDownloadUpdate>& TheInstance() {
    static fw::ImplicitInstance<WNDDownloadUpdate> instance;
    return instance;
}

// The text after the last point of `name`, kept only when it is 1-9 ASCII
// letters or digits; anything else could name another folder or be unusable.
std::string CleanExtension(const std::string& url) {
    const std::string ext = FileCommands::ExtractExtension(String(url)).str();
    // An extension that is empty or longer than 9 characters gives an empty result, and the file
    // name then ends in a bare point.
    if (ext.empty() || ext.size() > 9) return std::string();
    // The c < 0x80 test rejects bytes above ASCII even where the locale's isalnum would accept
    // them.
    if (!std::all_of(ext.begin(), ext.end(), [](unsigned char c) { return std::isalnum(c) && c < 0x80; }))
        return std::string();
    return ext;
}
} // namespace

WNDDownloadUpdate* WNDDownloadUpdate::Instance() {
    return TheInstance().Get();
}

WNDDownloadUpdate* WNDDownloadUpdate::Peek() {
    return TheInstance().Peek();
}

WNDDownloadUpdate::WNDDownloadUpdate() {
    Frame(Document);
    Title(CheckVersionStrings::kUpdatingApp());
    // There is no close button; leaving goes through Cancel, which closes the socket and removes
    // the partial file.
    CloseButton(false);
    MinimizeButton(true);
    MaximizeButton(false);
    Resizeable(false);
    Width(379);
    Height(111);

    cAppIcon1 = new cAppIcon(this);
    cAppIcon1->SetBounds(20, 14, 64, 64);

    StaticText1 = new fw::StaticText(this);
    StaticText1->SetBounds(113, 14, 246, 20);
    StaticText1->TextFont("System");
    StaticText1->Bold(true);
    StaticText1->Text(CheckVersionStrings::kDownloadingUpdate());

    PBTransfer = new fw::ProgressBar(this);
    PBTransfer->SetBounds(113, 39, 246, 20);
    PBTransfer->Maximum(100);
    PBTransfer->Value(0);

    txtTransfer = new fw::StaticText(this);
    txtTransfer->SetBounds(113, 71, 127, 20);
    txtTransfer->Text("^0 of ^1");

    PushButton1 = new fw::PushButton(this);
    PushButton1->SetBounds(279, 71, 80, 20);
    PushButton1->Caption(CheckVersionStrings::kcancel());
    PushButton1->Cancel(true);
    PushButton1->Action = [this] { PushButton1_Action(); };

    HTTPGetFile = std::make_unique<TimeOutSocket>();
    // The callbacks capture this; the socket belongs to the window and is closed in its
    // destructor.
    HTTPGetFile->ReceiveProgress = [this](fw::Int64 received, fw::Int64 total, const String&) {
        HTTPGetFile_ReceiveProgress(received, total);
    };
    HTTPGetFile->DownloadComplete = [this](const String&, fw::Integer status,
                                           const fw::InternetHeaders& headers, const fw::FolderItem&) {
        HTTPGetFile_DownloadComplete(status, headers);
    };
    HTTPGetFile->TimedOut = [this] { HTTPGetFile_TimedOut(); };
    HTTPGetFile->Error = [this](fw::Integer code) { HTTPGetFile_Error(code); };
}

WNDDownloadUpdate::~WNDDownloadUpdate() {
    // The socket is closed before the file is deleted, so nothing is still writing to it.
    HTTPGetFile->Close();
    RemovePartial();
}

void WNDDownloadUpdate::Event_Open() {
    Title(fw::Replace(Title(), "^0", UpdateApp::DisplayName()));
    fw::Window::Event_Open();
}

String WNDDownloadUpdate::FileNameFor(const String& url) {
    return UpdateApp::DisplayName() + " " + CheckVersionStrings::kDownload() + "." +
           CleanExtension(url.str());
}

fw::FolderItem WNDDownloadUpdate::FreeChild(const fw::FolderItem& folder, const String& name) {
    fw::FolderItem f = folder.Child(name);
    if (!f.Exists()) return f;
    const std::string n = name.str();
    // Example: ".App Download.zip.part" splits at its last point, so the next free name tried is
    // ".App Download.zip (2).part", then (3), and so on without limit.
    const size_t dot = n.rfind('.');
    const std::string stem = dot == std::string::npos ? n : n.substr(0, dot);
    const std::string ext = dot == std::string::npos ? std::string() : n.substr(dot);
    for (int i = 2;; ++i) {
        f = folder.Child(String(stem + " (" + std::to_string(i) + ")" + ext));
        if (!f.Exists()) return f;
    }
}

void WNDDownloadUpdate::GetFile(const String& url) {
    // An empty URL is ignored without any message.
    if (url.empty()) return;
    HTTPGetFile->Close();
    // Any earlier transfer is stopped and its part file removed before the new one starts.
    RemovePartial();
    fw::FolderItem folder = fw::SpecialFolder::Downloads();
    if (!folder.Exists()) folder.CreateAsFolder();
    m_finalName = FileNameFor(url);
    // Written beside its final place under a name of its own; renamed when complete.
    m_redirects = 0;
    // A refused address is reported as socket error 101 before m_partial is set, so no file is
    // touched.
    if (!UpdateAddress::IsAllowed(url)) return Fail(mServer::ReturnSocketError(UpdateAddress::kRefusedError));
    // The leading point and the ".part" suffix keep the unfinished file apart from the final name.
    m_downloadedFile = FreeChild(folder, "." + m_finalName + ".part");
    m_partial = true;
    Request(url);
}

void WNDDownloadUpdate::Request(const String& url) {
    m_currentURL = url;
    m_running = true;
    HTTPGetFile->Get(url, m_downloadedFile, kConnectTimeOutMs);
}

void WNDDownloadUpdate::HTTPGetFile_ReceiveProgress(fw::Int64 bytesReceived, fw::Int64 totalBytes) {
    // Clamped because the bar takes an Integer: a 5 GiB total shows as 2,147,483,647.
    PBTransfer->Maximum(static_cast<fw::Integer>(std::min<fw::Int64>(totalBytes, INT32_MAX)));
    PBTransfer->Value(static_cast<fw::Integer>(std::min<fw::Int64>(bytesReceived, INT32_MAX)));
    txtTransfer->Text(FileCommands::FormatFileSize(static_cast<fw::Double>(bytesReceived)) + " " +
                      CheckVersionStrings::kOf() + " " +
                      FileCommands::FormatFileSize(static_cast<fw::Double>(totalBytes)));
}

void WNDDownloadUpdate::HTTPGetFile_DownloadComplete(fw::Integer httpStatus,
                                                     const fw::InternetHeaders& headers) {
    // Completions that arrive after a failure or cancel are ignored.
    if (!m_running) return;
    // Only statuses 300 to 302 count as redirects; Location is resolved against the current URL,
    // so "/f.zip" keeps the current host.
    if (httpStatus > 299 && httpStatus < 303) {
        fw::HTTPURL base, next;
        fw::Integer code = 0;
        const String location = headers.Value("Location");
        // The pre-increment means the redirect after kMaxRedirects fails, as do a missing
        // Location, an unparsable one and a disallowed target.
        if (++m_redirects > kMaxRedirects || location.empty() ||
            !fw::HTTPURL::Parse(m_currentURL, base, code) ||
            !fw::HTTPURL::Parse(location, next, code, &base) || !UpdateAddress::IsAllowed(next.Text()))
            return Fail(mServer::ReturnSocketError(httpStatus));
        return Request(next.Text());
    }
    if (httpStatus >= 400) return Fail(mServer::ReturnSocketError(httpStatus));
    // Cleared before the file checks, so socket events arriving after this point are ignored.
    m_running = false;
    if (!FileCommands::FileIsOK(m_downloadedFile)) return Fail(mServer::ReturnSocketError(httpStatus));
    // The final name is chosen in the same folder and may gain a "(2)" if the name is taken.
    fw::FolderItem finalFile = FreeChild(m_downloadedFile.Parent(), m_finalName);
    m_downloadedFile.Name(finalFile.Name());
    if (m_downloadedFile.LastErrorCode() != 0)
        return Fail("File error " + std::to_string(m_downloadedFile.LastErrorCode()));
    // Cleared before the reassignment, so the Close that follows and the destructor leave the
    // finished file alone.
    m_partial = false;
    m_downloadedFile = finalFile;
    FileCommands::RevealInFinder(m_downloadedFile);
    Close();
}

void WNDDownloadUpdate::HTTPGetFile_TimedOut() {
    m_running = false;
    // A timeout shows its own message rather than the download-failed text.
    RemovePartial();
    fw::MsgBox(CheckVersionStrings::kTimoutWhileDownloading());
    Close();
}

void WNDDownloadUpdate::HTTPGetFile_Error(fw::Integer code) {
    if (!m_running) return;
    Fail(mServer::ReturnSocketError(code));
}

void WNDDownloadUpdate::PushButton1_Action() {
    HTTPGetFile->Close();
    m_running = false;
    RemovePartial();
    Close();
}

void WNDDownloadUpdate::Fail(const String& reason) {
    m_running = false;
    // Running state, socket and part file are all reset before the message box runs the event
    // loop.
    HTTPGetFile->Close();
    RemovePartial();
    fw::MsgBox(CheckVersionStrings::kDownloadFailed() + reason);
    Close();
}

void WNDDownloadUpdate::RemovePartial() {
    // Deletes only a file this window started; the flag is cleared either way.
    if (m_partial && m_downloadedFile.Exists()) m_downloadedFile.Delete();
    m_partial = false;
}
