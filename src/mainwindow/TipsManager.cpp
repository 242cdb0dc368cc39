/*
 * Keeps the shared window group of the tip balloons and closes every open balloon with a fade. All
 * open balloons get their fade transition first. After a one-second pause the windows are
 * collected, then closed. The group reference is dropped last.
 */
#include "mainwindow/TipsManager.h"

#include "framework/threads/SleepCurrentThread.h"
#include "mainwindow/TipsWindow.h"
#include "mainwindow/WindowGroup.h"
#include "pluginkit/WindowTransparencyMBS.h"

namespace TipsManager {

// A function-local static, so every caller gets and can reset the same pointer.
std::shared_ptr<WindowGroup>& TipsGroup() {
    static std::shared_ptr<WindowGroup> group;
    return group;
}

void CloseAllTipsWithFade() {
    // Each TipsWindow that is still open gets a half-second transition; windows of other classes
    // are skipped by the dynamic_cast.
    for (fw::Integer i = fw::Window::WindowCount() - 1; i >= 0; --i) {
        auto* tip = dynamic_cast<TipsWindow*>(fw::Window::WindowAt(i));
        if (tip && !tip->IsClosed())
            pluginkit::TransitionWindowMBS(tip, nullptr, 4, 2, tip->Left(), tip->Top(), tip->Width(),
                                           tip->Height(), true, 0.5);
    }
    // The one-second wait gives the fade transitions time to finish before the windows close.
    fw::SleepCurrentThread(1000);
    // Closing changes the window list: collect first.
    std::vector<TipsWindow*> tips;
    for (fw::Integer i = fw::Window::WindowCount() - 1; i >= 0; --i)
        if (auto* tip = dynamic_cast<TipsWindow*>(fw::Window::WindowAt(i)); tip && !tip->IsClosed())
            tips.push_back(tip);
    // Each window is checked again, since closing one balloon may already have closed another in
    // the list.
    for (TipsWindow* tip : tips)
        if (!tip->IsClosed()) tip->Close();
    TipsGroup().reset();
}

} // namespace TipsManager
