// Not a test: saves pictures of the FTP windows to look at (argument: a
// folder). The upload sheet with two accounts, then grown with its status
// area; the folder browser listing a loopback server, with its progress and
// error sheets.
#include "publishing/ErrorWin.h"
#include "publishing/FTPAccounts.h"
#include "publishing/PasswordStore.h"
#include "publishing/ProgressWin.h"
#include "publishing/SessionWin.h"
#include "publishing/WNDFTPUpload.h"

#include "app/MenuBar1.h"
#include "controls/lists/MegaListbox.h"
#include "framework/gui/Application.h"
#include "macos/CoreFoundation.h"
#include "preferences/Preferences.h"
#include "servers/FtpTestServer.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace {

// Runs the event loop for the whole time given and never stops early; each pass handles events for
// at most 10 ms, so the deadline is checked often.
void Pump(int ms) {
    QDeadlineTimer d(ms);
    while (!d.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The 300 ms of event handling first lets pending layout and paint work finish, so the grab shows
// the window as it now is; whether the picture was saved is not checked.
void Save(fw::Window* w, const QString& file) {
    Pump(300);
    w->Widget()->grab().save(file);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The pictures go to the folder named by the first argument, else to the current folder.
    const QString out = argc > 1 ? argv[1] : ".";
    const char* source = std::getenv("RANKVANE_SOURCE_DIR");
    // The environment variable wins; without it the source folder fixed at build time is used.
    macos::SetMainBundleResourcesFolder(std::string(source ? source : RANKVANE_TEST_SOURCE_DIR) +
                                        "/resources");
    fw::Application shell;
    shell.MenuBar(MenuBar1::Instance());
    PasswordStore::UseSecretService(false);
    Preferences::TestSetup();
    FTPAccountItem::Register();

    std::vector<fw::Ref<FTPAccountItem>> items;
    for (const char* name : {"Company site", "Personal blog"}) {
        auto a = fw::New<FTPAccountItem>();
        a->Name = name;
        a->server = "ftp.brannic.example";
        a->login = "webmaster";
        a->password = "secret";
        a->directory = "public_html/";
        items.push_back(a);
    }
    // The accounts are stored before the sheet is made, so the new sheet lists both.
    Preferences::SetObjectValue("FTP_Accounts", fw::New<FTPAccounts>(items));

    WNDFTPUpload* w = WNDFTPUpload::Instance();
    w->Show();
    w->LSTAccounts->ListIndex(0);
    Save(w, out + "/upload-sheet.png");
    w->SmoothResize(0, 95, 1);
    w->ShowStatus("Uploading 512 K of 1.46 MB");
    Save(w, out + "/upload-sheet-grown.png");
    w->CloseNow();

    testservers::FtpTestServer server;
    QDir root(server.Root());
    root.mkpath("public_html/images");
    root.mkpath("logs");
    QFile f(root.filePath("index.html"));
    f.open(QIODevice::WriteOnly);
    f.write("<html></html>\n");
    f.close();
    // A relative link named www in the server's root, pointing at public_html, so the listing
    // shows a link entry.
    QFile::link("public_html", root.filePath("www"));
    // The browser needs a listening server, so without one the program ends with status 1.
    if (!server.Start()) return 1;
    auto* b = fw::Window::New<SessionWin>();
    b->Show();
    b->Connect("127.0.0.1", server.Port(), "user", "secret", false);
    Pump(1500);
    Save(b, out + "/browser.png");
    auto* p = fw::Window::New<ProgressWin>();
    p->Set(b);
    p->Update("Downloading File...", "Transferring File");
    // Half of the total: 1572864 of 3145728 bytes, shown as 1.5MB of 3.0MB.
    p->Transfer(1572864, 3145728, 0);
    Save(p, out + "/progress-sheet.png");
    p->Close();
    auto* e = fw::Window::New<ErrorWin>();
    e->Set(b, "Protocol Error", "550 No such file or directory.");
    Save(e, out + "/error-sheet.png");
    e->Close();
    b->Close();
    Pump(100);

    // The whole screen while the browser runs modally with a failed login's error sheet.
    auto* live = fw::Window::New<SessionWin>();
    // Runs once Start below has entered its modal loop; closing the window ends that loop, so
    // Start returns.
    QTimer::singleShot(0, [&] {
        Pump(4500); // the server answers a refused password after a pause
        QGuiApplication::primaryScreen()->grabWindow(0).save(out + "/browser-error-screen.png");
        live->Close();
    });
    live->Start("127.0.0.1", server.Port(), "user", "wrong", false);
    Pump(100);
    return 0;
}
