#pragma once
// Shared by the tests of the report templates, preview and dialogs: the GUI
// tests' application with the bundle's resources, and running steps while a
// modal window's nested loop is up.
#include "../framework/gui/GuiTestSupport.h"
#include "macos/CoreFoundation.h"

#include "framework/gui/Listbox.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <string>

namespace reporttest {

using guitest::Flush;
using guitest::WaitFor;

inline QApplication& EnsureApp() {
    QApplication& app = guitest::EnsureApp();
    static const bool bundle = [] {
        const char* source = std::getenv("RANKVANE_SOURCE_DIR");
        macos::SetMainBundleResourcesFolder(std::string(source ? source : ".") + "/resources");
        return true;
    }();
    (void)bundle;
    return app;
}

inline std::string SourceDir() {
    const char* source = std::getenv("RANKVANE_SOURCE_DIR");
    return source ? source : ".";
}

// Runs `step` from the event loop as soon as it next runs (inside the modal
// loop that the caller is about to start).
inline void WhenModal(std::function<void()> step) {
    QTimer::singleShot(0, [step = std::move(step)] { step(); });
}

// A press and release in the middle of a list cell.
inline void ClickCell(fw::Listbox* list, fw::Integer row, fw::Integer column) {
    QWidget* viewport = static_cast<QAbstractScrollArea*>(list->Widget())->viewport();
    const QPointF p = QPointF(list->CellBounds(row, column).center()) - QPointF(viewport->pos());
    QMouseEvent press(QEvent::MouseButtonPress, p, viewport->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, viewport->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
}

} // namespace reporttest
