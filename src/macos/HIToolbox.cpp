/*
 * Maps toolbox calls for toolbars, tool items, commands, help tags and drag images onto the
 * framework's windows, toolbars, help tags and drag items. Help tags and drag images go through
 * process-wide std::function hooks: when a hook is set it takes the whole call, and otherwise the
 * framework does the work. Each Set function swaps in a new hook and returns the previous one, so
 * a caller can put it back later.
 */
#include "macos/HIToolbox.h"

#include "framework/gui/DragItem.h"
#include "framework/gui/HelpTags.h"
#include "framework/gui/Picture.h"
#include "framework/gui/ToolItem.h"
#include "framework/gui/Toolbar.h"
#include "framework/gui/Window.h"
#include "macos/CharacterPicker.h"
#include "pluginkit/WindowTransparencyMBS.h"

#include <cmath>

namespace macos {

namespace {

HelpTagDisplay& CurrentHelpTagDisplay() {
    static HelpTagDisplay display;
    return display;
}

DragImageSetter& CurrentDragImageSetter() {
    static DragImageSetter setter;
    return setter;
}

constexpr fw::UInt32 kCharacterPaletteCommand = 0x63687270; // 'chrp'
constexpr OSStatus kEventNotHandledErr = -9874;

} // namespace

fw::Boolean IsWindowToolbarVisible(fw::Window* window) {
    return window && window->Toolbar() && window->Toolbar()->Visible();
}

// The animate flag is ignored. A null window or a window without a toolbar is a no-op that still
// answers 0.
OSStatus ShowHideWindowToolbar(fw::Window* window, fw::Boolean show, fw::Boolean) {
    if (window && window->Toolbar()) window->Toolbar()->Visible(show);
    return 0;
}

// No real toolbar reference is produced; the output is 1 or 0, depending on whether a toolbar
// exists.
OSStatus GetWindowToolbar(fw::Window* window, fw::UInt32& toolbar) {
    toolbar = window && window->Toolbar() ? 1 : 0;
    return 0;
}

OSStatus HIToolbarItemChangeAttributes(fw::ToolItem* item, fw::UInt32 setAttributes,
                                       fw::UInt32 clearAttributes) {
    if (!item) return -50;
    // When both masks carry the selected bit, the set mask wins. Every other attribute bit is
    // ignored.
    if (setAttributes & kHIToolbarItemSelected)
        item->Pushed(true);
    else if (clearAttributes & kHIToolbarItemSelected)
        item->Pushed(false);
    return 0;
}

fw::UInt32 HIToolbarItemGetAttributes(fw::ToolItem* item) {
    return item && item->Pushed() ? kHIToolbarItemSelected : 0;
}

OSStatus ProcessHICommand(const HICommand& command) {
    // Only one command id is handled; every other id answers the not-handled status.
    if (command.commandID != kCharacterPaletteCommand) return kEventNotHandledErr;
    CharacterPicker::Show();
    return 0;
}

HelpTagDisplay SetHelpTagDisplay(HelpTagDisplay display) {
    // After the swap, the previous hook sits in `display` and is returned. Passing an empty
    // function makes HMDisplayTag fall back to the framework's tags.
    std::swap(CurrentHelpTagDisplay(), display);
    return display;
}

OSStatus HMDisplayTag(const HMHelpContentRec& record) {
    if (CurrentHelpTagDisplay()) {
        CurrentHelpTagDisplay()(record);
        return 0;
    }
    // The framework puts its tags 15 pixels right of the point given, where
    // the record's left side lies.
    fw::HelpTags::ShowTag(record.absHotRect.left - 15, record.absHotRect.top, record.content[0].text);
    return 0;
}

DragImageSetter SetDragImageSetter(DragImageSetter setter) {
    std::swap(CurrentDragImageSetter(), setter);
    return setter;
}

OSStatus SetDragImageWithCGImage(fw::DragItem& drag, const std::shared_ptr<pluginkit::CGImageMBS>& image,
                                 const HIPoint& offset, fw::UInt32 flags) {
    // An installed setter gets the call before the null-image check, so it also sees null images.
    if (CurrentDragImageSetter()) return CurrentDragImageSetter()(drag, image, offset, flags);
    if (!image) return -50;
    // The offset is negated and rounded to whole pixels. For example, an offset of (-8.4, 3.6)
    // gives a picture position of (8, -4).
    drag.DragPicture(fw::Picture::FromImage(image->Image()), static_cast<fw::Integer>(std::lround(-offset.x)),
                     static_cast<fw::Integer>(std::lround(-offset.y)));
    return 0;
}

} // namespace macos
