#pragma once
// The Carbon Window Manager calls the windows make, answered from Linux.
// A WindowRef is the framework window itself; a closed or missing window
// answers errInvalidWindowRef (-5600). Attribute bits are stored per window and
// read back; those with a desktop equivalent act: no title bar (0x200) makes
// the window frameless, the collapse box (0x8) its minimise button, resizable
// (attribute 5 of the HIWindow list form) a fixed size or not. Metal, unified,
// shadow and the Window-menu flag are only stored.
#include "framework/core/String.h"
#include "framework/core/Types.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace fw {
class Window;
}

namespace macos {

using fw::Integer;

constexpr Integer noErr = 0;
constexpr Integer errInvalidWindowRef = -5600;
constexpr Integer errWindowRegionCodeInvalid = -5601;

constexpr fw::UInt32 kWindowCollapseBoxAttribute = 1u << 3;
constexpr fw::UInt32 kWindowResizableAttribute = 1u << 4;
constexpr fw::UInt32 kWindowToolbarButtonAttribute = 1u << 6;
constexpr fw::UInt32 kWindowUnifiedTitleAndToolbarAttribute = 1u << 7;
constexpr fw::UInt32 kWindowMetalAttribute = 1u << 8;
constexpr fw::UInt32 kWindowNoTitleBarAttribute = 1u << 9;
constexpr fw::UInt32 kWindowNoShadowAttribute = 1u << 21;
constexpr fw::UInt32 kWindowInWindowMenuAttribute = 1u << 27;
// The HIWindow attribute numbers (list form).
constexpr fw::UInt32 kHIWindowBitResizable = 5;

constexpr Integer kWindowStructureRgn = 32;
constexpr Integer kWindowSlideTransitionEffect = 3;
constexpr Integer kWindowResizeTransitionAction = 4;

// A QuickDraw rectangle: global coordinates, 16 bits each.
struct Rect {
    int16_t top = 0, left = 0, bottom = 0, right = 0;
};

Integer ChangeWindowAttributes(fw::Window* window, fw::UInt32 setAttributes, fw::UInt32 clearAttributes);
// The attribute bits last set on the window (0 for a closed one).
fw::UInt32 GetWindowAttributes(fw::Window* window);
// The list form: attribute numbers, each list ended by 0 (an empty list is none).
Integer HIWindowChangeAttributes(fw::Window* window, const std::vector<fw::UInt32>& setList,
                                 const std::vector<fw::UInt32>& clearList);
Integer SetWindowAlpha(fw::Window* window, fw::Single alpha);
Integer SetWindowAlternateTitle(fw::Window* window, const fw::String& title);
fw::String AlternateTitleOf(fw::Window* window);
Integer HIWindowInvalidateShadow(fw::Window* window);
Integer ReshapeCustomWindow(fw::Window* window);

// Freezes drawing of every window until the matching EnableScreenUpdates.
Integer DisableScreenUpdates();
Integer EnableScreenUpdates();
fw::Boolean ScreenUpdatesDisabled();

// Drawers: the preferred edge is remembered; drawers open glued to the
// parent's right edge (the framework's drawer), so that is the current edge.
constexpr Integer kWindowEdgeDefault = 0, kWindowEdgeTop = 1, kWindowEdgeLeft = 2, kWindowEdgeBottom = 4,
                  kWindowEdgeRight = 8;
Integer SetDrawerPreferredEdge(fw::Window* drawer, Integer edge);
Integer GetDrawerCurrentEdge(fw::Window* drawer);
// Opens `drawer` on `parent` (the drawer's own parent when it has one).
Integer OpenDrawer(fw::Window* drawer, Integer edge, fw::Boolean async, fw::Window* parent);
fw::Window* GetDrawerParent(fw::Window* drawer);
Integer GetSheetWindowParent(fw::Window* sheet, fw::Window*& parent);
// Records the parent a sheet was shown within (the framework calls have none).
void SetSheetWindowParent(fw::Window* sheet, fw::Window* parent);

// The whole frame, title bar included.
Integer GetWindowBounds(fw::Window* window, Integer regionCode, Rect& bounds);
// Animates the frame to `bounds` in a nested loop and then sets it exactly.
Integer TransitionWindow(fw::Window* window, Integer effect, Integer action, const Rect& bounds);
// Length of the resize animation in milliseconds (250 unless changed).
void SetTransitionDuration(Integer milliseconds);

} // namespace macos
