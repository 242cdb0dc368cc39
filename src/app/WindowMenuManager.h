#pragma once
// The Window menu's commands: adding a window's entry, the menu's Zoom and
// Minimize of a document window, and Bring All To Front.
namespace fw {
class Window;
}
class WindowMenuWindow;

namespace WindowMenuManager {

// Appends an entry for `window` to the Window menu.
void Add(fw::Window* window);
// Enlarges the window, keeping its frame, or returns it to the kept frame.
void Zoom(WindowMenuWindow* window);
// Minimises the window when it has a minimise button; otherwise nothing.
void Minimize(fw::Window* window);
// Shows every window from the back to the front, keeping their order, and lets
// the cooperative threads run between windows.
void BringAllToFront();

} // namespace WindowMenuManager
