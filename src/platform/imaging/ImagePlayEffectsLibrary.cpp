/*
 * Implements picture effects as free functions. Results are built in new 32-bit pictures drawn
 * with the old renderer. Brightness and Contrast build a 256-entry table and apply it in place
 * through the picture's RGB surface. Resize by percent chooses a scaled draw, a row-by-row draw,
 * the nearest pixel, or ScalePicture's four-sample average; Resize to a size works out the target
 * dimensions and does one scaled draw. Blur either stacks shifted copies through an overlay with a
 * mid-grey mask, or shrinks, blurs and enlarges again through Resize. Shadow builds on Blur,
 * Brightness and Contrast applied to the picture's mask.
 */
#include "platform/imaging/ImagePlayEffectsLibrary.h"

#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/gui/RGBSurface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace ImagePlayEffectsLibrary {

namespace {

// The margin per unit of radius that a grown blur or a shadow adds on each side: radius 10 gives
// Int(33.0) pixels.
constexpr Double kMarginFactor = 3.3;
// The mask value given to an overlay so that, drawn over another picture, it is only partly
// opaque.
const fw::Color kOverlayMask = fw::RGB(0x7F, 0x7F, 0x7F);

Integer Int(Double x) {
    return fw::ToInteger(x);
}

// A new 32-bit picture with the plain renderer; nil when it cannot be made.
PictureRef NewPicture(Integer w, Integer h) {
    PictureRef p = fw::Picture::New(w, h, 32);
    if (p) p->Graphics()->UseOldRenderer(true);
    return p;
}

// Sets the renderer each time a Graphics is taken, so masks and pictures not made by NewPicture
// also draw plain.
fw::Graphics& Plain(const PictureRef& p) {
    fw::Graphics& g = *p->Graphics();
    g.UseOldRenderer(true);
    return g;
}

// Leaves c as the fore colour of g.
void Fill(fw::Graphics& g, fw::Color c) {
    g.ForeColor(c);
    g.FillRect(0, 0, g.Width(), g.Height());
}

// A picture without an RGB surface is left as it is.
void ApplyMap(const PictureRef& picture, const std::array<Integer, 256>& map) {
    fw::Ref<fw::RGBSurface> surface = picture->RGBSurface();
    if (!surface) return;
    surface->Transform(map);
}

} // namespace

// Nil for a nil picture or when the copy cannot be made. The copy is always 32 bits deep, whatever
// the source depth.
PictureRef CopyPicture(const PictureRef& picture) {
    if (!picture) return nullptr;
    PictureRef copy = NewPicture(picture->Width(), picture->Height());
    if (!copy) return nullptr;
    Plain(copy).DrawPicture(picture, 0, 0);
    return copy;
}

// With amount 40, level 10 maps to 50 and 230 maps to 255. With -40, level 30 maps to 0.
void Brightness(const PictureRef& picture, Integer amount) {
    if (amount == 0 || !picture) return;
    std::array<Integer, 256> map{};
    for (Integer i = 0; i < 256; ++i)
        map[i] = std::clamp(i + amount, 0, 255);
    ApplyMap(picture, map);
}

// Each level moves away from pivot by percent of its distance. With 50 % and pivot 127, level 147
// maps to 157 and 107 to 97. At -100 % every level maps to pivot.
void Contrast(const PictureRef& picture, Double percent, Integer pivot) {
    if (percent == 0 || !picture) return;
    std::array<Integer, 256> map{};
    for (Integer i = 0; i < 256; ++i)
        map[i] = Int(std::clamp(i + (percent / 100.0) * (i - pivot), 0.0, 255.0));
    ApplyMap(picture, map);
}

