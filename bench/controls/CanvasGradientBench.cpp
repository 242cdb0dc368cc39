// A 1,000 x 700 DoubleBufferCanvas whose Paint runs mGraphics::gradient over
// its height, repainted offscreen, against a raw QPainter filling a QImage of
// the same size with a QLinearGradient.
#include "controls/DoubleBufferCanvas.h"
#include "controls/mGraphics.h"
#include "framework/gui/Picture.h"
#include "framework/gui/Window.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_controls";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class CanvasWindow : public fw::Window {
public:
    CanvasWindow() {
        Width(1000);
        Height(700);
        canvas = new DoubleBufferCanvas(this);
        canvas->SetBounds(0, 0, 1000, 700);
        canvas->Paint = [this](fw::Graphics& g) {
            mGraphics::gradient(g, 0, g.Height(), fw::Color(0xCBD2DD), fw::Color(0xB8C1D0));
        };
    }
    DoubleBufferCanvas* canvas;
};

void BM_DoubleBufferCanvasGradient(benchmark::State& state) {
    App();
    auto* w = fw::Window::New<CanvasWindow>();
    w->Show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        w->canvas->Redraw();
        benchmark::DoNotOptimize(w->canvas->Image().constBits());
    }
    w->CloseNow();
}
BENCHMARK(BM_DoubleBufferCanvasGradient)->Unit(benchmark::kMicrosecond);

// The same repaint with an empty Paint: what the canvas itself costs.
void BM_DoubleBufferCanvasEmpty(benchmark::State& state) {
    App();
    auto* w = fw::Window::New<CanvasWindow>();
    w->canvas->Paint = nullptr;
    w->Show();
    QCoreApplication::processEvents();
    for (auto _ : state)
        w->canvas->Redraw();
    w->CloseNow();
}
BENCHMARK(BM_DoubleBufferCanvasEmpty)->Unit(benchmark::kMicrosecond);

// The gradient by itself, into a picture: no canvas, no window.
void BM_PictureGradient(benchmark::State& state) {
    App();
    auto pic = fw::Picture::New(1000, 700, 32);
    fw::Graphics& g = *pic->Graphics();
    for (auto _ : state) {
        mGraphics::gradient(g, 0, g.Height(), fw::Color(0xCBD2DD), fw::Color(0xB8C1D0));
        benchmark::DoNotOptimize(pic.get());
    }
}
BENCHMARK(BM_PictureGradient)->Unit(benchmark::kMicrosecond);

void BM_RawQPainterGradient(benchmark::State& state) {
    App();
    QImage image(1000, 700, QImage::Format_RGB32);
    QLinearGradient gradient(0, 0, 0, 700);
    gradient.setColorAt(0, QColor(0xCB, 0xD2, 0xDD));
    gradient.setColorAt(1, QColor(0xB8, 0xC1, 0xD0));
    for (auto _ : state) {
        QPainter p(&image);
        p.fillRect(image.rect(), gradient);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RawQPainterGradient)->Unit(benchmark::kMicrosecond);

// The raw fill plus what every canvas repaint must also do: a widget of the
// same size that fills its image in paintEvent and copies it to the window.
class RawGradientWidget : public QWidget {
public:
    RawGradientWidget() : image(1000, 700, QImage::Format_RGB32), gradient(0, 0, 0, 700) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(1000, 700);
        gradient.setColorAt(0, QColor(0xCB, 0xD2, 0xDD));
        gradient.setColorAt(1, QColor(0xB8, 0xC1, 0xD0));
    }
    QImage image;

protected:
    void paintEvent(QPaintEvent*) override {
        {
            QPainter p(&image);
            p.fillRect(image.rect(), gradient);
        }
        QPainter screen(this);
        screen.drawImage(0, 0, image);
    }

private:
    QLinearGradient gradient;
};

void BM_RawQPainterGradientToWidget(benchmark::State& state) {
    App();
    RawGradientWidget w;
    w.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        w.repaint();
        benchmark::DoNotOptimize(w.image.constBits());
    }
}
BENCHMARK(BM_RawQPainterGradientToWidget)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
