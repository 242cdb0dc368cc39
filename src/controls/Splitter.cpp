/*
 * A draggable bar that moves the edges of neighbouring controls. Event_MouseDown records where the
 * bar was grabbed; each Event_MouseDrag turns the pointer's offset from that point into a delta
 * and clamps it between Minimum and the window size less Maximum. VerticalSplit or HorizontalSplit
 * then resizes the controls sharing the bar's span and parent and moves the bar itself, and Split
 * follows.
 */
#include "controls/Splitter.h"

#include "controls/mGraphics.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/MouseCursor.h"
#include "framework/gui/ProgressWheel.h"
#include "framework/gui/Window.h"

#include <algorithm>

Splitter::Splitter(fw::ControlParent parent) : fw::Canvas(parent) {}

Splitter::~Splitter() = default;

fw::Boolean Splitter::IsVertical() const {
    return Width() < Height();
}

fw::Boolean Splitter::IsAvoidControl(fw::RectControl* control) const {
    return std::find(AvoidControls.begin(), AvoidControls.end(), control) != AvoidControls.end();
}

void Splitter::PickCursor() {
    MouseCursor(IsVertical() ? fw::MouseCursor::SplitterEastWest() : fw::MouseCursor::SplitterNorthSouth());
}

void Splitter::Event_Open() {
    PickCursor();
    fw::Canvas::Event_Open();
}

void Splitter::Event_MouseEnter(fw::Integer, fw::Integer) {
    // Picked again on entry, since a resize can change the orientation.
    PickCursor();
}

fw::Boolean Splitter::Event_MouseDown(fw::Integer x, fw::Integer y) {
    // Kept in the bar's own coordinates, so as the bar follows the pointer later drag positions
    // stay measured from the grab point.
    mXAnchor = x;
    mYAnchor = y;
    return true;
}

void Splitter::Event_MouseDrag(fw::Integer x, fw::Integer y) {
    fw::Window* w = Window();
    const fw::Integer windowWidth = w ? w->Width() : 0, windowHeight = w ? w->Height() : 0;
    if (IsVertical()) {
        fw::Integer delta = x - mXAnchor;
        if (Left() + delta < Minimum) delta = Minimum - Left();
        // Checked second, so it wins over Minimum: window width 500, Maximum 100, Left 380, Width
        // 6 and delta 30 put the right edge at 416, past 400, so delta becomes 14.
        if (windowWidth - Maximum < Left() + Width() + delta)
            delta = windowWidth - Maximum - Left() - Width();
        VerticalSplit(delta);
    } else {
        fw::Integer delta = y - mYAnchor;
        if (Top() + delta < Minimum) delta = Minimum - Top();
        if (windowHeight - Maximum < Top() + Height() + delta)
            delta = windowHeight - Maximum - Top() - Height();
        HorizontalSplit(delta);
    }
    if (Split) Split();
}

void Splitter::VerticalSplit(fw::Integer delta) {
    if (fw::Window* w = Window()) {
        for (fw::Integer i = 0; i < w->ControlCount(); ++i) {
            auto* c = dynamic_cast<fw::RectControl*>(w->Control(i));
            // Only controls wholly inside the bar's vertical span and sharing its parent are
            // resized; AvoidControls is not consulted here.
            if (!c || c == this || c->Top() < Top() || c->Top() + c->Height() > Top() + Height() ||
                c->Parent() != Parent())
                continue;
            if (Left() < c->Left()) {
                c->Width(c->Width() - delta);
                c->Left(c->Left() + delta);
            } else {
                c->Width(c->Width() + delta);
            }
        }
    }
    // The bar moves after the loop, so every control is compared with its old position.
    Left(Left() + delta);
}

void Splitter::HorizontalSplit(fw::Integer delta) {
    if (fw::Window* w = Window()) {
        for (fw::Integer i = 0; i < w->ControlCount(); ++i) {
            auto* c = dynamic_cast<fw::RectControl*>(w->Control(i));
            if (!c || c == this || c->Left() < Left() || c->Left() + c->Width() > Left() + Width() ||
                c->Parent() != Parent() || IsAvoidControl(c))
                continue;
            if (Top() < c->Top()) {
                // A progress wheel below the bar moves but keeps its height.
                if (!dynamic_cast<fw::ProgressWheel*>(c)) c->Height(c->Height() - delta);
                c->Top(c->Top() + delta);
            } else {
                c->Height(c->Height() + delta);
            }
        }
    }
    Top(Top() + delta);
}

void Splitter::DrawHandlePoint(fw::Graphics& g, fw::Integer x, fw::Integer y) {
    // A dark pixel with a white one below-right gives each grip dot a raised look.
    g.Pixel(x, y, fw::Color(0x333333));
    g.Pixel(x + 1, y + 1, fw::Color(0xFFFFFF));
}

void Splitter::Event_Paint(fw::Graphics& g) {
    if (!DrawTransparent) {
        // The gradient covers the rows between the top and bottom border lines.
        mGraphics::gradient(g, 1, g.Height() - 2, fw::Color(0xFAFAFA), fw::Color(0xDFDFDF));
        g.ForeColor(fw::Color(0xA5A5A5));
        g.DrawLine(0, 0, g.Width(), 0);
        g.DrawLine(0, g.Height() - 1, g.Width(), g.Height() - 1);
    }
    if (Active() && Enabled()) {
        const fw::Integer cx = Width() / 2, cy = Height() / 2;
        DrawHandlePoint(g, cx, cy);
        if (IsVertical()) {
            // Five dots along the bar's length: the centre and 4 and 8 pixels either side.
            for (fw::Integer d : {-4, -8, 4, 8})
                DrawHandlePoint(g, cx, cy + d);
        } else {
            for (fw::Integer d : {4, 8, -4, -8})
                DrawHandlePoint(g, cx + d, cy);
        }
    }
}
