/*
 * Builds its standby, pressed and disabled pictures itself whenever the caption is set. DrawLook
 * paints each one: a gradient between two colours, a grey rounded outline, a mask filled white
 * except for the rounded rectangle, and the caption, truncated and centred.
 */
#include "controls/PBGradientButton.h"

#include "controls/mGraphics.h"
#include "framework/core/Numbers.h"
#include "framework/gui/Graphics.h"
#include "support/StringFunctions.h"

PBGradientButton::PBGradientButton(fw::ControlParent parent) : canvasbutton(parent) {}

PBGradientButton::~PBGradientButton() = default;

void PBGradientButton::OnOpen() {
    EnablePress(true);
}

// The pictures take the control's current size, so after a resize the caption must be set again
// for them to match.
void PBGradientButton::Caption(const fw::String& text) {
    mCaption = text;
    DrawDown();
    DrawNormal();
    DrawDisabled();
    RefreshState(false);
}

fw::Ref<fw::Picture> PBGradientButton::DrawLook(fw::Color top, fw::Color bottom) {
    const fw::Integer w = Width(), h = Height();
    fw::Ref<fw::Picture> p = fw::Picture::New(w, h, 32);
    // A picture that could not be made is returned empty, and the callers then keep their old
    // pictures.
    if (!p) return p;
    fw::Graphics& g = *p->Graphics();
    mGraphics::gradient(g, 0, h, top, bottom);
    g.ForeColor(fw::Color(0xA0A0A0));
    g.PenWidth(1);
    g.PenHeight(1);
    g.DrawRoundRect(0, 0, w, h, 12, 12);

    fw::Graphics& mg = *p->Mask(true)->Graphics();
    mg.ForeColor(fw::Color(0xFFFFFF));
    mg.FillRect(0, 0, w, h);
    mg.ForeColor(fw::Color(0x111111));
    mg.FillRoundRect(0, 0, w, h, 12, 12);

    // The caption is cut to fit a width 8 pixels less than the control's.
    const fw::String shown =
        StringFunctions::TruncString(mCaption, w - 8, true, g.TextFont(), fw::ToInteger(g.TextSize()));
    g.TextFont(TextFont);
    g.TextSize(TextSize);
    g.ForeColor(fw::Color(0x000000));
    // Centring: a width of 100 and a string width of 40 give x = 31.
    const fw::Integer x = fw::ToInteger(w - g.StringWidth(shown)) / 2 + 1;
    const fw::Integer y = (h - g.TextHeight()) / 2 + g.TextAscent();
    g.DrawString(shown, x, y);
    return p;
}

void PBGradientButton::DrawNormal() {
    if (fw::Ref<fw::Picture> p = DrawLook(fw::Color(0xFFFFFE), fw::Color(0xBFBDBE))) {
        StandbyPicture(p);
        VStandbyPicture(p);
    }
}

void PBGradientButton::DrawDown() {
    if (fw::Ref<fw::Picture> p = DrawLook(fw::Color(0x848284), fw::Color(0xA6A7A7))) {
        PressedPicture(p);
        VPressedPicture(p);
    }
}

void PBGradientButton::DrawDisabled() {
    if (fw::Ref<fw::Picture> p = DrawLook(fw::Color(0xFEFEFE), fw::Color(0xD4D4D5))) DisabledPicture(p);
}
