/*
 * Window helpers built on native window calls. SmoothResize computes a target structure rectangle
 * by shifting the edges away from the anchor by the size change, or splitting the change half to
 * each side for the centre anchors. It then animates to that rectangle and writes the framework
 * geometry. The version tests compare the Gestalt "sysv" value with fixed thresholds.
 */
#include "platform/windows/CarbonDeclares.h"

#include "framework/core/Numbers.h"
#include "framework/core/RuntimeException.h"
#include "framework/gui/Window.h"
#include "macos/Appearance.h"
#include "macos/Gestalt.h"
#include "macos/WindowManager.h"

namespace CarbonDeclares {

namespace {

fw::Window& NotNilWindow(fw::Window* w) {
    // Every public helper taking a window throws on null instead of making a native call.
    if (!w) throw fw::NilObjectException("Nil object");
    return *w;
}

// With change 6, base 100 gives 97 for sign -1 and 103 for sign +1.
int16_t Half(Integer base, Integer change, int sign) {
    // A half pixel of an odd change is dropped (the conversion truncates).
    return static_cast<int16_t>(fw::ToInteger(base + sign * (change / 2.0)));
}

Integer SystemVersion() {
    Integer version = 0;
    macos::Gestalt("sysv", version); // a failed query leaves 0
    return version;
}

} // namespace

void SmoothResize(fw::Window* window, Integer width, Integer height, Integer anchor) {
    fw::Window& w = NotNilWindow(window);
    Integer top = w.Top(), left = w.Left();
    // The content size change is applied to the structure rectangle, so the frame keeps its border
    // widths.
    const Integer dw = width - w.Width(), dh = height - w.Height();
    macos::Rect r;
    macos::GetWindowBounds(&w, macos::kWindowStructureRgn, r);
    switch (anchor) {
    case 0:
        r.bottom += dh, r.right += dw;
        break;
    case 1:
        // Anchor 1, top-right: growing 40 wide moves both the rectangle's left edge and the
        // window's Left by 40, so the right edge stays put.
        r.left -= dw, r.bottom += dh, left -= dw;
        break;
    case 2:
        r.top -= dh, r.right += dw, top -= dh;
        break;
    case 3:
        r.top -= dh, r.left -= dw, top -= dh, left -= dw;
        break;
    case 4:
        r.left = Half(r.left, dw, -1), r.right = Half(r.right, dw, 1), r.bottom += dh;
        left = Half(left, dw, -1);
        break;
    case 5:
        r.top = Half(r.top, dh, -1), r.bottom = Half(r.bottom, dh, 1), r.right += dw;
        top = Half(top, dh, -1);
        break;
    case 6:
        r.top -= dh, r.left = Half(r.left, dw, -1), r.right = Half(r.right, dw, 1);
        top -= dh, left = Half(left, dw, -1);
        break;
    case 7:
        r.top = Half(r.top, dh, -1), r.bottom = Half(r.bottom, dh, 1), r.left -= dw;
        top = Half(top, dh, -1), left -= dw;
        break;
    // An unknown anchor leaves the rectangle as it is, so the animation goes nowhere and the size
    // is then set directly.
    default:
        break;
    }
    macos::TransitionWindow(&w, macos::kWindowSlideTransitionEffect, macos::kWindowResizeTransitionAction, r);
    // The framework values are written after the animation, so they match the final frame.
    w.Top(top);
    w.Left(left);
    w.Width(width);
    w.Height(height);
    w.Refresh(true);
}

void SetWindowCollapseWidget(fw::Window* window, Boolean show) {
    fw::Window& w = NotNilWindow(window);
    if (show)
        macos::ChangeWindowAttributes(&w, macos::kWindowCollapseBoxAttribute, 0);
    else
        macos::ChangeWindowAttributes(&w, 0, macos::kWindowCollapseBoxAttribute);
}

fw::Color SelectedBkgColor() {
    macos::RGBColor c;
    if (macos::GetThemeBrushAsColor(macos::kThemeBrushAlternatePrimaryHighlightColor, 32, true, c) != 0)
        return macos::SystemHighlightColor();
    // Theme channels are 16-bit; shifting right by 8 gives 8-bit values. A failed theme query
    // falls back to the system highlight colour.
    return fw::RGB(c.red >> 8, c.green >> 8, c.blue >> 8);
}

Boolean IsTiger() {
    // A failed version query gives 0, so both tests answer false.
    return SystemVersion() > 0x103F;
}

Boolean IsLeopard() {
    return SystemVersion() > 0x104F;
}

} // namespace CarbonDeclares
