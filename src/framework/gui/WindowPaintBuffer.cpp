#include "WindowPaintBuffer.h"

#include "Font.h"
#include "Graphics.h"
#include "GraphicsSurface.h"
#include "framework/core/Unhandled.h"

#include <QPaintEvent>
#include <QPainter>

#include <cstring>
#include <utility>

#if __has_include("framework/threads/PaintInProgress.h")
#include "framework/threads/PaintInProgress.h"
#define FW_WINDOW_PAINT_GUARD 1
#endif

namespace fw {

namespace {

QImage NewLayer(int w, int h) {
    QImage img(std::max(1, w), std::max(1, h), QImage::Format_ARGB32_Premultiplied);
    img.setDotsPerMeterX(kDotsPerMeter72);
    img.setDotsPerMeterY(kDotsPerMeter72);
    img.fill(Qt::transparent);
    return img;
}

} // namespace

WindowPaintBuffer::WindowPaintBuffer(QWidget* content)
    : m_content(content), m_image(std::make_shared<QImage>(NewLayer(content->width(), content->height()))),
      m_surface(std::make_shared<ImageGraphicsSurface>(m_image)) {
    // ClearRect on a window leaves its background showing.
    m_surface->SetClearColor(Qt::transparent);
    m_surface->SetOnChanged([this](const QRect& r) {
        if (!m_inPaint && m_content) m_content->update(r);
    });
}

WindowPaintBuffer::~WindowPaintBuffer() {
    m_surface->SetOnChanged(nullptr);
}

Ref<fw::Graphics> WindowPaintBuffer::Graphics() {
    Resize();
    if (!m_graphics) m_graphics = Ref<fw::Graphics>(std::make_shared<fw::Graphics>(m_surface));
    return m_graphics;
}

void WindowPaintBuffer::MarkDirty(bool erase) {
    m_dirty = true;
    m_erase = m_erase || erase;
}

void WindowPaintBuffer::Resize() {
    if (!m_content) return;
    const int w = std::max(1, m_content->width()), h = std::max(1, m_content->height());
    if (m_image->width() == w && m_image->height() == h) return;
    // An animated resize comes here at every step. The layer alternates
    // between two blocks of memory kept with some room to spare, so a step
    // touches no fresh pages (page faults cost more than the copy), and the
    // drawing so far is copied row by row with the rest cleared: the same
    // pixels as painting the old layer over a transparent one, in one pass.
    const size_t rowBytes = static_cast<size_t>(w) * 4, needed = rowBytes * static_cast<size_t>(h);
    const int target = m_current == 0 ? 1 : 0;
    Block& block = m_blocks[target];
    // Each image over a block holds it; a copy of an earlier layer (through
    // Image()) keeps its block to itself, and a new block is made instead.
    m_retired = QImage();
    if (!block.bytes || block.bytes.use_count() > 1 || block.capacity < needed) {
        block.capacity = needed + needed / 4;
        block.bytes = std::shared_ptr<uchar[]>(new uchar[block.capacity]);
    }
    QImage next(
        block.bytes.get(), w, h, static_cast<qsizetype>(rowBytes), QImage::Format_ARGB32_Premultiplied,
        [](void* holder) { delete static_cast<std::shared_ptr<uchar[]>*>(holder); },
        new std::shared_ptr<uchar[]>(block.bytes));
    next.setDotsPerMeterX(kDotsPerMeter72);
    next.setDotsPerMeterY(kDotsPerMeter72);
    const QImage& old = *m_image;
    const bool sameFormat = old.format() == QImage::Format_ARGB32_Premultiplied;
    const int keepW = sameFormat ? std::min(w, old.width()) : 0;
    const int keepH = sameFormat ? std::min(h, old.height()) : 0;
    const size_t keepBytes = static_cast<size_t>(keepW) * 4;
    for (int y = 0; y < h; ++y) {
        uchar* row = next.scanLine(y);
        if (y < keepH) {
            std::memcpy(row, old.constScanLine(y), keepBytes);
            std::memset(row + keepBytes, 0, rowBytes - keepBytes);
        } else {
            std::memset(row, 0, rowBytes);
        }
    }
    if (!sameFormat) {
        QPainter p(&next);
        p.drawImage(0, 0, old);
    }
    m_retired = std::exchange(*m_image, std::move(next));
    m_current = target;
    m_dirty = true;
}

void WindowPaintBuffer::PaintEvent(QPaintEvent* e, const std::function<void(fw::Graphics&)>& raise) {
#ifdef FW_WINDOW_PAINT_GUARD
    PaintInProgress painting;
#endif
    Resize();
    if (m_dirty) {
        m_dirty = false;
        if (m_erase) {
            QPainter p(m_image.get());
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.fillRect(e->region().boundingRect(), Qt::transparent);
        }
        m_erase = false;
        m_inPaint = true;
        fw::Graphics g(m_surface);
        Guarded([&] { raise(g); });
        m_inPaint = false;
    }
    QPainter screen(m_content);
    for (const QRect& r : e->region())
        screen.drawImage(r, *m_image, r);
}

} // namespace fw
