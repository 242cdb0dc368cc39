#pragma once
// Splitter: a thin drawn bar between two groups of controls. Narrower than
// tall it is vertical and moves sideways, otherwise it moves up and down;
// each drag step moves it and resizes the controls within its span, keeping
// it Minimum pixels from the window's near edge and Maximum from the far one.
#include "framework/gui/Canvas.h"

#include <functional>
#include <vector>

class Splitter : public fw::Canvas {
public:
    explicit Splitter(fw::ControlParent parent);
    ~Splitter() override;

    fw::Integer Minimum = 0;
    // Margin at the far side of the window.
    fw::Integer Maximum = 0;
    // Controls a horizontal split leaves alone.
    std::vector<fw::RectControl*> AvoidControls;
    // Only the grip dots are drawn.
    fw::Boolean DrawTransparent = false;

    virtual fw::Boolean IsAvoidControl(fw::RectControl* control) const;

    // Raised after every drag step, also when nothing moved.
    std::function<void()> Split;

protected:
    void Event_Open() override;
    void Event_MouseEnter(fw::Integer x, fw::Integer y) override;
    fw::Boolean Event_MouseDown(fw::Integer x, fw::Integer y) override;
    void Event_MouseDrag(fw::Integer x, fw::Integer y) override;
    void Event_Paint(fw::Graphics& g) override;

    virtual fw::Boolean IsVertical() const;
    virtual void PickCursor();
    virtual void VerticalSplit(fw::Integer delta);
    virtual void HorizontalSplit(fw::Integer delta);
    virtual void DrawHandlePoint(fw::Graphics& g, fw::Integer x, fw::Integer y);

    fw::Integer mXAnchor = 0;
    fw::Integer mYAnchor = 0;
};
