/*
 * Previews a PDF inside a container holding a canvas, two scroll bars, a hidden scale button and a
 * timer. OpenPDF takes the page size from page 1, and updateMeasurements turns that size and the
 * canvas size into scroll ranges. Each paint (DrawMe) draws the page at the scroll position and
 * the one after it into a two-page picture from the page cache, then copies the visible rows. A
 * vertical scroll sets IsScrolling so one paint shows a page badge, and the timer's later repaint
 * draws the view without it. Dragging with the hand cursor and the wheel both move the scroll
 * bars.
 */
#include "reports/preview/cPDFViewers.h"

#include "controls/DoubleBufferCanvas.h"
#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"
#include "framework/files/FolderItem.h"
#include "framework/gui/BevelButton.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/MouseCursor.h"
#include "framework/gui/Picture.h"
#include "framework/gui/PrinterSetup.h"
#include "framework/gui/Printing.h"
#include "framework/gui/ScrollBar.h"
#include "framework/gui/System.h"
#include "framework/threads/PaintInProgress.h"
#include "framework/threads/Thread.h"
#include "pluginkit/CGPDFDocumentMBS.h"
#include "support/Localization.h"
#include "support/MGlobals.h"

#include <algorithm>

namespace {

const fw::Color kGray = fw::RGB(128, 128, 128);
// Height in pixels of the gray gap drawn between pages.
constexpr fw::Integer kBand = 10;

} // namespace

cPDFViewers::cPDFViewers(fw::ControlParent parent) : fw::ContainerControl(parent) {
    Width(300);
    Height(300);
    // Children are placed relative to the container's own Left and Top.
    const fw::Integer l = Left(), t = Top();

    pictureCanvas = new DoubleBufferCanvas(fw::ControlParent(this));
    pictureCanvas->SetBounds(l, t, 284, 284);
    pictureCanvas->SetLocks(true, true, true, true);
    pictureCanvas->DoubleBuffer(false);
    pictureCanvas->EraseBackground(true);
    pictureCanvas->UseFocusRing(true);
    pictureCanvas->AcceptFocus(false);
    pictureCanvas->CV_NoUpdate = false;
    // The canvas's Open event sets the scale back to 1.
    pictureCanvas->Open = [this] { scale = 1.0f; };
    pictureCanvas->Paint = [this](fw::Graphics& g) { DrawMe(g); };
    pictureCanvas->MouseDown = [this](fw::Integer x, fw::Integer y) { return pictureCanvas_MouseDown(x, y); };
    pictureCanvas->MouseDrag = [this](fw::Integer x, fw::Integer y) { pictureCanvas_MouseDrag(x, y); };
    pictureCanvas->MouseUp = [this](fw::Integer x, fw::Integer y) { pictureCanvas_MouseUp(x, y); };
    pictureCanvas->MouseMove = [this](fw::Integer x, fw::Integer y) { pictureCanvas_MouseMove(x, y); };
    pictureCanvas->MouseWheel = [this](fw::Integer x, fw::Integer y, fw::Integer dx, fw::Integer dy) {
        return pictureCanvas_MouseWheel(x, y, dx, dy);
    };

    // Every bar starts with an empty range; updateMeasurements sets the real maxima and steps.
    auto makeScrollBar = [&](fw::Integer x, fw::Integer y, fw::Integer w, fw::Integer h, bool vertical) {
        auto* bar = new fw::ScrollBar(fw::ControlParent(this));
        bar->SetBounds(l + x, t + y, w, h);
        bar->Vertical(vertical);
        bar->Minimum(0);
        bar->Maximum(0);
        bar->Value(0);
        bar->LineStep(1);
        bar->PageStep(20);
        bar->LiveScroll(true);
        return bar;
    };
    verticalScroll = makeScrollBar(284, 0, 16, 284, true);
    verticalScroll->SetLocks(false, true, true, true);
    verticalScroll->ValueChanged = [this] { verticalScroll_ValueChanged(); };
    horizontalScroll = makeScrollBar(0, 284, 284, 16, false);
    horizontalScroll->SetLocks(true, false, true, true);
    horizontalScroll->ValueChanged = [this] { horizontalScroll_ValueChanged(); };

    options1 = new fw::BevelButton(fw::ControlParent(this));
    options1->SetBounds(l - 12, t + 333, 70, 16);
    options1->SetLocks(true, false, false, true);
    options1->Caption("Scale to fit");
    options1->TextFont("System");
    options1->TextSize(10);
    options1->Visible(false);
    options1->Enabled(false);
    options1->Open = [this] { options1_Open(); };
    options1->Action = [this] { options1_Action(); };

    // Off until a vertical scroll arms it as a single 500 ms shot.
    scrolltimer.Mode(fw::Timer::ModeOff);
    scrolltimer.Period(500);
    scrolltimer.Action = [this] { scrolltimer_Action(); };
}

