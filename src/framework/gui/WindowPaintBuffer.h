#pragma once
// The drawing layer of a window's content area: a transparent backing image
// over the window's background and under its controls. Paint(g) draws on it
// when the window is refreshed, resized or first shown; drawing through
// Graphics() at other times shows at once. Exposures only copy the image.
#include "framework/core/Ref.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QPaintEvent;

namespace fw {

class Graphics;
class ImageGraphicsSurface;

class WindowPaintBuffer {
public:
    explicit WindowPaintBuffer(QWidget* content);
    ~WindowPaintBuffer();
    WindowPaintBuffer(const WindowPaintBuffer&) = delete;
    WindowPaintBuffer& operator=(const WindowPaintBuffer&) = delete;

    Ref<fw::Graphics> Graphics();
    // The next paint raises the paint event (erasing the drawing layer first
    // unless `erase` is false).
    void MarkDirty(bool erase = true);
    // Handles the content area's paint event; `raise` raises Paint(g).
    void PaintEvent(QPaintEvent* e, const std::function<void(fw::Graphics&)>& raise);
    const QImage& Image() const { return *m_image; }

private:
    void Resize();

    // Memory a resized layer lives in (two, used in turn).
    struct Block {
        std::shared_ptr<uchar[]> bytes; // also held by every image over it
        size_t capacity = 0;
    };

    QPointer<QWidget> m_content;
    Block m_blocks[2];
    int m_current = -1; // the block the layer lives in; -1: its own first image
    QImage m_retired;   // the previous layer, over the other block
    std::shared_ptr<QImage> m_image;
    std::shared_ptr<ImageGraphicsSurface> m_surface;
    Ref<fw::Graphics> m_graphics;
    bool m_dirty = true;
    bool m_erase = true;
    bool m_inPaint = false;
};

} // namespace fw
