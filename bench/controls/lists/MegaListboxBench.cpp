// The enhanced list with 100,000 rows against the plain list box doing the
// same work in the same run: filling, and repainting one screenful with a
// selected row in view (the enhanced list with its gradient bar, alternate
// rows, a cell-button column and an option column). Also the first
// type-to-select key on 100,000 rows, which builds the sorted cache.
#include "controls/lists/MegaListbox.h"
#include "framework/core/Clock.h"
#include "framework/core/Numbers.h"
#include "framework/gui/Window.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kRows = 100000;

template <class List> class BenchWindow : public fw::Window {
public:
    BenchWindow() {
        Visible(false);
        Width(600);
        Height(800);
        list = new List(this);
        list->SetBounds(0, 0, 600, 800);
        list->ColumnCount(3);
        list->HasHeading(true);
        list->ColumnWidths("50%,100,*");
        list->DefaultRowHeight(20);
    }
    List* list;
};

std::string Keyword(int i) {
    // Spread over the alphabet so that sorting has real work to do.
    std::string k = "keyword ";
    for (int n = i * 7919 % 100003; n > 0; n /= 26)
        k += static_cast<char>('a' + n % 26);
    return k;
}

void FillPlain(fw::Listbox* list, int rows) {
    for (int i = 0; i < rows; ++i) {
        list->AddRow(Keyword(i));
        const fw::Integer r = list->LastIndex();
        list->Cell(r, 1, std::to_string(i % 100));
        list->Cell(r, 2, "https://www.example.com/page/" + std::to_string(i));
    }
}

void FillMega(MegaListbox* list, int rows) {
    for (int i = 0; i < rows; ++i)
        list->AddRow(Keyword(i), std::to_string(i % 100),
                     {"https://www.example.com/page/" + std::to_string(i)});
}

void Dress(MegaListbox* list) {
    list->ApplyWindowColours();
    list->UseGradient(true);
    list->UseAlternateRows(true);
    list->AddButton(std::make_shared<cListButton>());
    list->GetButtonCaption = [](fw::Integer row) { return fw::Str(row % 40); };
    list->ColumnOptions(1, std::make_shared<MegaListOptions>(fw::Array<fw::String>{"1", "2", "3"}));
}

QImage RenderViewport(fw::Listbox* list) {
    auto* area = static_cast<QAbstractScrollArea*>(list->Widget());
    QImage img(area->viewport()->size(), QImage::Format_RGB32);
    area->viewport()->render(&img);
    return img;
}

void BM_PlainListboxFill(benchmark::State& state) {
    auto* w = fw::Window::New<BenchWindow<fw::Listbox>>();
    for (auto _ : state) {
        state.PauseTiming();
        w->list->DeleteAllRows();
        state.ResumeTiming();
        FillPlain(w->list, kRows);
        benchmark::DoNotOptimize(w->list->ListCount());
    }
    w->CloseNow();
}
BENCHMARK(BM_PlainListboxFill)->Unit(benchmark::kMillisecond);

void BM_MegaListboxFill(benchmark::State& state) {
    auto* w = fw::Window::New<BenchWindow<MegaListbox>>();
    Dress(w->list);
    for (auto _ : state) {
        state.PauseTiming();
        w->list->DeleteAllRows();
        state.ResumeTiming();
        FillMega(w->list, kRows);
        benchmark::DoNotOptimize(w->list->ListCount());
    }
    w->CloseNow();
}
BENCHMARK(BM_MegaListboxFill)->Unit(benchmark::kMillisecond);

template <class List> void Repaint(benchmark::State& state, List* list) {
    list->ScrollPosition(kRows / 2);
    list->ListIndex(kRows / 2 + 3); // a selected row in view
    list->ScrollPosition(kRows / 2);
    RenderViewport(list); // settles the layout
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderViewport(list));
}

void BM_PlainListboxRepaint(benchmark::State& state) {
    auto* w = fw::Window::New<BenchWindow<fw::Listbox>>();
    FillPlain(w->list, kRows);
    Repaint(state, w->list);
    w->CloseNow();
}
BENCHMARK(BM_PlainListboxRepaint)->Unit(benchmark::kMillisecond);

void BM_MegaListboxRepaint(benchmark::State& state) {
    auto* w = fw::Window::New<BenchWindow<MegaListbox>>();
    Dress(w->list);
    FillMega(w->list, kRows);
    Repaint(state, w->list);
    w->CloseNow();
}
BENCHMARK(BM_MegaListboxRepaint)->Unit(benchmark::kMillisecond);

// The first key of a sequence empties the cache, so every key here rebuilds it.
void BM_MegaListboxFirstTypedKey(benchmark::State& state) {
    double ticks = 1000;
    fw::SetMonotonicClock([&] { return ticks * (1e6 / 60.0) + 0.5; });
    auto* w = fw::Window::New<BenchWindow<MegaListbox>>();
    w->list->EnableTypeSelection(true);
    FillMega(w->list, kRows);
    QWidget* target = w->list->Widget();
    for (auto _ : state) {
        ticks += 60; // a new sequence
        QKeyEvent press(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, "k");
        QApplication::sendEvent(target, &press);
        benchmark::DoNotOptimize(w->list->ListIndex());
    }
    w->CloseNow();
    fw::SetMonotonicClock(nullptr);
}
BENCHMARK(BM_MegaListboxFirstTypedKey)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