cPDFViewers::~cPDFViewers() {
    // Stops the timer so its Action no longer fires once the control is being destroyed.
    scrolltimer.Mode(fw::Timer::ModeOff);
}

void cPDFViewers::Event_Open() {
    // Only the canvas paints the area.
    HasBackColor(false);
    fw::ContainerControl::Event_Open();
}

void cPDFViewers::Event_Resized() {
    // Both resize events recompute the ranges and redraw, while resizing and after it.
    updateMeasurements();
    fw::ContainerControl::Event_Resized();
}

void cPDFViewers::Event_Resizing() {
    updateMeasurements();
    fw::ContainerControl::Event_Resizing();
}

// --- Document ---

void cPDFViewers::OpenPDF(const fw::FolderItem& file) {
    pdf = pluginkit::CGOpenPDFDocumentMBS(file);
    // Any pages cached for the previous document are dropped whether or not the new file opens.
    DropPages();
    if (!pdf) {
        fw::MsgBox("Failed to open PDF file!");
        return;
    }
    // From here on, PagePicture caches pages only for this document.
    mPagesOf = pdf.get();
    mPageCount = pdf->PageCount();
    fw::Ref<pluginkit::CGPDFPageMBS> first = mPageCount >= 1 ? pdf->Page(1) : nullptr;
    if (first) {
        // Page 1's media box sets the size used for every page. Example: 3 pages of height 842
        // give a document height of 2526.
        mPageWidth = fw::ToInteger(first->MediaBox().Width());
        mPageHeight = fw::ToInt64(first->MediaBox().Height());
        mDocumentHeight = static_cast<fw::Int64>(mPageCount) * mPageHeight;
        updateMeasurements();
    } else {
        // A document with no pages is treated as no document at all, so the placeholder panel is
        // drawn.
        pdf.reset();
        DropPages();
        verticalScroll->Maximum(0);
        Refresh();
        pictureCanvas->Redraw();
    }
}

void cPDFViewers::ClosePDF() {
    pdf.reset();
    DropPages();
}

void cPDFViewers::DropPages() {
    mPages.clear();
    mPagesOf = nullptr;
}

fw::Ref<fw::Picture> cPDFViewers::PagePicture(const std::shared_ptr<pluginkit::CGPDFDocumentMBS>& doc,
                                              fw::Integer n) {
    // Out-of-range page numbers give no picture, so the last page has nothing below it.
    if (n < 1 || n > doc->PageCount()) return nullptr;
    // A document closed or replaced during the paint is drawn, not kept.
    if (doc.get() != mPagesOf) return doc->PagePicture(n, mPageWidth, fw::ToInteger(mPageHeight));
    // A page is rendered once; later paints reuse the picture.
    auto found = mPages.find(n);
    if (found != mPages.end()) return found->second;
    fw::Ref<fw::Picture> page = doc->PagePicture(n, mPageWidth, fw::ToInteger(mPageHeight));
    mPages[n] = page;
    return page;
}

// --- Geometry ---

