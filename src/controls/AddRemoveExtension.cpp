/*
 * Draws one of three owner-supplied pictures: disabled when the control is disabled, pressed while
 * a held press stays inside, enabled otherwise. Press and drag set the pressed state only inside
 * the inner area and redraw. A release fires Action under the same test and then resets the state.
 */
#include "controls/AddRemoveExtension.h"

#include "framework/gui/Graphics.h"

AddRemoveExtension::AddRemoveExtension(fw::ControlParent parent) : fw::Canvas(parent) {
    AcceptFocus(false);
}

AddRemoveExtension::~AddRemoveExtension() = default;

void AddRemoveExtension::Update() {
    fw::Ref<fw::Picture> p = !Enabled() ? ImageDisabled : (mState != 0 ? ImagePressed : ImageEnabled);
    // A picture the owner has not set draws nothing.
    if (p) Graphics()->DrawPicture(p, 0, 0);
}

void AddRemoveExtension::Push() {
    if (Action) Action();
}

bool AddRemoveExtension::Inside(fw::Integer x, fw::Integer y) const {
    // Row and column 0 count as outside, so on a control 20 wide x runs from 1 to 19.
    return 1 <= x && x < Width() && 1 <= y && y < Height();
}

void AddRemoveExtension::Event_Paint(fw::Graphics&) {
    Update();
}

fw::Boolean AddRemoveExtension::Event_MouseDown(fw::Integer x, fw::Integer y) {
    mState = Inside(x, y) && Enabled() ? 1 : 0;
    Update();
    return true;
}

void AddRemoveExtension::Event_MouseDrag(fw::Integer x, fw::Integer y) {
    mState = Inside(x, y) && Enabled() ? 1 : 0;
    Update();
}

void AddRemoveExtension::Event_MouseUp(fw::Integer x, fw::Integer y) {
    if (Inside(x, y) && Enabled() && Action) Action();
    mState = 0;
    Update();
}
