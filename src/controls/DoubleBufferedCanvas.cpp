/*
 * Paints the control either directly or through an off-screen picture, as decided once at open.
 * The final Event_Open and Event_Paint hand on to the overridable OnOpen and OnPaint, which by
 * default run the base canvas events. A buffered paint grows the buffer when needed, clears it,
 * lets OnPaint draw into it and copies the control-sized area to the screen.
 */
#include "controls/DoubleBufferedCanvas.h"

#include "framework/gui/SystemColors.h"
#include "macos/Gestalt.h"

DoubleBufferedCanvas::DoubleBufferedCanvas(fw::ControlParent parent) : fw::Canvas(parent) {}

DoubleBufferedCanvas::~DoubleBufferedCanvas() = default;

void DoubleBufferedCanvas::CheckBackBuffer() {
    const fw::Integer w = Width(), h = Height();
    // A 200×100 buffer is kept when the control shrinks to 150×100; a resize to 250×100 replaces
    // it with a new 250×100 one.
    if (mBackBuffer && mBackBuffer->Width() >= w && mBackBuffer->Height() >= h) return;
    mBackBuffer = fw::Picture::New(w, h, 32);
}

fw::Ref<fw::Graphics> DoubleBufferedCanvas::Graphics() {
    return nullptr;
}

void DoubleBufferedCanvas::Redraw() {
    fw::Canvas::Refresh(false);
}

void DoubleBufferedCanvas::Refresh(fw::Boolean) {}

void DoubleBufferedCanvas::Event_Open() {
    fw::Integer version = 0;
    if (macos::Gestalt("sysv", version)) mDoubleBuffer = version < 0x1000;
    if (mDoubleBuffer) EraseBackground(false);
    OnOpen();
}

void DoubleBufferedCanvas::Event_Paint(fw::Graphics& g) {
    if (!mDoubleBuffer) {
        OnPaint(g);
        return;
    }
    CheckBackBuffer();
    // A control of zero width or height gets no buffer: nothing to draw on.
    if (!mBackBuffer) return;
    const fw::Integer w = Width(), h = Height();
    fw::Graphics& b = *mBackBuffer->Graphics();
    b.ForeColor(fw::FillColor());
    b.FillRect(0, 0, w, h);
    b.ForeColor(fw::Color(0x000000));
    OnPaint(b);
    g.DrawPicture(mBackBuffer, 0, 0, w, h, 0, 0, w, h);
}

void DoubleBufferedCanvas::OnOpen() {
    fw::Canvas::Event_Open();
}

void DoubleBufferedCanvas::OnPaint(fw::Graphics& g) {
    fw::Canvas::Event_Paint(g);
}
