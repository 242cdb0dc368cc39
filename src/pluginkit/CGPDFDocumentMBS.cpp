#include "pluginkit/CGPDFDocumentMBS.h"

#include "framework/core/RuntimeException.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/GraphicsSurface.h"

#include <QFile>
#include <QPainter>
#include <QPicture>
#include <poppler-qt6.h>

#include <cmath>

namespace pluginkit {

CGPDFDocumentMBS::CGPDFDocumentMBS(std::unique_ptr<Poppler::Document> doc) : m_doc(std::move(doc)) {}

CGPDFDocumentMBS::~CGPDFDocumentMBS() = default;

namespace {

// Damaged files are answered with nil; poppler's own complaints stay quiet.
void QuietPopplerMessages() {
    static const bool installed = [] {
        Poppler::setDebugErrorFunction([](const QString&, const QVariant&) {}, QVariant());
        return true;
    }();
    (void)installed;
}

} // namespace

fw::Ref<CGPDFDocumentMBS> CGOpenPDFDocumentMBS(const fw::String& path) {
    QuietPopplerMessages();
    QFile file(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    QByteArray bytes = file.readAll();
    file.close();
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::loadFromData(bytes);
    // A document without pages is still a document: its PageCount is 0.
    if (!doc || doc->isLocked()) return nullptr;
    doc->setRenderHint(Poppler::Document::Antialiasing, true);
    doc->setRenderHint(Poppler::Document::TextAntialiasing, true);
    doc->setRenderHint(Poppler::Document::IgnorePaperColor, true);
    doc->setPaperColor(Qt::transparent);
    return std::shared_ptr<CGPDFDocumentMBS>(new CGPDFDocumentMBS(std::move(doc)));
}

fw::Integer CGPDFDocumentMBS::PageCount() const {
    return m_doc->numPages();
}

fw::Ref<CGPDFPageMBS> CGPDFDocumentMBS::Page(fw::Integer n) const {
    if (n < 1 || n > PageCount()) return nullptr;
    std::unique_ptr<Poppler::Page> page = m_doc->page(n - 1);
    if (!page) return nullptr;
    QSizeF size = page->pageSizeF(); // points
    return std::make_shared<CGPDFPageMBS>(n, CGRectMBS(0, 0, size.width(), size.height()));
}

void CGPDFDocumentMBS::DrawInto(fw::Graphics& g, const CGRectMBS& rect, fw::Integer n) const {
    if (n < 1 || n > PageCount() || rect.Width() <= 0 || rect.Height() <= 0) return;
    std::unique_ptr<Poppler::Page> page = m_doc->page(n - 1);
    if (!page) return;
    QSizeF size = page->pageSizeF();
    if (size.width() <= 0 || size.height() <= 0) return;
    // Rows from the top of g: the rectangle's top edge is Height - (Top + Height).
    const double left = rect.Left();
    const double top = g.Height() - (rect.Top() + rect.Height());
    const double sx = rect.Width() / size.width();
    const double sy = rect.Height() / size.height();
    const bool raster = g.Surface() && g.Surface()->Image() != nullptr;

    if (raster) {
        // Render at one PDF unit per pixel times the scale, on transparent paper.
        m_doc->setRenderBackend(Poppler::Document::SplashBackend);
        const int w = static_cast<int>(std::lround(rect.Width()));
        const int h = static_cast<int>(std::lround(rect.Height()));
        if (w <= 0 || h <= 0) return;
        QImage image = page->renderToImage(72.0 * sx, 72.0 * sy, 0, 0, w, h);
        if (image.isNull()) return;
        const int x0 = static_cast<int>(std::lround(left));
        const int y0 = static_cast<int>(std::lround(top));
        g.DrawWithPainter([&](QPainter& p) { p.drawImage(QPoint(x0, y0), image); });
        return;
    }
    // Devices (printers) get vectors. Poppler's painter output sets absolute
    // transforms, so the page is recorded first and replayed at the target.
    m_doc->setRenderBackend(Poppler::Document::QPainterBackend);
    QPicture recorded;
    {
        QPainter recorder(&recorded);
        page->renderToPainter(&recorder, 72.0, 72.0, -1, -1, -1, -1, Poppler::Page::Rotate0);
    }
    g.DrawWithPainter([&](QPainter& p) {
        p.translate(left, top);
        p.scale(sx, sy);
        // Replaying scales by the device's resolution over the recording's.
        const double dpiX = p.device()->logicalDpiX(), dpiY = p.device()->logicalDpiY();
        if (dpiX > 0 && dpiY > 0) p.scale(recorded.logicalDpiX() / dpiX, recorded.logicalDpiY() / dpiY);
        p.drawPicture(0, 0, recorded);
    });
}

void DrawCGPDFDocumentMBS(fw::Graphics& g, const std::shared_ptr<CGPDFDocumentMBS>& doc,
                          const CGRectMBS& rect, fw::Integer n) {
    if (!doc) throw fw::NilObjectException("DrawCGPDFDocumentMBS: no document");
    doc->DrawInto(g, rect, n);
}

} // namespace pluginkit
