#pragma once
// AddRemoveButtons: the 45 x 20 pair of picture buttons under a list: an add
// half (columns 1 to 22) and a remove half (23 to the right edge). A release
// on a usable half raises Add or Remove, by the half under the pointer then;
// every press raises MouseDown with the half drawn pressed (0 none).
#include "framework/gui/Canvas.h"

#include <functional>

class AddRemoveButtons : public fw::Canvas {
public:
    explicit AddRemoveButtons(fw::ControlParent parent);
    ~AddRemoveButtons() override;

    // Draws the halves straight into the control's own graphics.
    virtual void Update();
    fw::Boolean AddEnabled() const { return mAddEnabled; }
    fw::Boolean RemoveEnabled() const { return mRemoveEnabled; }
    virtual void AddEnabled(fw::Boolean b);
    virtual void RemoveEnabled(fw::Boolean b);
    // Raise Remove or Add as a click would, whatever the halves' state.
    virtual void PushRemove();
    virtual void PushAdd();

    std::function<void()> Add;
    std::function<void()> Remove;
    // The press, with the half drawn pressed (0 none, 1 add, 2 remove).
    std::function<void(fw::Integer x, fw::Integer y, fw::Integer half)> MouseDownHalf;

protected:
    void Event_Open() override;
    void Event_Paint(fw::Graphics& g) override;
    fw::Boolean Event_MouseDown(fw::Integer x, fw::Integer y) override;
    void Event_MouseDrag(fw::Integer x, fw::Integer y) override;
    void Event_MouseUp(fw::Integer x, fw::Integer y) override;
    fw::Boolean Event_KeyDown(const fw::String&) override { return false; }
    void Event_MouseEnter(fw::Integer, fw::Integer) override {}
    void Event_MouseExit() override {}
    void Event_MouseMove(fw::Integer, fw::Integer) override {}
    void Event_GotFocus() override {}
    void Event_LostFocus() override {}
    void Event_EnableMenuItems() override {}
    void Event_DropObject(const fw::Ref<fw::DragItem>&, fw::Integer) override {}

private:
    fw::Integer HalfAt(fw::Integer x) const;

    fw::Integer mButton = 0;
    fw::Boolean mAddEnabled = false;
    fw::Boolean mRemoveEnabled = false;
};
