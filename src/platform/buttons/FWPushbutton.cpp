/*
 * Draws a pill-shaped canvas button. Draw renders one picture from a Look, and DrawNormal,
 * DrawDown and DrawDisabled hand their results to canvasbutton's state pictures. Caption rebuilds
 * all three pictures before refreshing, so every state shows the new text.
 */
#include "platform/buttons/FWPushbutton.h"

#include "controls/mGraphics.h"
#include "framework/core/Numbers.h"
#include "framework/gui/Graphics.h"
#include "support/StringFunctions.h"

struct FWPushbutton::Look {
    fw::Color top, bottom, border, maskLevel;
    fw::Integer widthLess; // the caption may be as wide as the button less this
};

namespace {
const fw::Color kWhite = fw::RGB(255, 255, 255);
} // namespace

FWPushbutton::FWPushbutton(fw::ControlParent parent) : canvasbutton(parent) {}

void FWPushbutton::OnOpen() {
    EnablePress(true);
}

void FWPushbutton::Caption(const fw::String& text) {
    mCaption = text;
    DrawDown();
    DrawNormal();
    DrawDisabled();
    RefreshState(false);
}

fw::Ref<fw::Picture> FWPushbutton::Draw(const Look& look) {
    const fw::Integer W = Width(), H = Height();
    fw::Ref<fw::Picture> p = fw::Picture::New(W, H, 32);
    // If the picture cannot be made, callers return early and keep their previous pictures.
    if (!p) return nullptr;
    fw::Graphics& g = *p->Graphics();
    fw::Graphics& m = *p->Mask(true)->Graphics();
    mGraphics::gradient(g, 0, H, look.top, look.bottom);
    g.ForeColor(look.border);
    g.PenWidth(2);
    // A corner diameter of H on both axes rounds each end into a half circle.
    g.DrawRoundRect(0, 0, W, H, H, H);
    // The mask is white outside the rounded shape and maskLevel inside it.
    m.ForeColor(kWhite);
    m.FillRect(0, 0, W, H);
    m.ForeColor(look.maskLevel);
    m.FillRoundRect(0, 0, W, H, H, H);
    g.ForeColor(kWhite);
    g.TextFont(TextFont);
    g.TextSize(TextSize);
    g.Bold(true);
    // Font, size and bold are set before truncating, so the measurement matches the drawing.
    const fw::String text =
        StringFunctions::TruncString(mCaption, static_cast<fw::Double>(W - look.widthLess), true,
                                     [&g](const fw::String& s) { return g.StringWidth(s); });
    const fw::Integer x = (W - fw::ToInteger(g.StringWidth(text))) / 2;
    // This is the baseline for vertical centring: with H 30, a text height of 16 and an ascent of
    // 12, y is 19.
    const fw::Integer y = (H - g.TextHeight()) / 2 + g.TextAscent();
    g.DrawString(text, x, y);
    return p;
}

void FWPushbutton::DrawNormal() {
    fw::Ref<fw::Picture> p =
        Draw(Look{fw::RGB(61, 61, 61), fw::RGB(27, 27, 27), fw::RGB(184, 187, 193), fw::RGB(17, 17, 17), 8});
    if (!p) return;
    StandbyPicture(p);
    VStandbyPicture(p);
}

void FWPushbutton::DrawDown() {
    fw::Ref<fw::Picture> p = Draw(
        Look{fw::RGB(161, 163, 167), fw::RGB(108, 110, 113), fw::RGB(187, 188, 197), fw::RGB(0, 0, 0), 0});
    if (!p) return;
    PressedPicture(p);
    VPressedPicture(p);
}

void FWPushbutton::DrawDisabled() {
    fw::Ref<fw::Picture> p = Draw(Look{fw::RGB(161, 163, 167), fw::RGB(108, 110, 113), fw::RGB(187, 188, 197),
                                       fw::RGB(153, 153, 153), 0});
    if (!p) return;
    DisabledPicture(p);
}
