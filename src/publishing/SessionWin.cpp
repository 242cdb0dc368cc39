/*
 * Runs the remote folder browser. The socket's callbacks drive the interface: a login triggers a
 * listing, each listing refills the rows with an FTPListItem tag per row, and row actions either
 * list a folder or download a file. Progress and error sheets are held as a pointer plus serial
 * and checked with IsLive before use, because either may have closed on its own. Sheets made
 * before the window is visible are attached by the one-shot m_attach timer, which Start arms
 * before entering the modal loop. Event_Close stops that timer, closes every sheet and
 * disconnects.
 */
#include "SessionWin.h"

#include "CertificateTrust.h"
#include "ErrorWin.h"
#include "FTPModule.h"
#include "ProgressWin.h"

#include "support/Resources.h"

#include "framework/core/Numbers.h"
#include "framework/files/NewFile.h"
#include "framework/files/SpecialFolder.h"
#include "framework/gui/BevelButton.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/Picture.h"
#include "framework/gui/StaticText.h"

using fw::Integer;
using fw::String;

namespace {

// A name from the server that can be used for a local file: the last path
// component only, and never "", "." or "..".
bool UsableLocalName(const String& name) {
    // An embedded "/" would name a path in another folder, and an embedded NUL would cut the name
    // short.
    const std::string& s = name.str();
    if (s.empty() || s == "." || s == "..") return false;
    return s.find('/') == std::string::npos && s.find('\0') == std::string::npos;
}

// "name.ext", else "name (2).ext", "name (3).ext", ... : the first name in
// `folder` that could be created exclusively (created empty).
fw::FolderItem NewFileIn(const fw::FolderItem& folder, const String& name) {
    const std::string& s = name.str();
    const size_t dot = s.rfind('.');
    // A dot at position 0 is not an extension: ".profile" keeps its whole name as the stem, so its
    // second try is ".profile (2)".
    const bool hasExt = dot != std::string::npos && dot > 0;
    const std::string stem = hasExt ? s.substr(0, dot) : s;
    const std::string ext = hasExt ? s.substr(dot) : std::string();
    for (int n = 1; n < 10000; ++n) {
        // Example: "report.tar.gz" tries "report.tar.gz" and then "report.tar (2).gz", since only
        // the last dot splits the name.
        const std::string candidate = n == 1 ? s : stem + " (" + std::to_string(n) + ")" + ext;
        fw::FolderItem f = folder.Child(String(candidate));
        if (f.IsNull()) return fw::FolderItem();
        // A successful create returns that file; failing on a name that exists moves on to the
        // next number.
        if (fw::CreateNewFile(f)) return f;
        if (!f.Exists()) return fw::FolderItem(); // not taken, yet it cannot be made
    }
    // After 9999 failed tries the caller gets a null item and shows an error.
    return fw::FolderItem();
}

} // namespace

// The socket gets this window as its owner and starts with connection type 0 and not secure;
// Connect sets type 3 only for secure accounts.
SessionWin::SessionWin() : mySocket(std::make_unique<SessionSocket>(this)) {
    Title("FTP");
    Frame(Document);
    Width(515);
    Height(319);
    MinWidth(400);
    MinHeight(300);
    Resizeable(true);
    LiveResize(true);
    CloseButton(true);
    MinimizeButton(false);
    MaximizeButton(false);
    Placement(PlacementParentScreen);
    Visible(false);
    CreateControls();
    BindEvents();
    mySocket->ConnectionType(0);
    mySocket->Secure(false);
    mySocket->CertificatePassword(String());
    // The attach timer stays off with no delay until Start arms it once.
    m_attach.Mode(fw::Timer::ModeOff);
    m_attach.Period(0);
    m_attach.Action = [this] { RevealSheets(); };
}

SessionWin::~SessionWin() = default;

