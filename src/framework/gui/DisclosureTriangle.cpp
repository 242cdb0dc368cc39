/*
 * Wraps a flat tool button whose arrow shows Value; a click toggles Value, and each real change
 * turns the arrow and raises Action.
 */
#include "DisclosureTriangle.h"

#include "framework/core/Unhandled.h"

#include <QToolButton>

namespace fw {

DisclosureTriangle::DisclosureTriangle(ControlParent parent) : RectControl(parent, new QToolButton) {
    auto* b = static_cast<QToolButton*>(Widget());
    b->setAutoRaise(true);
    b->setArrowType(Qt::RightArrow);
    b->setFocusPolicy(Qt::NoFocus);
    SetBounds(0, 0, 16, 16);
    QObject::connect(b, &QToolButton::clicked, b, [this] { Value(!m_value); });
}

void DisclosureTriangle::Value(Boolean v) {
    // Setting the same value again leaves the arrow alone and raises no Action.
    if (v == m_value) return;
    m_value = v;
    static_cast<QToolButton*>(Widget())->setArrowType(v ? Qt::DownArrow : Qt::RightArrow);
    Guarded([this] { Event_Action(); });
}

void DisclosureTriangle::Event_Action() {
    if (Action) Action();
}

} // namespace fw
