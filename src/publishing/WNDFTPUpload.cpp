/*
 * Runs a modal sheet that uploads one local file over FTP to the directory of a stored account.
 * Event_Open copies the saved accounts into the list as row tags. The fields edit the selected
 * account through UpdateFTPItem. Event_Close writes every row's account back to the preferences
 * and removes passwords from PasswordStore that no account still uses. Upload logs in with the
 * field values, and the socket's events carry out the rest: LoggedIn starts the transfer,
 * TransferProgress moves the bar, and FileComplete disconnects and closes the sheet. A timeout or
 * a failed login returns the fields to the user for another try.
 */
#include "WNDFTPUpload.h"

#include "CertificateTrust.h"
#include "FTPAccounts.h"
#include "PasswordStore.h"
#include "SessionWin.h"

#include "controls/AddRemoveButtons.h"
#include "controls/lists/MegaListbox.h"
#include "preferences/Preferences.h"
#include "support/FileCommands.h"
#include "support/Localization.h"
#include "support/mServer.h"

#include "framework/gui/BevelButton.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/ImplicitInstance.h"
#include "framework/gui/ProgressBar.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/Separator.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/TextField.h"
#include "framework/threads/Thread.h"

#include <cmath>
#include <limits>

using fw::Integer;
using fw::String;

namespace {

// Largest value the progress bar is given, the int32 maximum; SetBar scales larger byte counts
// down so they fit under it.
constexpr double kBarLimit = std::numeric_limits<std::int32_t>::max();

// One holder serves both Instance, which may create the sheet, and OpenInstance, which only looks
// for an open one.
fw::ImplicitInstance<WNDFTPUpload>& Shared() {
    static fw::ImplicitInstance<WNDFTPUpload> instance;
    return instance;
}

// Sets the bounds and returns the same pointer, so a control can be created, placed and stored in
// one expression.
template <class C> C* Place(C* c, Integer left, Integer top, Integer width, Integer height) {
    c->SetBounds(left, top, width, height);
    return c;
}

fw::StaticText* Label(fw::Window* w, const String& text, Integer left, Integer top, Integer width,
                      Integer height = 20) {
    auto* s = Place(new fw::StaticText(w), left, top, width, height);
    s->Text(text);
    return s;
}

// Every field has the same 22-pixel height; only position and width vary.
fw::TextField* Field(fw::Window* w, Integer left, Integer top, Integer width) {
    return Place(new fw::TextField(w), left, top, width, 22);
}

// Returns an empty Ref when the row's tag holds anything other than an FTPAccountItem, so every
// caller checks the result before using it.
fw::Ref<FTPAccountItem> AccountOf(MegaListbox* list, Integer row) {
    const fw::Variant tag = list->RowTag(row);
    return tag.IsA<FTPAccountItem>() ? tag.ObjectValue<FTPAccountItem>() : fw::Ref<FTPAccountItem>();
}

} // namespace

WNDFTPUpload* WNDFTPUpload::Instance() {
    return Shared().Get();
}

WNDFTPUpload* WNDFTPUpload::OpenInstance() {
    return Shared().Peek();
}

// The socket gets this window as its owner; BindEvents attaches its event handlers later in this
// same constructor.
WNDFTPUpload::WNDFTPUpload() : FTPupload(std::make_unique<UploadSocket>(this)) {
    Title("FTP Details");
    Frame(Sheet);
    Width(438);
    // A height of 397 ends where the status area begins (the separator is at y 397), so the
    // progress bar, Stop and the response text stay hidden until BTNUpload_Action grows the sheet.
    Height(397);
    Resizeable(false);
    CloseButton(false);
    MinimizeButton(false);
    MaximizeButton(false);
    Placement(PlacementParent);
    Visible(false);
    CreateControls();
    BindEvents();
    AddMenuHandlers();
}

WNDFTPUpload::~WNDFTPUpload() = default;

