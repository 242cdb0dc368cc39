#pragma once
// GradientButton: one item of the gradient button bar, a plain object. Its
// kind comes from caption and flags: flexible space, separator ("-"), text
// item, push item or Aqua item. It measures the width it takes in the bar and
// draws itself at the position the bar gives it. State: 0 up, 1 rollover,
// 2 down.
#include "framework/core/Color.h"
#include "framework/core/String.h"
#include "framework/core/Variant.h"
#include "framework/gui/Graphics.h"

class GradientButton {
public:
    explicit GradientButton(const fw::String& caption);
    virtual ~GradientButton() = default;

    fw::String Caption;
    fw::Color TextColorNormal{0x4D4D4D};
    // Kept for the design; the looks use fixed colours.
    fw::Color TextColorDisabled{0x000000};
    fw::Color TextColorOver{0x000000};
    fw::Color TextColorDown{0x000000};
    fw::Integer ButtonWidth = 0;
    // Each press flips it; a release keeps it.
    fw::Boolean Toggle = false;
    fw::Integer State = 0;
    fw::Variant Tag;
    // Look only: grey caption, no shadow.
    fw::Boolean Disabled = false;
    // Stays down until the owner sets Value 0.
    fw::Boolean Sticky = false;
    fw::Boolean isText = false;
    fw::Boolean IsFlexSpace = false;
    fw::Boolean IsAquaButton = false;
    // Opens a menu: 6 pixels wider, with a down arrow.
    fw::Boolean Popup = false;

    // Draws the item into g with its left edge at x.
    virtual void Image(fw::Graphics& g, fw::Integer x);
    // Stores the caption and measures the item.
    virtual void SetCaption(const fw::String& caption);
    virtual fw::String GetCaption() const { return Caption; }
    // The press rule.
    virtual void Pressed(fw::Boolean b);
    virtual fw::Boolean Pressed() const { return State == 2; }
    // The release rule.
    virtual void MouseUp();
    virtual fw::Boolean Value() const { return State == 2; }
    // Stores the number into State unchanged.
    virtual void Value(fw::Integer v) { State = v; }
    // Measures again when size or font (case ignored) differ from the item's.
    virtual void SetTextSizeAndFont(fw::Integer size, const fw::String& font);

    fw::Integer CaptionWidth() const { return m_captionWidth; }

private:
    void Measure();
    void DrawSlices(fw::Graphics& g, fw::Integer x, fw::Integer y, const fw::Ref<fw::Picture>& left,
                    const fw::Ref<fw::Picture>& fill, const fw::Ref<fw::Picture>& right);

    fw::Integer m_captionWidth = 0;
    fw::Integer TextSize = 0;
    fw::String TextFont = "System";
};
