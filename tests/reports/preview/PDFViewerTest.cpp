// The report preview on fixture PDFs: scroll ranges, the page lookup, the
// two pages and the bands at their pixel rows, the page badge and its timer,
// the placeholder, panning and the wheel, a document closed during a paint,
// and printing to a PDF file.
#include "reports/preview/cPDFViewers.h"

#include "../ReportDialogsTestSupport.h"
#include "PreviewFixtures.h"
#include "controls/DoubleBufferCanvas.h"
#include "framework/core/MessageDialog.h"
#include "framework/gui/MouseCursor.h"
#include "framework/gui/PrinterSetup.h"
#include "framework/gui/ScrollBar.h"
#include "framework/gui/Window.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>

namespace {

using namespace previewtest;

// Closes its document from inside the paint, as the render may at a yield.
class ClosingViewer : public cPDFViewers {
public:
    using cPDFViewers::cPDFViewers;
    bool closeDuringPaint = false;
    fw::Integer GetPageFromY(fw::Integer y) override {
        if (closeDuringPaint) {
            closeDuringPaint = false;
            ClosePDF();
        }
        return cPDFViewers::GetPageFromY(y);
    }
};

// The reports window's frame for the viewer: 675 x 588 at 376, 0.
class HostWindow : public fw::Window {
public:
    HostWindow() {
        Width(1051);
        Height(588);
        viewer = new ClosingViewer(this);
        viewer->SetBounds(376, 0, 675, 588);
        viewer->SetLocks(true, true, true, true);
    }
    ClosingViewer* viewer = nullptr;
};

class PDFViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        reporttest::EnsureApp();
        ASSERT_TRUE(dir.isValid());
        window = fw::Window::New<HostWindow>();
        window->Show();
        viewer = window->viewer;
        // The window is exposed once the event loop has run.
        reporttest::WaitFor([&] {
            QWindow* handle = window->Widget()->windowHandle();
            return handle && handle->isExposed();
        });
    }
    void TearDown() override {
        fw::PrinterSetup::SetDialogPresenter(nullptr);
        window->Close();
        reporttest::Flush();
    }
    std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }
    fw::FolderItem File(const char* name) const { return fw::FolderItem(fw::String(Path(name))); }
    // The canvas pixel at x, y after a fresh paint, as 0xRRGGBB.
    fw::UInt32 Pixel(int x, int y) { return viewer->pictureCanvas->Image().pixel(x, y) & 0xFFFFFF; }
    void Paint() { viewer->pictureCanvas->Redraw(); }
    // Scrolls without leaving the badge on the canvas.
    void ScrollTo(fw::Integer v) {
        viewer->verticalScroll->Value(v);
        Paint();
    }

    QTemporaryDir dir;
    HostWindow* window = nullptr;
    ClosingViewer* viewer = nullptr;
};

constexpr fw::UInt32 kWhite = 0xFFFFFF, kGray = 0x808080, kRed = 0xFF0000, kBlue = 0x0000FF;

TEST_F(PDFViewerTest, ScrollRangesFollowTheDocumentAndTheCanvas) {
    ASSERT_TRUE(WriteOurs(Path("three.pdf"), 3));
    viewer->OpenPDF(File("three.pdf"));
    ASSERT_TRUE(viewer->HasDocument());
    EXPECT_EQ(viewer->PageCount(), 3);
    EXPECT_EQ(viewer->PageWidth(), 612);
    EXPECT_EQ(viewer->DocumentHeight(), 2376);
    EXPECT_EQ(viewer->pictureCanvas->Width(), 659);
    EXPECT_EQ(viewer->pictureCanvas->Height(), 572);
    EXPECT_EQ(viewer->verticalScroll->Maximum(), 1804);
    EXPECT_EQ(viewer->verticalScroll->PageStep(), 572);
    EXPECT_EQ(viewer->verticalScroll->LineStep(), 10);
    EXPECT_EQ(viewer->horizontalScroll->Maximum(), 0);
    EXPECT_EQ(viewer->horizontalScroll->PageStep(), 0);
    EXPECT_EQ(viewer->horizontalScroll->LineStep(), 10);

    // A taller window: the maximum follows, the page step is the canvas height.
    window->Height(688);
    reporttest::WaitFor([&] { return viewer->pictureCanvas->Height() == 672; });
    EXPECT_EQ(viewer->verticalScroll->Maximum(), 2376 - 672);
    EXPECT_EQ(viewer->verticalScroll->PageStep(), 672);

    // A new preview keeps the scroll value, within its own range.
    viewer->verticalScroll->Value(1000);
    ASSERT_TRUE(WriteQt(Path("qt.pdf"), 2, 612, 792));
    viewer->OpenPDF(File("qt.pdf"));
    EXPECT_EQ(viewer->PageCount(), 2);
    EXPECT_EQ(viewer->verticalScroll->Maximum(), 1584 - 672);
    EXPECT_EQ(viewer->verticalScroll->Value(), 1584 - 672);
}

