/*
 * Paints a glossy button and runs a state machine in pState (0 normal, 1 pressed, 2 disabled)
 * whose setters redraw only on a change. A press inside an enabled button sets 1, and drags switch
 * between 1 and 0 as the pointer leaves and returns. A release inside fires Action through Push
 * and goes back to 0.
 */
#include "controls/AquaButton.h"

#include "framework/core/Numbers.h"

namespace {

fw::Color Darkened(fw::Color c) {
    return fw::RGB(c.Red() - 100, c.Green() - 100, c.Blue() - 100);
}

} // namespace

AquaButton::AquaButton(fw::ControlParent parent) : DoubleBufferCanvas(parent) {}

AquaButton::~AquaButton() = default;

void AquaButton::Caption(const fw::String& caption) {
    if (caption == pCaption) return;
    pCaption = caption;
    Redraw();
}

void AquaButton::BackgroundColor(fw::Color c) {
    if (c == pBGColor) return;
    pBGColor = c;
    Redraw();
}

void AquaButton::State(fw::Integer s) {
    if (s == pState) return;
    pState = s;
    Redraw();
}

void AquaButton::isEnabled(fw::Boolean enabled) {
    State(enabled ? 0 : 2);
    Redraw();
}

void AquaButton::Push() {
    if (Action) Action();
}

bool AquaButton::Inside(fw::Integer x, fw::Integer y) const {
    // Strict bounds leave row and column 0 and the far edges outside the button.
    return 0 < x && x < Width() && 0 < y && y < Height();
}

fw::Boolean AquaButton::Event_MouseDown(fw::Integer x, fw::Integer y) {
    if (!Inside(x, y) || State() == 2) return false;
    State(1);
    return true;
}

void AquaButton::Event_MouseDrag(fw::Integer x, fw::Integer y) {
    State(Inside(x, y) && State() != 2 ? 1 : 0);
}

void AquaButton::Event_MouseUp(fw::Integer x, fw::Integer y) {
    if (!Inside(x, y) || State() == 2) return;
    Push();
    State(0);
}

fw::Ref<fw::Picture> AquaButton::CreateGradient(fw::Integer width, fw::Integer height, fw::Color start,
                                                fw::Color end) {
    fw::Ref<fw::Picture> p = fw::Picture::New(width, height, 32);
    if (!p) return p;
    fw::Graphics& g = *p->Graphics();
    // i runs up to height inclusive, so height + 1 lines are drawn, and each line spans −1 to
    // width + 1 to cover the edge columns. Example: with height 10, i of 5 gives t 0.5, halfway
    // between start and end.
    for (fw::Integer i = 0; i <= height; ++i) {
        // A height of 0 leaves t at 0: the start colour.
        const double t = height == 0 ? 0.0 : static_cast<double>(i) / height;
        g.ForeColor(fw::RGB(fw::ToInteger((1 - t) * start.Red() + t * end.Red()),
                            fw::ToInteger((1 - t) * start.Green() + t * end.Green()),
                            fw::ToInteger((1 - t) * start.Blue() + t * end.Blue())));
        g.DrawLine(-1, i, width + 1, i);
    }
    return p;
}

void AquaButton::OnPaint(fw::Graphics& g) {
    const fw::Integer w = Width(), h = Height(), half = h / 2;
    g.ForeColor(pBGColor);
    g.FillRect(0, 0, w, h);

    fw::Ref<fw::Picture> shade = CreateGradient(w, half, fw::Color(0x505050), fw::Color(0x323232));
    fw::Ref<fw::Picture> gloss = fw::Picture::New(w, half, 32);
    if (shade && gloss) {
        fw::Graphics& gg = *gloss->Graphics();
        gg.ForeColor(fw::Color(0xFFFFFF));
        gg.FillRect(0, 0, w, half);
        // The gradient is drawn into the gloss picture's mask, so the white layer is blended
        // through it over the upper half.
        gloss->Mask(true)->Graphics()->DrawPicture(shade, 0, 0);
        g.DrawPicture(gloss, 0, 0);
    }

    g.TextFont(TextFont.empty() ? fw::String("System") : TextFont);
    g.TextSize(TextSize);
    const fw::Integer textWidth = fw::ToInteger(g.StringWidth(pCaption));
    // Centres the caption. Example: width 100 and a caption 40 wide give x 30. The baseline
    // centres the text height; the white copy is drawn one pixel lower first, so the dark copy on
    // top leaves it as a shadow.
    const fw::Integer x = (w - textWidth) / 2;
    const double base = (h - g.TextHeight()) / 2.0 + g.TextAscent();
    g.ForeColor(fw::Color(0xFFFFFF));
    g.DrawString(pCaption, x, fw::ToInteger(base + 1));
    g.ForeColor(isEnabled() ? fw::Color(0x222222) : Darkened(pBGColor));
    g.DrawString(pCaption, x, fw::ToInteger(base));

    // The border and the disabled caption both use the background darkened by 100 per channel.
    g.ForeColor(isEnabled() ? Darkened(pBGColor) : fw::Color(0xB1B1B1));
    g.DrawRect(0, 0, w, h);

    if (pState == 1) {
        // The pressed look lays a black picture over the whole face through a uniform mid-grey
        // mask.
        if (fw::Ref<fw::Picture> dark = fw::Picture::New(w, h, 32)) {
            fw::Graphics& dg = *dark->Graphics();
            dg.ForeColor(fw::Color(0x000000));
            dg.FillRect(0, 0, w, h);
            fw::Graphics& mg = *dark->Mask(true)->Graphics();
            mg.ForeColor(fw::Color(0x808080));
            mg.FillRect(0, 0, w, h);
            g.DrawPicture(dark, 0, 0);
        }
    }
}
