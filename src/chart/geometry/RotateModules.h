#pragma once
// RotateModules: the chart's picture routines: text drawn into pictures and
// turned, quarter turns of pictures, nearest-pixel scaling, and the screen
// that holds a window. Each catches its own failures (see the functions).
#include "framework/core/Color.h"
#include "framework/core/Ref.h"
#include "framework/core/String.h"

namespace fw {
class Graphics;
class Picture;
class Window;
} // namespace fw

namespace RotateModules {

using fw::Boolean;
using fw::Double;
using fw::Integer;

// The text rasterised at 2 bits per pixel, split into vertical runs of ink
// and redrawn turned by degrees / 57.32 radians; fits angles near 270. Nil
// (with a message) when the text needs more than 500 runs. g keeps the font
// name and size set here.
fw::Ref<fw::Picture> RotateString(const fw::String& text, Integer scale, Integer degrees,
                                  fw::Color textColour, const fw::String& font, Integer size, fw::Graphics* g,
                                  Boolean transparent, fw::Color background);
// p turned by 90, 180 or 270 degrees (clockwise positive); p itself for 0 or
// when pixels cannot be read; a blank transparent picture for other angles.
fw::Ref<fw::Picture> RotatePicture(const fw::Ref<fw::Picture>& p, Integer degrees);
// The mantissa, optionally followed by " x 10" and a raised exponent, drawn in
// g's colour, font and size on a transparent picture; nil when none is made.
fw::Ref<fw::Picture> ReturnPictFromScientificNotation(const fw::String& mantissa, const fw::String& exponent,
                                                      fw::Graphics* g);
// p scaled by factor, nearest source pixel; sizes rounded half away from zero.
// p itself when no picture of that size can be made.
fw::Ref<fw::Picture> ScalePicture(const fw::Ref<fw::Picture>& p, Double factor);
// Index of the first screen holding the window's top-left corner; 0 if none.
Integer RedarEdaGetWindowScreenNumber(fw::Window* w);

} // namespace RotateModules
