/*
 * Wraps a QScrollBar as a framework control. Each property reads or writes the bar directly, and
 * Qt's valueChanged signal goes through Guarded into Event_ValueChanged, which calls the
 * ValueChanged callback. The bar starts horizontal, 100 by 16, with a range of 0 to 100.
 */
#include "ScrollBar.h"

#include "framework/core/Unhandled.h"

#include <QScrollBar>

namespace fw {

ScrollBar::ScrollBar(ControlParent parent) : RectControl(parent, new QScrollBar(Qt::Horizontal)) {
    SetBounds(0, 0, 100, 16);
    Bar()->setRange(0, 100);
    // The bar is the connection's context object, so the connection is dropped when the bar is
    // destroyed and the lambda never runs on a dead widget.
    QObject::connect(Bar(), &QScrollBar::valueChanged, Bar(),
                     [this] { Guarded([this] { Event_ValueChanged(); }); });
}

QScrollBar* ScrollBar::Bar() const {
    return static_cast<QScrollBar*>(Widget());
}

Integer ScrollBar::Minimum() const {
    return Bar()->minimum();
}
void ScrollBar::Minimum(Integer v) {
    Bar()->setMinimum(v);
}
Integer ScrollBar::Maximum() const {
    return Bar()->maximum();
}
void ScrollBar::Maximum(Integer v) {
    Bar()->setMaximum(v);
}
Integer ScrollBar::Value() const {
    return Bar()->value();
}
void ScrollBar::Value(Integer v) {
    Bar()->setValue(v);
} // Qt clamps to the range
Integer ScrollBar::LineStep() const {
    return Bar()->singleStep();
}
void ScrollBar::LineStep(Integer v) {
    Bar()->setSingleStep(v);
}
Integer ScrollBar::PageStep() const {
    return Bar()->pageStep();
}
void ScrollBar::PageStep(Integer v) {
    Bar()->setPageStep(v);
}
Boolean ScrollBar::LiveScroll() const {
    return Bar()->hasTracking();
}
void ScrollBar::LiveScroll(Boolean v) {
    Bar()->setTracking(v);
}

Boolean ScrollBar::Vertical() const {
    return Bar()->orientation() == Qt::Vertical;
}
void ScrollBar::Vertical(Boolean v) {
    // Only the Qt orientation changes; the bounds stay as they are.
    Bar()->setOrientation(v ? Qt::Vertical : Qt::Horizontal);
}

// Subclasses can override this hook; with no ValueChanged set, nothing is called.
void ScrollBar::Event_ValueChanged() {
    if (ValueChanged) ValueChanged();
}

} // namespace fw
