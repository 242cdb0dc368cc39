/*
 * Wraps a QSlider the same way the scroll bar wraps its bar. Properties go straight to the slider,
 * and valueChanged reaches Event_ValueChanged through Guarded, which then calls ValueChanged. The
 * slider starts horizontal, 100 by 16, with a range of 0 to 100.
 */
#include "Slider.h"

#include "framework/core/Unhandled.h"

#include <QSlider>

namespace fw {

Slider::Slider(ControlParent parent) : RectControl(parent, new QSlider(Qt::Horizontal)) {
    SetBounds(0, 0, 100, 16);
    Bar()->setRange(0, 100);
    // With the slider as the context object, this connection ends when the slider is destroyed.
    QObject::connect(Bar(), &QSlider::valueChanged, Bar(),
                     [this] { Guarded([this] { Event_ValueChanged(); }); });
}

QSlider* Slider::Bar() const {
    return static_cast<QSlider*>(Widget());
}

Integer Slider::Minimum() const {
    return Bar()->minimum();
}
void Slider::Minimum(Integer v) {
    Bar()->setMinimum(v);
}
Integer Slider::Maximum() const {
    return Bar()->maximum();
}
void Slider::Maximum(Integer v) {
    Bar()->setMaximum(v);
}
Integer Slider::Value() const {
    return Bar()->value();
}
void Slider::Value(Integer v) {
    Bar()->setValue(v);
} // Qt clamps to the range
Integer Slider::LineStep() const {
    return Bar()->singleStep();
}
void Slider::LineStep(Integer v) {
    Bar()->setSingleStep(v);
}
Integer Slider::PageStep() const {
    return Bar()->pageStep();
}
void Slider::PageStep(Integer v) {
    Bar()->setPageStep(v);
}
Boolean Slider::LiveScroll() const {
    return Bar()->hasTracking();
}
void Slider::LiveScroll(Boolean v) {
    Bar()->setTracking(v);
}

// This is the override point for subclasses; an unset ValueChanged is skipped.
void Slider::Event_ValueChanged() {
    if (ValueChanged) ValueChanged();
}

} // namespace fw
