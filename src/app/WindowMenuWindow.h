#pragma once
// WindowMenuWindow: base of the document windows. Opening puts the window into
// the Window menu; while it is in front Minimize is enabled and Zoom is enabled
// when the window has a zoom box; it serves both commands itself.
//
// Subclasses extend Open and EnableMenuItems by overriding Event_Open /
// Event_EnableMenuItems and calling this class's version first, which does
// the window-menu work and then raises the event to the window's owner.
#include "framework/gui/Window.h"

class WindowMenuWindow : public fw::Window {
public:
    WindowMenuWindow();

    fw::Boolean IsZoomed = false;
    fw::Integer OldWidth = 0;
    fw::Integer OldHeight = 0;
    fw::Integer OldLeft = 0;
    fw::Integer OldTop = 0;

protected:
    void Event_EnableMenuItems() override;
    void Event_Open() override;
    // Menu handlers bound to WindowMinimize and WindowZoom; both answer False
    // so that the command goes on to the application.
    virtual fw::Boolean WindowMinimize_Action();
    virtual fw::Boolean WindowZoom_Action();
};