// Lays out the fixed controls; the lock flags decide which edges follow the window when it is
// resized.
void SessionWin::CreateControls() {
    UpButton = new fw::BevelButton(this);
    UpButton->SetBounds(12, 10, 114, 22);
    UpButton->Caption("Up One Level");
    RootButton = new fw::BevelButton(this);
    RootButton->SetBounds(134, 10, 114, 22);
    RootButton->Caption("Root Directory");
    btnSelect = new fw::BevelButton(this);
    btnSelect->SetBounds(417, 10, 86, 22);
    btnSelect->Caption("Select");
    btnSelect->Enabled(false);
    btnSelect->SetLocks(false, true, true, false);
    StaticText1 = new fw::StaticText(this);
    StaticText1->SetBounds(12, 40, 491, 16);
    StaticText1->TextFont("SmallSystem");
    StaticText1->Text("Select the directory containing your website files...");
    StaticText1->SetLocks(true, true, true, false);
    FileList = new fw::Listbox(this);
    FileList->SetBounds(0, 63, 515, 256);
    FileList->SetLocks(true, true, true, true);
    FileList->ColumnCount(2);
    FileList->ColumnWidths("55%,45%");
    FileList->ColumnsResizable(true);
    FileList->HasHeading(true);
    FileList->Heading(0, "Filename");
    FileList->Heading(1, "Modified");
    // Several rows may be selected, but Select and double-click act on ListIndex alone, and the
    // keys act only when exactly one row is selected.
    FileList->SelectionType(fw::Listbox::SelectionMultiple);
    FileList->DefaultRowHeight(20);
    FileList->TextFont("SmallSystem");
    FileList->TextSize(0);
    FileList->ScrollBarVertical(true);
    FileList->ScrollBarHorizontal(true);
    FileList->Border(true);
    FileList->GridLinesHorizontal(fw::Listbox::BordersNone);
    FileList->GridLinesVertical(fw::Listbox::BordersNone);
}

// Wires the controls and the socket's events to the handlers below; each lambda captures this, so
// the socket owned by this window calls back into it.
void SessionWin::BindEvents() {
    UpButton->Action = [this] { UpButton_Action(); };
    RootButton->Action = [this] { RootButton_Action(); };
    btnSelect->Action = [this] { btnSelect_Action(); };
    FileList->Change = [this] { FileList_Change(); };
    FileList->DoubleClick = [this] { FileList_DoubleClick(); };
    FileList->KeyDown = [this](const String& key) { return FileList_KeyDown(key); };
    FileList->SortColumn = [](Integer) { return true; }; // rows keep the server's order
    FileList->CellBackgroundPaint = [this](fw::Graphics& g, Integer row, Integer column) {
        return FileList_CellBackgroundPaint(g, row, column);
    };
    FileList->CellTextPaint = [this](fw::Graphics& g, Integer row, Integer column, Integer x, Integer y) {
        return FileList_CellTextPaint(g, row, column, x, y);
    };
    // FileClose from the menu closes the browser through the usual Event_Close path.
    AddMenuHandler("FileClose", [this] {
        Close();
        return true;
    });

    SessionSocket& s = *mySocket;
    s.ProgressChange = [this](const String& task, const String& progress) {
        mySocket_ProgressChange(task, progress);
    };
    s.TransferProgress = [this](double done, double total, double step) {
        mySocket_TransferProgress(done, total, step);
    };
    s.LoggedInEvent = [this] { mySocket_LoggedIn(); };
    s.ListReceived = [this](const ftpkit::FTPListing& l, bool flag) { mySocket_ListReceived(l, flag); };
    s.OperationCompleted = [this](Integer op) { mySocket_OperationCompleted(op); };
    s.AbortSuccess = [this] { mySocket_AbortSuccess(); };
    // Completed files need no handling here; Download only checks whether the socket went idle.
    s.FileComplete = [](const String&, const fw::FolderItem&, const String&, bool, bool, bool, bool) {};
    s.LoginFailed = [this](const ftpkit::FTPResponse& r) { mySocket_LoginFailed(r); };
    s.TimedOut = [this](const ftpkit::FTPCommand& c, const ftpkit::FTPResponse& r) {
        mySocket_TimedOut(c, r);
    };
    s.ProtocolError = [this](const ftpkit::FTPResponse& r) { mySocket_ProtocolError(r); };
    s.TCPError = [this](Integer code) { mySocket_TCPError(code); };
}

// ---- For the caller -------------------------------------------------------

