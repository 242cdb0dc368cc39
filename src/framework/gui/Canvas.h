#pragma once
// fw::Canvas: a control drawn by its owner. Each canvas keeps a backing image
// of its size: Paint(g) draws on it, and so does drawing through Graphics()
// at any other time, which shows at once. A paint first erases the area to
// the window's background (EraseBackground), draws the Backdrop, raises
// Paint and copies the image to the screen.
//
// Exposing the canvas again only copies the image; Paint is raised by
// Refresh, Invalidate, RefreshRect, size and palette changes and the first
// showing.
//
// Mouse events, wheel steps, double clicks and contextual menus are those of
// every control (RectControl); ClickCount tells a double click's second press.
#include "framework/core/Ref.h"
#include "framework/gui/MenuItem.h"
#include "framework/gui/RectControl.h"

#include <functional>
#include <memory>

class QImage;
class QPaintEvent;

namespace fw {

class DragItem;
class DragItemDropTarget;
class Graphics;
class ImageGraphicsSurface;
class Picture;

class Canvas : public RectControl {
public:
    explicit Canvas(ControlParent parent);
    ~Canvas() override;

    Ref<Picture> Backdrop() const { return m_backdrop; }
    void Backdrop(const std::shared_ptr<Picture>& picture);
    Boolean EraseBackground() const { return m_eraseBackground; }
    void EraseBackground(Boolean erase) { m_eraseBackground = erase; }
    // Kept for the design; every canvas is buffered.
    Boolean DoubleBuffer() const { return m_doubleBuffer; }
    void DoubleBuffer(Boolean b) { m_doubleBuffer = b; }

    // Graphics for drawing outside Paint; it keeps its settings between uses.
    virtual Ref<fw::Graphics> Graphics();
    // 1 for a single click, 2 for the second press of a double click.
    Integer ClickCount() const { return m_clickCount; }

    // Repaint, raising Paint; with erase false the old pixels stay underneath.
    void Refresh(Boolean eraseBackground = true) override;
    void Invalidate(Boolean eraseBackground = true) override;
    // Repaints the rectangle at once, raising Paint.
    void RefreshRect(Integer x, Integer y, Integer width, Integer height) override;

    // Drops: the kinds this canvas takes.
    void AcceptTextDrop();
    void AcceptPictureDrop();
    void AcceptFileDrop(const String& fileType = String());

    // The backing image (what the canvas shows).
    const QImage& Image() const;

    // Events.
    std::function<void(fw::Graphics& g)> Paint;
    std::function<Boolean(const Ref<DragItem>& obj, Integer action)> DragEnter;
    std::function<Boolean(Integer x, Integer y, const Ref<DragItem>& obj, Integer action)> DragOver;
    std::function<void(const Ref<DragItem>& obj, Integer action)> DragExit;
    std::function<void(const Ref<DragItem>& obj, Integer action)> DropObject;

protected:
    virtual void Event_Paint(fw::Graphics& g);
    virtual Boolean Event_DragEnter(const Ref<DragItem>& obj, Integer action);
    virtual Boolean Event_DragOver(Integer x, Integer y, const Ref<DragItem>& obj, Integer action);
    virtual void Event_DragExit(const Ref<DragItem>& obj, Integer action);
    virtual void Event_DropObject(const Ref<DragItem>& obj, Integer action);

    bool FilterWidgetEvent(QEvent* e) override;

private:
    class CanvasWidget;
    friend class CanvasWidget;
    void PaintWidget(QPaintEvent* e);
    void ResizeBacking();
    DragItemDropTarget& DropTarget();
    QColor BackgroundColor() const;

    std::shared_ptr<QImage> m_backing;
    std::shared_ptr<ImageGraphicsSurface> m_surface;
    Ref<fw::Graphics> m_graphics;
    std::shared_ptr<Picture> m_backdrop;
    DragItemDropTarget* m_dropTarget = nullptr;
    Boolean m_eraseBackground = true;
    Boolean m_doubleBuffer = false;
    bool m_inPaint = false;
    // A paint must raise Paint (else it only copies what was drawn outside Paint).
    bool m_dirty = true;
    bool m_skipErase = false;
    Integer m_clickCount = 0;
};

} // namespace fw
