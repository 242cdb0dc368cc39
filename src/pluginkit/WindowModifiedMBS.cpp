#include "pluginkit/WindowModifiedMBS.h"

#include "framework/gui/Window.h"

#include <QWidget>

namespace pluginkit {

fw::Boolean ModifiedMBS(const fw::Window& window) {
    return window.Widget() && window.Widget()->isWindowModified();
}

void ModifiedMBS(fw::Window& window, fw::Boolean modified) {
    QWidget* w = window.Widget();
    if (!w) return;
    // Qt shows the mark where the title holds "[*]".
    if (!w->windowTitle().endsWith(QLatin1String("[*]"))) window.Title(window.Title());
    w->setWindowModified(modified);
}

} // namespace pluginkit