void SessionWin::Connect(const String& host, Integer port, const String& user, const String& pass,
                         fw::Boolean secure) {
    // The credentials are kept so mySocket_LoginFailed can log in again after a certificate is
    // trusted.
    m_host = host;
    m_port = port;
    m_user = user;
    m_pass = pass;
    m_secure = secure;
    Title(host + "/");
    // Only a secure account changes the connection type; otherwise the constructor's type 0 stays.
    if (secure) mySocket->ConnectionType(3);
    mySocket->Encoding("UTF-8");
    // Applied before Login, so it takes effect for the first attempt.
    CertificateTrust::ApplyTo(*mySocket, host);
    mySocket->Login(host, port, user, pass);
}

void SessionWin::Start(const String& host, Integer port, const String& user, const String& pass,
                       fw::Boolean secure) {
    Connect(host, port, user, pass, secure);
    // If the window already closed during Connect, no modal loop is started.
    if (IsClosed()) return;
    m_attach.Mode(fw::Timer::ModeSingle); // runs once the modal loop shows the browser
    ShowModal();
}

void SessionWin::AbortTransfer() {
    // While logged in, the socket's own abort handles it and mySocket_AbortSuccess hides the
    // sheet; before login the sheet is hidden here and the connection dropped.
    if (mySocket->LoggedIn()) {
        mySocket->Abort(true);
        return;
    }
    CloseProgress();
    mySocket->Disconnect();
}

ProgressWin* SessionWin::CurrentProgress() const {
    // IsLive checks the pointer against the serial recorded at creation, so a sheet that closed
    // itself reads as nullptr.
    return fw::Window::IsLive(myProgress, m_progressSerial) ? myProgress : nullptr;
}

std::vector<ErrorWin*> SessionWin::OpenErrors() const {
    std::vector<ErrorWin*> out;
    // Closed sheets stay in m_errors but are filtered out here.
    for (const auto& [w, serial] : m_errors)
        if (fw::Window::IsLive(w, serial)) out.push_back(w);
    return out;
}

// ---- Window ---------------------------------------------------------------

void SessionWin::Event_Close() {
    // The timer is stopped first so it cannot reveal sheets on a window that is closing.
    m_attach.Mode(fw::Timer::ModeOff);
    // Dropping, not hiding, so the progress sheet goes away for good with the browser.
    DropProgress();
    for (ErrorWin* e : OpenErrors())
        e->Close();
    if (mySocket->IsConnected()) mySocket->Disconnect();
    fw::Window::Event_Close();
}

// Runs from the timer once the modal loop shows the browser; sheets made earlier, such as the
// login progress, are attached here because their own Reveal returned early.
void SessionWin::RevealSheets() {
    if (ProgressWin* p = CurrentProgress()) p->Reveal();
    for (ErrorWin* e : OpenErrors())
        e->Reveal();
}

// ---- Navigation -----------------------------------------------------------

void SessionWin::UpButton_Action() {
    // Example: at "/web/site" it lists "/web", at "/web" it lists "/", and a relative path is
    // resolved from "/".
    mySocket->ListFiles(FTPModule::ParentDirectory(myPath, "/"), false);
}

void SessionWin::RootButton_Action() {
    mySocket->ListFiles("/", false);
}

std::shared_ptr<ftpkit::FTPListItem> SessionWin::EntryAt(Integer row) const {
    // Rows out of range or without an FTPListItem tag give null, so callers need only a null
    // check.
    if (row < 0 || row >= FileList->ListCount()) return nullptr;
    const fw::Variant tag = FileList->CellTag(row, 0);
    if (!tag.IsA<ftpkit::FTPListItem>()) return nullptr;
    return tag.ObjectValue<ftpkit::FTPListItem>().shared();
}

void SessionWin::FileList_Change() {
    // Select is enabled only when the row at ListIndex is a folder or a link; file rows and an
    // empty selection keep it off.
    const auto entry = FileList->SelCount() > 0 ? EntryAt(FileList->ListIndex()) : nullptr;
    btnSelect->Enabled(entry && (entry->IsDirectory() || entry->IsLink()));
}

void SessionWin::btnSelect_Action() {
    const auto entry = FileList->SelCount() > 0 ? EntryAt(FileList->ListIndex()) : nullptr;
    if (!entry) return;
    // A file row beeps instead of being chosen.
    if (!entry->IsDirectory() && !entry->IsLink()) return fw::Beep();
    SelectedPath = entry->Path();
    // SelectedPath stays set for the caller to read after Start returns.
    Hide(); // ends Start's modal loop
}

