#pragma once
// WNDFTPUpload: the "FTP Details" sheet that publishes one local file (a
// report's PDF) to a folder on an FTP server, plain or with explicit TLS.
// The user picks or edits a stored account, may browse the server for the
// folder, names the remote file and presses Upload; the sheet grows to show
// its status area, logs in, uploads and closes when the server confirmed the
// file. The accounts are a working copy while the sheet is open, stored and
// saved with the preferences whenever it closes.
#include "controls/SmoothWindow.h"
#include "framework/files/FolderItem.h"
#include "ftpkit/FTPSocket.h"

#include <memory>
#include <set>
#include <string>
#include <utility>

class AddRemoveButtons;
class MegaListbox;
namespace fw {
class BevelButton;
class CheckBox;
class ProgressBar;
class PushButton;
class Separator;
class StaticText;
class TextField;
} // namespace fw

class WNDFTPUpload : public SmoothWindow {
public:
    // The sheet's connection: an FTP client that knows its owner window.
    class UploadSocket : public ftpkit::FTPSocket {
    public:
        explicit UploadSocket(fw::Window* owner) : Owner(owner) {}
        fw::Window* Owner = nullptr;
        fw::Integer Index = -1;
    };

    // The open sheet, or a new one when none is open.
    static WNDFTPUpload* Instance();
    // The open sheet; nullptr when none is open.
    static WNDFTPUpload* OpenInstance();

    WNDFTPUpload();
    ~WNDFTPUpload() override;

    // Takes the file to upload and shows the sheet modally within `parent`
    // (app-modal without one); returns when the sheet has closed.
    void ShowMe(const fw::FolderItem& file, fw::Window* parent);
    void ShowStatus(const fw::String& text);
    // Copies the fields into the account of the one selected row.
    void UpdateFTPItem();

    fw::FolderItem SiteFile;

    MegaListbox* LSTAccounts = nullptr;
    AddRemoveButtons* AddRemoveButtons1 = nullptr;
    fw::StaticText* StaticText2 = nullptr;
    fw::StaticText* StaticText9 = nullptr;
    fw::TextField* TXTServer = nullptr;
    fw::StaticText* StaticText3 = nullptr;
    fw::TextField* TXTName = nullptr;
    fw::StaticText* StaticText4 = nullptr;
    fw::TextField* TXTPass = nullptr;
    fw::StaticText* StaticText5 = nullptr;
    fw::TextField* TXTDir = nullptr;
    fw::BevelButton* BBFTPDir = nullptr;
    fw::StaticText* StaticText6 = nullptr;
    fw::StaticText* StaticText1 = nullptr;
    fw::TextField* txtfileName = nullptr;
    fw::CheckBox* chkSecure = nullptr;
    fw::PushButton* PushButton2 = nullptr;
    fw::PushButton* BTNUpload = nullptr;
    fw::Separator* Separator1 = nullptr;
    fw::StaticText* StaticText8 = nullptr;
    fw::ProgressBar* PBBytesSent = nullptr;
    fw::PushButton* BTNStop = nullptr;
    fw::StaticText* TXTResponse = nullptr;
    std::unique_ptr<UploadSocket> FTPupload;

    // How often the sheet sounded the alert (tests read it).
    fw::Integer BeepCount() const { return m_beeps; }

protected:
    void Event_Open() override;
    fw::Boolean Event_CancelClose(fw::Boolean appQuitting) override;
    void Event_Close() override;

    void LSTAccounts_Open();
    void LSTAccounts_Change();
    void LSTAccounts_CellLostFocus(fw::Integer row, fw::Integer column);
    void AddRemoveButtons1_Open();
    void AddRemoveButtons1_Add();
    void AddRemoveButtons1_Remove();
    void TXTServer_TextChange();
    void txtfileName_TextChange();
    void BBFTPDir_Action();
    void BTNUpload_Action();
    void BTNStop_Action();
    void PushButton2_Action();
    void FTPupload_LoggedIn();
    void FTPupload_TransferProgress(double done, double total, double step);
    void FTPupload_FileComplete();
    void FTPupload_TimedOut(const ftpkit::FTPCommand& command, const ftpkit::FTPResponse& response);
    void FTPupload_LoginFailed(const ftpkit::FTPResponse& response);
    void FTPupload_ProtocolError(const ftpkit::FTPResponse& response);
    void FTPupload_TCPError(fw::Integer code);
    void AddMenuHandlers();

    fw::Integer Count = 0;

private:
    void CreateControls();
    void BindEvents();
    void EnableControls(fw::Boolean enable);
    void ApplyUploadRule();
    void Beep();
    // The bar shows bytes scaled down when the file is larger than it can count.
    void SetBar(double value, double maximum);

    double m_barValue = 0;
    fw::Integer m_beeps = 0;
    // (server, login) of every password the sheet opened with: the ones no
    // account keeps at closing leave the secret store.
    std::set<std::pair<std::string, std::string>> m_passwordKeys;
};
