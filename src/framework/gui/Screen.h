#pragma once
// fw::Screen: one display, 0 the primary one. Values are read when the object
// is made: `Screen(0).AvailableTop()`. The available area leaves out panels
// and docks.
#include "framework/core/Types.h"

namespace fw {

// The number of displays (at least 1).
Integer ScreenCount();

class Screen {
public:
    // OutOfBoundsException when there is no display `index`.
    explicit Screen(Integer index);

    Integer Left() const { return m_left; }
    Integer Top() const { return m_top; }
    Integer Width() const { return m_width; }
    Integer Height() const { return m_height; }
    Integer AvailableLeft() const { return m_availLeft; }
    Integer AvailableTop() const { return m_availTop; }
    Integer AvailableWidth() const { return m_availWidth; }
    Integer AvailableHeight() const { return m_availHeight; }
    // Bits per pixel; always reported as 32.
    Integer Depth() const { return 32; }

private:
    Integer m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    Integer m_availLeft = 0, m_availTop = 0, m_availWidth = 0, m_availHeight = 0;
};

} // namespace fw
