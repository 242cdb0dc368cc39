// Drawing through fw::Graphics against the same drawing done with QPainter
// directly on an image: what the pixel rules and mask composition cost.
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"

#include <benchmark/benchmark.h>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

// The strip is 200 by 20 pixels, and its mask gets one gray level per row.
constexpr int kW = 200, kH = 20;

fw::Ref<fw::Picture> MaskedStrip() {
    // The picture is filled with a single color, then each mask row y gets the gray RGB(10y, 10y,
    // 10y): row 0 is 0 and row 19 is 190.
    auto p = fw::Picture::New(kW, kH, 32);
    p->Graphics()->ForeColor(fw::Color(0x3366CC));
    p->Graphics()->FillRect(0, 0, kW, kH);
    auto m = p->Mask()->Graphics();
    for (int y = 0; y < kH; ++y) {
        m->ForeColor(fw::RGB(y * 10, y * 10, y * 10));
        // Each line runs from -1 to kW, past both edges of the 200-pixel row, so columns 0 through
        // 199 are covered however the line's end points are handled.
        m->DrawLine(-1, y, kW, y);
    }
    return p;
}

void BM_DrawMaskedPicture(benchmark::State& state) {
    auto src = MaskedStrip();
    auto dst = fw::Picture::New(kW, kH, 32);
    // The Graphics is fetched once and reused, so every iteration draws through the same object.
    auto g = dst->Graphics();
    // The mask stays the same between draws, which is what sets this benchmark apart from the next
    // one.
    for (auto _ : state)
        g->DrawPicture(src, 0, 0);
}
BENCHMARK(BM_DrawMaskedPicture);

// The mask changes before every draw, so the composed image is rebuilt.
void BM_DrawMaskedPictureChangedMask(benchmark::State& state) {
    auto src = MaskedStrip();
    auto dst = fw::Picture::New(kW, kH, 32);
    auto g = dst->Graphics();
    auto m = src->Mask()->Graphics();
    int i = 0;
    for (auto _ : state) {
        // (++i & 0xFF) * 0x010101 copies one byte into all three channels: i = 1 gives 0x010101,
        // and i = 256 wraps to 0. Consecutive iterations therefore always write a different gray.
        m->Pixel(0, 0, fw::Color(static_cast<fw::UInt32>((++i & 0xFF) * 0x010101)));
        g->DrawPicture(src, 0, 0);
    }
}
BENCHMARK(BM_DrawMaskedPictureChangedMask);

void BM_RawDrawArgbImage(benchmark::State& state) {
    // The strip is turned into a QImage once, before timing, so only the QPainter draw is
    // measured.
    QImage src = MaskedStrip()->ToImage();
    QImage dst(kW, kH, QImage::Format_RGB32);
    dst.fill(Qt::white);
    for (auto _ : state) {
        // A new QPainter is created in each iteration, so starting and ending a paint is part of
        // every draw.
        QPainter p(&dst);
        p.drawImage(0, 0, src);
    }
}
BENCHMARK(BM_RawDrawArgbImage);

void BM_DrawDiagonalLines(benchmark::State& state) {
    auto dst = fw::Picture::New(kW, kW, 32);
    auto g = dst->Graphics();
    for (auto _ : state)
        for (int i = 0; i < 10; ++i)
            g->DrawLine(0, i, kW - 1, kW - 1 - i);
}
BENCHMARK(BM_DrawDiagonalLines);

void BM_RawDrawDiagonalLines(benchmark::State& state) {
    QImage dst(kW, kW, QImage::Format_RGB32);
    dst.fill(Qt::white);
    // One painter for the whole batch, as the picture's Graphics keeps one.
    QPainter p(&dst);
    // In Qt a pen of width 0 is a cosmetic pen, one pixel wide.
    p.setPen(QPen(Qt::black, 0));
    for (auto _ : state)
        for (int i = 0; i < 10; ++i)
            p.drawLine(0, i, kW - 1, kW - 1 - i);
}
BENCHMARK(BM_RawDrawDiagonalLines);

void BM_DrawStringCondensed(benchmark::State& state) {
    auto dst = fw::Picture::New(kW, kH, 32);
    auto g = dst->Graphics();
    g->TextFont("SmallSystem");
    // The text is drawn at (2, 14) with width 150, the same position and width the raw version
    // uses when it elides.
    for (auto _ : state)
        g->DrawString("Keyword ranking for a rather long search phrase", 2, 14, 150, true);
}
BENCHMARK(BM_DrawStringCondensed);

void BM_RawDrawElidedText(benchmark::State& state) {
    QImage dst(kW, kH, QImage::Format_RGB32);
    dst.fill(Qt::white);
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    for (auto _ : state) {
        // The metrics, the elision and the painter are all built inside each iteration.
        QFontMetricsF fm(font);
        QString text = fm.elidedText("Keyword ranking for a rather long search phrase", Qt::ElideRight, 150);
        QPainter p(&dst);
        p.setFont(font);
        p.drawText(QPointF(2, 14), text);
    }
}
BENCHMARK(BM_RawDrawElidedText);

void BM_StringWidth(benchmark::State& state) {
    // A 1 by 1 picture is enough, since it only provides a Graphics to measure text with.
    auto dst = fw::Picture::New(1, 1, 32);
    auto g = dst->Graphics();
    for (auto _ : state)
        benchmark::DoNotOptimize(g->StringWidth("Search Engine"));
}
BENCHMARK(BM_StringWidth);

} // namespace

int main(int argc, char** argv) {
    // The application object is created first, because fonts and painting need a QGuiApplication;
    // it also removes the Qt options it recognizes from argv before the benchmark flags are
    // parsed.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // An unrecognized flag makes the program exit with status 1 before any benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
