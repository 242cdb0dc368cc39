/*
 * Sets the drag image of a drag in progress from a picture and its mask, combined into one
 * CGImage. The offset is the negative of (x, y), so that point of the picture sits under the
 * pointer. A non-zero status beeps and shows the status number.
 */
#include "controls/DragImage.h"

#include "framework/core/MessageDialog.h"
#include "framework/gui/Desktop.h"
#include "macos/HIToolbox.h"
#include "pluginkit/WindowTransparencyMBS.h"

#include <string>

namespace DragImage {

void Set(fw::DragItem& drag, fw::Integer x, fw::Integer y, const fw::Ref<fw::Picture>& picture) {
    macos::HIPoint offset;
    offset.x = static_cast<fw::Single>(-x);
    offset.y = static_cast<fw::Single>(-y);
    // The picture with its mask (made when it has none) as alpha.
    fw::Ref<fw::Picture> mask = picture->Mask(true);
    fw::Ref<pluginkit::CGImageMBS> image =
        pluginkit::CGCreateImageMBS(pluginkit::BitmapMBS(picture), pluginkit::BitmapMBS(mask));
    const macos::OSStatus status =
        macos::SetDragImageWithCGImage(drag, image, offset, macos::kDragDarkerTranslucency);
    if (status != 0) {
        fw::Beep();
        fw::MsgBox(fw::String("SetDragImageWithCGImage Error: " + std::to_string(status)));
    }
}

} // namespace DragImage
