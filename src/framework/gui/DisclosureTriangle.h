#pragma once
// fw::DisclosureTriangle: points right (closed) or down (open, Value True).
// Action follows every change of Value, by a click or by code.
#include "RectControl.h"

namespace fw {

class DisclosureTriangle : public RectControl {
public:
    explicit DisclosureTriangle(ControlParent parent);

    Boolean Value() const { return m_value; }
    void Value(Boolean v);

    std::function<void()> Action;

protected:
    virtual void Event_Action();

private:
    Boolean m_value = false;
};

} // namespace fw
