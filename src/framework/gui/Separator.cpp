/*
 * Draws a sunken line whose direction follows the frame's shape and is checked again on every
 * resize.
 */
#include "Separator.h"

#include <QFrame>
#include <QResizeEvent>

namespace fw {

namespace {
class Line : public QFrame {
protected:
    void resizeEvent(QResizeEvent* e) override {
        // A tie counts as horizontal, so a square frame gets HLine.
        setFrameShape(width() >= height() ? QFrame::HLine : QFrame::VLine);
        setFrameShadow(QFrame::Sunken);
        QFrame::resizeEvent(e);
    }
};
} // namespace

Separator::Separator(ControlParent parent) : RectControl(parent, new Line) {
    SetBounds(0, 0, 100, 4);
}

} // namespace fw