void WNDFTPUpload::CreateControls() {
    LSTAccounts = Place(new MegaListbox(this), 20, 14, 162, 338);
    LSTAccounts->ColumnCount(1);
    LSTAccounts->HasHeading(true);
    LSTAccounts->Heading(0, "FTP Accounts");
    LSTAccounts->ScrollBarVertical(true);
    LSTAccounts->ScrollBarHorizontal(false);
    LSTAccounts->AutoHideScrollbars(true);
    LSTAccounts->DefaultRowHeight(20);
    LSTAccounts->TextFont("SmallSystem");
    LSTAccounts->TextSize(0);
    LSTAccounts->Border(true);
    LSTAccounts->UseFocusRing(false);
    LSTAccounts->SelectionType(fw::Listbox::SelectionSingle);
    LSTAccounts->RequiresSelection(true);
    LSTAccounts->UseAlternateRows(true);
    LSTAccounts->EvenColor(fw::RGB(237, 243, 254));
    LSTAccounts->OddColor(fw::RGB(255, 255, 255));
    LSTAccounts->UseGradient(true);
    LSTAccounts->SelectionGradientStart(fw::RGB(80, 171, 233));
    LSTAccounts->SelectionGradientEnd(fw::RGB(2, 118, 215));
    LSTAccounts->SelectionGradientTop(fw::RGB(15, 145, 224));

    AddRemoveButtons1 = new AddRemoveButtons(this);
    AddRemoveButtons1->Left(135);
    AddRemoveButtons1->Top(364);

    StaticText2 = Label(this, "Server:", 202, 14, 210);
    StaticText9 = Label(this, "ftp://", 202, 32, 41, 22);
    TXTServer = Field(this, 244, 32, 168);
    StaticText3 = Label(this, "Username:", 202, 59, 210);
    TXTName = Field(this, 202, 80, 210);
    StaticText4 = Label(this, "Password:", 202, 105, 210);
    TXTPass = Field(this, 202, 125, 210);
    TXTPass->Password(true);
    StaticText5 = Label(this, "Directory:", 202, 152, 210);
    TXTDir = Field(this, 202, 174, 166);
    // The browse button starts disabled; TXTServer_TextChange enables it once a server name is
    // present.
    BBFTPDir = Place(new fw::BevelButton(this), 378, 174, 34, 22);
    BBFTPDir->Caption("...");
    BBFTPDir->Enabled(false);
    StaticText6 = Label(this,
                        "Enter the name of the main directory where all of your website files are placed in. "
                        "Typically this will be public_html/",
                        202, 203, 210, 57);
    StaticText6->Multiline(true);
    StaticText6->TextFont("SmallSystem");
    StaticText1 = Label(this, "File Name:", 202, 276, 210);
    txtfileName = Field(this, 202, 298, 210);
    // With this default remote name already filled in, Upload needs only a server to become
    // enabled.
    txtfileName->Text("report.pdf");
    chkSecure = Place(new fw::CheckBox(this), 202, 332, 210, 20);
    chkSecure->Caption("Secure FTP");
    PushButton2 = Place(new fw::PushButton(this), 222, 364, 89, 20);
    PushButton2->Caption("Cancel");
    PushButton2->Cancel(true);
    BTNUpload = Place(new fw::PushButton(this), 323, 364, 89, 20);
    BTNUpload->Caption("Upload");
    BTNUpload->Default(true);
    // Upload starts disabled; ApplyUploadRule enables it once the server and file name fields both
    // hold text.
    BTNUpload->Enabled(false);

    Separator1 = Place(new fw::Separator(this), 14, 397, 424, 4);
    StaticText8 = Label(this, "Status:", 51, 417, 100);
    StaticText8->Alignment(fw::StaticText::AlignRight);
    PBBytesSent = Place(new fw::ProgressBar(this), 202, 417, 129, 23);
    // 100 is only a starting maximum; ShowMe and BTNUpload_Action reset the range from the file's
    // size through SetBar.
    PBBytesSent->Maximum(100);
    PBBytesSent->Value(0);
    BTNStop = Place(new fw::PushButton(this), 343, 415, 69, 20);
    BTNStop->Caption("Stop");
    BTNStop->Enabled(false);
    // Receives every status line through ShowStatus.
    TXTResponse = Label(this, ":", 202, 452, 210, 45);
    TXTResponse->Multiline(true);
    TXTResponse->TextFont("SmallSystem");
}