// Each destination pixel is the truncated mean of four source pixels. For a 100-wide source scaled
// to 50, the factor is exactly 0.5, so step is 1 and shift 0, and column 10 averages source
// columns 20 and 21.
PictureRef ScalePicture(const PictureRef& picture, Integer width, Integer height) {
    if (!picture) return nullptr;
    fw::Ref<fw::RGBSurface> src = picture->RGBSurface();
    if (!src) return nullptr;
    PictureRef dest = NewPicture(width, height);
    if (!dest) return nullptr;
    const Integer W = picture->Width(), H = picture->Height();
    auto stepShift = [](Double factor, Double& step, Double& shift) {
        if (factor > 0.5)
            step = 0.5, shift = 0.45;
        else if (factor < 0.5)
            step = 2, shift = 0.75;
        else
            step = 1, shift = 0;
    };
    Double stepX, shiftX, stepY, shiftY;
    stepShift(static_cast<Double>(width) / W, stepX, shiftX);
    stepShift(static_cast<Double>(height) / H, stepY, shiftY);
    // Samples just outside the source take the nearest edge pixel.
    auto cx = [W](Double x) { return std::clamp(Int(x), 0, W - 1); };
    auto cy = [H](Double y) { return std::clamp(Int(y), 0, H - 1); };
    // The source columns depend only on the destination column, so they are worked out once and
    // reused for every row.
    std::vector<Integer> x0(width), x1(width);
    for (Integer k = 0; k < width; ++k) {
        const Double sx = (static_cast<Double>(W) / width) * k - shiftX;
        x0[k] = cx(sx);
        x1[k] = cx(sx + stepX);
    }
    fw::Ref<fw::RGBSurface> out = dest->RGBSurface();
    for (Integer j = 0; j < height; ++j) {
        const Double sy = (static_cast<Double>(H) / height) * j - shiftY;
        const Integer y0 = cy(sy), y1 = cy(sy + stepY);
        for (Integer k = 0; k < width; ++k) {
            // Summing before dividing by 4 keeps the mean within 0 to 255; the division truncates.
            const fw::Color a = src->Pixel(x0[k], y0), b = src->Pixel(x1[k], y0), c = src->Pixel(x0[k], y1),
                            d = src->Pixel(x1[k], y1);
            out->Pixel(k, j,
                       fw::RGB((a.Red() + b.Red() + c.Red() + d.Red()) / 4,
                               (a.Green() + b.Green() + c.Green() + d.Green()) / 4,
                               (a.Blue() + b.Blue() + c.Blue() + d.Blue()) / 4));
        }
    }
    return dest;
}

PictureRef Resize(const PictureRef& picture, Double percent, Integer mode) {
    // At 100 % the same shared picture is returned, not a copy.
    if (!picture || percent == 100) return picture;
    const Integer W = picture->Width(), H = picture->Height();
    const Double f = percent / 100.0;
    const Double TW = f * W, TH = f * H;
    if (TW == 0 || TH == 0) return picture;
    // ScalePicture is always given a 32-bit source. A picture of any other depth is first drawn
    // into a new 32-bit copy, and if that fails the original is returned.
    if (mode == 2) {
        PictureRef source = picture;
        if (picture->Depth() != 32) {
            source = NewPicture(W, H);
            if (!source) return picture;
            Plain(source).DrawPicture(picture, 0, 0);
        }
        return ScalePicture(source, Int(TW), Int(TH));
    }
    // Automatic mode: under 11 % nearest pixel (5 % gives 4), under 50 % row by row (30 % gives
    // 3), otherwise a scaled draw (80 % or 150 % gives 0).
    if (mode == 1) mode = f < 0.11 ? 4 : (f < 0.5 ? 3 : 0);
    PictureRef dest = NewPicture(Int(TW), Int(TH));
    if (!dest) return picture;
    // The sizes are read back from dest rather than recomputed from TW and TH.
    const Integer dw = dest->Width(), dh = dest->Height();
    fw::Graphics& g = Plain(dest);
    if (mode == 3) {
        // Each destination row stretches one source row across the width. With H 200 and dh 50,
        // row 10 takes source row 40.
        for (Integer i = 0; i < dh; ++i)
            g.DrawPicture(picture, 0, i, dw, 1, 0, Int((static_cast<Double>(H) / dh) * i), W, 1);
    } else if (mode == 4) {
        fw::Ref<fw::RGBSurface> src = picture->RGBSurface();
        fw::Ref<fw::RGBSurface> out = dest->RGBSurface();
        if (src && out) {
            for (Integer j = 0; j < dh; ++j) {
                // min keeps the sampled row and column inside the source.
                const Integer y = std::min(H - 1, Int((static_cast<Double>(H) / dh) * j));
                for (Integer k = 0; k < dw; ++k)
                    out->Pixel(k, j, src->Pixel(std::min(W - 1, Int((static_cast<Double>(W) / dw) * k)), y));
            }
        }
    } else {
        g.DrawPicture(picture, 0, 0, dw, dh, 0, 0, W, H);
    }
    return dest;
}

