#pragma once
// DoubleBufferedCanvas: a simpler canvas base beside DoubleBufferCanvas. The
// drawing mode is fixed at Open from Gestalt "sysv" (back buffer below
// 0x1000). Its back buffer only grows; every buffered paint clears the
// control-sized rectangle with the system fill colour first. Refresh does
// nothing and Graphics answers nil: Redraw is the one way to repaint.
#include "framework/core/Ref.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"

class DoubleBufferedCanvas : public fw::Canvas {
public:
    explicit DoubleBufferedCanvas(fw::ControlParent parent);
    ~DoubleBufferedCanvas() override;

    // Makes a new buffer of the control's size when there is none or it is
    // narrower or lower than the control.
    virtual void CheckBackBuffer();
    // Always nil: drawing outside a paint is skipped by callers.
    fw::Ref<fw::Graphics> Graphics() override;
    // Repaints the whole control without erasing it first.
    virtual void Redraw();
    // Does nothing (see Redraw).
    void Refresh(fw::Boolean eraseBackground = true) override;

    fw::Boolean UsesBackBuffer() const { return mDoubleBuffer; }
    // The buffer (nil before the first buffered paint).
    const fw::Ref<fw::Picture>& BackBuffer() const { return mBackBuffer; }

protected:
    void Event_Open() final;
    void Event_Paint(fw::Graphics& g) final;

    virtual void OnOpen();
    virtual void OnPaint(fw::Graphics& g);

private:
    fw::Ref<fw::Picture> mBackBuffer;
    fw::Boolean mDoubleBuffer = false;
};