void cPDFViewers::updateMeasurements() {
    const fw::Double w = pictureCanvas->Width(), h = pictureCanvas->Height();
    if (pdf) {
        // Example: page width 595 on a 284-wide canvas gives a horizontal maximum of 311; document
        // height 2526 on a 284-high canvas gives 2242. Content that fits gives 0. Without a
        // document the maxima are left as they were.
        horizontalScroll->Maximum(fw::ToInteger(std::max<fw::Double>(mPageWidth - w / scale, 0)));
        verticalScroll->Maximum(fw::ToInteger(std::max<fw::Double>(mDocumentHeight - h / scale, 0)));
    }
    horizontalScroll->PageStep(fw::ToInteger(std::min<fw::Double>(horizontalScroll->Maximum(), w / scale)));
    verticalScroll->PageStep(fw::ToInteger(std::min<fw::Double>(verticalScroll->Maximum(), h / scale)));
    // With a page step of 284, 284 / 100 is 2, so the line step is 10, the minimum.
    horizontalScroll->LineStep(std::max(horizontalScroll->PageStep() / 100, 10));
    verticalScroll->LineStep(std::max(verticalScroll->PageStep() / 100, 10));
    repaint();
}

void cPDFViewers::repaint() {
    pictureCanvas->Redraw();
}

fw::Integer cPDFViewers::GetPageFromY(fw::Integer y) {
    // Without a document (height 0), and for any y above the page height, the result is 1.
    if (y < mPageHeight || mPageHeight <= 0) return 1;
    fw::Integer d = 1;
    // Finds the smallest d with d × page height ≥ y. With a page height of 842, y = 1000 gives 2,
    // and y = 842 gives 1.
    while (static_cast<fw::Int64>(d) * mPageHeight < y) {
        ++d;
        fw::Thread::YieldToNext();
    }
    return d;
}

fw::Boolean cPDFViewers::visible() const {
    return pictureCanvas->Visible();
}

void cPDFViewers::visible(fw::Boolean v) {
    pictureCanvas->Visible(v);
    horizontalScroll->Visible(v);
    verticalScroll->Visible(v);
}

// --- Drawing ---

void cPDFViewers::DrawMe(fw::Graphics& g) {
    // A hidden canvas gets nothing painted at all, not even its frame.
    if (!visible()) return;
    g.ForeColor(kGray);
    g.FillRect(0, 0, g.Width(), g.Height());

    // Held for the whole paint: the window may close the document meanwhile.
    std::shared_ptr<pluginkit::CGPDFDocumentMBS> doc = pdf;
    if (doc) {
        const fw::Integer v = verticalScroll->Value();
        const fw::Integer p = GetPageFromY(v);
        const fw::Integer pw = mPageWidth;
        const fw::Integer ph = fw::ToInteger(mPageHeight);
        // Two pages and two bands: a page height of 842 gives 1704 rows.
        const fw::Integer pictureHeight = 2 * ph + 2 * kBand;
        // The picture is rebuilt only when the page size changes.
        if (!mTwoPages || mTwoPages->Width() != pw || mTwoPages->Height() != pictureHeight)
            mTwoPages = fw::Picture::New(pw, pictureHeight, 32);
        if (mTwoPages) {
            fw::Graphics& pg = *mTwoPages->Graphics();
            // The reused picture is cleared so nothing from the last paint shows through.
            pg.ClearRect(0, 0, pw, pictureHeight);
            pg.ForeColor(kGray);

            // Upper page at rows 10 to PH + 10, over the band below it.
            pg.FillRect(0, ph, pw, kBand);
            if (auto page = PagePicture(doc, p)) pg.DrawPicture(page, 0, kBand);
            fw::Thread::YieldToNext();

            // Lower page; right below the first page, with no band above it, it
            // starts one band lower.
            if (p + 1 == 2 && v < ph) {
                if (auto page = PagePicture(doc, 2)) pg.DrawPicture(page, 0, ph + 2 * kBand);
            } else {
                pg.FillRect(0, 0, pw, kBand);
                if (auto page = PagePicture(doc, p + 1)) pg.DrawPicture(page, 0, ph + kBand);
            }
            fw::Thread::YieldToNext();

            // Only the rows that reach the canvas are copied.
            const fw::Integer x = (Width() - pw) / 2;
            // The scroll position's row within page p. With a page height of 842 and v = 1000, p
            // is 2, offset is 158, and the rows copied are min(1546, canvas height).
            const fw::Integer offset = v - (p - 1) * ph;
            const fw::Integer rows = std::min(pictureHeight - offset, g.Height());
            if (rows > 0) g.DrawPicture(mTwoPages, x, 0, pw, rows, 0, offset, pw, rows);
        }
        // The badge appears only on the paint right after a vertical scroll. Clearing the flag
        // lets the timer's repaint draw the view without it.
        if (IsScrolling) {
            // The 60-pixel badge sits 20 pixels in from the right edge and 20 pixels down.
            if (auto badge = PageBadge(p)) g.DrawPicture(badge, Width() - 60 - 20, 20);
            IsScrolling = false;
        }
    } else if (auto panel = PlaceholderPanel()) {
        // The 300 × 150 panel is centred in the canvas.
        g.DrawPicture(panel, fw::ToInteger((g.Width() - 300) / 2.0), (g.Height() - 150) / 2);
    }

    // The frame is drawn last, over the pages or the panel.
    g.ForeColor(kGray);
    g.PenWidth(1);
    g.PenHeight(1);
    g.DrawRect(0, 0, g.Width(), g.Height());
}

