// Test-only tool: saves pictures of the shell's windows (the preferences
// window's four pages, the issue report) into the folder given as argument.
#include "app/MenuBar1.h"
#include "app/MenuItemAccessors.h"
#include "controls/SelectableToolbarItem.h"
#include "controls/lists/MegaListbox.h"
#include "framework/core/MessageDialog.h"
#include "framework/gui/Application.h"
#include "framework/gui/GuiApplication.h"
#include "framework/gui/MenuBarView.h"
#include "framework/gui/MenuDispatcher.h"
#include "framework/gui/Toolbar.h"
#include "preferences/GraphColors.h"
#include "preferences/WNDPreferences.h"
#include "support/WNDReportIssue.h"

#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

// Every picture goes into the folder given as the first argument, or into the current directory
// when there is none. The path is decoded with the local 8-bit encoding.
int main(int argc, char** argv) {
    fw::GuiApplication qapp(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    fw::Application app;
    app.MenuBar(MenuBar1::Instance());
    MGlobals::LoadGraphColors();
    // The event loop runs ten times before each grab so that pending show, layout and paint events
    // reach the widget first. Each picture is saved as `<out>/<name>.png`.
    auto save = [&](fw::Window* w, const char* name) {
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        w->Widget()->grab().save(out + "/" + name + ".png");
    };
    auto* prefs = WNDPreferences::Instance();
    prefs->Show();
    save(prefs, "prefs-general");
    // Each SetSelected is followed by a save, so each picture shows the window as that toolbar
    // item leaves it.
    prefs->TbIcal1->SetSelected();
    save(prefs, "prefs-connections");
    prefs->TBlColors->SetSelected();
    // Row 1 of the colour list is selected, so the colours picture shows a selected row.
    prefs->LSTColors->Selected(1, true);
    save(prefs, "prefs-colors");
    prefs->TBLCompanyDetails->SetSelected();
    save(prefs, "prefs-company");
    // The Window menu with the preferences window open and in front.
    fw::MenuDispatcher::RunEnablePass();
    // The menu is filled after the enable pass and while the preferences window is still open, so
    // its entries match that state.
    QMenu menu;
    fw::MenuBarView::Fill(&menu, WindowMenu().get(), false);
    // Popping the menu up at 0,0 and running the loop ten times lets it lay itself out before it
    // is grabbed.
    menu.popup(QPoint(0, 0));
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    menu.grab().save(out + "/window-menu.png");
    menu.hide();
    prefs->Close();

    auto* report = fw::Window::New<WNDReportIssue>();
    // The capture is queued before askToSend is called. It runs only once an event loop handles
    // timers after 200 ms, and then it hides the report window.
    QTimer::singleShot(200, [&] {
        save(report, "report-issue");
        report->Hide();
    });
    // This exception, with the message "example", is the issue the report window is asked about.
    fw::NilObjectException e("example");
    report->askToSend(e, "Unknown Source");
    return 0;
}
