#pragma once
// AddRemoveExtension: one picture button drawn from three pictures its owner
// supplies (enabled, disabled, pressed); a release inside the enabled control
// raises Action.
#include "framework/gui/Canvas.h"
#include "framework/gui/Picture.h"

#include <functional>

class AddRemoveExtension : public fw::Canvas {
public:
    explicit AddRemoveExtension(fw::ControlParent parent);
    ~AddRemoveExtension() override;

    // Assigning a picture does not redraw.
    fw::Ref<fw::Picture> ImageEnabled;
    fw::Ref<fw::Picture> ImageDisabled;
    fw::Ref<fw::Picture> ImagePressed;

    virtual void Update();
    // Raises Action, enabled or not.
    virtual void Push();

    std::function<void()> Action;

protected:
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
    bool Inside(fw::Integer x, fw::Integer y) const;

    fw::Integer mState = 0;
};
