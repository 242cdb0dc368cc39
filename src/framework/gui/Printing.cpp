/*
 * Printing draws through a PrinterSurface that keeps one QPainter open on the setup's shared
 * printer for the whole job. Begin opens the painter and records the printable area in points;
 * each Paint call resets the painter to a points-to-device scale before running the drawing, and
 * NextPage ejects the sheet. The painter is ended when the surface is destroyed.
 */
#include "framework/gui/Printing.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/GraphicsSurface.h"
#include "framework/gui/PrinterSetup.h"

#include <QPainter>
#include <QPrinter>

#include <cmath>

#if __has_include("framework/threads/PaintInProgress.h")
#include "framework/threads/PaintInProgress.h"
#define FW_HAS_PAINT_GUARD 1
#endif

namespace fw {

namespace {

// One painter open for the whole job; its end ends the job.
class PrinterSurface : public GraphicsSurface {
public:
    explicit PrinterSurface(std::shared_ptr<QPrinter> printer) : m_printer(std::move(printer)) {}
    ~PrinterSurface() override {
        if (m_painter.isActive()) m_painter.end();
    }

    bool Begin() {
        if (!m_painter.begin(m_printer.get())) return false;
        // Device pixels per point: a 1200-dpi printer gives a scale of 1200 / 72, about 16.67.
        m_scale = m_printer->resolution() / 72.0;
        QRectF area = m_printer->pageRect(QPrinter::Point);
        m_width = static_cast<int>(std::lround(area.width()));
        m_height = static_cast<int>(std::lround(area.height()));
        return true;
    }

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    void Paint(const std::function<void(QPainter&)>& f) override {
        if (!m_painter.isActive()) return;
#ifdef FW_HAS_PAINT_GUARD
        PaintInProgress guard;
#endif
        m_painter.save();
        // resetTransform drops whatever the previous drawing left, so every call starts from the
        // printable area's corner in points; save and restore keep pen and brush changes from
        // reaching the next call.
        m_painter.resetTransform();
        m_painter.scale(m_scale, m_scale);
        f(m_painter);
        m_painter.restore();
    }
    bool NextPage() override {
        return m_painter.isActive() && m_printer->newPage();
    }

private:
    std::shared_ptr<QPrinter> m_printer;
    QPainter m_painter;
    double m_scale = 1;
    int m_width = 0;
    int m_height = 0;
};

} // namespace

Ref<Graphics> OpenPrinter(PrinterSetup& setup) {
    auto surface = std::make_shared<PrinterSurface>(setup.SharedPrinter());
    // When the painter cannot open, the surface is dropped and nil returned.
    if (!surface->Begin()) return nullptr;
    return Ref<Graphics>(std::make_shared<Graphics>(surface));
}

Ref<Graphics> OpenPrinterDialog(PrinterSetup& setup) {
    // Cancelling returns nil without starting a job.
    if (!PrinterSetup::RunDialog(PrinterSetup::DialogKind::Print, setup.Printer())) return nullptr;
    return OpenPrinter(setup);
}

} // namespace fw
