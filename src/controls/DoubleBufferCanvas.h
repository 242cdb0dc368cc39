#pragma once
// DoubleBufferCanvas: the base of the drawn controls. It takes over the
// canvas's Open and Paint and raises its own: Open once the drawing mode is
// fixed, Paint at every paint that CV_NoUpdate does not suppress.
//
// The drawing mode is decided once, at Open, from Gestalt "sysv": below
// 0x1000 every paint goes through a back buffer (a depth-32 picture of the
// control's size, remade whenever the size differs, raising
// AboutToUpdateBufferSize before and BufferSizeChanged after); otherwise
// Paint gets the canvas's own graphics and a size change seen at paint time
// raises BufferSizeChanged.
//
// Owners bind the canvas's slots (Open, Paint, AboutToUpdateBufferSize,
// BufferSizeChanged). Subclasses override the On* hooks and call the base to
// pass the event on to their owner.
#include "framework/core/Ref.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"

#include <functional>

class DoubleBufferCanvas : public fw::Canvas {
public:
    explicit DoubleBufferCanvas(fw::ControlParent parent);
    ~DoubleBufferCanvas() override;

    // Suppresses painting entirely: nothing drawn, no size check, no event.
    fw::Boolean CV_NoUpdate = false;

    // Repaints the whole control without erasing it first.
    virtual void Redraw();

    // Whether drawing goes through the back buffer (fixed at Open).
    fw::Boolean UsesBackBuffer() const { return mDoubleBuffer; }

    // Events beyond the canvas's Open and Paint.
    std::function<void()> AboutToUpdateBufferSize;
    std::function<void()> BufferSizeChanged;

protected:
    // The framework's Open and Paint handlers; subclasses use the hooks below.
    void Event_Open() final;
    void Event_Paint(fw::Graphics& g) final;

    // Raised events; the defaults call the owner's slot.
    virtual void OnOpen();
    virtual void OnPaint(fw::Graphics& g);
    virtual void OnAboutToUpdateBufferSize();
    virtual void OnBufferSizeChanged();

    // With the back buffer, fill it with the system fill colour before Paint.
    fw::Boolean eraseBuffer = false;

private:
    void CheckBackBuffer();

    fw::Ref<fw::Picture> mBackBuffer;
    fw::Boolean mDoubleBuffer = false;
    fw::Integer lastWidth = 0;
    fw::Integer lastHeight = 0;
    // Unused here; subclasses reach the drawing helpers as ::mGraphics.
    fw::Ref<fw::Graphics> mGraphics;
};