void SessionWin::FileList_DoubleClick() {
    if (FileList->SelCount() > 0) TakeAction(FileList->ListIndex());
}

fw::Boolean SessionWin::FileList_KeyDown(const String& key) {
    // Either key opens the row, but only when exactly one row is selected.
    if ((key.str() == "\r" || key.str() == "\x03") && FileList->SelCount() == 1)
        TakeAction(FileList->ListIndex());
    return false; // the list's own key handling follows
}

fw::Boolean SessionWin::FileList_CellBackgroundPaint(fw::Graphics& g, Integer row, Integer) {
    // Even rows get the light band and odd rows keep the default, so rows 0, 2 and 4 are filled; a
    // selected row keeps the selection colour.
    if (row % 2 != 0) return false;
    if (row < FileList->ListCount() && FileList->Selected(row)) return false;
    // The fore colour is restored after the fill so the cell text is drawn in its usual colour.
    const fw::Color text = g.ForeColor();
    g.ForeColor(fw::RGB(237, 243, 254));
    g.FillRect(0, 0, g.Width(), g.Height());
    g.ForeColor(text);
    // Returning true tells the list that the background is already painted.
    return true;
}

fw::Boolean SessionWin::FileList_CellTextPaint(fw::Graphics& g, Integer row, Integer column, Integer x,
                                               Integer y) {
    // The row's picture stands before the name.
    if (column != 0) return false;
    const fw::Ref<fw::Picture> picture = FileList->RowPicture(row);
    if (!picture) return false;
    // Centred vertically and clamped at 0 for a picture taller than the cell: a 16-pixel picture
    // in a 20-pixel row sits at top 2.
    const Integer top = std::max<Integer>(0, (g.Height() - picture->Height()) / 2);
    g.DrawPicture(picture.shared(), x, top);
    const Integer left = x + picture->Width() + 4;
    // The name starts four pixels after the picture and stops two before the right edge; with no
    // room it is left out, and the default text still stays suppressed.
    const Integer room = g.Width() - left - 2;
    if (room > 0) g.DrawString(FileList->Cell(row, 0), left, y, room, true);
    return true;
}

void SessionWin::TakeAction(Integer row) {
    const auto entry = EntryAt(row);
    if (!entry) return;
    // Anything that is not a file, folders and links alike, is listed by its path.
    if (entry->IsFile()) return Download(*entry);
    mySocket->ListFiles(entry->Path(), true);
}

void SessionWin::Download(const ftpkit::FTPListItem& entry) {
    // Only an idle, logged-in and connected socket takes a download; otherwise the action does
    // nothing.
    if (!mySocket->IsIdle() || !mySocket->LoggedIn() || !mySocket->IsConnected())
        return; // it would be dropped
    if (!UsableLocalName(entry.Name()))
        return ShowError("Protocol Error",
                         "The name \"" + entry.Name() + "\" cannot be used for a local file.");
    // The empty file is created now, so a second download of the same name gets the next number.
    fw::FolderItem target = NewFileIn(fw::SpecialFolder::Desktop(), entry.Name());
    if (target.IsNull())
        return ShowError("Protocol Error", "No file named like \"" + entry.Name() +
                                               "\" could be created in the desktop folder.");
    m_lastDownload = target;
    mySocket->DownloadFile(entry.Path(), target, false, false);
    // A socket that is still idle right after the call never began, so the empty file made above
    // is removed.
    if (mySocket->IsIdle() && target.Exists()) target.Delete(); // refused before it started
}

// ---- The client's events -------------------------------------------------

void SessionWin::ShowProgress() {
    // At most one progress sheet exists at a time, and repeated reports reuse it.
    if (CurrentProgress()) return;
    myProgress = fw::Window::New<ProgressWin>();
    // The serial is taken at creation so CurrentProgress can tell this window from a later one at
    // the same address.
    m_progressSerial = myProgress->Serial();
    // Set reveals the sheet only if the browser is already visible; otherwise RevealSheets
    // attaches it later.
    myProgress->Set(this);
}

void SessionWin::CloseProgress() {
    // Hidden, not closed: unlike DropProgress, later reports reuse this same sheet.
    if (ProgressWin* p = CurrentProgress()) p->Hide();
}

void SessionWin::DropProgress() {
    if (ProgressWin* p = CurrentProgress()) p->Close();
    // Cleared even when the sheet had already closed itself, so no old pointer survives.
    myProgress = nullptr;
    m_progressSerial = 0;
}

