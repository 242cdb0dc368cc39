#pragma once
// fw::StringShape: a text object drawn with Graphics::DrawObject, centred on
// its x with its baseline at its y, turned by Rotation (radians, positive is
// counter-clockwise on screen).
#include "framework/core/Color.h"
#include "framework/core/String.h"

namespace fw {

class StringShape {
public:
    String Text;
    String TextFont = "System";
    Double TextSize = 0;
    Double Rotation = 0;
    Color FillColor{0x000000};
    Boolean Bold = false;
    Boolean Italic = false;
};

} // namespace fw
