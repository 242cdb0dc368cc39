#pragma once
// Shared by the drawn-control tests: one offscreen QApplication, a window
// that hosts one control, synthetic mouse input and screen probes.
#include "common/TestWindows.h"
#include "framework/gui/MenuItem.h"
#include "framework/gui/RectControl.h"
#include "framework/gui/Window.h"
#include "macos/CoreFoundation.h"
#include "macos/Gestalt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ctltest {

class QtAppEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "controls-test";
            static char* argv[] = {name, nullptr};
            m_app = new QApplication(argc, argv);
        }
    }
    void TearDown() override {
        delete m_app;
        m_app = nullptr;
    }

private:
    QApplication* m_app = nullptr;
};

inline ::testing::Environment* const kQtApp = ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);

using testkit::SourceResources;
inline ::testing::Environment* const kBundle = ::testing::AddGlobalTestEnvironment(new testkit::SourceBundle);

// Answers pop-up menus from a script: each entry is the row to choose (-1: dismiss).
struct ScriptedMenus {
    explicit ScriptedMenus(std::vector<int> picks) : picks(std::move(picks)) {
        previous = fw::MenuItem::SetPopUpChooser(
            [this](const fw::MenuItem::Ptr& menu, fw::Integer x, fw::Integer y) {
                shownAt.emplace_back(x, y);
                const int pick = next < this->picks.size() ? this->picks[next++] : -1;
                return pick >= 0 ? menu->Item(pick) : nullptr;
            });
    }
    ~ScriptedMenus() { fw::MenuItem::SetPopUpChooser(previous); }
    std::vector<int> picks;
    size_t next = 0;
    std::vector<std::pair<fw::Integer, fw::Integer>> shownAt;
    fw::MenuItem::PopUpChooser previous;
};

using testkit::Flush;
using testkit::WaitFor;

// A plain window; `make` builds the controls in the constructor, as windows do.
class HostWindow : public fw::Window {
public:
    explicit HostWindow(const std::function<void(HostWindow*)>& make, int w = 300, int h = 200) {
        Width(w);
        Height(h);
        make(this);
    }
};

// Opens a host window and waits until it is exposed.
inline HostWindow* OpenHost(const std::function<void(HostWindow*)>& make, int w = 300, int h = 200) {
    HostWindow* win = fw::Window::New<HostWindow>(make, w, h);
    win->Show();
    WaitFor([&] {
        QWidget* top = nullptr;
        for (QWidget* x : QApplication::topLevelWidgets())
            if (x->isVisible()) top = x;
        return top && top->windowHandle() && top->windowHandle()->isExposed();
    });
    QCoreApplication::processEvents();
    return win;
}

inline void CloseHost(fw::Window* win) {
    if (win) win->Close();
    Flush();
}

// Synthetic mouse input on a control's widget (local coordinates).
inline void Mouse(fw::RectControl* c, QEvent::Type type, int x, int y) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(x, y), c->Widget()->mapToGlobal(QPointF(x, y)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(c->Widget(), &e);
}
inline void Press(fw::RectControl* c, int x, int y) {
    Mouse(c, QEvent::MouseButtonPress, x, y);
}
inline void Drag(fw::RectControl* c, int x, int y) {
    Mouse(c, QEvent::MouseMove, x, y);
}
inline void Release(fw::RectControl* c, int x, int y) {
    Mouse(c, QEvent::MouseButtonRelease, x, y);
}

// What the control shows on screen at x, y (RRGGBB).
inline fw::UInt32 Shown(fw::RectControl* c, int x, int y) {
    QCoreApplication::processEvents();
    return c->Widget()->grab().toImage().pixel(x, y) & 0xFFFFFF;
}

// Restores the built-in Gestalt answers when a test ends.
struct GestaltScope {
    explicit GestaltScope(std::optional<fw::Integer> sysv) { macos::SetGestaltAnswer("sysv", sysv); }
    ~GestaltScope() { macos::ResetGestaltAnswers(); }
};

} // namespace ctltest