PictureRef Resize(const PictureRef& picture, Integer width, Integer height, Integer sizeMode) {
    if (!picture) return nullptr;
    const Integer W = picture->Width(), H = picture->Height();
    Integer tw = 0, th = 0;
    switch (sizeMode) {
    case 0:
        tw = width, th = height;
        break;
    case 1:
        // Each axis has its own percent: W 200 with width 50 gives 100.
        tw = Int(W * static_cast<Double>(width) / 100), th = Int(H * static_cast<Double>(height) / 100);
        break;
    case 2:
        tw = W, th = H;
        // Shrinks by the overflowing axis until both fit, and never enlarges. For 400×400 into
        // 200×100, the first pass gives 200×200 and the second 100×100.
        while ((width < tw || height < th) && tw > 0 && th > 0) {
            const Double f = width < tw ? static_cast<Double>(width) / tw : static_cast<Double>(height) / th;
            tw = Int(tw * f), th = Int(th * f);
        }
        break;
    case 4:
        fw::Beep();
        fw::MsgBox("kResizeModeRestrictToPercent not implemented.");
        return nullptr;
    default:
        break;
    }
    // Unknown size modes leave both at 0, so the picture itself is returned.
    if (tw == 0 && th == 0) return picture;
    PictureRef dest = NewPicture(tw, th);
    if (!dest) return picture;
    Plain(dest).DrawPicture(picture, 0, 0, tw, th, 0, 0, W, H);
    return dest;
}

PictureRef Blur(const PictureRef& picture, Double radius, Integer quality, Integer direction,
                Boolean blendSource, Boolean grow) {
    if (radius == 0) return picture;
    if (!picture) return nullptr;
    const Integer W = picture->Width(), H = picture->Height();
    // A grown blur pads the canvas by D on each side, so the spread is not cut at the edges.
    const Integer D = grow ? Int(radius * kMarginFactor) : 0;
    PictureRef canvas = NewPicture(W + 2 * D, H + 2 * D);
    if (!canvas) return picture;
    Plain(canvas).DrawPicture(picture, D, D);
    const Integer CW = canvas->Width(), CH = canvas->Height();
    PictureRef overlay;

    // Fast path: K shortens the radius, so radius 10 gives 10 − 4 = 6. Quality 2 above radius 5
    // blurs 3 at quarter size, then 4 at half size. Otherwise the blur is K at half size, plus a
    // 1-pixel pass for quality 1. Every pass uses quality 0, and the result is sized back to
    // CW×CH.
    if ((quality == 1 || quality == 2) && radius > 1) {
        const Integer K = Int(radius - fw::Round(radius * 0.4));
        if (quality == 2 && radius > 5) {
            canvas = Resize(canvas, 25.0);
            canvas = Blur(canvas, K * 0.5, 0, direction, false);
            canvas = Resize(canvas, 200.0);
            canvas = Blur(canvas, std::max(radius * 0.4, 1.0), 0, direction, false);
            canvas = Resize(canvas, CW, CH, 0);
        } else {
            canvas = Resize(canvas, 50.0);
            canvas = Blur(canvas, K, 0, direction, false);
            canvas = Resize(canvas, CW, CH, 0);
            if (quality == 1) canvas = Blur(canvas, 1, 0, direction, false);
        }
    } else {
        // Slow path: for each n from the radius down to 1, the canvas is copied into the partly
        // opaque overlay four times, and each copy is drawn back shifted by n. Radius 2 with an
        // orthogonal direction gives eight blends.
        overlay = NewPicture(CW, CH);
        // If the overlay cannot be made, the padded canvas is returned unblurred.
        if (!overlay) return canvas;
        Fill(Plain(overlay->Mask(true)), kOverlayMask);
        fw::Graphics& og = Plain(overlay);
        fw::Graphics& cg = Plain(canvas);
        for (Integer n = Int(std::fabs(radius)); n >= 1; --n) {
            const Integer offsets[2][4][2] = {{{-n, -n}, {-n, n}, {n, n}, {n, -n}},
                                              {{-n, 0}, {n, 0}, {0, -n}, {0, n}}};
            for (const auto& o : offsets[direction == 0 ? 0 : 1]) {
                og.DrawPicture(canvas, 0, 0);
                cg.DrawPicture(overlay, o[0], o[1]);
            }
        }
    }

    // Draws the original, partly opaque, over the blur at (D, D). Without growth the overlay is
    // already W×H with its grey mask, so it is reused. Otherwise a new W×H picture gets the mask.
    if (blendSource && canvas) {
        PictureRef half = (overlay && !grow) ? overlay : NewPicture(W, H);
        if (half) {
            if (half != overlay) Fill(Plain(half->Mask(true)), kOverlayMask);
            Plain(half).DrawPicture(picture, 0, 0);
            Plain(canvas).DrawPicture(half, D, D);
        }
    }
    return canvas;
}