void WNDFTPUpload::BindEvents() {
    LSTAccounts->Open = [this] { LSTAccounts_Open(); };
    LSTAccounts->Change = [this] { LSTAccounts_Change(); };
    LSTAccounts->CellLostFocus = [this](Integer row, Integer column) {
        LSTAccounts_CellLostFocus(row, column);
    };
    LSTAccounts->SortColumn = [](Integer) { return true; }; // the stored order is kept
    AddRemoveButtons1->Open = [this] { AddRemoveButtons1_Open(); };
    AddRemoveButtons1->Add = [this] { AddRemoveButtons1_Add(); };
    AddRemoveButtons1->Remove = [this] { AddRemoveButtons1_Remove(); };
    TXTServer->TextChange = [this] { TXTServer_TextChange(); };
    txtfileName->TextChange = [this] { txtfileName_TextChange(); };
    // The four account fields write back to the selected account when they lose focus, and the
    // secure box writes back on each click; txtfileName is not stored in the account.
    for (fw::TextField* f : {TXTServer, TXTName, TXTPass, TXTDir})
        f->LostFocus = [this] { UpdateFTPItem(); };
    chkSecure->Action = [this] { UpdateFTPItem(); };
    BBFTPDir->Action = [this] { BBFTPDir_Action(); };
    BTNUpload->Action = [this] { BTNUpload_Action(); };
    BTNStop->Action = [this] { BTNStop_Action(); };
    PushButton2->Action = [this] { PushButton2_Action(); };

    FTPupload->LoggedInEvent = [this] { FTPupload_LoggedIn(); };
    FTPupload->TransferProgress = [this](double done, double total, double step) {
        FTPupload_TransferProgress(done, total, step);
    };
    // The completion's arguments are ignored: any finished file ends the session.
    FTPupload->FileComplete = [this](const String&, const fw::FolderItem&, const String&, bool, bool, bool,
                                     bool) { FTPupload_FileComplete(); };
    FTPupload->TimedOut = [this](const ftpkit::FTPCommand& c, const ftpkit::FTPResponse& r) {
        FTPupload_TimedOut(c, r);
    };
    FTPupload->LoginFailed = [this](const ftpkit::FTPResponse& r) { FTPupload_LoginFailed(r); };
    FTPupload->ProtocolError = [this](const ftpkit::FTPResponse& r) { FTPupload_ProtocolError(r); };
    FTPupload->TCPError = [this](Integer code) { FTPupload_TCPError(code); };
}

// Routes the window menu's minimize and zoom commands to the base window's handlers.
void WNDFTPUpload::AddMenuHandlers() {
    AddMenuHandler("WindowMinimize", [this] { return WindowMinimize_Action(); });
    AddMenuHandler("WindowZoom", [this] { return WindowZoom_Action(); });
}

// ---- Operations ----------------------------------------------------------

void WNDFTPUpload::ShowMe(const fw::FolderItem& file, fw::Window* parent) {
    // The bar's range is the data fork plus the resource fork in bytes; BTNUpload_Action computes
    // the same sum again on each attempt.
    SiteFile = file;
    SetBar(0, static_cast<double>(file.Length() + file.ResourceForkLength()));
    if (parent)
        ShowModalWithin(parent);
    else
        ShowModal();
}

void WNDFTPUpload::ShowStatus(const String& text) {
    TXTResponse->Text(text);
}

void WNDFTPUpload::UpdateFTPItem() {
    // Runs only when exactly one row is selected; with no selection the typed values stay only in
    // the fields.
    if (LSTAccounts->SelCount() != 1) return;
    const Integer row = LSTAccounts->ListIndex();
    if (row < 0) return;
    fw::Ref<FTPAccountItem> account = AccountOf(LSTAccounts, row);
    if (!account) return;
    account->password = TXTPass->Text();
    account->login = TXTName->Text();
    account->server = TXTServer->Text();
    account->directory = TXTDir->Text();
    account->secure = chkSecure->Value();
}

