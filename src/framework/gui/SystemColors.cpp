#include "SystemColors.h"

#include <QApplication>
#include <QPalette>

namespace fw {

Color SelectedBackgroundColor() {
    const QColor c = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    return Color((c.red() << 16) | (c.green() << 8) | c.blue());
}

} // namespace fw