fw::Ref<fw::Picture> cPDFViewers::PageBadge(fw::Integer page) {
    // A new badge is built for each paint that shows one; it is not cached.
    fw::Ref<fw::Picture> badge = fw::Picture::New(60, 30, 32);
    if (!badge) return nullptr;
    fw::Graphics& g = *badge->Graphics();
    g.ForeColor(fw::RGB(0, 0, 0));
    g.FillRect(0, 0, 60, 30);
    fw::Graphics& m = *badge->Mask()->Graphics();
    m.ForeColor(fw::RGB(255, 255, 255));
    m.FillRect(0, 0, 60, 30);
    m.ForeColor(fw::RGB(85, 85, 85));
    m.FillRoundRect(0, 0, 60, 30, 30, 30);
    const fw::String text = fw::Str(page);
    g.ForeColor(fw::RGB(255, 255, 255));
    g.TextSize(20);
    // Centres the number: a string width of 22 gives x = 19; a text height of 24 with ascent 19
    // gives y = 3 + 19 = 22.
    const fw::Integer x = (60 - fw::ToInteger(g.StringWidth(text))) / 2;
    const fw::Integer y = (30 - g.TextHeight()) / 2 + g.TextAscent();
    g.DrawString(text, x, y);
    return badge;
}

fw::Ref<fw::Picture> cPDFViewers::PlaceholderPanel() {
    // The panel is built once and kept for later paints.
    if (mPlaceholder) return mPlaceholder;
    fw::Ref<fw::Picture> panel = fw::Picture::New(300, 150, 32);
    if (!panel) return nullptr;
    fw::Graphics& g = *panel->Graphics();
    g.ForeColor(fw::RGB(85, 85, 85));
    g.FillRoundRect(0, 0, 300, 150, 20, 20);
    g.ForeColor(fw::RGB(255, 255, 255));
    g.Bold(true);
    // The message is drawn 30 pixels in and wraps within 240 pixels.
    g.DrawString(Localization::kCantCreateReport(), 30, 30, 300 - 60);
    g.PenWidth(3);
    g.PenHeight(3);
    g.DrawRoundRect(0, 0, 300, 150, 20, 20);
    fw::Graphics& m = *panel->Mask()->Graphics();
    m.ForeColor(fw::RGB(255, 255, 255));
    m.FillRect(0, 0, 300, 150);
    m.ForeColor(fw::RGB(0, 0, 0));
    m.FillRoundRect(0, 0, 300, 150, 20, 20);
    mPlaceholder = panel;
    return panel;
}

// --- Scrolling, panning, wheel ---

void cPDFViewers::verticalScroll_ValueChanged() {
    // The flag is set before the repaint so that paint draws the badge. Resetting the timer makes
    // it fire 500 ms after the last change.
    IsScrolling = true;
    repaint();
    scrolltimer.Reset();
    scrolltimer.Mode(fw::Timer::ModeSingle);
}

void cPDFViewers::horizontalScroll_ValueChanged() {
    repaint();
}

void cPDFViewers::scrolltimer_Action() {
    // Repaints only if a paint has cleared the flag since the scroll, removing the badge;
    // otherwise it does nothing.
    if (!IsScrolling) repaint();
}

