#pragma once
// SessionWin: the remote folder browser. It logs in, lists the folder the
// server reports as current and lets the user go into folders, up one level
// or to the root; Select hands back the absolute path of the selected folder
// row. Opening a file row downloads it to the desktop under a name that is
// not taken yet. Progress and failures show in sheets attached to it. It
// never changes anything on the server and stores nothing.
#include "framework/core/String.h"
#include "framework/gui/Window.h"
#include "framework/threads/Timer.h"
#include "ftpkit/FTPSocket.h"

#include <memory>
#include <vector>

class ErrorWin;
class ProgressWin;
namespace fw {
class BevelButton;
class Graphics;
class Listbox;
class StaticText;
} // namespace fw

class SessionWin : public fw::Window {
public:
    // The browser's connection: an FTP client that knows its owner window.
    class SessionSocket : public ftpkit::FTPSocket {
    public:
        explicit SessionSocket(fw::Window* owner) : Owner(owner) {}
        fw::Window* Owner = nullptr;
        fw::Integer Index = -1;
    };

    SessionWin();
    ~SessionWin() override;

    // Logs in and shows the browser modally; returns when it has been hidden
    // by Select or closed.
    void Start(const fw::String& host, fw::Integer port, const fw::String& user, const fw::String& pass,
               fw::Boolean secure);
    // Start without the modal loop: sets the title, configures the client and
    // starts the login (tests show the window themselves).
    void Connect(const fw::String& host, fw::Integer port, const fw::String& user, const fw::String& pass,
                 fw::Boolean secure);
    // Stops what the client is doing (the progress sheet's Abort).
    void AbortTransfer();

    fw::String SelectedPath;

    fw::BevelButton* UpButton = nullptr;
    fw::BevelButton* RootButton = nullptr;
    fw::BevelButton* btnSelect = nullptr;
    fw::StaticText* StaticText1 = nullptr;
    fw::Listbox* FileList = nullptr;
    std::unique_ptr<SessionSocket> mySocket;

    // The progress sheet, nullptr when there is none (tests read it).
    ProgressWin* CurrentProgress() const;
    // Error sheets shown so far that are still open (tests read them).
    std::vector<ErrorWin*> OpenErrors() const;
    // The file the last download went to (tests read it).
    const fw::FolderItem& LastDownload() const { return m_lastDownload; }
    const fw::String& CurrentPath() const { return myPath; }

protected:
    void Event_Close() override;

    void UpButton_Action();
    void RootButton_Action();
    void btnSelect_Action();
    void FileList_Change();
    void FileList_DoubleClick();
    fw::Boolean FileList_KeyDown(const fw::String& key);
    fw::Boolean FileList_CellBackgroundPaint(fw::Graphics& g, fw::Integer row, fw::Integer column);
    fw::Boolean FileList_CellTextPaint(fw::Graphics& g, fw::Integer row, fw::Integer column, fw::Integer x,
                                       fw::Integer y);
    void mySocket_ProgressChange(const fw::String& task, const fw::String& progress);
    void mySocket_TransferProgress(double done, double total, double step);
    void mySocket_LoggedIn();
    void mySocket_ListReceived(const ftpkit::FTPListing& listing, bool flag);
    void mySocket_OperationCompleted(fw::Integer operation);
    void mySocket_AbortSuccess();
    void mySocket_LoginFailed(const ftpkit::FTPResponse& response);
    void mySocket_TimedOut(const ftpkit::FTPCommand& command, const ftpkit::FTPResponse& response);
    void mySocket_ProtocolError(const ftpkit::FTPResponse& response);
    void mySocket_TCPError(fw::Integer code);

private:
    void CreateControls();
    void BindEvents();
    void TakeAction(fw::Integer row);
    void Download(const ftpkit::FTPListItem& entry);
    void ShowProgress();
    void CloseProgress();
    // Closes the progress sheet for good; the next report makes a new one.
    void DropProgress();
    void ShowError(const fw::String& title, const fw::String& message);
    void RevealSheets();
    std::shared_ptr<ftpkit::FTPListItem> EntryAt(fw::Integer row) const;

    fw::String myPath;
    ProgressWin* myProgress = nullptr;
    fw::UInt64 m_progressSerial = 0;
    std::vector<std::pair<ErrorWin*, fw::UInt64>> m_errors;
    fw::Timer m_attach; // attaches sheets made before the browser was on screen
    fw::FolderItem m_lastDownload;
    fw::String m_host, m_user, m_pass;
    fw::Integer m_port = 21;
    fw::Boolean m_secure = false;
};
