/*
 * Plays a window-server transition on a window. It builds a transition spec for the window and
 * creates the transition, then lets the owner change the content and refreshes the window. It then
 * starts the animation, waits out its duration and releases the transition. The length of the wait
 * is kept for LastAnimationMilliseconds.
 */
#include "controls/WindowTransition.h"

#include "framework/core/Numbers.h"
#include "framework/gui/Window.h"
#include "framework/threads/SleepCurrentThread.h"
#include "macos/WindowServerTransitions.h"

namespace {

// Stays -1 until a transition has run.
fw::Integer g_lastSleep = -1;

} // namespace

WindowTransition::WindowTransition(fw::ControlParent parent) : fw::RectControl(parent, new QWidget) {
    Visible(false);
}

WindowTransition::~WindowTransition() = default;

fw::Integer WindowTransition::LastAnimationMilliseconds() {
    return g_lastSleep;
}

void WindowTransition::TransitionWindow(fw::Window* w, fw::Double duration, fw::Integer type,
                                        fw::Integer option) {
    const macos::CGSConnection cid = macos::_CGSDefaultConnection();
    macos::CGSTransitionSpec spec;
    spec.type = static_cast<fw::UInt32>(type);
    spec.option = static_cast<fw::UInt32>(option) | 0x80;
    spec.wid = macos::GetNativeWindowFromWindowRef(w);
    spec.backColor = 0;
    macos::CGSTransitionHandle handle = 0;
    // The owner's change and the window refresh happen between creating and invoking the
    // transition.
    macos::CGSNewTransition(cid, spec, handle);
    if (ChangeApearance) ChangeApearance();
    if (w) w->Refresh(true);
    macos::CGSInvokeTransition(cid, handle, static_cast<fw::Single>(duration));
    // The wait runs the event loop, which draws the animation.
    g_lastSleep = fw::ToInteger(duration * 1000);
    // The duration is in seconds, so 0.5 gives a 500 ms wait.
    fw::SleepCurrentThread(g_lastSleep);
    macos::CGSReleaseTransition(cid, handle);
}
