/*
 * Draws a rounded-rectangle control through a private QWidget subclass that paints from its
 * owner's fill, border and corner settings. Each setter stores its value and calls Invalidate, so
 * the change shows on the next paint.
 */
#include "RoundRectangle.h"

#include <QPainter>
#include <QWidget>

namespace fw {

class RoundRectangleWidget : public QWidget {
public:
    RoundRectangle* owner = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        // The owner pointer is set right after construction; until then nothing is painted.
        if (!owner) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const int bw = owner->m_borderWidth;
        QPen pen(QColor::fromRgb(owner->m_border.Value()), bw);
        p.setPen(bw > 0 ? pen : Qt::NoPen);
        p.setBrush(QColor::fromRgb(owner->m_fill.Value()));
        // Insets by half the pen width so the stroke stays inside the widget: width 4 strokes from
        // 2 pixels in.
        const QRectF r = QRectF(rect()).adjusted(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0);
        // Oval sizes are diameters halved into radii: 16 gives an 8-pixel corner radius.
        p.drawRoundedRect(r, owner->m_ovalWidth / 2.0, owner->m_ovalHeight / 2.0);
    }
};

RoundRectangle::RoundRectangle(ControlParent parent) : RectControl(parent, new RoundRectangleWidget) {
    static_cast<RoundRectangleWidget*>(Widget())->owner = this;
    SetBounds(0, 0, 100, 50);
}

void RoundRectangle::FillColor(Color c) {
    m_fill = c;
    Invalidate();
}
void RoundRectangle::BorderColor(Color c) {
    m_border = c;
    Invalidate();
}
void RoundRectangle::BorderWidth(Integer v) {
    m_borderWidth = v;
    Invalidate();
}
void RoundRectangle::OvalWidth(Integer v) {
    m_ovalWidth = v;
    Invalidate();
}
void RoundRectangle::OvalHeight(Integer v) {
    m_ovalHeight = v;
    Invalidate();
}

} // namespace fw
