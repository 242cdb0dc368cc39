#pragma once
// Where a control is placed: directly on a window, inside a container control
// (group box, container, tab or page panel; `page` picks the panel's page), or
// nowhere (nullptr window: a free-standing control). Control coordinates are
// always window coordinates, whatever the container.
#include "framework/core/Types.h"

namespace fw {

class Window;
class RectControl;

class ControlParent {
public:
    ControlParent(fw::Window* window) : m_window(window) {}
    ControlParent(RectControl* container, Integer page = -1);

    fw::Window* Window() const { return m_window; }
    RectControl* Container() const { return m_container; }
    Integer Page() const { return m_page; }

private:
    fw::Window* m_window = nullptr;
    RectControl* m_container = nullptr;
    Integer m_page = -1;
};

} // namespace fw
