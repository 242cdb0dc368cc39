/*
 * Builds the busy indicator from a private widget that draws twelve spokes and advances one step
 * every 80 ms, running its timer only while it is shown.
 */
#include "ChasingArrows.h"

#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace fw {

namespace {
// Twelve spokes, one brighter than the rest, turning while shown.
class Spinner : public QWidget {
public:
    Spinner() {
        m_timer.setInterval(80);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            m_step = (m_step + 1) % 12;
            update();
        });
    }

protected:
    void showEvent(QShowEvent*) override { m_timer.start(); }
    void hideEvent(QHideEvent*) override { m_timer.stop(); }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double r = std::min(width(), height()) / 2.0;
        p.translate(width() / 2.0, height() / 2.0);
        for (int i = 0; i < 12; ++i) {
            // Age counts the steps since a spoke was lit; alpha drops by 18 per step, from 255 for
            // the current spoke to 57 for the oldest (age 11).
            const int age = (m_step - i + 12) % 12;
            p.setPen(
                QPen(QColor(60, 60, 60, 255 - age * 18), std::max(1.0, r / 6), Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(0, -r * 0.45), QPointF(0, -r * 0.9));
            // Twelve turns of 30 degrees close the circle, so a full turn takes 12 × 80 = 960 ms.
            p.rotate(30);
        }
    }

private:
    QTimer m_timer;
    int m_step = 0;
};
} // namespace

ChasingArrows::ChasingArrows(ControlParent parent) : RectControl(parent, new Spinner) {
    SetBounds(0, 0, 16, 16);
}

} // namespace fw