// Stop is always set opposite to the rest: enabled while a transfer runs and disabled while the
// fields are editable. The account list, the browse button and the secure box are not changed
// here.
void WNDFTPUpload::EnableControls(fw::Boolean enable) {
    BTNUpload->Enabled(enable);
    TXTDir->Enabled(enable);
    TXTName->Enabled(enable);
    TXTPass->Enabled(enable);
    TXTServer->Enabled(enable);
    txtfileName->Enabled(enable);
    BTNStop->Enabled(!enable);
}

void WNDFTPUpload::ApplyUploadRule() {
    // Example: a server is filled in but the file name has been cleared, so Upload is disabled.
    BTNUpload->Enabled(!TXTServer->Text().empty() && !txtfileName->Text().empty());
}

void WNDFTPUpload::Beep() {
    // Counted for BeepCount before the alert sounds.
    ++m_beeps;
    fw::Beep();
}

void WNDFTPUpload::SetBar(double value, double maximum) {
    // The unscaled value is kept so that TransferProgress can add each step in bytes.
    m_barValue = value;
    // Example: a 6,000,000,000-byte file gives a scale of about 2.79 and a maximum of 2147483647,
    // and a value of 3,000,000,000 maps to 1073741823. Files at or below the limit use a scale of
    // 1.
    const double scale = maximum > kBarLimit ? maximum / kBarLimit : 1.0;
    PBBytesSent->Maximum(static_cast<Integer>(std::floor(maximum / scale)));
    // Negative values are clamped to zero before scaling.
    PBBytesSent->Value(static_cast<Integer>(std::floor(std::max(0.0, value) / scale)));
}

// ---- Window events -------------------------------------------------------

void WNDFTPUpload::Event_Open() {
    // The base handling runs first; with no stored accounts the list stays empty.
    SmoothWindow::Event_Open();
    TransportableItemRef stored = Preferences::ObjectValue("FTP_Accounts");
    if (!stored) return;
    // A working copy: the stored list changes only when the sheet closes.
    const FTPAccounts copy(stored->AsXMLElement());
    for (Integer i = 0; i < copy.Count(); ++i) {
        // Records (server, login) for each account that opened with a password, so Event_Close can
        // tell which stored passwords no longer have an account.
        if (const auto a = copy.Item(i); a && !a->password.empty())
            m_passwordKeys.emplace(a->server.str(), a->login.str());
        // A null item still gets a row, with an empty name, so the row indices match the positions
        // in the stored list.
        LSTAccounts->AddRow(copy.Item(i) ? copy.Item(i)->Name : String());
        LSTAccounts->RowTag(LSTAccounts->LastIndex(), fw::Variant(copy.Item(i)));
        // Gives other threads a turn between rows.
        fw::Thread::YieldToNext();
    }
}

fw::Boolean WNDFTPUpload::Event_CancelClose(fw::Boolean appQuitting) {
    // Any running transfer is cut off before the sheet closes.
    if (FTPupload->IsConnected()) FTPupload->DisconnectFromServer();
    SmoothWindow::Event_CancelClose(appQuitting);
    return false; // the close is never refused
}

void WNDFTPUpload::Event_Close() {
    std::vector<fw::Ref<FTPAccountItem>> items;
    std::set<std::pair<std::string, std::string>> kept;
    // Rows whose tag holds no account are left out of the saved list.
    for (Integer row = 0; row < LSTAccounts->ListCount(); ++row) {
        if (fw::Ref<FTPAccountItem> account = AccountOf(LSTAccounts, row)) {
            if (!account->password.empty()) kept.emplace(account->server.str(), account->login.str());
            items.push_back(account);
        }
        fw::Thread::YieldToNext();
    }
    // The saved list follows the rows' current order and includes added and renamed accounts.
    Preferences::SetObjectValue("FTP_Accounts", fw::New<FTPAccounts>(std::move(items)));
    // A password whose account was removed, moved to another server or login,
    // or cleared is dropped once the list without it has been saved.
    if (Preferences::Save()) {
        // Runs only when Save succeeds. Example: the sheet opened with a password for (host, ann)
        // and the user changed the login to bob, so kept holds (host, bob) and the (host, ann)
        // entry is removed. Keys of accounts added during this session were never recorded and are
        // not checked here.
        for (const auto& [server, login] : m_passwordKeys)
            if (!kept.count({server, login})) PasswordStore::Remove(fw::String(server), fw::String(login));
    }
    SmoothWindow::Event_Close();
}

