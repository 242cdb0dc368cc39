/*
 * Lays out and paints a row of GradientButton items over a cached gradient picture, and turns
 * mouse events into hover, press and click handling. The mouse handlers set ButtonOver and
 * ButtonDown through IsOnButton and then redraw. RedrawBar reads those two indexes to pick each
 * item's look.
 */
#include "controls/GradientCanvas.h"

#include "controls/GradientButtonModule.h"
#include "controls/mGraphics.h"
#include "framework/threads/Thread.h"

#include <algorithm>

GradientCanvas::GradientCanvas(fw::ControlParent parent) : DoubleBufferCanvas(parent) {}

GradientCanvas::~GradientCanvas() = default;

void GradientCanvas::OnOpen() {
    StartColor = fw::Color(0xCBD2DD);
    EndColor = fw::Color(0xB8C1D0);
    TopColor = fw::Color(0x9D9D9D);
    GradientButtonModule::LoadPictures();
    DoubleBufferCanvas::OnOpen();
}

void GradientCanvas::OnPaint(fw::Graphics& g) {
    RedrawBar(g);
}

void GradientCanvas::AddButton(const ButtonRef& button) {
    Buttons.push_back(button);
    Redraw();
}

GradientCanvas::ButtonRef GradientCanvas::Button(fw::Integer index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return Buttons[index];
}

bool GradientCanvas::TagMatches(const GradientButton& b, const fw::String& tag) {
    // A tag holding an object has no text form to compare.
    if (b.Tag.IsObject()) return false;
    return b.Tag.StringValue() == tag;
}

GradientCanvas::ButtonRef GradientCanvas::GetButtonByTag(const fw::String& tag) {
    const fw::Integer i = GetButtonIndexByTag(tag);
    return i >= 0 ? Buttons[i] : nullptr;
}

fw::Integer GradientCanvas::GetButtonIndexByTag(const fw::String& tag) {
    for (fw::Integer i = 0; i < Count(); ++i) {
        if (TagMatches(*Buttons[i], tag)) return i;
        fw::Thread::YieldToNext();
    }
    return -1;
}

void GradientCanvas::Value(fw::Integer index, fw::Boolean down) {
    if (index < 0 || index >= Count()) return;
    Buttons[index]->Value(down ? 2 : 0);
    Redraw();
}

// Leaves the item in State 2 and redraws twice, before and after ButtonAction, so the handler sees
// the item down.
void GradientCanvas::Pressbutton(fw::Integer index) {
    if (index < 0 || index >= Count()) return;
    Value(index, true);
    if (ButtonAction) ButtonAction(Buttons[index], index);
    Redraw();
}

// Sums ButtonWidth from index to the last item and adds a 15-pixel right margin; widths 30 and 40
// give 85. A negative index counts from 0.
fw::Integer GradientCanvas::GetTotalWidthOfButtonsFromButton(fw::Integer index) {
    fw::Integer total = 0;
    for (fw::Integer i = std::max(index, 0); i < Count(); ++i) {
        total += Buttons[i]->ButtonWidth;
        fw::Thread::YieldToNext();
    }
    return total + 15;
}

void GradientCanvas::RedrawBar(fw::Graphics& g) {
    const fw::Integer w = Width(), h = Height();
    // Rebuilt only when the picture is missing or the width changed; a change of height alone
    // keeps the old picture. The width is clamped to at least 1.
    if (!backpic || backpic->Width() != std::max(1, w)) {
        backpic = fw::Picture::New(std::max(1, w), h, 32);
        if (backpic) {
            fw::Graphics& b = *backpic->Graphics();
            mGraphics::gradient(b, 0, backpic->Height(), StartColor, EndColor);
            b.ForeColor(TopColor);
            b.DrawLine(0, h - 1, w, h - 1);
        }
    }
    if (backpic) g.DrawPicture(backpic, 0, 0);

    // Text items advance by width − 5, others by width + 5. A flexible space jumps x to the bar
    // width less the items after it: width 300 with items of 40 and 60 after it gives 300 − 115 =
    // 185, or x + 5 if that is not past x.
    fw::Integer x = 10;
    for (fw::Integer j = 0; j < Count(); ++j) {
        GradientButton& item = *Buttons[j];
        item.SetTextSizeAndFont(TextSize, TextFont);
        if (item.isText) {
            item.Image(g, x);
            x = x + item.ButtonWidth - 5;
        } else if (item.IsFlexSpace) {
            fw::Integer n = w - GetTotalWidthOfButtonsFromButton(j + 1);
            if (n <= x) n = x + 5;
            x = n;
        } else {
            if (item.State == 2) {
                item.Image(g, x);
            } else if (j == ButtonOver) {
                // State is set to 1 only for drawing and then put back to 0, so the press and
                // release rules never see the rollover state.
                item.State = 1;
                item.Image(g, x);
                item.State = 0;
            } else {
                item.Image(g, x);
            }
            x = x + item.ButtonWidth + 5;
        }
    }
}

fw::Integer GradientCanvas::IsOnButton(fw::Integer x, fw::Integer y) {
    const fw::Integer h = Height();
    // The band matches the slices' 18 rows. Right edges start at 0 and step by width + 5, and a
    // flexible space restarts them at Width less the items from it on. The first item whose right
    // edge lies past x wins.
    const fw::Integer top = (h - 17) / 2 + 1;
    const fw::Integer bottom = (h - 17) / 2 + 18;
    const bool inBand = top <= y && y <= bottom;
    fw::Integer right = 0;
    for (fw::Integer i = 0; i < Count(); ++i) {
        const GradientButton& item = *Buttons[i];
        if (item.IsFlexSpace) right = Width() - GetTotalWidthOfButtonsFromButton(i);
        right = right + item.ButtonWidth + 5;
        if (inBand && x < right) return i;
        fw::Thread::YieldToNext();
    }
    return -1;
}

void GradientCanvas::Event_MouseMove(fw::Integer x, fw::Integer y) {
    ButtonOver = IsOnButton(x, y);
    Redraw();
}

void GradientCanvas::Event_MouseExit() {
    if (ButtonOver >= 0) {
        ButtonOver = -1;
        Redraw();
    }
}

fw::Boolean GradientCanvas::Event_MouseDown(fw::Integer x, fw::Integer y) {
    ButtonDown = IsOnButton(x, y);
    if (ButtonDown >= 0) {
        GradientButton& item = *Buttons[ButtonDown];
        if (!item.Caption.ExactEquals("-") && !item.IsFlexSpace) item.Pressed(true);
    }
    Redraw();
    return true;
}

void GradientCanvas::Event_MouseUp(fw::Integer x, fw::Integer y) {
    if (ButtonDown >= 0 && ButtonDown < Count()) {
        ButtonRef item = Buttons[ButtonDown];
        // A release on the pressed item counts as a click: popup items go to ShowPopup, others to
        // ButtonAction. The release rule runs on the item wherever the pointer is.
        if (IsOnButton(x, y) == ButtonDown) {
            if (item->Popup) {
                if (ShowPopup) ShowPopup(item);
            } else if (ButtonAction) {
                ButtonAction(item, ButtonDown);
            }
        }
        item->MouseUp();
    }
    Redraw();
}
