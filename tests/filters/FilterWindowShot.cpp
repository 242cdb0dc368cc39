// Not a test: opens the filter editor with a saved two-condition filter and
// saves the window as a PNG (argument: the file) to look at.
#include "filters/WNDFilterWindow.h"

#include "database/DBGlobals.h"
#include "macos/CoreFoundation.h"

#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const char* source = std::getenv("RANKVANE_SOURCE_DIR");
    macos::SetMainBundleResourcesFolder(std::string(source ? source : ".") + "/resources");
    DBGlobals::SetColumns();
    auto* w = fw::Window::New<WNDFilterWindow>();
    w->EditFilter("change < 6 AND change > 0", "foundurl,rank,change,lastRank,keyword", "name",
                  "5 Place Improvement");
    w->Show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    w->Widget()->grab().save(argc > 1 ? argv[1] : "filter-window.png");
    return 0;
}
