#pragma once
// fw::ScrollBar: a scroll bar. Value is kept within Minimum...Maximum; ValueChanged
// follows every change of the value, by the user or by code. With LiveScroll
// off, a drag reports its value once, when it ends.
#include "RectControl.h"

class QScrollBar;

namespace fw {

class ScrollBar : public RectControl {
public:
    explicit ScrollBar(ControlParent parent);

    Integer Minimum() const;
    void Minimum(Integer v);
    Integer Maximum() const;
    void Maximum(Integer v);
    Integer Value() const;
    void Value(Integer v);
    Integer LineStep() const;
    void LineStep(Integer v);
    Integer PageStep() const;
    void PageStep(Integer v);
    Boolean LiveScroll() const;
    void LiveScroll(Boolean v);

    // Vertical when taller than wide (decided from the frame); settable.
    Boolean Vertical() const;
    void Vertical(Boolean v);

    std::function<void()> ValueChanged;

protected:
    virtual void Event_ValueChanged();

private:
    QScrollBar* Bar() const;
};

} // namespace fw
