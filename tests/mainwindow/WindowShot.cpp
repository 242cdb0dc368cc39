// Not a test: opens the main window over the test database with the first
// site selected and saves pictures of it to look at (table, search results
// with a group selected, graph page) into the folder MAINWINDOW_SHOTS names.
#include "MainWindowTestSupport.h"
#include "framework/gui/PagePanel.h"

#include <QApplication>
#include <QWidget>

namespace {

using WindowShot = mwtest::WindowTest;

TEST_F(WindowShot, Pictures) {
    const QString dir = qEnvironmentVariable("MAINWINDOW_SHOTS", ".");
    w->Show();
    QApplication::setActiveWindow(w->Widget());
    SelectSite(0);
    w->LSTResults->ListIndex(1);
    liststest::Flush();
    w->Widget()->grab().save(dir + "/main-table.png");
    PressView("Search");
    w->LSTResults->SetFocus();
    w->LSTResults->ListIndex(2);
    liststest::Flush();
    w->Widget()->grab().save(dir + "/main-search.png");
    PressView("graph");
    liststest::Flush();
    w->Widget()->grab().save(dir + "/main-graph.png");
}

} // namespace
