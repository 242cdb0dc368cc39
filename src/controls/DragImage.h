#pragma once
// DragImage: gives a drag in progress a translucent picture whose point
// (x, y) lies under the pointer. A refusal beeps and tells its status.
#include "framework/gui/DragItem.h"
#include "framework/gui/Picture.h"

namespace DragImage {

void Set(fw::DragItem& drag, fw::Integer x, fw::Integer y, const fw::Ref<fw::Picture>& picture);

} // namespace DragImage
