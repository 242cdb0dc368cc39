#pragma once
// SmoothWindow: a document window that grows or shrinks with the system's
// animated resize around an anchor (0 top-left, 1 top-right, 2 bottom-left,
// 3 bottom-right, 4 top, 5 left, 6 bottom, 7 right edge centred) and can
// show or hide its collapse widget.
#include "app/WindowMenuWindow.h"
#include "framework/core/MemoryBlock.h"

class SmoothWindow : public WindowMenuWindow {
public:
    SmoothWindow();

    // Animates to the current size plus the changes, keeping the anchor.
    virtual void SmoothResize(fw::Integer widthChange, fw::Integer heightChange, fw::Integer anchor);
    // The 8-byte rectangle record: top, left, bottom, right (signed 16 bits).
    virtual fw::MemoryBlock MakeRect(fw::Integer left, fw::Integer top, fw::Integer width,
                                     fw::Integer height);
    // Adds (True) or removes the collapse widget.
    virtual void MinimizeButton(fw::Boolean show);
    using fw::Window::MinimizeButton;
};
