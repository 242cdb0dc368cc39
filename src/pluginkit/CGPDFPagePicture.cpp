/*
 * Renders one PDF page into a new picture of the requested pixel size, scaling each axis on its
 * own.
 */
#include "pluginkit/CGPDFDocumentMBS.h"

#include "framework/gui/Picture.h"

#include <poppler-qt6.h>

namespace pluginkit {

fw::Ref<fw::Picture> CGPDFDocumentMBS::PagePicture(fw::Integer n, fw::Integer width,
                                                   fw::Integer height) const {
    if (n < 1 || n > PageCount() || width <= 0 || height <= 0) return nullptr;
    std::unique_ptr<Poppler::Page> page = m_doc->page(n - 1);
    if (!page) return nullptr;
    const QSizeF size = page->pageSizeF();
    if (size.width() <= 0 || size.height() <= 0) return nullptr;
    // The backend is set on the shared document, so it remains in force for later renders until
    // another call changes it.
    m_doc->setRenderBackend(Poppler::Document::SplashBackend);
    // Transparent paper: the alpha channel becomes the picture's mask.
    QImage image =
        page->renderToImage(72.0 * width / size.width(), 72.0 * height / size.height(), 0, 0, width, height);
    // Example of the resolution: a 612-point-wide page at 306 pixels renders at 72 × 306 / 612 =
    // 36 dpi horizontally.
    if (image.isNull()) return nullptr;
    return fw::Picture::FromImage(image);
}

} // namespace pluginkit
