/*
 * Puts the window into the Window menu when it opens and serves that menu's Minimize and Zoom
 * commands by passing them to WindowMenuManager. Zoom is enabled only when the window has a
 * maximise button.
 */
#include "WindowMenuWindow.h"

#include "MenuItemAccessors.h"
#include "WindowMenuManager.h"

WindowMenuWindow::WindowMenuWindow() {
    AddMenuHandler("WindowMinimize", [this] { return WindowMinimize_Action(); });
    AddMenuHandler("WindowZoom", [this] { return WindowZoom_Action(); });
}

void WindowMenuWindow::Event_EnableMenuItems() {
    if (auto item = WindowMinimize()) item->Enabled(true);
    if (auto item = WindowZoom()) item->Enabled(MaximizeButton());
    fw::Window::Event_EnableMenuItems();
}

void WindowMenuWindow::Event_Open() {
    WindowMenuManager::Add(this);
    fw::Window::Event_Open();
}

fw::Boolean WindowMenuWindow::WindowMinimize_Action() {
    WindowMenuManager::Minimize(this);
    return false;
}

fw::Boolean WindowMenuWindow::WindowZoom_Action() {
    WindowMenuManager::Zoom(this);
    return false;
}
