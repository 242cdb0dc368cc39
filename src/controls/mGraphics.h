#pragma once
// Drawing helpers shared by the drawn controls: a vertical colour blend and
// proportional picture reduction. Stateless; callable from any paint handler.
#include "framework/core/Color.h"
#include "framework/core/Ref.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"

namespace mGraphics {

// Paints rows top ... top + height (both included), one full-width line per
// row from x = -1 to the surface's width, blending linearly from startColor
// (first row) to endColor (last row). Nothing for a negative height; a height
// of 0 paints one row in the start colour. ForeColor is left at the last row's.
void gradient(fw::Graphics& g, fw::Integer top, fw::Integer height, fw::Color startColor, fw::Color endColor);
// As above; a nil graphics raises NilObjectException.
void gradient(const fw::Ref<fw::Graphics>& g, fw::Integer top, fw::Integer height, fw::Color startColor,
              fw::Color endColor);

// `pic` reduced to fit maxWidth x maxHeight keeping its proportions (a limit
// of 0 or less sets none); the same picture when no reduction is needed; nil
// for a nil picture or both limits 0. Never enlarges; sides stay at least 1.
fw::Ref<fw::Picture> ScaleAspectRatio(const fw::Ref<fw::Picture>& pic, fw::Integer maxWidth,
                                      fw::Integer maxHeight);

} // namespace mGraphics
