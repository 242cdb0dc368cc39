/*
 * Implements the chart's base drawing object: geometry setters, hit testing, defaults and the
 * shared paint path. goDraw saves g's colour, font, size and underline, then paints the optional
 * background colour, gradient or picture. It calls the virtual Event_Draw (by default the Draw
 * callback), adds the outline and restores g. Constructor stores the rectangle before goInit
 * resets every other setting. Two helpers rotate a picture pixel by pixel and paint a row-by-row
 * gradient, and both yield to other threads as they go.
 */
#include "chart/control/cGraphObject.h"

#include "chart/geometry/PixelMath.h"
#include "framework/core/DebugLog.h"
#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/gui/RGBSurface.h"
#include "framework/threads/Thread.h"

namespace chart {

using fw::Int64;
using fw::ToInteger;

Boolean cGraphObject::IsWithIn(Integer x, Integer y) {
    // Edges count as inside: Left 0 and Width 10 accept x from 0 to 10. Hidden objects never
    // match.
    if (!Visible) return false;
    return Left <= x && x <= static_cast<Int64>(Left) + Width && Top <= y &&
           y <= static_cast<Int64>(Top) + Height;
}

void cGraphObject::Move(Integer x, Integer y) {
    Left = x;
    Top = y;
}

void cGraphObject::goDraw(fw::Graphics* g) {
    if (!Visible || g == nullptr) return;
    try {
        const Color fore = g->ForeColor();
        const String font = g->TextFont();
        const Double size = g->TextSize();
        const Boolean underline = g->Underline();
        // goForeColor fills the background and is where the gradient starts.
        g->ForeColor(goForeColor);
        if (HasBackgroundColor) {
            if (HasGradient)
                DrawBackGroundGradient(g, "up", 1);
            else
                g->FillRect(Left, Top, Width, Height);
        }
        if (BackGroundPicture) {
            // Scaled stretches the whole picture into the rectangle; otherwise only its top-left
            // Width × Height part is copied.
            if (ScaleBackGroundPicture)
                g->DrawPicture(BackGroundPicture, Left, Top, Width, Height, 0, 0, BackGroundPicture->Width(),
                               BackGroundPicture->Height());
            else
                g->DrawPicture(BackGroundPicture, Left, Top, Width, Height, 0, 0, Width, Height);
        }
        Event_Draw(g);
        // DebugMode leaves DrawOutline on afterwards.
        if (DebugMode) DrawOutline = true;
        if (DrawOutline && Width > 0 && Height > 0) {
            g->ForeColor(DrawOutlineColour);
            g->DrawRect(Left, Top, Width, Height);
        }
        g->ForeColor(fore);
        g->TextFont(font);
        g->TextSize(size);
        g->Underline(underline);
    } catch (const std::exception&) {
        fw::DebugLog("Exception in goDraw");
    }
}

// goInit runs last, so it sets DrawOutline and its colour again.
void cGraphObject::Constructor(Integer left, Integer top, Integer width, Integer height) {
    DrawOutlineColour = fw::RGB(0, 0, 0);
    DrawOutline = false;
    Left = left;
    Top = top;
    Height = height;
    Width = width;
    goInit();
}

void cGraphObject::resized(Integer width, Integer height) {
    Width = width;
    Height = height;
}

void cGraphObject::Position(Integer left, Integer top, Integer width, Integer height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

void cGraphObject::goInit() {
    IsDraggable = false;
    goForeColor = fw::RGB(255, 255, 255);
    HasBackgroundColor = false;
    HasGradient = false;
    DrawOutline = false;
    DrawOutlineColour = fw::RGB(0, 0, 0);
    OutLinePatternString = "";
    Visible = true;
    DebugMode = false;
    CanDragVertical = true;
    CanDragHorizontal = true;
    IsResizeable = true;
    ScaleBackGroundPicture = false;
    BackGroundPicture = nullptr;
    VerticalAngle = 0;
    TextFont = "System";
    TextSize = 10;
    SteepnessFactor = 300;
}

// The result is h wide and w tall, and pixel (x, y) goes to (y, w−1−x). In a 3×2 picture the
// top-left pixel lands at (0, 2), the bottom-left of the 2×3 result.
fw::Ref<fw::Picture> cGraphObject::RotatePicture(const fw::Ref<fw::Picture>& p) {
    if (!p) return nullptr;
    const Integer w = p->Width(), h = p->Height();
    fw::Ref<fw::Picture> q = fw::Picture::New(h, w, 32);
    if (!q) return nullptr;
    fw::Ref<fw::RGBSurface> src = p->RGBSurface(), dst = q->RGBSurface();
    if (!src || !dst) return nullptr;
    for (Integer y = h - 1; y >= 0; --y) {
        for (Integer x = w - 1; x >= 0; --x) {
            dst->Pixel(y, w - 1 - x, src->Pixel(x, y));
            fw::Thread::YieldToNext();
        }
        fw::Thread::YieldToNext();
    }
    return q;
}

void cGraphObject::Destructor() {
    BaseGP = fw::WeakRef<cRedarEda>();
    BackGroundPicture = nullptr;
}

void cGraphObject::DrawBackGroundGradient(fw::Graphics* g, const String& direction, Integer step) {
    try {
        // Rows 0 to count are blended, where count is Height plus GradientHeightAddition. With
        // count 4, row 2 mixes half and half, so a GradientEndColor red of 255 and a goForeColor
        // red of 55 give 155.
        const Int64 count = static_cast<Int64>(Height) + GradientHeightAddition;
        const Integer right = g->Width();
        // Rows below the surface show nothing: the loop stops at its bottom.
        const Int64 last = count < g->Height() ? count : g->Height();
        for (Int64 i = 0; i <= last; ++i) {
            // A span of 0 has one row, in goForeColor.
            const Double e = count == 0 ? 0.0 : static_cast<Double>(i) / static_cast<Double>(count);
            const Double s = count == 0 ? 1.0 : static_cast<Double>(count - i) / static_cast<Double>(count);
            auto mix = [&](Integer end, Integer start) { return ToInteger(e * end + s * start); };
            g->ForeColor(fw::RGB(mix(GradientEndColor.Red(), goForeColor.Red()),
                                 mix(GradientEndColor.Green(), goForeColor.Green()),
                                 mix(GradientEndColor.Blue(), goForeColor.Blue())));
            // Each row runs across g's whole width from x −1 and starts at row 0, whatever the
            // object's Left and Top.
            g->DrawLine(-1, Sat(i), right, Sat(i));
            fw::Thread::YieldToNext();
        }
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Exception in DrawBackGroundGradient");
    }
}

void cGraphObject::Event_Draw(fw::Graphics* g) {
    // When no handler is set, nothing is drawn.
    if (Draw) Draw(g);
}

} // namespace chart
