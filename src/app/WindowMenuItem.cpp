/*
 * Keeps one Window-menu entry in step with its window. The window pointer is used only after
 * IsLive confirms it against the serial recorded at construction, so the entry never reaches a
 * window that has closed.
 */
#include "WindowMenuItem.h"

#include "MenuItemAccessors.h"
#include "framework/gui/Window.h"

WindowMenuItem::WindowMenuItem(fw::Window* window) : mWindow(window), mSerial(window ? window->Serial() : 0) {
    if (window) Text(window->Title());
}

std::shared_ptr<WindowMenuItem> WindowMenuItem::Constructor(fw::Window* window) {
    auto entry = std::make_shared<WindowMenuItem>(window);
    auto menu = WindowMenu();
    fw::NotNil(menu)->Append(entry);
    return entry;
}

fw::Window* WindowMenuItem::LinkedWindow() const {
    return fw::Window::IsLive(mWindow, mSerial) ? mWindow : nullptr;
}

void WindowMenuItem::Event_EnableMenu() {
    fw::Window* w = LinkedWindow();
    if (!w) {
        mWindow = nullptr;
        Close();
        return;
    }
    Text(w->Title());
    Enabled(true);
    // Checked only when its window is at index 0, the front of the window order.
    Checked(fw::Window::WindowCount() > 0 && fw::Window::WindowAt(0) == w);
    fw::MenuItem::Event_EnableMenu();
}

fw::Boolean WindowMenuItem::Event_Action() {
    if (fw::Window* w = LinkedWindow()) w->Show();
    fw::MenuItem::Event_Action();
    return false;
}
