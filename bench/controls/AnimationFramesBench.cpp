// Frame rate of the window animations on a 1,000 x 700 window: the page-turn
// transition and the animated resize, each over 0.5 s. Prints the frames
// drawn and the slowest frame, then the cost of one resize step. Run under
// Xvfb.
#include "common/BenchGuards.h"
#include "controls/SmoothWindow.h"
#include "controls/WindowTransition.h"
#include "framework/gui/Application.h"
#include "framework/gui/MenuBar.h"
#include "framework/gui/StaticText.h"
#include "macos/WindowManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// Records when the watched widgets are painted or resized.
class FrameClock : public QObject {
public:
    FrameClock(QEvent::Type type, QString objectName = QString())
        : m_type(type), m_name(std::move(objectName)) {
        m_timer.start();
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == m_type && (m_name.isEmpty() || o->objectName() == m_name))
            m_stamps.push_back(m_timer.nsecsElapsed());
        return false;
    }
    void Report(const char* what) const {
        qint64 slowest = 0;
        for (size_t i = 1; i < m_stamps.size(); ++i)
            slowest = std::max(slowest, m_stamps[i] - m_stamps[i - 1]);
        std::printf("%s: %zu frames in 0.5 s (%.0f per second), slowest frame %.1f ms\n", what,
                    m_stamps.size(), m_stamps.size() / 0.5, slowest / 1e6);
    }

private:
    QEvent::Type m_type;
    QString m_name;
    QElapsedTimer m_timer;
    std::vector<qint64> m_stamps;
};

class PageWindow : public SmoothWindow {
public:
    PageWindow() {
        Width(1000);
        Height(700);
        label = new fw::StaticText(this);
        label->SetBounds(20, 20, 400, 20);
        label->Text("List page");
        transition = new WindowTransition(this);
        transition->ChangeApearance = [this] { label->Text("Details page"); };
    }
    fw::StaticText* label;
    WindowTransition* transition;
};

// Waits for the first paint after each event it is armed for.
class PaintSeen : public QObject {
public:
    bool seen = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) seen = true;
        return false;
    }
};

// The cost of one step of an animated resize, apart from the animation's
// timing: 30 single-step geometry changes of a few pixels, each followed by
// the events and paints it causes. Prints the medians of the processor time
// (this process) and of the wall time per step.
void MeasureResizeSteps(QApplication& app, QWidget* top) {
    PaintSeen paint;
    app.installEventFilter(&paint);
    QRect g = top->geometry();
    std::vector<double> cpu, wall;
    for (int i = 0; i < 30; ++i) {
        QElapsedTimer t;
        t.start();
        const std::clock_t c0 = std::clock();
        paint.seen = false;
        g.setHeight(g.height() + (i % 2 ? -3 : 4));
        top->setGeometry(g);
        while (!paint.seen && t.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::processEvents();
        cpu.push_back(static_cast<double>(std::clock() - c0) * 1000.0 / CLOCKS_PER_SEC);
        wall.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    app.removeEventFilter(&paint);
    std::sort(cpu.begin(), cpu.end());
    std::sort(wall.begin(), wall.end());
    std::printf("resize step: median %.1f ms processor, %.1f ms wall (30 steps)\n", cpu[15], wall[15]);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchsupport::NoDialogs::Install();
    fw::Application application;
    benchsupport::FailOnUnhandled();
    // Document windows list themselves in the application's Window menu.
    auto bar = std::make_shared<fw::MenuBar>();
    auto windowMenu = std::make_shared<fw::MenuItem>("Window");
    windowMenu->Name("WindowMenu");
    bar->Append(windowMenu);
    application.MenuBar(bar);
    auto* w = fw::Window::New<PageWindow>();
    w->Show();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300)
        QCoreApplication::processEvents();

    {
        FrameClock clock(QEvent::Paint, "CGSTransitionPage");
        app.installEventFilter(&clock);
        w->transition->TransitionWindow(w, 0.5, 9, 1);
        app.removeEventFilter(&clock);
        clock.Report("WindowTransition.TransitionWindow");
    }
    {
        macos::SetTransitionDuration(500);
        FrameClock clock(QEvent::Resize);
        w->Widget()->installEventFilter(&clock);
        w->SmoothResize(0, 60, 1);
        w->Widget()->removeEventFilter(&clock);
        clock.Report("SmoothResize");
    }
    MeasureResizeSteps(app, w->Widget());
    w->CloseNow();
    return 0;
}
