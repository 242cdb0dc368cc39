/*
 * Answers Open with the translucent sheet background and, for a resizable window, the resizable
 * attribute. A mouse-up raises Resized and MouseUp; the other handlers do nothing, and mouse-down
 * answers false.
 */
#include "platform/windows/ResizableSheet.h"

#include "macos/Appearance.h"
#include "macos/WindowManager.h"

ResizableSheet::ResizableSheet() {
    // The document-window base raises Open; this is the class's answer to it.
    Open = [this] { SheetOpen(); };
}

void ResizableSheet::SheetOpen() {
    macos::SetThemeWindowBackground(this, macos::kThemeBrushSheetBackgroundTransparent, true);
    if (Resizeable()) macos::HIWindowChangeAttributes(this, {macos::kHIWindowBitResizable, 0}, {});
}

void ResizableSheet::Event_MouseUp(fw::Integer x, fw::Integer y) {
    // Both coordinates are reset to -1 just below, so only the first of several mouse-ups raises
    // Resized, until something stores a position again.
    if (mLastDownX != -1 && mLastDownY != -1 && Resized) Resized();
    mLastDownX = -1;
    mLastDownY = -1;
    if (mMouseDown && MouseUp) MouseUp(x, y);
}

void ResizableSheet::Event_Resizing() {}
void ResizableSheet::Event_Paint(fw::Graphics&) {}
void ResizableSheet::Event_Resized() {}
void ResizableSheet::Event_MouseDrag(fw::Integer, fw::Integer) {}

fw::Boolean ResizableSheet::Event_MouseDown(fw::Integer, fw::Integer) {
    return false;
}