void SessionWin::ShowError(const String& title, const String& message) {
    ErrorWin* e = fw::Window::New<ErrorWin>();
    // Each error gets its own sheet; entries are never removed, and OpenErrors filters out the
    // closed ones.
    m_errors.emplace_back(e, e->Serial());
    e->Set(this, title, message);
}

void SessionWin::mySocket_ProgressChange(const String& task, const String& progress) {
    // Each report makes sure a sheet exists before updating it.
    ShowProgress();
    if (ProgressWin* p = CurrentProgress()) p->Update(task, progress);
}

void SessionWin::mySocket_TransferProgress(double done, double total, double step) {
    ShowProgress();
    if (ProgressWin* p = CurrentProgress()) p->Transfer(done, total, step);
}

void SessionWin::mySocket_LoggedIn() {
    // The first listing after login is of the server's current folder.
    mySocket->ListFiles(true);
}

void SessionWin::mySocket_ListReceived(const ftpkit::FTPListing& listing, bool) {
    // Only the visible entries are shown, and their path becomes both the title suffix and the
    // myPath that Up starts from.
    const ftpkit::FTPListing visible = listing.VisibleFiles();
    Title(mySocket->Address() + visible.Path());
    myPath = visible.Path();
    // The rows are rebuilt from scratch for each listing.
    FileList->DeleteAllRows();
    const fw::Ref<fw::Picture> folder = Resources::GetPNGPicture("small-folder.png");
    const fw::Ref<fw::Picture> file = Resources::GetPNGPicture("file-small.png");
    for (Integer i = 0; i < visible.Count(); ++i) {
        const ftpkit::FTPListItem& entry = visible.Item(i);
        FileList->AddRow(entry.Name());
        const Integer row = FileList->LastIndex();
        const auto& modified = entry.LastModified();
        // An entry without a modification time gets an empty second column.
        FileList->Cell(row, 1, modified ? modified->LongDate() + " " + modified->ShortTime() : String());
        // Folders are bold and links italic; both get the folder picture, and both can be entered
        // or selected.
        if (entry.IsDirectory()) {
            FileList->CellBold(row, 0, true);
            FileList->RowPicture(row, folder.shared());
        } else if (entry.IsLink()) {
            FileList->CellItalic(row, 0, true);
            FileList->RowPicture(row, folder.shared());
        } else {
            FileList->RowPicture(row, file.shared());
        }
        // A copy of the entry goes into the row's tag, which EntryAt reads back for every action.
        FileList->CellTag(row, 0, fw::Variant(std::make_shared<ftpkit::FTPListItem>(entry)));
    }
    FileList->Invalidate();
    // Resets Select for the new rows, none of which is chosen yet.
    FileList_Change();
}

void SessionWin::mySocket_OperationCompleted(Integer) {
    // Hidden only when the socket reports idle; otherwise it stays up for the work still running.
    if (mySocket->IsIdle()) CloseProgress();
}

void SessionWin::mySocket_AbortSuccess() {
    CloseProgress();
}

void SessionWin::mySocket_LoginFailed(const ftpkit::FTPResponse& response) {
    CloseProgress();
    // When OfferTrust returns true, the same credentials are tried again and no error is shown.
    if (CertificateTrust::OfferTrust(*mySocket, m_host, this)) {
        mySocket->Login(m_host, m_port, m_user, m_pass); // the trusted certificate is accepted now
        return;
    }
    ShowError("Login Failure", response.Text());
}

void SessionWin::mySocket_TimedOut(const ftpkit::FTPCommand&, const ftpkit::FTPResponse&) {
    CloseProgress();
    ShowError("Connection closed",
              "The server exceeded the " + fw::Str(mySocket->Timeout()) + " second timeout.");
}

void SessionWin::mySocket_ProtocolError(const ftpkit::FTPResponse& response) {
    // A protocol error closes the progress sheet for good instead of hiding it; the next report
    // builds a new one.
    DropProgress();
    ShowError("Protocol Error", response.Text());
}

void SessionWin::mySocket_TCPError(Integer code) {
    CloseProgress();
    ShowError("Connection Lost", "A TCP Error " + fw::Str(code) + " was encountered.");
}
