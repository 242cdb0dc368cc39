/*
 * Wraps the canvas's Open and Paint. Open fixes buffered or direct drawing once. Paint checks the
 * size, then runs OnPaint either on the real graphics or on a back buffer that is copied onto the
 * control.
 */
#include "controls/DoubleBufferCanvas.h"

#include "framework/gui/SystemColors.h"
#include "macos/Gestalt.h"

DoubleBufferCanvas::DoubleBufferCanvas(fw::ControlParent parent) : fw::Canvas(parent) {}

DoubleBufferCanvas::~DoubleBufferCanvas() = default;

void DoubleBufferCanvas::Redraw() {
    fw::Canvas::Refresh(false);
}

void DoubleBufferCanvas::Event_Open() {
    fw::Integer version = 0;
    // If Gestalt fails, the default direct mode stays. Buffered mode turns off background erasing,
    // since the buffer covers the whole control.
    if (macos::Gestalt("sysv", version)) mDoubleBuffer = version < 0x1000;
    if (mDoubleBuffer) EraseBackground(false);
    OnOpen();
}

void DoubleBufferCanvas::Event_Paint(fw::Graphics& g) {
    if (CV_NoUpdate) return;
    CheckBackBuffer();
    if (!mDoubleBuffer) {
        OnPaint(g);
        return;
    }
    // A control of zero width or height gets no buffer: nothing to draw on.
    if (!mBackBuffer) return;
    fw::Graphics& b = *mBackBuffer->Graphics();
    const fw::Integer w = Width(), h = Height();
    if (eraseBuffer) {
        b.ForeColor(fw::FillColor());
        b.FillRect(0, 0, w, h);
    }
    // OnPaint always starts on the buffer with black as the foreground colour. The copy maps the
    // buffer's full size onto the control's current size.
    b.ForeColor(fw::Color(0x000000));
    OnPaint(b);
    g.DrawPicture(mBackBuffer, 0, 0, w, h, 0, 0, mBackBuffer->Width(), mBackBuffer->Height());
}

void DoubleBufferCanvas::CheckBackBuffer() {
    const fw::Integer w = Width(), h = Height();
    if (mDoubleBuffer) {
        if (mBackBuffer && mBackBuffer->Width() == w && mBackBuffer->Height() == h) return;
        OnAboutToUpdateBufferSize();
        mBackBuffer = fw::Picture::New(w, h, 32);
        OnBufferSizeChanged();
        return;
    }
    // Direct mode compares only the remembered size, which starts at 0 x 0, so the first paint at
    // 100 x 20 raises BufferSizeChanged.
    if (w == lastWidth && h == lastHeight) return;
    lastWidth = w;
    lastHeight = h;
    OnBufferSizeChanged();
}

void DoubleBufferCanvas::OnOpen() {
    fw::Canvas::Event_Open();
}

void DoubleBufferCanvas::OnPaint(fw::Graphics& g) {
    fw::Canvas::Event_Paint(g);
}

void DoubleBufferCanvas::OnAboutToUpdateBufferSize() {
    if (AboutToUpdateBufferSize) AboutToUpdateBufferSize();
}

void DoubleBufferCanvas::OnBufferSizeChanged() {
    if (BufferSizeChanged) BufferSizeChanged();
}
