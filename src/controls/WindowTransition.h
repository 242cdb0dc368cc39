#pragma once
// WindowTransition: an invisible control that runs a page-change effect on
// its window: it captures the window, lets the owner change the content in
// ChangeApearance, refreshes the window and animates from the captured look
// to the new one for the duration, waiting on the event loop meanwhile.
#include "framework/gui/RectControl.h"

#include <functional>

class WindowTransition : public fw::RectControl {
public:
    explicit WindowTransition(fw::ControlParent parent);
    ~WindowTransition() override;

    // type 9 with option 1 or 2: the two mirror-image page turns.
    virtual void TransitionWindow(fw::Window* w, fw::Double duration, fw::Integer type, fw::Integer option);

    // The length of the last wait in milliseconds (tests).
    static fw::Integer LastAnimationMilliseconds();

    // Raised once per transition, after the capture; the owner changes the
    // window's content here.
    std::function<void()> ChangeApearance;
};
