#include "WindowPaintBuffer.h"

#include "Font.h"
#include "Graphics.h"
#include "GraphicsSurface.h"
#include "framework/core/Unhandled.h"

#include <QPaintEvent>
#include <QPainter>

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
    QImage next = NewLayer(w, h);
    {
        QPainter p(&next);
        p.drawImage(0, 0, *m_image);
    }
    *m_image = std::move(next);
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
