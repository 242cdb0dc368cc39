/*
 * Draws an add picture at x 0 and a remove picture at x 23, and tracks the held half in mButton (0
 * none, 1 add, 2 remove). Presses and drags redraw at once. A release chooses Add or Remove from
 * the pointer's position, not from mButton, then clears the pressed look.
 */
#include "controls/AddRemoveButtons.h"

#include "framework/gui/Graphics.h"
#include "support/BundlePicture.h"

namespace {

void DrawAt(fw::Graphics& g, const fw::Ref<fw::Picture>& p, fw::Integer x) {
    if (p) g.DrawPicture(p, x, 0);
}

} // namespace

AddRemoveButtons::AddRemoveButtons(fw::ControlParent parent) : fw::Canvas(parent) {
    AcceptFocus(false);
}

AddRemoveButtons::~AddRemoveButtons() = default;

// The held half is drawn only with its pressed picture. The other half gets its normal picture
// when both its own flag and the control are enabled, and its disabled picture otherwise.
void AddRemoveButtons::Update() {
    fw::Graphics& g = *Graphics();
    const bool enabled = Enabled();
    if (mButton != 1) DrawAt(g, mAddEnabled && enabled ? PicAdd() : PicAddDisabled(), 0);
    if (mButton != 2) DrawAt(g, mRemoveEnabled && enabled ? PicRemove() : PicRemoveDisabled(), 23);
    if (mButton == 1) DrawAt(g, PicAddPressed(), 0);
    if (mButton == 2) DrawAt(g, PicRemovePressed(), 23);
}

void AddRemoveButtons::AddEnabled(fw::Boolean b) {
    mAddEnabled = b;
    Update();
}

void AddRemoveButtons::RemoveEnabled(fw::Boolean b) {
    mRemoveEnabled = b;
    Update();
}

void AddRemoveButtons::PushRemove() {
    if (Remove) Remove();
}

void AddRemoveButtons::PushAdd() {
    if (Add) Add();
}

void AddRemoveButtons::Event_Open() {
    mAddEnabled = true;
    mRemoveEnabled = true;
    Width(45);
    Height(20);
    fw::Canvas::Event_Open();
}

void AddRemoveButtons::Event_Paint(fw::Graphics&) {
    Update();
}

fw::Integer AddRemoveButtons::HalfAt(fw::Integer x) const {
    fw::Integer half = 0;
    // Column 0 belongs to neither half, and a disabled half yields 0, so it never draws pressed.
    // Example: x 0 gives 0, and x 30 with remove enabled gives 2.
    if (1 <= x && x <= 22 && mAddEnabled) half = 1;
    if (23 <= x && x < Width() && mRemoveEnabled) half = 2;
    return half;
}

fw::Boolean AddRemoveButtons::Event_MouseDown(fw::Integer x, fw::Integer y) {
    mButton = HalfAt(x);
    Update();
    if (MouseDownHalf) MouseDownHalf(x, y, mButton);
    return true;
}

void AddRemoveButtons::Event_MouseDrag(fw::Integer x, fw::Integer y) {
    // Dragging outside rows 1 to Height − 1 drops the pressed look until the pointer returns.
    mButton = (1 <= y && y < Height()) ? HalfAt(x) : 0;
    Update();
}

void AddRemoveButtons::Event_MouseUp(fw::Integer x, fw::Integer y) {
    if (1 <= y && y < Height()) {
        if (1 <= x && x <= 22 && mAddEnabled) {
            if (Add) Add();
        } else if (23 <= x && x < Width() && mRemoveEnabled) {
            if (Remove) Remove();
        }
    }
    mButton = 0;
    Update();
}
