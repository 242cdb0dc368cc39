/*
 * Makes a window show without activating and never take the keyboard focus, showing it again when
 * it was visible before the flags changed.
 */
#include "framework/gui/WindowNoActivate.h"

#include "framework/gui/Window.h"

#include <QWidget>

namespace fw {

void NeverTakeFocus(Window* window) {
    // A null window, or one without a widget, is left as it is.
    if (window == nullptr || window->Widget() == nullptr) return;
    QWidget* w = window->Widget();
    const bool wasVisible = w->isVisible();
    w->setAttribute(Qt::WA_ShowWithoutActivating, true);
    w->setWindowFlag(Qt::WindowDoesNotAcceptFocus, true);
    w->setFocusPolicy(Qt::NoFocus);
    if (wasVisible) w->show(); // changing the flags hides a shown window
}

} // namespace fw