// ---- Accounts ------------------------------------------------------------

void WNDFTPUpload::LSTAccounts_Open() {
    // Makes the name column editable; LSTAccounts_CellLostFocus then stores the edited names.
    LSTAccounts->ColumnType(0, fw::Listbox::TypeEditable);
}

void WNDFTPUpload::LSTAccounts_Change() {
    // Remove follows the selection and is enabled only while exactly one row is selected.
    AddRemoveButtons1->RemoveEnabled(LSTAccounts->SelCount() == 1);
    if (LSTAccounts->SelCount() != 1) return;
    fw::Ref<FTPAccountItem> account = AccountOf(LSTAccounts, LSTAccounts->ListIndex());
    if (!account) return;
    // Fills every field from the chosen account, including its password.
    TXTServer->Text(account->server);
    TXTName->Text(account->login);
    TXTDir->Text(account->directory);
    TXTPass->Text(account->password);
    chkSecure->Value(account->secure);
}

void WNDFTPUpload::LSTAccounts_CellLostFocus(Integer row, Integer column) {
    // Rows outside the list are ignored.
    if (row < 0 || row >= LSTAccounts->ListCount()) return;
    fw::Ref<FTPAccountItem> account = AccountOf(LSTAccounts, row);
    if (!account) return;
    const String text = LSTAccounts->Cell(row, column);
    if (text.empty())
        LSTAccounts->Cell(row, column, account->Name); // a name is never emptied
    else
        account->Name = text;
}

void WNDFTPUpload::AddRemoveButtons1_Open() {
    // Nothing is selected when the buttons open, so Remove starts disabled.
    AddRemoveButtons1->RemoveEnabled(false);
}

void WNDFTPUpload::AddRemoveButtons1_Add() {
    // The new account copies whatever the fields hold at the moment, so its details match the
    // account last shown until they are edited.
    auto account = fw::New<FTPAccountItem>();
    account->Name = "New Account";
    account->password = TXTPass->Text();
    account->login = TXTName->Text();
    account->server = TXTServer->Text();
    account->directory = TXTDir->Text();
    account->secure = chkSecure->Value();
    LSTAccounts->AddRow(account->Name);
    LSTAccounts->RowTag(LSTAccounts->LastIndex(), fw::Variant(account));
    // Opens the name cell for typing; if the user leaves it empty, CellLostFocus keeps New
    // Account.
    LSTAccounts->EditCell(LSTAccounts->LastIndex(), 0);
}

void WNDFTPUpload::AddRemoveButtons1_Remove() {
    if (LSTAccounts->SelCount() != 1) return;
    // Removing the row drops the account from what Event_Close saves.
    LSTAccounts->RemoveSingleRow(LSTAccounts->ListIndex());
    // While rows remain, Remove's state is left to the next Change event.
    if (LSTAccounts->ListCount() == 0) AddRemoveButtons1->RemoveEnabled(false);
}

// ---- Fields and buttons --------------------------------------------------

void WNDFTPUpload::TXTServer_TextChange() {
    ApplyUploadRule();
    // Browsing needs a server, so the browse button follows the server field.
    BBFTPDir->Enabled(!TXTServer->Text().empty());
}

void WNDFTPUpload::txtfileName_TextChange() {
    ApplyUploadRule();
}

void WNDFTPUpload::BBFTPDir_Action() {
    // The browser gets the current server, login, password and secure setting on the default port.
    // Whatever SelectedPath holds after Start returns becomes the directory, and then the browser
    // window is closed.
    SessionWin* browser = fw::Window::New<SessionWin>();
    browser->Start(TXTServer->Text(), ftpkit::FTPSocket::DefaultPort(), TXTName->Text(), TXTPass->Text(),
                   chkSecure->Value());
    TXTDir->Text(browser->SelectedPath);
    browser->Close();
}

