/*
 * A window whose appearance settings go through native window calls. Each call stores its status
 * in LastErrorCode, overwriting the previous one, and the setters also keep the requested value in
 * their own fields. GetWindowParent answers only for drawers and sheets, and only with a parent
 * that is among the application's windows.
 */
#include "platform/windows/OSXWindow.h"

#include "framework/core/RuntimeException.h"
#include "framework/gui/Desktop.h"
#include "macos/Gestalt.h"
#include "macos/WindowManager.h"

// Drawer edge values: 0, then one distinct bit per edge.
OSXWindow::Integer OSXWindow::FacingDefault = 0;
OSXWindow::Integer OSXWindow::FacingTop = 1;
OSXWindow::Integer OSXWindow::FacingLeft = 2;
OSXWindow::Integer OSXWindow::FacingBottom = 4;
OSXWindow::Integer OSXWindow::FacingRight = 8;

// Set adds the attribute bit; otherwise it is cleared.
void OSXWindow::ChangeAttribute(fw::UInt32 bit, Boolean set) {
    LastErrorCode =
        set ? macos::ChangeWindowAttributes(this, bit, 0) : macos::ChangeWindowAttributes(this, 0, bit);
}

void OSXWindow::Transparency(fw::Single alpha) {
    LastErrorCode = macos::SetWindowAlpha(this, alpha);
    mTransparency = alpha;
}

void OSXWindow::HideTitleBar(Boolean v) {
    mHideTitleBar = v;
    ChangeAttribute(macos::kWindowNoTitleBarAttribute, v);
}

void OSXWindow::IsMetalWindow(Boolean v) {
    mIsMetalWindow = v;
    ChangeAttribute(macos::kWindowMetalAttribute, v);
}

void OSXWindow::IsUnified(Boolean v) {
    mIsUnified = v;
    ChangeAttribute(macos::kWindowUnifiedTitleAndToolbarAttribute, v);
}

void OSXWindow::HasShadow(Boolean v) {
    mHasShadow = v;
    // The inversion means HasShadow(true) clears the no-shadow bit.
    ChangeAttribute(macos::kWindowNoShadowAttribute, !v); // the bit means "no shadow"
}

void OSXWindow::IncludeInWindowMenu(Boolean v) {
    mIncludeInWindowMenu = v;
    ChangeAttribute(macos::kWindowInWindowMenuAttribute, v);
}

void OSXWindow::AlternateTitle(const fw::String& title) {
    LastErrorCode = macos::SetWindowAlternateTitle(this, title);
}

fw::Window* OSXWindow::GetWindowParent() {
    fw::Window* parent = nullptr;
    if (Frame() == Drawer) {
        parent = macos::GetDrawerParent(this);
    } else if (Frame() == Sheet) {
        LastErrorCode = macos::GetSheetWindowParent(this, parent);
    } else {
        return nullptr;
    }
    if (LastErrorCode != 0 || !parent) return nullptr;
    // A parent found natively is answered only when it is one of the framework's windows.
    for (Integer i = 0; i < WindowCount(); ++i)
        if (WindowAt(i) == parent) return parent;
    return nullptr;
}

void OSXWindow::ShowDrawer(fw::Window* drawer, Integer edge) {
    if (!drawer) throw fw::NilObjectException("Nil object");
    LastErrorCode = macos::SetDrawerPreferredEdge(drawer, edge);
    // Beeps when the drawer's current edge differs from the edge requested; the drawer still
    // opens.
    if (macos::GetDrawerCurrentEdge(drawer) != edge) fw::Beep();
    // This status replaces the one from setting the edge.
    LastErrorCode = macos::OpenDrawer(drawer, edge, false, this);
}

// Meant to be paired with EnableScreenUpdates.
void OSXWindow::DisableScreenUpdates() {
    LastErrorCode = macos::DisableScreenUpdates();
}

void OSXWindow::EnableScreenUpdates() {
    LastErrorCode = macos::EnableScreenUpdates();
}

void OSXWindow::InvalidateShadow() {
    // When the function is missing, nothing happens and LastErrorCode keeps its earlier value.
    if (!macos::IsFunctionAvailable("HIWindowInvalidateShadow", "Carbon")) return;
    LastErrorCode = macos::HIWindowInvalidateShadow(this);
}

void OSXWindow::ReshapeCustomWindow() {
    LastErrorCode = macos::ReshapeCustomWindow(this);
}
