// The report preview scrolling a 100-page report written by our PDF writer:
// every page is drawn once first, then the vertical scroll bar walks from the
// top to the bottom in 50-pixel steps and each paint (DrawMe, page badge
// included) is timed; the median, 95th percentile and maximum are reported.
// Beside it, poppler's own first render of one page at the same size.
#include "controls/DoubleBufferCanvas.h"
#include "framework/files/FolderItem.h"
#include "framework/gui/ScrollBar.h"
#include "framework/gui/Window.h"
#include "pdf/content/PDFTable.h"
#include "pdf/content/PDFTableCell.h"
#include "pdf/content/PDFText.h"
#include "pdf/document/PDFDocument.h"
#include "pdf/document/PDFDocumentWriter.h"
#include "pdf/page/PDFPage.h"
#include "reports/preview/cPDFViewers.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <poppler-qt6.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kPages = 100;
constexpr int kStep = 50;

const std::string& ReportFile() {
    static const std::string path = [] {
        const std::string p = (std::filesystem::temp_directory_path() / "rankvane-bench-preview.pdf").string();
        auto doc = fw::New<PDFDocument>();
        for (int n = 1; n <= kPages; ++n) {
            auto page = fw::New<PDFPage>(612, 792, 0, 0, 0, 0);
            page->MarginTop(20);
            page->MarginLeft(20);
            page->Append(fw::New<PDFText>("Ranking report, section " + std::to_string(n), "Arial", 18, 0, 30));
            std::string paragraph;
            for (int w = 0; w < 80; ++w)
                paragraph.append(w ? " " : "").append(w % 3 ? "keyword" : "position");
            auto text = fw::New<PDFText>(paragraph, "Arial", 10, 0, 70);
            text->Width = 572;
            page->Append(text);
            auto table = fw::New<PDFTable>(0, 200, 30, 5);
            for (int c = 0; c < 5; ++c)
                table->ColumnWidth(c, 110);
            for (int r = 0; r < 30; ++r) {
                table->RowHeight(r, 16);
                for (int c = 0; c < 5; ++c)
                    table->Cell(r, c)->Append(fw::New<PDFText>(std::to_string(r * 5 + c + n), "Arial", 9, 3, 12));
            }
            page->Append(table);
            doc->AppendPage(page);
        }
        PDFDocumentWriter writer;
        writer.SourceDocument = doc;
        writer.WriteToFile(fw::FolderItem(fw::String(p)), nullptr);
        return p;
    }();
    return path;
}

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Times every paint, on the wall clock and in the thread's CPU time (the
// machine the figures come from is shared, so wall times include waits).
class TimedViewer : public cPDFViewers {
public:
    using cPDFViewers::cPDFViewers;
    std::vector<double> paints, cpu; // milliseconds

protected:
    void DrawMe(fw::Graphics& g) override {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuMs();
        cPDFViewers::DrawMe(g);
        cpu.push_back(ThreadCpuMs() - cpuStart);
        paints.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
};

class Host : public fw::Window {
public:
    Host() {
        Width(1051);
        Height(588);
        viewer = new TimedViewer(this);
        viewer->SetBounds(376, 0, 675, 588);
    }
    TimedViewer* viewer = nullptr;
};

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

void BM_ViewerScrollDrawMe(benchmark::State& state) {
    auto* host = fw::Window::New<Host>();
    host->Show();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    TimedViewer* viewer = host->viewer;
    viewer->OpenPDF(fw::FolderItem(fw::String(ReportFile())));
    fw::ScrollBar* bar = viewer->verticalScroll;
    // Every page drawn once.
    for (int page = 0; page < kPages; ++page)
        bar->Value(page * 792 + 1);
    std::vector<double> all, cpu;
    for (auto _ : state) {
        viewer->paints.clear();
        viewer->cpu.clear();
        bar->Value(0);
        for (int v = kStep; v <= bar->Maximum(); v += kStep)
            bar->Value(v);
        all.insert(all.end(), viewer->paints.begin(), viewer->paints.end());
        cpu.insert(cpu.end(), viewer->cpu.begin(), viewer->cpu.end());
    }
    state.counters["paints"] = static_cast<double>(all.size());
    state.counters["median_ms"] = Percentile(all, 0.5);
    state.counters["p95_ms"] = Percentile(all, 0.95);
    state.counters["max_ms"] = Percentile(all, 1.0);
    state.counters["cpu_median_ms"] = Percentile(cpu, 0.5);
    state.counters["cpu_p95_ms"] = Percentile(cpu, 0.95);
    state.counters["cpu_max_ms"] = Percentile(cpu, 1.0);
    host->CloseNow();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_ViewerScrollDrawMe)->Unit(benchmark::kMillisecond)->Iterations(3);

// Poppler's first render of one page (a freshly loaded document each time),
// one PDF unit per pixel, as the preview renders a page it has not drawn yet.
void BM_PopplerFirstPageRender(benchmark::State& state) {
    std::vector<double> renders;
    int page = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(QString::fromStdString(ReportFile()));
        doc->setRenderHint(Poppler::Document::Antialiasing, true);
        doc->setRenderHint(Poppler::Document::TextAntialiasing, true);
        std::unique_ptr<Poppler::Page> p = doc->page(page++ % kPages);
        state.ResumeTiming();
        const double start = ThreadCpuMs();
        QImage image = p->renderToImage(72.0, 72.0, 0, 0, 612, 792);
        renders.push_back(ThreadCpuMs() - start);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["cpu_median_ms"] = Percentile(renders, 0.5);
    state.counters["cpu_p95_ms"] = Percentile(renders, 0.95);
}
BENCHMARK(BM_PopplerFirstPageRender)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove(ReportFile());
    return 0;
}