TEST_F(PDFViewerTest, PageLookupByDocumentRow) {
    ASSERT_TRUE(WriteOurs(Path("small.pdf"), 4, 200, 100));
    viewer->OpenPDF(File("small.pdf"));
    struct Case {
        fw::Integer y, page;
    } cases[] = {{0, 1}, {99, 1}, {100, 1}, {101, 2}, {200, 2}, {201, 3}, {399, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(viewer->GetPageFromY(c.y), c.page) << "y = " << c.y;
}

TEST_F(PDFViewerTest, TwoPagesAndTheirBandsAtTheirRows) {
    ASSERT_TRUE(WriteOurs(Path("small.pdf"), 20, 200, 100));
    viewer->OpenPDF(File("small.pdf"));
    const int x = (675 - 200) / 2 + 50;      // inside the pages' blocks
    const int blank = (675 - 200) / 2 + 150; // beside them, on the pages' paper

    // Top: no band above page 1, page 2 one band lower than usual.
    ScrollTo(0);
    EXPECT_EQ(Pixel(x, 0), kGray); // the outline around the canvas
    EXPECT_EQ(Pixel(x, 1), kWhite);
    EXPECT_EQ(Pixel(x, 9), kWhite);
    EXPECT_EQ(Pixel(x, 10), kRed);
    EXPECT_EQ(Pixel(x, 59), kRed);
    EXPECT_EQ(Pixel(x, 60), kWhite);
    EXPECT_EQ(Pixel(blank, 100), kGray); // the band shows where page 1 is blank
    EXPECT_EQ(Pixel(blank, 109), kGray);
    EXPECT_EQ(Pixel(blank, 110), kWhite);
    EXPECT_EQ(Pixel(x, 119), kWhite);
    EXPECT_EQ(Pixel(x, 120), kBlue);
    EXPECT_EQ(Pixel(x, 230), kGray); // below the picture: the background
    EXPECT_EQ(Pixel(10, 10), kGray); // beside it

    ScrollTo(99);
    EXPECT_EQ(Pixel(x, 20), kWhite);
    EXPECT_EQ(Pixel(x, 21), kBlue);

    ScrollTo(100); // still page 1 on top, but the usual layout
    EXPECT_EQ(Pixel(blank, 0), kGray);
    EXPECT_EQ(Pixel(blank, 9), kGray);
    EXPECT_EQ(Pixel(x, 10), kBlue);

    ScrollTo(101);
    EXPECT_EQ(Pixel(blank, 0), kGray);
    EXPECT_EQ(Pixel(blank, 8), kGray);
    EXPECT_EQ(Pixel(x, 9), kBlue);
}

TEST_F(PDFViewerTest, BadgeWhileScrollingGoneAfterTheTimer) {
    ASSERT_TRUE(WriteOurs(Path("small.pdf"), 20, 200, 100));
    viewer->OpenPDF(File("small.pdf"));
    const int badgeX = 675 - 60 - 20, badgeY = 20;
    Paint();
    EXPECT_EQ(Pixel(badgeX + 4, badgeY + 15), kGray);

    viewer->verticalScroll->Value(1150); // page 12 at the top
    // A black pill two-thirds opaque over the gray background.
    const fw::UInt32 pill = Pixel(badgeX + 4, badgeY + 15);
    EXPECT_LT(pill & 0xFF, 0x40u);
    EXPECT_GT(pill & 0xFF, 0x10u);
    bool whiteText = false;
    for (int px = badgeX; px < badgeX + 60; ++px)
        for (int py = badgeY; py < badgeY + 30; ++py)
            whiteText = whiteText || (Pixel(px, py) & 0xFF) > 0xC0;
    EXPECT_TRUE(whiteText);
    EXPECT_EQ(viewer->scrolltimer.Mode(), fw::Timer::ModeSingle);

    ASSERT_TRUE(reporttest::WaitFor([&] { return viewer->scrolltimer.Mode() == fw::Timer::ModeOff; }, 5000));
    EXPECT_EQ(Pixel(badgeX + 4, badgeY + 15), kGray);
}

TEST_F(PDFViewerTest, PlaceholderWithoutADocumentAndForFilesThatAreNoPDF) {
    fw::ScriptedDialogs::Scope dialogs;
    Paint();
    const int panelX = (659 - 300) / 2, panelY = (572 - 150) / 2;
    EXPECT_EQ(Pixel(panelX + 150, panelY + 140), 0x555555u);
    EXPECT_EQ(Pixel(panelX, panelY), kGray); // rounded corner: transparent
    EXPECT_EQ(dialogs->shown.size(), 0u);

    {
        std::ofstream out(Path("notpdf.pdf"));
        out << "plain text, not a PDF";
    }
    ASSERT_TRUE(WriteOurs(Path("good.pdf"), 2));
    std::string truncated;
    {
        std::ifstream in(Path("good.pdf"), std::ios::binary);
        truncated.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::ofstream(Path("truncated.pdf"), std::ios::binary) << truncated.substr(0, truncated.size() / 3);

    for (const char* name : {"notpdf.pdf", "truncated.pdf", "missing.pdf"}) {
        viewer->OpenPDF(File("good.pdf"));
        ASSERT_TRUE(viewer->HasDocument());
        dialogs->shown.clear();
        viewer->OpenPDF(File(name));
        EXPECT_FALSE(viewer->HasDocument()) << name;
        ASSERT_EQ(dialogs->shown.size(), 1u) << name;
        EXPECT_EQ(dialogs->shown[0].Main.str(), "Failed to open PDF file!");
        Paint();
        EXPECT_EQ(Pixel(panelX + 150, panelY + 140), 0x555555u) << name;
    }
}

TEST_F(PDFViewerTest, ADocumentClosedDuringAPaintIsStillDrawnThenThePlaceholder) {
    ASSERT_TRUE(WriteOurs(Path("small.pdf"), 3, 200, 100));
    viewer->OpenPDF(File("small.pdf"));
    viewer->closeDuringPaint = true;
    Paint();
    EXPECT_FALSE(viewer->HasDocument());
    EXPECT_EQ(Pixel((675 - 200) / 2 + 50, 10), kRed);
    EXPECT_EQ(Pixel((675 - 200) / 2 + 50, 120), kBlue);
    Paint();
    EXPECT_EQ(Pixel((659 - 300) / 2 + 150, (572 - 150) / 2 + 140), 0x555555u);
}

TEST_F(PDFViewerTest, HandPanningAndTheWheel) {
    auto* canvas = viewer->pictureCanvas;
    ASSERT_TRUE(WriteOurs(Path("one.pdf"), 1, 200, 100));
    viewer->OpenPDF(File("one.pdf"));
    // Everything fits: the pointer stays, no pan, the wheel changes nothing.
    canvas->MouseMove(10, 10);
    EXPECT_EQ(canvas->MouseCursor(), fw::MouseCursor::StandardPointer().shared());
    EXPECT_FALSE(canvas->MouseDown(10, 10));
    EXPECT_TRUE(canvas->MouseWheel(10, 10, 0, 3));
    EXPECT_EQ(viewer->verticalScroll->Value(), 0);

    ASSERT_TRUE(WriteOurs(Path("three.pdf"), 3));
    viewer->OpenPDF(File("three.pdf"));
    canvas->MouseMove(10, 10);
    EXPECT_EQ(canvas->MouseCursor(), fw::MouseCursor::HandOpen().shared());
    ASSERT_TRUE(canvas->MouseDown(100, 300));
    EXPECT_EQ(canvas->MouseCursor(), fw::MouseCursor::HandClosed().shared());
    canvas->MouseDrag(100, 280);
    canvas->MouseDrag(100, 260); // 40 pixels up: the document follows the hand
    EXPECT_EQ(viewer->verticalScroll->Value(), 40);
    canvas->MouseDrag(100, 400); // far down: held at 0
    EXPECT_EQ(viewer->verticalScroll->Value(), 0);
    canvas->MouseUp(100, 400);
    EXPECT_EQ(canvas->MouseCursor(), fw::MouseCursor::HandOpen().shared());

    EXPECT_TRUE(canvas->MouseWheel(10, 10, 0, 3));
    EXPECT_EQ(viewer->verticalScroll->Value(), 15);
    EXPECT_EQ(viewer->scrolltimer.Mode(), fw::Timer::ModeSingle);
    viewer->verticalScroll->Value(1800);
    canvas->MouseWheel(10, 10, 0, 3);
    EXPECT_EQ(viewer->verticalScroll->Value(), 1804);
}

int PdfPages(const std::string& path) {
    std::string command = "pdfinfo '" + path + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return -1;
    char line[512];
    while (fgets(line, sizeof line, pipe.get())) {
        int pages = 0;
        if (std::sscanf(line, "Pages: %d", &pages) == 1) return pages;
    }
    return -1;
}

TEST_F(PDFViewerTest, PrintsOneSheetPerPageAndNothingWhenCancelled) {
    ASSERT_TRUE(WriteOurs(Path("three.pdf"), 3));
    viewer->OpenPDF(File("three.pdf"));
    struct Case {
        bool pageSetup, print;
        int sheets;
    } cases[] = {{false, true, -1}, {true, false, -1}, {true, true, 3}};
    int run = 0;
    for (const Case& c : cases) {
        const std::string out = Path(("printed" + std::to_string(run++) + ".pdf").c_str());
        fw::PrinterSetup::SetDialogPresenter([&](fw::PrinterSetup::DialogKind kind, QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(out));
            return kind == fw::PrinterSetup::DialogKind::PageSetup ? c.pageSetup : c.print;
        });
        viewer->PrintPDF();
        EXPECT_EQ(PdfPages(out), c.sheets);
    }

    // Without a document: a beep and the message, nothing printed.
    fw::ScriptedDialogs::Scope dialogs;
    bool asked = false;
    fw::PrinterSetup::SetDialogPresenter(
        [&](fw::PrinterSetup::DialogKind, QPrinter&) { return asked = true; });
    viewer->ClosePDF();
    viewer->PrintPDF();
    EXPECT_FALSE(asked);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].Main.str(), "A report could not be generated for the selected website.");
}

} // namespace
