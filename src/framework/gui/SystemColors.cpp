/*
 * Each framework colour maps to one QPalette role, converted by FromRole. The palette is read on
 * every call, so the answer follows palette changes.
 */
#include "framework/gui/SystemColors.h"

#include <QApplication>
#include <QPalette>

namespace fw {

namespace {

Color FromRole(QPalette::ColorRole role) {
    const QColor c = QApplication::palette().color(QPalette::Active, role);
    // Only red, green and blue are kept; alpha is dropped.
    return RGB(c.red(), c.green(), c.blue());
}

} // namespace

Color FillColor() {
    return FromRole(QPalette::Window);
}
Color HighlightColor() {
    return FromRole(QPalette::Highlight);
}
Color DarkBevelColor() {
    return FromRole(QPalette::Dark);
}
Color LightBevelColor() {
    return FromRole(QPalette::Light);
}
Color DarkTingeColor() {
    return FromRole(QPalette::Mid);
}
Color LightTingeColor() {
    return FromRole(QPalette::Midlight);
}
Color FrameColor() {
    return FromRole(QPalette::Shadow);
}
Color TextColor() {
    return FromRole(QPalette::WindowText);
}

} // namespace fw
