#include "WindowMenuManager.h"

#include "WindowMenuItem.h"
#include "WindowMenuWindow.h"
#include "framework/gui/Application.h"

#include <utility>
#include <vector>

namespace WindowMenuManager {

void Add(fw::Window* window) {
    WindowMenuItem::Constructor(window);
}

void Zoom(WindowMenuWindow* window) {
    if (!window->IsZoomed) {
        window->OldLeft = window->Left();
        window->OldTop = window->Top();
        window->OldWidth = window->Width();
        window->OldHeight = window->Height();
        window->Maximize();
    } else {
        window->Left(window->OldLeft);
        window->Top(window->OldTop);
        window->Width(window->OldWidth);
        window->Height(window->OldHeight);
        window->Restore();
        // Leaving the maximised state may put back the frame the window had
        // before it; the kept frame wins.
        window->Left(window->OldLeft);
        window->Top(window->OldTop);
        window->Width(window->OldWidth);
        window->Height(window->OldHeight);
    }
    window->IsZoomed = !window->IsZoomed;
}

void Minimize(fw::Window* window) {
    // Only a window with a minimise button can be collapsed.
    if (window->MinimizeButton()) window->Minimize();
}

void BringAllToFront() {
    // The order is taken once: activation reaches the front-to-back list only
    // through the event loop, so re-reading it between passes could show the
    // same window twice and another one never.
    std::vector<std::pair<fw::Window*, fw::UInt64>> backToFront;
    for (fw::Integer i = fw::Window::WindowCount() - 1; i >= 0; --i) {
        fw::Window* w = fw::Window::WindowAt(i);
        backToFront.emplace_back(w, w->Serial());
    }
    for (auto& [w, serial] : backToFront) {
        if (fw::Window::IsLive(w, serial)) w->Show();
        if (fw::Application* app = fw::Application::Instance()) app->YieldToNextThread();
    }
}

} // namespace WindowMenuManager
