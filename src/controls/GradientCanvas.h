#pragma once
// GradientCanvas: a horizontal bar of GradientButton items on a vertical
// gradient. Items are laid out left to right, 5 pixels apart; a flexible
// space pushes the items after it to the right end. The item under the
// pointer shows its rollover look, the one under a held button its pressed
// look; a click reports the item through ButtonAction, or ShowPopup for an
// item with Popup set. Tags compare as text, case ignored.
#include "controls/DoubleBufferCanvas.h"
#include "controls/GradientButton.h"

#include <functional>
#include <memory>
#include <vector>

class GradientCanvas : public DoubleBufferCanvas {
public:
    using ButtonRef = std::shared_ptr<GradientButton>;

    explicit GradientCanvas(fw::ControlParent parent);
    ~GradientCanvas() override;

    fw::Color StartColor{0xCBD2DD};
    fw::Color EndColor{0xB8C1D0};
    // The line across the bar's bottom row.
    fw::Color TopColor{0x9D9D9D};
    fw::Integer TextSize = 12;
    fw::String TextFont = "System";

    virtual void AddButton(const ButtonRef& button);
    virtual void RedrawBar(fw::Graphics& g);
    // Index of the item at x, y; -1 for none.
    virtual fw::Integer IsOnButton(fw::Integer x, fw::Integer y);
    // Nil outside 0 ... Count - 1.
    virtual ButtonRef Button(fw::Integer index) const;
    // Presses the item by program and raises ButtonAction.
    virtual void Pressbutton(fw::Integer index);
    // Sets the item's Value to 2 (True) or 0 and redraws; raises nothing.
    virtual void Value(fw::Integer index, fw::Boolean down);
    virtual fw::Integer Count() const { return static_cast<fw::Integer>(Buttons.size()); }
    virtual ButtonRef GetButtonByTag(const fw::String& tag);
    // -1 when no item carries the tag.
    virtual fw::Integer GetButtonIndexByTag(const fw::String& tag);

    // Events.
    std::function<void(const ButtonRef& button, fw::Integer index)> ButtonAction;
    std::function<void(const ButtonRef& button)> ShowPopup;

protected:
    void OnOpen() override;
    void OnPaint(fw::Graphics& g) override;
    void Event_MouseMove(fw::Integer x, fw::Integer y) override;
    fw::Boolean Event_MouseDown(fw::Integer x, fw::Integer y) override;
    void Event_MouseUp(fw::Integer x, fw::Integer y) override;
    void Event_MouseExit() override;

private:
    fw::Integer GetTotalWidthOfButtonsFromButton(fw::Integer index);
    static bool TagMatches(const GradientButton& b, const fw::String& tag);

    std::vector<ButtonRef> Buttons;
    fw::Integer ButtonOver = -1;
    fw::Integer ButtonDown = -1;
    fw::Ref<fw::Picture> backpic;
};