void WNDFTPUpload::BTNUpload_Action() {
    ClearFocus(); // the field being edited stores its text into the account
    if (!FileCommands::FileIsOK(SiteFile)) return Beep();
    // Example: the sheet opens at 397 pixels and grows by 95 to 492 to show the status area; later
    // uploads find it at 492 and don't grow it again.
    if (Height() < 400) SmoothResize(0, 95, 1);
    // The bar starts again from zero on each attempt, including a retry after a certificate has
    // been trusted.
    SetBar(0, static_cast<double>(SiteFile.Length() + SiteFile.ResourceForkLength()));
    // Count paces the refreshes in FTPupload_TransferProgress.
    Count = 0;
    if (chkSecure->Value()) {
        FTPupload->ConnectionType(3);
    } else {
        FTPupload->ConnectionType(0);
        FTPupload->Secure(false);
    }
    FTPupload->Encoding("UTF-8");
    // Applies this server's certificate settings to the socket before Login uses it.
    CertificateTrust::ApplyTo(*FTPupload, TXTServer->Text());
    // The upload itself starts in FTPupload_LoggedIn.
    FTPupload->Login(TXTServer->Text(), TXTName->Text(), TXTPass->Text());
    ShowStatus(Localization::kConnecting());
    // The fields stay locked and Stop stays enabled until a timeout, a failed login, Stop or
    // completion.
    EnableControls(false);
}

void WNDFTPUpload::BTNStop_Action() {
    // Disconnecting returns the fields to the user and clears the status line.
    FTPupload->DisconnectFromServer();
    EnableControls(true);
    ShowStatus(String());
}

void WNDFTPUpload::PushButton2_Action() {
    // Closing runs Event_CancelClose, which disconnects, and then Event_Close, which saves the
    // accounts.
    Close();
}

// ---- The connection ------------------------------------------------------

void WNDFTPUpload::FTPupload_LoggedIn() {
    ShowStatus(Localization::kFTPLoggedIn());
    String path = TXTDir->Text();
    // Example: directory public_html and file report.pdf join as public_html/report.pdf. Directory
    // public_html/ adds no second slash. An empty directory gives /report.pdf. A file name /x.pdf
    // is appended with no slash added.
    if (!path.str().ends_with("/") && !txtfileName->Text().str().starts_with("/")) path = path + "/";
    path = path + txtfileName->Text();
    FTPupload->UploadFile(SiteFile, path, false, false);
}

void WNDFTPUpload::FTPupload_TransferProgress(double done, double total, double step) {
    ShowStatus(Localization::kFTPUploading() + " " + FileCommands::FormatFileSize(done) + " of " +
               FileCommands::FormatFileSize(total));
    // Steps add up in m_barValue as bytes; each call rescales the bar against total.
    SetBar(m_barValue + step, total);
    // Example: the 25th progress event refreshes the window and resets the count, so a redraw
    // happens once every 25 events.
    if (++Count >= 25) {
        Count = 0;
        Refresh();
    }
}

void WNDFTPUpload::FTPupload_FileComplete() {
    // Closing runs Event_Close, so a completed upload also saves the accounts.
    FTPupload->DisconnectFromServer();
    Close();
}

void WNDFTPUpload::FTPupload_TimedOut(const ftpkit::FTPCommand&, const ftpkit::FTPResponse&) {
    Beep();
    ShowStatus(Localization::kFTPTimedOut());
    EnableControls(true); // the typed details can be mended and tried again
}

void WNDFTPUpload::FTPupload_LoginFailed(const ftpkit::FTPResponse& response) {
    Beep();
    // The server's message replaces the status text.
    ShowStatus(response.Message());
    EnableControls(true);
    // A refused certificate the user now trusts: the upload starts again.
    if (CertificateTrust::OfferTrust(*FTPupload, TXTServer->Text(), this)) BTNUpload_Action();
}

void WNDFTPUpload::FTPupload_ProtocolError(const ftpkit::FTPResponse& response) {
    // Beeps and shows the message but leaves the fields locked; Stop is the way back to editing.
    Beep();
    ShowStatus(response.Message());
}

void WNDFTPUpload::FTPupload_TCPError(Integer code) {
    // Socket errors only update the status, with no beep; mServer turns the code into text.
    ShowStatus(mServer::ReturnSocketError(code));
}
