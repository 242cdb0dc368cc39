#include "framework/gui/SystemColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace fw {

Color DarkBevelColor() {
    // Without an application object the default palette still answers.
    const QColor c = QGuiApplication::palette().color(QPalette::Active, QPalette::Dark);
    return RGB(c.red(), c.green(), c.blue());
}

} // namespace fw
