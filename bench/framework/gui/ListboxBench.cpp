// The list box with 100,000 rows: filling it, and repainting one screenful
// (which must cost the same whatever the row count). Compared with a Qt table
// model over a vector and Qt's table view doing the same work.
#include "framework/gui/Graphics.h"
#include "framework/gui/ListColumn.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/Window.h"

#include <QAbstractScrollArea>
#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTableView>
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 100000;

class BenchWindow : public fw::Window {
public:
    BenchWindow() {
        Visible(false);
        Width(600);
        Height(800);
        list = new fw::Listbox(this);
        list->SetBounds(0, 0, 600, 800);
        list->ColumnCount(3);
        list->HasHeading(true);
        list->ColumnWidths("50%,100,*");
    }
    fw::Listbox* list;
};

void Fill(fw::Listbox* list, int rows) {
    for (int i = 0; i < rows; ++i) {
        list->AddRow("keyword " + std::to_string(i));
        const fw::Integer r = list->LastIndex();
        list->Cell(r, 1, std::to_string(i % 100));
        list->Cell(r, 2, "https://www.example.com/page/" + std::to_string(i));
    }
}

QImage RenderViewport(QAbstractScrollArea* area) {
    QImage img(area->viewport()->size(), QImage::Format_RGB32);
    area->viewport()->render(&img);
    return img;
}

void BM_ListboxFill(benchmark::State& state) {
    auto* w = fw::Window::New<BenchWindow>();
    for (auto _ : state) {
        state.PauseTiming();
        w->list->DeleteAllRows();
        state.ResumeTiming();
        Fill(w->list, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(w->list->ListCount());
    }
    w->CloseNow();
}
BENCHMARK(BM_ListboxFill)->Arg(kRows)->Unit(benchmark::kMillisecond);

// One screenful, with and without paint hooks, at the list's middle.
void BM_ListboxRepaint(benchmark::State& state) {
    auto* w = fw::Window::New<BenchWindow>();
    fw::Listbox* list = w->list;
    Fill(list, static_cast<int>(state.range(0)));
    if (state.range(1)) {
        list->CellBackgroundPaint = [](fw::Graphics& g, fw::Integer row, fw::Integer) {
            g.ForeColor(fw::Color(row % 2 ? 0xEDF3FE : 0xFFFFFF));
            g.FillRect(0, 0, g.Width(), g.Height());
            return true;
        };
        list->CellTextPaint = [](fw::Graphics& g, fw::Integer, fw::Integer column, fw::Integer, fw::Integer) {
            g.Bold(column == 0);
            return false;
        };
    }
    list->ScrollPosition(list->ListCount() / 2);
    auto* area = static_cast<QAbstractScrollArea*>(list->Widget());
    RenderViewport(area); // settles the layout
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderViewport(area));
    state.counters["rows"] = list->ListCount();
    w->CloseNow();
}
BENCHMARK(BM_ListboxRepaint)
    ->Args({1000, 0})
    ->Args({kRows, 0})
    ->Args({kRows, 1})
    ->Unit(benchmark::kMillisecond);

// Qt's item model and view: the raw library's cost for the same rows. The
// model is the one a Qt program would write for such a list: a table model
// over a vector of rows holding UTF-8 texts, as the list box holds them, that
// announces each appended row to its views as AddRow does.
class VectorTableModel : public QAbstractTableModel {
public:
    using Row = std::array<std::string, 3>;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) return {};
        const std::string& text =
            m_rows[static_cast<size_t>(index.row())][static_cast<size_t>(index.column())];
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    void AppendRow(Row row) {
        const int at = static_cast<int>(m_rows.size());
        beginInsertRows({}, at, at);
        m_rows.push_back(std::move(row));
        endInsertRows();
    }
    void Clear() {
        beginResetModel();
        m_rows.clear();
        endResetModel();
    }

private:
    std::vector<Row> m_rows;
};

void FillModel(VectorTableModel& model, int rows) {
    for (int i = 0; i < rows; ++i)
        model.AppendRow({"keyword " + std::to_string(i), std::to_string(i % 100),
                         "https://www.example.com/page/" + std::to_string(i)});
}

void BM_RawQtModelFill(benchmark::State& state) {
    VectorTableModel model;
    for (auto _ : state) {
        state.PauseTiming();
        model.Clear();
        state.ResumeTiming();
        FillModel(model, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_RawQtModelFill)->Arg(kRows)->Unit(benchmark::kMillisecond);

void BM_RawQTableViewRepaint(benchmark::State& state) {
    VectorTableModel model;
    FillModel(model, static_cast<int>(state.range(0)));
    QTableView view;
    view.setModel(&model);
    view.resize(600, 800);
    view.verticalHeader()->hide();
    view.verticalHeader()->setDefaultSectionSize(20);
    view.scrollTo(model.index(model.rowCount() / 2, 0), QAbstractItemView::PositionAtTop);
    RenderViewport(&view);
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderViewport(&view));
}
BENCHMARK(BM_RawQTableViewRepaint)->Arg(kRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
