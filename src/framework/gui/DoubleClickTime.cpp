/*
 * Milliseconds become ticks with truncation: 500 ms gives 500*60/1000 = 30, and the 400 ms
 * fallback gives 24.
 */
#include "framework/gui/DoubleClickTime.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace fw {

Integer DoubleClickTime() {
    const int ms =
        QGuiApplication::styleHints() ? QGuiApplication::styleHints()->mouseDoubleClickInterval() : 400;
    return static_cast<Integer>(ms * 60 / 1000);
}

} // namespace fw
