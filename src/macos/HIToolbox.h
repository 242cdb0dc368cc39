#pragma once
// The toolbar, command and help-tag calls of the system's toolbox, answered
// with the framework's windows, toolbars and help tags. Statuses are 0.
#include "framework/core/String.h"
#include "framework/core/Types.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace fw {
class DragItem;
class Picture;
class ToolItem;
class Window;
} // namespace fw

namespace pluginkit {
class CGImageMBS;
}

namespace macos {

using OSStatus = fw::Integer;

// --- Window toolbars ---
fw::Boolean IsWindowToolbarVisible(fw::Window* window);
OSStatus ShowHideWindowToolbar(fw::Window* window, fw::Boolean show, fw::Boolean animate);
// `toolbar` becomes non-zero when the window has a toolbar.
OSStatus GetWindowToolbar(fw::Window* window, fw::UInt32& toolbar);

// --- Toolbar items ---
constexpr fw::UInt32 kHIToolbarItemSelected = 0x80;
// Selected (0x80) checks the item within its toolbar's exclusive group.
OSStatus HIToolbarItemChangeAttributes(fw::ToolItem* item, fw::UInt32 setAttributes,
                                       fw::UInt32 clearAttributes);
fw::UInt32 HIToolbarItemGetAttributes(fw::ToolItem* item);

// --- Commands ---
struct HICommand {
    fw::UInt32 attributes = 0;
    fw::UInt32 commandID = 0;
    fw::UInt32 menuRef = 0;
    uint16_t menuItemIndex = 0;
};
// 'chrp' shows the character picker, which inserts the chosen character into
// the field that had the focus. Other commands are not handled (-9874).
OSStatus ProcessHICommand(const HICommand& command);

// --- Help tags ---
struct Rect {
    fw::Integer top = 0, left = 0, bottom = 0, right = 0;
};
struct HMHelpContent {
    fw::UInt32 contentType = 0; // 'cfst': text
    fw::String text;
};
struct HMHelpContentRec {
    fw::Integer version = 0;
    Rect absHotRect;
    fw::Integer tagSide = 0;
    HMHelpContent content[2];
};
constexpr fw::UInt32 kHMCFStringContent = 0x63667374; // 'cfst'
// Shows the normal content's text as a help tag at the hot rectangle.
OSStatus HMDisplayTag(const HMHelpContentRec& record);
// Tests watch the records shown; nullptr restores the framework's tags.
using HelpTagDisplay = std::function<void(const HMHelpContentRec&)>;
HelpTagDisplay SetHelpTagDisplay(HelpTagDisplay display);

// --- Drag images ---
struct HIPoint {
    fw::Single x = 0, y = 0;
};
constexpr fw::UInt32 kDragDarkerTranslucency = 2;
// The image (with its alpha) goes under the pointer, offset from it by `offset`.
OSStatus SetDragImageWithCGImage(fw::DragItem& drag, const std::shared_ptr<pluginkit::CGImageMBS>& image,
                                 const HIPoint& offset, fw::UInt32 flags);
// Tests answer other statuses; nullptr restores the framework's drag images.
using DragImageSetter = std::function<OSStatus(fw::DragItem&, const std::shared_ptr<pluginkit::CGImageMBS>&,
                                               const HIPoint&, fw::UInt32)>;
DragImageSetter SetDragImageSetter(DragImageSetter setter);

} // namespace macos
