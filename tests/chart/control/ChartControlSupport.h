#pragma once
// Shared by the chart control tests: one offscreen application, scripted
// message boxes, charts opened without a window or inside one, and a
// rank-like filling (dated nodes, negative ranks).
#include "chart/axes/cAxis.h"
#include "chart/control/cLegend.h"
#include "chart/control/cNode.h"
#include "chart/control/cRedarEda.h"
#include "chart/control/cText.h"
#include "chart/series/cCurve.h"
#include "common/EventLoop.h"
#include "framework/core/Clock.h"
#include "framework/core/Date.h"
#include "framework/core/MessageDialog.h"
#include "framework/gui/Window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace charttest {

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "chart_control_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The texts of the message boxes shown, in order.
inline std::vector<std::string> Messages(const fw::ScriptedDialogs& d) {
    std::vector<std::string> out;
    for (const auto& s : d.shown)
        out.push_back(std::string(s.Main) + std::string(s.Informative));
    return out;
}

// A chart opened without a window, as reports keep one.
inline std::unique_ptr<chart::cRedarEda> OpenChart(fw::Integer w, fw::Integer h,
                                                   std::function<void(chart::cRedarEda&)> onOpen = {}) {
    App();
    auto c = std::make_unique<chart::cRedarEda>();
    c->Width(w);
    c->Height(h);
    chart::cRedarEda* raw = c.get();
    if (onOpen) c->Open = [raw, onOpen] { onOpen(*raw); };
    c->RaiseOpen();
    return c;
}

// Adds `curves` curves of `nodes` daily nodes, ranks as negative values.
inline void FillRanks(chart::cRedarEda& c, int curves, int nodes) {
    const double start = fw::Date(2024, 1, 1).TotalSeconds();
    for (int k = 1; k <= curves; ++k) {
        c.AddCurve("keyword " + std::to_string(k) + " - http://example.test/" + std::to_string(k));
        auto curve = c.Curve(c.NumberOfCurves());
        curve->goForeColor = fw::RGB((k * 53) % 256, (k * 101) % 256, (k * 151) % 256);
        for (int i = 0; i < nodes; ++i) {
            auto d = fw::New<fw::Date>(fw::Date::FromTotalSeconds(start + 86400.0 * i));
            c.AddNode(c.NumberOfCurves(), d, -static_cast<double>(1 + (i * 7 + k * 3) % 40));
        }
    }
}

using testkit::WaitFor;

// A window holding one chart filling it.
class ChartWindow : public fw::Window {
public:
    ChartWindow(int w, int h, std::function<void(chart::cRedarEda&)> onOpen) {
        Width(w);
        Height(h);
        chart = new chart::cRedarEda(this);
        chart->SetBounds(0, 0, w, h);
        if (onOpen) chart->Open = [this, onOpen] { onOpen(*chart); };
    }
    chart::cRedarEda* chart = nullptr;
};

inline ChartWindow* OpenChartWindow(int w, int h, std::function<void(chart::cRedarEda&)> onOpen = {}) {
    App();
    ChartWindow* win = fw::Window::New<ChartWindow>(w, h, onOpen);
    win->Show();
    WaitFor([&] {
        QWidget* top = win->Widget();
        return top && top->windowHandle() && top->windowHandle()->isExposed();
    });
    QCoreApplication::processEvents();
    return win;
}

inline void CloseWindow(fw::Window* w) {
    if (w) w->Close();
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A monotonic clock the test moves by hand.
struct ManualTicks {
    ManualTicks() {
        fw::SetMonotonicClock([this] { return micros; });
    }
    ~ManualTicks() { fw::SetMonotonicClock({}); }
    void Advance(int ticks) { micros += ticks * 1e6 / 60.0; }
    double micros = 1e9;
};

} // namespace charttest
