/*
 * A plain QWidget container. Each resize event raises Resizing and then Resized. The back color is
 * always stored in the palette but is only painted while HasBackColor is on.
 */
#include "ContainerControl.h"

#include "framework/core/Unhandled.h"

#include <QEvent>
#include <QWidget>

namespace fw {

ContainerControl::ContainerControl(ControlParent parent) : RectControl(parent, new QWidget) {
    SetBounds(0, 0, 200, 150);
}

void ContainerControl::HasBackColor(Boolean v) {
    m_hasBackColor = v;
    // Re-applying the stored color updates whether the background is filled.
    BackColor(m_backColor);
}

void ContainerControl::BackColor(Color c) {
    m_backColor = c;
    QPalette pal = Widget()->palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(c.Value()));
    Widget()->setPalette(pal);
    Widget()->setAutoFillBackground(m_hasBackColor);
}

bool ContainerControl::FilterWidgetEvent(QEvent* e) {
    if (e->type() == QEvent::Resize) {
        Guarded([this] { Event_Resizing(); });
        Guarded([this] { Event_Resized(); });
    }
    return RectControl::FilterWidgetEvent(e);
}

void ContainerControl::Event_Resizing() {
    if (Resizing) Resizing();
}
void ContainerControl::Event_Resized() {
    if (Resized) Resized();
}

} // namespace fw
