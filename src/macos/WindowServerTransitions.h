#pragma once
// The window server's transitions: a transition captures a window's look when
// it is made, animates from that look to the window's present one when
// invoked (the event loop must run meanwhile), and is removed when released.
// Type 9 with option 1 or 2 are two mirror-image page turns.
#include "framework/core/Types.h"

namespace fw {
class Window;
}

namespace macos {

using CGSConnection = fw::Integer;
using CGSTransitionHandle = fw::Integer;

// The 20-byte description: reserved, type, option, window number, background.
struct CGSTransitionSpec {
    fw::UInt32 reserved = 0;
    fw::UInt32 type = 0;
    fw::UInt32 option = 0;
    fw::UInt32 wid = 0;
    fw::UInt32 backColor = 0;
};

CGSConnection _CGSDefaultConnection();
// The window server's number of the window (0 for none).
fw::UInt32 GetNativeWindowFromWindowRef(fw::Window* window);
// Captures the window named in `spec`; `handle` is 0 when it names none.
fw::Integer CGSNewTransition(CGSConnection cid, const CGSTransitionSpec& spec, CGSTransitionHandle& handle);
// Starts the animation over `seconds`; returns at once.
fw::Integer CGSInvokeTransition(CGSConnection cid, CGSTransitionHandle handle, fw::Single seconds);
// Ends and removes the transition.
fw::Integer CGSReleaseTransition(CGSConnection cid, CGSTransitionHandle handle);
// Transitions made and not yet released (tests).
fw::Integer CGSOpenTransitionCount();

} // namespace macos