PictureRef Shadow(const PictureRef& picture, Integer radius, Double xOffsetPercent, Double yOffsetPercent,
                  Integer brightness, Integer contrast, fw::Color colour) {
    if (!picture) return nullptr;
    const Integer W = picture->Width(), H = picture->Height();
    // The offsets in pixels: W 200 at 5 % gives O = 10.
    const Integer O = Int(W * xOffsetPercent / 100), P = Int(H * yOffsetPercent / 100);
    PictureRef mask = picture->Mask(true);
    // A grown blur of the mask with kMarginFactor gives a shape M larger on each side, which
    // matches the margin below.
    PictureRef shape = radius > 0 ? Blur(mask, radius, 1, 1, false, true) : CopyPicture(mask);
    if (!shape) return picture;
    Brightness(shape, brightness);
    Contrast(shape, contrast, 127);
    const Integer M = Int(radius * kMarginFactor);
    // Big enough for the picture, a margin M on every side, and the offset.
    PictureRef result = NewPicture(Int(2.0 * M + W + std::abs(O)), Int(2.0 * M + H + std::abs(P)));
    if (!result) return picture;
    fw::Graphics& g = Plain(result);
    Fill(g, colour);
    // With a negative offset the picture moves right by it (or down), so the shadow, drawn at 0,
    // falls left of it (or above).
    const Integer X = xOffsetPercent < 0 ? M + std::abs(O) : M;
    const Integer Y = yOffsetPercent < 0 ? M + std::abs(P) : M;
    g.DrawPicture(picture, X, Y);
    // The result's mask starts white everywhere. Then the shadow shape is drawn into it, and after
    // that the picture's own shape in black, so only the shadow and the picture show over the
    // colour fill.
    fw::Graphics& rm = Plain(result->Mask(true));
    Fill(rm, fw::RGB(255, 255, 255));
    rm.DrawPicture(shape, O >= 1 ? O : 0, P >= 1 ? P : 0);
    // A black picture with the source's mask. Drawing it marks the picture's own area in the
    // result mask.
    PictureRef solid = NewPicture(W, H);
    if (!solid) return picture;
    Plain(solid->Mask(true)).DrawPicture(mask, 0, 0);
    Fill(Plain(solid), fw::RGB(0, 0, 0));
    rm.DrawPicture(solid, X, Y);
    return result;
}

} // namespace ImagePlayEffectsLibrary
