#pragma once
// WNDDownloadUpdate: fetches the file of a new version into the user's
// download folder and shows it there. Nothing downloaded is opened, mounted
// or unpacked: the file is written under a temporary name, renamed to a
// cleaned, free name when complete, then revealed.
//
// Only https (or http to a loopback host) is requested; at most ten
// redirects (300-302) are followed, relative ones resolved. A failed
// download (status 400 or more, a socket error, a refused or endless
// redirect, a connect time-out) or Cancel removes the partial file.
#include "framework/files/FolderItem.h"
#include "framework/gui/Window.h"

#include <memory>

namespace fw {
class ProgressBar;
class PushButton;
class StaticText;
class InternetHeaders;
} // namespace fw
class cAppIcon;
class TimeOutSocket;

class WNDDownloadUpdate : public fw::Window {
public:
    static WNDDownloadUpdate* Instance();
    static WNDDownloadUpdate* Peek();

    WNDDownloadUpdate();
    ~WNDDownloadUpdate() override;

    void GetFile(const fw::String& url);

    // The file name for an address: the application's name, " Download." and
    // the address's extension when it is 1-9 letters or digits.
    static fw::String FileNameFor(const fw::String& url);
    // `name` in `folder`, or the first free "name (2).ext", "name (3).ext"...
    static fw::FolderItem FreeChild(const fw::FolderItem& folder, const fw::String& name);

    static constexpr fw::Integer kConnectTimeOutMs = 5000;
    static constexpr int kMaxRedirects = 10;

    cAppIcon* cAppIcon1 = nullptr;
    fw::StaticText* StaticText1 = nullptr;
    fw::ProgressBar* PBTransfer = nullptr;
    fw::StaticText* txtTransfer = nullptr;
    fw::PushButton* PushButton1 = nullptr;
    std::unique_ptr<TimeOutSocket> HTTPGetFile;

    // The file written last (the final name once complete).
    const fw::FolderItem& DownloadedFile() const { return m_downloadedFile; }

protected:
    void Event_Open() override;
    void HTTPGetFile_ReceiveProgress(fw::Int64 bytesReceived, fw::Int64 totalBytes);
    void HTTPGetFile_DownloadComplete(fw::Integer httpStatus, const fw::InternetHeaders& headers);
    void HTTPGetFile_TimedOut();
    void HTTPGetFile_Error(fw::Integer code);
    void PushButton1_Action();

private:
    void Request(const fw::String& url);
    void Fail(const fw::String& message);
    void RemovePartial();

    fw::FolderItem m_downloadedFile;
    fw::String m_finalName;
    fw::String m_currentURL;
    int m_redirects = 0;
    bool m_running = false;
    bool m_partial = false; // m_downloadedFile is the unfinished temporary file
};
