/*
 * Makes new pictures from text and from other pictures, and finds the screen that holds a window.
 * The functions that read pixels go through SourceSurface, which draws a picture that has no
 * surface of its own into a 32-bit copy. Each public function catches RuntimeException itself.
 * Most show a message and return nil or the input picture; ReturnPictFromScientificNotation
 * returns nil without a message.
 */
#include "chart/geometry/RotateModules.h"

#include "chart/geometry/PixelMath.h"
#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/gui/RGBSurface.h"
#include "framework/gui/Screen.h"
#include "framework/gui/Window.h"
#include "framework/threads/Thread.h"

#include <cmath>
#include <vector>

namespace RotateModules {

using fw::Color;
using fw::Picture;
using fw::Ref;
using fw::ToInteger;

namespace {

constexpr Integer kScreenDepth = 32;
constexpr size_t kRunListSize = 2000; // four integers per run: 500 runs

// The pixels of p: its own surface, or a drawn copy's.
Ref<fw::RGBSurface> SourceSurface(const Ref<Picture>& p) {
    Ref<fw::RGBSurface> s = p->RGBSurface();
    if (s) return s;
    // The copy exists only so the pixels can be read; nil when it cannot be made.
    Ref<Picture> copy = Picture::New(p->Width(), p->Height(), kScreenDepth);
    if (!copy) return nullptr;
    copy->Graphics()->DrawPicture(p.shared(), 0, 0);
    return copy->RGBSurface();
}

} // namespace

Ref<Picture> RotateString(const fw::String& text, Integer scale, Integer degrees, Color textColour,
                          const fw::String& font, Integer size, fw::Graphics* g, Boolean transparent,
                          Color background) {
    try {
        if (g == nullptr) throw fw::NilObjectException("Nil object");
        g->TextFont(font);
        g->TextSize(size);
        const Integer w0 = ToInteger(g->StringWidth(text));
        const Integer h0 = g->TextHeight();
        Ref<Picture> t = Picture::New(w0, h0, 2);
        Ref<fw::Graphics> tg = t->Graphics();
        tg->TextFont(font);
        tg->TextSize(size);
        tg->DrawString(text, 0, g->TextAscent());

        // The target swaps width and height for a quarter turn; the products are formed in 64
        // bits.
        const fw::Int64 rw = static_cast<fw::Int64>(scale) * h0, rh = static_cast<fw::Int64>(scale) * w0;
        Ref<Picture> r =
            Picture::New(ToInteger(static_cast<Double>(rw)), ToInteger(static_cast<Double>(rh)), 2);
        r->Transparent(0);
        if (transparent) r->Transparent(1);
        Ref<fw::Graphics> rg = r->Graphics();
        rg->ForeColor(background);
        rg->FillRect(0, 0, r->Width(), r->Height());
        // Each run is drawn with a square pen scale squared pixels wide, saturated to 32 bits.
        const Integer pen = chart::Sat(static_cast<fw::Int64>(scale) * scale);
        rg->PenWidth(pen);
        rg->PenHeight(pen);
        rg->ForeColor(textColour);

        std::vector<Integer> runs;
        Ref<fw::RGBSurface> ts = SourceSurface(t);
        const Color white = fw::RGB(255, 255, 255);
        auto addRun = [&](Integer x, Integer top, Integer bottom) {
            // A run takes four integers, so the 501st run throws before the list passes
            // kRunListSize.
            if (runs.size() + 4 > kRunListSize) throw fw::OutOfBoundsException("Too many runs");
            auto scaled = [scale](Integer v) { return chart::Sat(static_cast<fw::Int64>(scale) * v); };
            runs.insert(runs.end(), {scaled(x), scaled(top), scaled(x), scaled(bottom)});
        };
        for (Integer x = 0; x < w0; ++x) {
            Integer start = -1;
            for (Integer y = 0; y < h0; ++y) {
                // Any pixel not exactly white counts as ink; a run still open at the bottom row is
                // closed after this loop.
                const bool ink = !(ts->Pixel(x, y) == white);
                if (ink && start < 0) start = y;
                if (!ink && start >= 0) {
                    addRun(x, start, y - 1);
                    start = -1;
                }
            }
            if (start >= 0) addRun(x, start, h0 - 1);
        }

        // Near 270 degrees the cosine is about 0 and the sine about -1, so (u, v) lands near (v +
        // 4, scale * w0 - u). With scale 2 and w0 50, the run end at x = 10, y = 3 (u = 20, v = 6)
        // lands near (10, 80), and the text reads upward.
        const Double theta = degrees / 57.32;
        const Double c = std::cos(theta), s = std::sin(theta);
        const Double shift = static_cast<Double>(scale) * w0;
        for (size_t i = 0; i < runs.size(); i += 4) {
            // The leading 0 fills element 0, so the two end points follow as x, y pairs.
            std::vector<Integer> line{0};
            for (size_t e = 0; e < 2; ++e) {
                const Double u = runs[i + 2 * e], v = runs[i + 2 * e + 1];
                line.push_back(ToInteger((u * c - v * s) + 4));
                line.push_back(ToInteger((u * s + v * c) + shift));
            }
            rg->DrawPolygon(line);
        }
        return r;
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. ObjectException in RotateString");
        return nullptr;
    }
}

Ref<Picture> RotatePicture(const Ref<Picture>& p, Integer degrees) {
    try {
        if (!p) return nullptr;
        if (degrees == 0) return p;
        const Integer w = p->Width(), h = p->Height();
        // Only 180 keeps the size; 90 and 270 swap width and height. Any other angle, such as -90,
        // returns the blank transparent picture.
        Ref<Picture> q = degrees == 180 ? Picture::New(w, h, kScreenDepth) : Picture::New(h, w, kScreenDepth);
        if (!q) return p;
        q->Transparent(1);
        if (degrees != 90 && degrees != 180 && degrees != 270) return q;
        Ref<fw::RGBSurface> src = SourceSurface(p);
        Ref<fw::RGBSurface> dst = q->RGBSurface();
        if (!src || !dst) return p;
        for (Integer y = 0; y < h; ++y) {
            for (Integer x = 0; x < w; ++x) {
                const Color c = src->Pixel(x, y);
                // For w = 4 and h = 3 at 90 degrees, source (0, 0) goes to (2, 0): the top-left
                // corner moves to the top right.
                if (degrees == 270)
                    dst->Pixel(y, w - 1 - x, c);
                else if (degrees == 90)
                    dst->Pixel(h - 1 - y, x, c);
                else
                    dst->Pixel(w - 1 - x, h - 1 - y, c);
            }
        }
        return q;
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. ObjectException in RotatePicture");
        return p;
    }
}

Ref<Picture> ReturnPictFromScientificNotation(const fw::String& mantissa, const fw::String& exponent,
                                              fw::Graphics* g) {
    try {
        if (g == nullptr) throw fw::NilObjectException("Nil object");
        const Integer th = g->TextHeight();
        const bool plain = exponent.empty();
        const Integer width = ToInteger(g->StringWidth(plain ? mantissa : mantissa + " x 10" + exponent));
        // With an exponent the picture is two text lines tall: for a text height of 12 the
        // mantissa baseline is at 21 and the exponent's at 9, one line higher. Widths come from g,
        // so g must carry the font copied below.
        const Integer height = plain ? th : 2 * th;
        Ref<Picture> p = Picture::New(width, height, kScreenDepth);
        if (!p) return nullptr;
        Ref<fw::Graphics> pg = p->Graphics();
        pg->ForeColor(g->ForeColor());
        pg->TextFont(g->TextFont());
        pg->TextSize(g->TextSize());
        p->Transparent(1);
        pg->DrawString(mantissa, 0, height - 3);
        if (!plain) {
            pg->DrawString(" x 10", ToInteger(g->StringWidth(mantissa)), height - 3);
            pg->DrawString(exponent, ToInteger(g->StringWidth(mantissa + " x 10")), height - th - 3);
        }
        return p;
    } catch (const fw::RuntimeException&) {
        return nullptr;
    }
}

Ref<Picture> ScalePicture(const Ref<Picture>& p, Double factor) {
    try {
        if (!p) return nullptr;
        if (!std::isfinite(factor)) return p; // no picture can be made that size
        const Integer w = ToInteger(fw::Round(p->Width() * factor));
        const Integer h = ToInteger(fw::Round(p->Height() * factor));
        Ref<Picture> q = Picture::New(w, h, kScreenDepth);
        if (!q) return p;
        q->Transparent(1);
        Ref<fw::RGBSurface> src = SourceSurface(p);
        Ref<fw::RGBSurface> dst = q->RGBSurface();
        if (!src || !dst) return p;
        const Double inverse = 1 / factor;
        for (Integer y = 0; y < h; ++y) {
            // Each target pixel reads the source at floor(target / factor): for factor 2, target x
            // 0 and 1 read source 0. w is at most width * factor + 0.5, so with a positive factor
            // the last source index stays below the width.
            const Integer sy = ToInteger(std::floor(y * inverse));
            for (Integer x = 0; x < w; ++x)
                dst->Pixel(x, y, src->Pixel(ToInteger(std::floor(x * inverse)), sy));
        }
        return q;
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error in Scaleit Win32");
        return nullptr;
    }
}

Integer RedarEdaGetWindowScreenNumber(fw::Window* w) {
    try {
        if (w == nullptr) return 0;
        const Integer count = fw::ScreenCount();
        for (Integer i = 0; i < count; ++i) {
            const fw::Screen s(i);
            // Bounds are inclusive at both ends and summed in 64 bits, so a corner on a shared
            // border matches the lower-numbered screen. A nil window also gives 0.
            const fw::Int64 top = s.Top(), left = s.Left();
            if (top <= w->Top() && w->Top() <= top + s.Height() && left <= w->Left() &&
                w->Left() <= left + s.Width())
                return i;
            fw::Thread::YieldToNext();
        }
        return 0;
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("An exception has occurred in RedarEdaGetWindowScreenNumber");
        return 0;
    }
}

} // namespace RotateModules
