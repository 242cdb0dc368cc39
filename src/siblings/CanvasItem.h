#pragma once
// CanvasItem: a pill-shaped button drawn onto a canvas at x, y (canvas
// coordinates). Tag names what a click on it does.
#include "framework/core/String.h"

namespace fw {
class Graphics;
}

class CanvasItem {
public:
    CanvasItem() = default;
    virtual ~CanvasItem() = default;

    fw::Integer x = 0;
    fw::Integer y = 0;
    fw::Integer Width = 0;
    fw::Integer Height = 0;
    fw::String Caption;
    fw::String Tag;

    // Draws the button on g at x, y; nothing when its picture cannot be made.
    virtual void Paint(fw::Graphics& g);
};
