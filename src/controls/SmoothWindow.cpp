/*
 * A window that hands animated resizing and its collapse widget to CarbonDeclares.
 */
#include "controls/SmoothWindow.h"

#include "platform/windows/CarbonDeclares.h"

SmoothWindow::SmoothWindow() = default;

void SmoothWindow::SmoothResize(fw::Integer widthChange, fw::Integer heightChange, fw::Integer anchor) {
    CarbonDeclares::SmoothResize(this, Width() + widthChange, Height() + heightChange, anchor);
}

fw::MemoryBlock SmoothWindow::MakeRect(fw::Integer left, fw::Integer top, fw::Integer width,
                                       fw::Integer height) {
    fw::MemoryBlock rect(8);
    // Left 10, top 20, width 100, height 50 gives 20, 10, 70, 110.
    rect.Short(0, top);
    rect.Short(2, left);
    rect.Short(4, top + height);
    rect.Short(6, left + width);
    return rect;
}

void SmoothWindow::MinimizeButton(fw::Boolean show) {
    CarbonDeclares::SetWindowCollapseWidget(this, show);
}
