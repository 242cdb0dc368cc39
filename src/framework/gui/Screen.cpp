#include "Screen.h"

#include "framework/core/RuntimeException.h"

#include <QGuiApplication>
#include <QScreen>

namespace fw {

namespace {

// The primary display first, the others in the order Qt lists them.
QList<QScreen*> OrderedScreens() {
    QList<QScreen*> list = QGuiApplication::screens();
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        list.removeAll(primary);
        list.prepend(primary);
    }
    return list;
}

} // namespace

Integer ScreenCount() {
    return std::max<Integer>(1, static_cast<Integer>(QGuiApplication::screens().size()));
}

Screen::Screen(Integer index) {
    const QList<QScreen*> screens = OrderedScreens();
    if (index < 0 || index >= std::max<Integer>(1, static_cast<Integer>(screens.size())))
        throw OutOfBoundsException("Screen index out of range");
    if (screens.isEmpty()) return; // no display at all: an empty screen 0
    QScreen* s = screens[index];
    const QRect g = s->geometry(), a = s->availableGeometry();
    m_left = g.x();
    m_top = g.y();
    m_width = g.width();
    m_height = g.height();
    m_availLeft = a.x();
    m_availTop = a.y();
    m_availWidth = a.width();
    m_availHeight = a.height();
}

} // namespace fw
