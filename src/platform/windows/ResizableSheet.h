#pragma once
// ResizableSheet: a document window shown as a sheet. Its answer to the
// document-window base's Open paints the background with the translucent
// sheet brush and, for a resizable window, switches the system's resizable
// attribute on; a subclass that answers Open itself replaces that answer. Of
// its mouse, paint and resize events only MouseUp and Resized are ever raised,
// both from its mouse-up handling.
#include "app/WindowMenuWindow.h"

class ResizableSheet : public WindowMenuWindow {
public:
    ResizableSheet();

    fw::Integer mLastDownX = 0;
    fw::Integer mLastDownY = 0;
    fw::Boolean mMouseDown = false;

protected:
    void Event_Resizing() override;
    void Event_Paint(fw::Graphics& g) override;
    void Event_Resized() override;
    void Event_MouseUp(fw::Integer x, fw::Integer y) override;
    void Event_MouseDrag(fw::Integer x, fw::Integer y) override;
    fw::Boolean Event_MouseDown(fw::Integer x, fw::Integer y) override;

private:
    void SheetOpen();
};
