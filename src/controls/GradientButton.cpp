/*
 * Models one bar item that measures and draws itself. Measure turns the caption's bold width into
 * ButtonWidth. Pressed and MouseUp move State between 0 and 2 by the Toggle and Sticky rules.
 * Image draws the look for the current State, caption kind and Disabled flag at the x the bar
 * gives it.
 */
#include "controls/GradientButton.h"

#include "controls/GradientButtonModule.h"
#include "framework/core/Numbers.h"
#include "framework/gui/Picture.h"
#include "framework/threads/Thread.h"
#include "support/BundlePicture.h"

#include <cmath>

GradientButton::GradientButton(const fw::String& caption) {
    SetCaption(caption);
    TextColorNormal = fw::Color(0x4D4D4D);
}

void GradientButton::SetCaption(const fw::String& caption) {
    Caption = caption;
    Measure();
}

// A 1×1 picture only supplies a graphics context for measuring, and bold matches how Image draws
// captions. Example: a caption 40 wide on a push item with Popup gives 40 + 24 + 6 = 70.
void GradientButton::Measure() {
    fw::Ref<fw::Picture> scratch = fw::Picture::New(1, 1, 8);
    fw::Graphics& g = *scratch->Graphics();
    g.TextSize(TextSize);
    g.Bold(true);
    g.TextFont(TextFont);
    m_captionWidth = fw::ToInteger(std::ceil(g.StringWidth(Caption)));
    if (Caption.ExactEquals("-"))
        ButtonWidth = m_captionWidth;
    else if (isText)
        ButtonWidth = m_captionWidth + 18;
    else
        ButtonWidth = m_captionWidth + 24;
    if (Popup) ButtonWidth += 6;
}

void GradientButton::SetTextSizeAndFont(fw::Integer size, const fw::String& font) {
    if (size == TextSize && font == TextFont) return;
    TextSize = size;
    TextFont = font;
    Measure();
}

// An up item goes down, and a down item goes up again only when not Sticky; a rollover item (State
// 1) is left as it is. Pressed(false) resets to 0 unless Sticky.
void GradientButton::Pressed(fw::Boolean b) {
    if (b) {
        if (State == 0)
            State = 2;
        else if (State == 2 && !Sticky)
            State = 0;
    } else if (!Sticky) {
        State = 0;
    }
}

// With Toggle, the State left by the press survives the release, so successive clicks flip the
// item.
void GradientButton::MouseUp() {
    if (!Toggle && !Sticky) State = 0;
}

// The left slice goes at x, the middle slice on every column from x + 12 to x + w − 12, and the
// right slice at x + w − 12. With w 70 and x 10 the fill covers columns 22 to 68.
void GradientButton::DrawSlices(fw::Graphics& g, fw::Integer x, fw::Integer y,
                                const fw::Ref<fw::Picture>& left, const fw::Ref<fw::Picture>& fill,
                                const fw::Ref<fw::Picture>& right) {
    // A look whose slices are not all there is not drawn.
    if (!left || !fill || !right) return;
    const fw::Integer w = ButtonWidth;
    g.DrawPicture(left, x, y);
    for (fw::Integer c = x + 12; c <= x + w - 12; ++c) {
        g.DrawPicture(fill, c, y);
        fw::Thread::YieldToNext();
    }
    g.DrawPicture(right, x + w - 12, y);
}

void GradientButton::Image(fw::Graphics& g, fw::Integer x) {
    if (Caption.empty()) return;
    namespace m = GradientButtonModule;
    g.TextSize(TextSize);
    g.TextFont(TextFont);
    const fw::Integer textY = (g.Height() - g.TextHeight()) / 2 + g.TextAscent();
    // Centres a 17-pixel-high slice band; with a height of 25 it starts at row 5.
    const fw::Integer picY = (g.Height() - 17) / 2 + 1;
    const fw::Integer w = ButtonWidth;

    if (Caption.ExactEquals("-")) {
        g.ForeColor(fw::Color(0x848A94));
        g.DrawLine(x, 6, x, g.Height() - 6);
        return;
    }
    g.Bold(true);
    if (isText) {
        if (!Disabled) {
            // A white copy one pixel lower gives enabled captions a shadow.
            g.ForeColor(fw::Color(0xFFFFFF));
            g.DrawString(Caption, x + 12, textY + 1);
        }
        g.ForeColor(Disabled ? fw::Color(0x81858C) : TextColorNormal);
        g.DrawString(Caption, x + 12, textY);
        return;
    }
    const fw::Color grey(0x81858C);
    if (!IsAquaButton) {
        switch (State) {
        case 0:
            if (!Disabled) {
                g.ForeColor(fw::Color(0xFFFFFF));
                g.DrawString(Caption, x + 12, textY + 1);
            }
            g.ForeColor(Disabled ? grey : TextColorNormal);
            g.DrawString(Caption, x + 12, textY);
            break;
        case 1:
            DrawSlices(g, x, picY, SearchTypeButtonRolloverL(), SearchTypeButtonRolloverFill(),
                       SearchTypeButtonRolloverR());
            g.ForeColor(Disabled ? grey : fw::Color(0xFFFFFF));
            g.DrawString(Caption, x + 12, textY);
            break;
        case 2:
            DrawSlices(g, x, picY, SearchTypeButtonPressedL(), SearchTypeButtonPressedFill(),
                       SearchTypeButtonPressedR());
            g.ForeColor(Disabled ? grey : fw::Color(0xFFFFFF));
            g.DrawString(Caption, x + 12, textY);
            break;
        default:
            break;
        }
    } else if (State == 0 || State == 1 || State == 2) {
        if (State == 2)
            DrawSlices(g, x, picY, m::PicAquaDownLeft, m::PicAquaDownMid, m::PicAquaDownRight);
        else
            DrawSlices(g, x, picY, m::PicAquaNormLeft, m::PicAquaNormMid, m::PicAquaNormRight);
        g.ForeColor(fw::Color(0x000000));
        g.DrawString(Caption, x + 12, textY);
    }
    // A down-pointing triangle 6 pixels wide, whose tip touches the caption baseline 9 pixels left
    // of the item's right edge.
    if (Popup) g.FillPolygon({0, x + w - 12, textY - 6, x + w - 6, textY - 6, x + w - 9, textY});
}
