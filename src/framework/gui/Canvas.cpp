/*
 * Implements the buffered canvas. A widget subclass forwards its paint and resize events to the
 * Canvas, which keeps a shared QImage that the ImageGraphicsSurface draws on. Refresh, Invalidate,
 * RefreshRect, resizing and palette, enabled or activation changes set m_dirty. The next paint
 * then erases, draws the backdrop and raises Paint onto the image before copying the exposed
 * region to the screen, while a clean paint only copies. Drawing outside Paint reaches the widget
 * through the surface's change callback, which m_inPaint silences during Paint.
 */
#include "framework/gui/Canvas.h"

#include "framework/core/Unhandled.h"
#include "framework/gui/DragItem.h"
#include "framework/gui/DragItemDropTarget.h"
#include "framework/gui/Font.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/GraphicsSurface.h"
#include "framework/gui/Picture.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#if __has_include("framework/threads/PaintInProgress.h")
#include "framework/threads/PaintInProgress.h"
#define FW_HAS_PAINT_GUARD 1
#endif

namespace fw {

class Canvas::CanvasWidget : public QWidget {
public:
    // Opaque painting tells Qt not to erase first, since every pixel of the region is copied from
    // the backing image.
    CanvasWidget() { setAttribute(Qt::WA_OpaquePaintEvent); }
    Canvas* owner = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override {
        if (owner) owner->PaintWidget(e);
    }
    void resizeEvent(QResizeEvent*) override {
        if (owner) owner->ResizeBacking();
    }
};

namespace {

// Sizes are clamped to at least one pixel so a zero-sized widget still gets a valid image.
QImage NewBacking(int w, int h, QColor fill) {
    QImage img(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
    img.setDotsPerMeterX(kDotsPerMeter72);
    img.setDotsPerMeterY(kDotsPerMeter72);
    img.fill(fill);
    return img;
}

} // namespace

Canvas::Canvas(ControlParent parent) : RectControl(parent, new CanvasWidget) {
    auto* widget = static_cast<CanvasWidget*>(Widget());
    widget->owner = this;
    // A new widget claims a default size it rarely keeps: the back buffer
    // starts at one pixel and grows at the first resize or drawing.
    m_backing = std::make_shared<QImage>(NewBacking(1, 1, BackgroundColor()));
    m_surface = std::make_shared<ImageGraphicsSurface>(m_backing);
    m_surface->SetClearColor(BackgroundColor());
    m_surface->SetOnChanged([this](const QRect& r) {
        // Drawing outside a paint shows at once; inside one it is copied anyway.
        if (m_inPaint || !Widget()) return;
        Widget()->update(r);
    });
}

// Both back-links to this Canvas are cut: the surface stays alive as long as any Graphics handed
// out by Graphics() is still held.
Canvas::~Canvas() {
    if (auto* widget = static_cast<CanvasWidget*>(Widget())) widget->owner = nullptr;
    m_surface->SetOnChanged(nullptr);
}

QColor Canvas::BackgroundColor() const {
    QWidget* w = Widget();
    return w ? w->palette().color(QPalette::Window) : QColor(255, 255, 255);
}

const QImage& Canvas::Image() const {
    return *m_backing;
}

void Canvas::Backdrop(const std::shared_ptr<Picture>& picture) {
    m_backdrop = picture;
    Invalidate(true);
}

Ref<fw::Graphics> Canvas::Graphics() {
    ResizeBacking(); // a hidden control gets its resize event only when shown
    // Built once and kept, so its settings carry across calls; Paint uses a Graphics of its own
    // instead.
    if (!m_graphics) m_graphics = Ref<fw::Graphics>(std::make_shared<fw::Graphics>(m_surface));
    return m_graphics;
}

void Canvas::ResizeBacking() {
    QWidget* w = Widget();
    if (!w) return;
    int width = std::max(1, w->width()), height = std::max(1, w->height());
    if (m_backing->width() == width && m_backing->height() == height) return;
    QImage next = NewBacking(width, height, BackgroundColor());
    {
        QPainter p(&next);
        // Old pixels stay at the top-left: growing from 100x50 to 120x50 keeps the drawing and
        // fills the new 20-pixel strip with the background, while shrinking crops.
        p.drawImage(0, 0, *m_backing);
    }
    *m_backing = std::move(next);
    m_dirty = true;
}

void Canvas::Refresh(Boolean eraseBackground) {
    m_dirty = true;
    // The no-erase request lasts for one dirty paint; PaintWidget resets it.
    m_skipErase = !eraseBackground;
    RectControl::Refresh(eraseBackground);
}

void Canvas::Invalidate(Boolean eraseBackground) {
    m_dirty = true;
    m_skipErase = !eraseBackground;
    RectControl::Invalidate(eraseBackground);
}

void Canvas::PaintWidget(QPaintEvent* e) {
#ifdef FW_HAS_PAINT_GUARD
    PaintInProgress guard;
#endif
    // Resizing first keeps the exposed region inside the image.
    ResizeBacking();
    const QRegion region = e->region();
    // Exposures and drawing done outside Paint only copy the backing image;
    // Paint is raised for refreshes, size changes and the first showing.
    if (m_dirty) {
        m_dirty = false;
        const bool erase = m_eraseBackground && !m_skipErase;
        m_skipErase = false;
        m_inPaint = true;
        {
            QPainter p(m_backing.get());
            // Only the exposed region is erased and covered by the backdrop, which is drawn
            // unscaled at the origin.
            p.setClipRegion(region);
            if (erase) p.fillRect(region.boundingRect(), BackgroundColor());
            if (m_backdrop) p.drawImage(0, 0, m_backdrop->ToImage());
        }
        // The clear color is renewed here because a palette change may have altered the
        // background.
        m_surface->SetClearColor(BackgroundColor());
        fw::Graphics g(m_surface);
        Guarded([&] { Event_Paint(g); });
        m_inPaint = false;
    }
    QPainter screen(Widget());
    // Each rectangle of the region is copied to the same place, so only the exposed parts reach
    // the screen.
    for (const QRect& r : region)
        screen.drawImage(r, *m_backing, r);
}

void Canvas::RefreshRect(Integer x, Integer y, Integer width, Integer height) {
    m_dirty = true;
    RectControl::RefreshRect(x, y, width, height);
}

void Canvas::Event_Paint(fw::Graphics& g) {
    if (Paint) Paint(g);
}

Boolean Canvas::Event_DragEnter(const Ref<DragItem>& obj, Integer action) {
    return DragEnter ? DragEnter(obj, action) : false;
}

Boolean Canvas::Event_DragOver(Integer x, Integer y, const Ref<DragItem>& obj, Integer action) {
    return DragOver ? DragOver(x, y, obj, action) : false;
}

void Canvas::Event_DragExit(const Ref<DragItem>& obj, Integer action) {
    if (DragExit) DragExit(obj, action);
}

void Canvas::Event_DropObject(const Ref<DragItem>& obj, Integer action) {
    if (DropObject) DropObject(obj, action);
}

// Created on the first Accept call; its events go through the virtual Event_ methods so subclasses
// can override them.
DragItemDropTarget& Canvas::DropTarget() {
    if (!m_dropTarget) {
        m_dropTarget = new DragItemDropTarget(Widget());
        m_dropTarget->DragEnter = [this](const Ref<DragItem>& o, Integer a) { return Event_DragEnter(o, a); };
        m_dropTarget->DragOver = [this](Integer x, Integer y, const Ref<DragItem>& o, Integer a) {
            return Event_DragOver(x, y, o, a);
        };
        m_dropTarget->DragExit = [this](const Ref<DragItem>& o, Integer a) { Event_DragExit(o, a); };
        m_dropTarget->DropObject = [this](const Ref<DragItem>& o, Integer a) { Event_DropObject(o, a); };
    }
    return *m_dropTarget;
}

void Canvas::AcceptTextDrop() {
    DropTarget().AcceptTextDrop();
}
void Canvas::AcceptPictureDrop() {
    DropTarget().AcceptPictureDrop();
}
void Canvas::AcceptFileDrop(const String& fileType) {
    DropTarget().AcceptFileDrop(fileType);
}

bool Canvas::FilterWidgetEvent(QEvent* e) {
    switch (e->type()) {
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::ActivationChange:
        // These changes can alter the colors, so the next paint must raise Paint again.
        m_dirty = true;
        if (Widget()) Widget()->update();
        return RectControl::FilterWidgetEvent(e);
    case QEvent::MouseButtonPress:
        m_clickCount = 1;
        return RectControl::FilterWidgetEvent(e);
    case QEvent::MouseButtonDblClick:
        m_clickCount = 2; // the second press: MouseDown, then DoubleClick
        return RectControl::FilterWidgetEvent(e);
    default:
        return RectControl::FilterWidgetEvent(e);
    }
}

} // namespace fw
