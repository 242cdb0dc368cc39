#pragma once
// ActionBar: the strip of picture buttons under a list, with a resizer grip
// at its right end. A click on a button is reported through ButtonAction;
// dragging the grip changes the bar's width between Minimum and Maximum and
// moves or resizes the registered controls (ControlsResized reports each
// step before the bar's own width changes).
#include "controls/ActionButton.h"
#include "controls/DoubleBufferCanvas.h"

#include <functional>
#include <memory>
#include <vector>

class ActionBar : public DoubleBufferCanvas {
public:
    using ButtonRef = std::shared_ptr<ActionButton>;

    explicit ActionBar(fw::ControlParent parent);
    ~ActionBar() override;

    // The button under the current press; nil when none.
    ButtonRef ButtonPressed;
    fw::Boolean IncludeResizer = true;
    fw::Integer Minimum = 150;
    fw::Integer Maximum = 300;
    // Distance from the press that started the grip drag to the right edge.
    fw::Integer AnchorOffset = 0;
    fw::Boolean DontDrawRightBorder = false;
    // The background tile; nil draws nothing at all.
    fw::Ref<fw::Picture> ActionBarBackground;

    // Adds a button; it shows from the next paint on.
    virtual void AddButton(const ButtonRef& button);
    // Case ignored; nil for an empty identifier or no match.
    virtual ButtonRef GetButtonByIdentifier(const fw::String& identifier);
    // The button whose last drawn span holds x (both ends); nil when none.
    virtual ButtonRef InTab(fw::Integer x);
    virtual void DrawActionBar(fw::Graphics& g);
    // Registers the controls of the window in the band top ... bottom that
    // start between the bar's left edge and 5 pixels right of its right edge.
    virtual void CollectNearbyControls(fw::Integer top, fw::Integer bottom);
    virtual void SetResizerPic(const fw::Ref<fw::Picture>& picture) { ResizerImage = picture; }
    // A control to follow the grip: adjustWidth keeps its right edge,
    // keepCenter moves it by half the change.
    virtual void AddControl(fw::RectControl* control, fw::Boolean adjustWidth, fw::Boolean keepCenter);

    // Events beyond Open.
    std::function<void(const ButtonRef& button)> ButtonAction;
    std::function<void(fw::Integer delta)> ControlsResized;

protected:
    void OnOpen() override;
    void OnPaint(fw::Graphics& g) override;
    void Event_MouseDrag(fw::Integer x, fw::Integer y) override;
    void Event_MouseUp(fw::Integer x, fw::Integer y) override;
    fw::Boolean Event_MouseDown(fw::Integer x, fw::Integer y) override;
    void Event_MouseMove(fw::Integer x, fw::Integer y) override;
    void Event_MouseExit() override;

    fw::Integer mLastX = 0;
    fw::Integer mLastY = 0;
    fw::Ref<fw::Picture> ResizerImage;

private:
    void ResizeControls(fw::Integer delta);
    void DrawNow();

    std::vector<ButtonRef> Buttons;
    fw::Integer ButtonCount = 0;
    std::vector<fw::RectControl*> ResizeControlsList;
    std::vector<fw::Boolean> AdjustControlWidth;
    std::vector<fw::Boolean> KeepControlCenter;
    fw::Boolean DoResize = false;
    fw::Integer mXAnchor = 0;
};
