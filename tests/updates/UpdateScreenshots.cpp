// Test-only tool: saves pictures of the update windows into the folder given
// as argument.
#include "updates/WNDCheckNew.h"
#include "updates/WNDDownloadUpdate.h"
#include "updates/WNDSearchEngineUpdateConfirm.h"
#include "updates/WNDUpdateSearchEngines.h"

#include "framework/gui/Application.h"
#include "framework/gui/GuiApplication.h"
#include "framework/gui/TextArea.h"
#include "macos/CoreFoundation.h"
#include "preferences/MGlobalsResources.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

int main(int argc, char** argv) {
    fw::GuiApplication qapp(argc, argv);
    // Output goes to the first argument's folder, or to the current folder.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    fw::Application app;
    app.LongVersion("2.0.1");
    // When the variable is set, resources come from its source tree.
    if (qEnvironmentVariableIsSet("RANKVANE_SOURCE_DIR"))
        macos::SetMainBundleResourcesFolder(qEnvironmentVariable("RANKVANE_SOURCE_DIR").toStdString() +
                                            "/resources");
    MGlobals::LoadResources();
    // Pending events are processed up to ten times so layout and painting settle before the grab.
    // The image is named after the window.
    auto save = [&](fw::Window* w, const char* name) {
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        w->Widget()->grab().save(out + "/" + name + ".png");
    };
    // Fills the check window with a new version's details, so Peek below finds it open.
    WNDCheckNew::Instance()->NewVersion("2.1",
                                        "Faster rank checks.\nNew engines for five countries.\n"
                                        "Fixes in the PDF reports.",
                                        "https://www.brannic.example/", "https://dl.brannic.example/r.dmg");
    save(WNDCheckNew::Peek(), "software-update");
    save(WNDDownloadUpdate::Instance(), "download-update");
    save(WNDUpdateSearchEngines::Instance(), "update-search-engines");
    // The confirmation text is set before the grab so the picture shows a filled list.
    WNDSearchEngineUpdateConfirm::Instance()->txtUpdates->Text(
        "As well, the following search engines have been added: \nExample (NZ)\nExample (IE)");
    save(WNDSearchEngineUpdateConfirm::Peek(), "search-engine-updates");
    // Returns without entering an event loop once all four windows are saved.
    return 0;
}
