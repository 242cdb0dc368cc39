#pragma once
// The Carbon window-group calls, answered from Linux. A group is a counted
// record (reference 0 is none) with attribute bits and member windows; it
// ends, releasing its members, when its count drops to zero. Of the
// attributes, "move together" (2) moves the other members by the same
// offset when one member moves, and "hide on collapse" (16) hides the other
// members while one is minimised; "select as layer" (1), "layer together"
// (4) and "share activation" (8) are only stored and read back.
#include "framework/core/Types.h"

#include <vector>

namespace fw {
class Window;
}

namespace macos {

using fw::Integer;
using WindowGroupRef = fw::Integer; // 32 bits, as the system passes it

constexpr Integer errInvalidWindowGroupReference = -5616;

constexpr fw::UInt32 kWindowGroupAttrSelectAsLayer = 1u << 0;
constexpr fw::UInt32 kWindowGroupAttrMoveTogether = 1u << 1;
constexpr fw::UInt32 kWindowGroupAttrLayerTogether = 1u << 2;
constexpr fw::UInt32 kWindowGroupAttrSharedActivation = 1u << 3;
constexpr fw::UInt32 kWindowGroupAttrHideOnCollapse = 1u << 4;

// A new group holding one reference.
Integer CreateWindowGroup(fw::UInt32 attributes, WindowGroupRef& outGroup);
Integer RetainWindowGroup(WindowGroupRef group);
Integer ReleaseWindowGroup(WindowGroupRef group);
Integer ChangeWindowGroupAttributes(WindowGroupRef group, fw::UInt32 setAttributes,
                                    fw::UInt32 clearAttributes);
Integer GetWindowGroupAttributes(WindowGroupRef group, fw::UInt32& outAttributes);
// Moves the window into the group (out of any other).
Integer SetWindowGroup(fw::Window* window, WindowGroupRef group);
// Nests a group in another (0: none).
Integer SetWindowGroupParent(WindowGroupRef group, WindowGroupRef parent);
// The enclosing group; 0 for none.
WindowGroupRef GetWindowGroupParent(WindowGroupRef group);

// The reference count of a group; 0 for one that has ended.
Integer GetWindowGroupRetainCount(WindowGroupRef group);
// The open member windows of a group, in the order they joined.
std::vector<fw::Window*> GetWindowGroupContents(WindowGroupRef group);

} // namespace macos