void cPDFViewers::pictureCanvas_MouseMove(fw::Integer, fw::Integer) {
    // The hand cursor is shown only when either bar has a range to scroll.
    const bool canScroll = horizontalScroll->Maximum() > 0 || verticalScroll->Maximum() > 0;
    pictureCanvas->MouseCursor(canScroll ? fw::MouseCursor::HandOpen() : fw::MouseCursor::StandardPointer());
}

fw::Boolean cPDFViewers::pictureCanvas_MouseDown(fw::Integer x, fw::Integer y) {
    if (fw::IsContextualClick()) return false;
    // Panning starts only when MouseMove has set the open hand, that is, only when there is room
    // to scroll.
    if (pictureCanvas->MouseCursor() != fw::MouseCursor::HandOpen().shared()) return false;
    lastX = x;
    lastY = y;
    pictureCanvas->MouseCursor(fw::MouseCursor::HandClosed());
    return true;
}

void cPDFViewers::pictureCanvas_MouseDrag(fw::Integer x, fw::Integer y) {
    // Each drag step moves the bars against the mouse by the distance since the last event:
    // dragging 30 pixels down lowers the vertical value by 30 at scale 1.
    horizontalScroll->Value(
        fw::ToInteger(horizontalScroll->Value() - (x - lastX) / static_cast<fw::Double>(scale)));
    verticalScroll->Value(
        fw::ToInteger(verticalScroll->Value() - (y - lastY) / static_cast<fw::Double>(scale)));
    lastX = x;
    lastY = y;
}

void cPDFViewers::pictureCanvas_MouseUp(fw::Integer, fw::Integer) {
    if (pictureCanvas->MouseCursor() == fw::MouseCursor::HandClosed().shared())
        pictureCanvas->MouseCursor(fw::MouseCursor::HandOpen());
}

fw::Boolean cPDFViewers::pictureCanvas_MouseWheel(fw::Integer, fw::Integer, fw::Integer deltaX,
                                                  fw::Integer deltaY) {
    // Each wheel unit moves the view 5 rows or columns.
    verticalScroll->Value(verticalScroll->Value() + 5 * deltaY);
    horizontalScroll->Value(horizontalScroll->Value() + 5 * deltaX);
    return true;
}

// --- Zoom (kept inert: the display factor stays 1) ---

void cPDFViewers::options1_Open() {
    // Menu indices: 0–4 are the percentages, 5 is the separator, 6 is "Fit Width" and 7 is "Scale
    // to fit", which matches the button's caption.
    for (const char* row : {"25%", "50%", "100%", "200%", "400%"})
        options1->AddRow(row);
    options1->AddSeparator();
    options1->AddRow("Fit Width");
    options1->AddRow("Scale to fit");
    options1->MenuValue(7);
}

void cPDFViewers::options1_Action() {
    changeScale(options1->MenuValue());
}

void cPDFViewers::changeScale(fw::Integer) {}

// --- Printing ---

void cPDFViewers::PrintPDF() {
    if (!pdf) {
        fw::Beep();
        MGlobals::MsgBox(Localization::kCantCreateReport(), 0, Window());
        return;
    }
    fw::PrinterSetup setup;
    // Cancelling either dialog ends without printing anything.
    if (!setup.PageSetupDialog()) return;
    fw::Ref<fw::Graphics> printer = fw::OpenPrinterDialog(setup);
    if (!printer) return;
    // The job keeps its own document; no fiber runs between its pages.
    std::shared_ptr<pluginkit::CGPDFDocumentMBS> doc = pdf;
    fw::PaintInProgress printing;
    const fw::Integer count = doc->PageCount();
    for (fw::Integer i = 1; i <= count; ++i) {
        // A document closed or replaced meanwhile ends the job.
        if (pdf != doc) break;
        pluginkit::DrawCGPDFDocumentMBS(*printer, doc,
                                        pluginkit::CGMakeRectMBS(-15, -45, mPageWidth, mPageHeight), i);
        // A new sheet is started only between pages, so no blank sheet follows the last page.
        if (i < count) printer->NextPage();
        fw::Thread::YieldToNext();
    }
}
