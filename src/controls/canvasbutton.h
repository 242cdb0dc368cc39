#pragma once
// canvasbutton: a button made of pictures on a canvas. Six pictures cover
// enabled or disabled (EnablePress), off or on (Value) and, while enabled,
// resting or held; the one that fits the state is shown as the backdrop or
// drawn straight onto the canvas (UseGraphics). A release inside acts by Type
// (0 push, 1 toggle, 2 switch a click only turns on) and raises Action.
//
// Events to the owner: Open, Action, CMMclick (a contextual click; True
// leaves the button alone) and MouseUp (after every release of a press).
// The canvas's other mouse, key, focus and paint events stop here.
#include "framework/core/Ref.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/Picture.h"

#include <functional>

class canvasbutton : public fw::Canvas {
public:
    explicit canvasbutton(fw::ControlParent parent);
    ~canvasbutton() override;

    // Design values, stored as they are before the control opens.
    fw::Boolean EnablePress() const { return mEnablePress; }
    virtual void EnablePress(fw::Boolean b);
    fw::Integer Type() const { return mType; }
    virtual void Type(fw::Integer n);
    fw::Boolean Value() const { return mValue; }
    virtual void Value(fw::Boolean b);
    fw::Boolean UseGraphics() const { return mUseGraphics; }
    virtual void UseGraphics(fw::Boolean b);
    void DesignEnablePress(fw::Boolean b) { mEnablePress = b; }
    void DesignType(fw::Integer n) { mType = n; }
    void DesignUseGraphics(fw::Boolean b) { mUseGraphics = b; }

    fw::Ref<fw::Picture> PressedPic;

    virtual void StandbyPicture(const fw::Ref<fw::Picture>& p);
    virtual void PressedPicture(const fw::Ref<fw::Picture>& p);
    virtual void DisabledPicture(const fw::Ref<fw::Picture>& p);
    virtual void VStandbyPicture(const fw::Ref<fw::Picture>& p);
    virtual void VPressedPicture(const fw::Ref<fw::Picture>& p);
    virtual void VDisabledPicture(const fw::Ref<fw::Picture>& p);
    // Enables the control and the presses together, when Enabled differs.
    virtual void SetEnabled(fw::Boolean b);
    // A click made by code (ignored during another press).
    virtual void Press();
    // A click for a button whose Action closes its window: the held look stays.
    virtual void PressToClose();
    // Derives the state pictures from `pic` (and `mask`, or one made from its
    // light pixels); False when pic is nil or a picture cannot be made.
    virtual fw::Boolean Initialize(const fw::Ref<fw::Picture>& pic, const fw::Ref<fw::Picture>& mask,
                                   fw::Boolean pressedOnly);
    // Shows the picture of the current state.
    virtual void RefreshState(fw::Boolean erase);
    virtual fw::Boolean HasDefaultPicture() const;

    // The state pictures (tests and subclasses).
    fw::Ref<fw::Picture> StandbyPic() const { return standbypic; }
    fw::Ref<fw::Picture> VStandbyPic() const { return vstandbypic; }
    fw::Ref<fw::Picture> VPressedPic() const { return vpressedpic; }
    fw::Ref<fw::Picture> DisabledPic() const { return disabledpic; }
    fw::Ref<fw::Picture> VDisabledPic() const { return Vdisabledpic; }
    // The picture shown now (nil before opening or when its state has none).
    fw::Ref<fw::Picture> ShownPicture() const { return mShown; }

    std::function<void()> Action;
    std::function<fw::Boolean()> CMMclick;

protected:
    void Event_Open() override;
    void Event_Paint(fw::Graphics& g) override;
    fw::Boolean Event_MouseDown(fw::Integer x, fw::Integer y) override;
    void Event_MouseDrag(fw::Integer x, fw::Integer y) override;
    void Event_MouseUp(fw::Integer x, fw::Integer y) override;
    void Event_MouseMove(fw::Integer, fw::Integer) override {}
    void Event_MouseEnter(fw::Integer, fw::Integer) override {}
    void Event_MouseExit() override {}
    void Event_GotFocus() override {}
    void Event_LostFocus() override {}
    fw::Boolean Event_KeyDown(const fw::String&) override { return false; }

    // Raised to the subclass or the owner.
    virtual void OnOpen();
    void DeliverAction();

private:
    void SetPic(const fw::Ref<fw::Picture>& p, fw::Boolean erase);
    bool Inside(fw::Integer x, fw::Integer y) const;

    fw::Boolean standby = false;
    fw::Ref<fw::Picture> standbypic;
    fw::Boolean mEnablePress = false;
    fw::Ref<fw::Picture> disabledpic;
    fw::Integer mType = 0;
    fw::Boolean mValue = false;
    fw::Ref<fw::Picture> vstandbypic;
    fw::Ref<fw::Picture> vpressedpic;
    fw::Ref<fw::Picture> Vdisabledpic;
    fw::Boolean mousein = false;
    fw::Boolean ImOpen = false;
    fw::Boolean ActionEvent = false;
    fw::Boolean mUseGraphics = false;
    fw::Integer Refreshing = 0;
    fw::Ref<fw::Picture> mShown;
};
