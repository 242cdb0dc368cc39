#pragma once
// Picture effects: brightness and contrast maps, a blur of repeated
// half-transparent shifted copies (with faster variants at reduced sizes),
// resizing by percent or to a size, a four-sample scaler, a copy, and a drop
// shadow built from them. Stateless; every picture it makes is 32 bits deep
// and drawn with the plain (non-smoothing) renderer.
#include "framework/core/Color.h"
#include "framework/core/Ref.h"
#include "framework/core/Types.h"

namespace fw {
class Picture;
}

namespace ImagePlayEffectsLibrary {

using fw::Boolean;
using fw::Double;
using fw::Integer;
using PictureRef = fw::Ref<fw::Picture>;

// The picture over its shadow: nil for nil; the picture itself when an
// intermediate picture cannot be made. Radius must be 0 or more.
PictureRef Shadow(const PictureRef& picture, Integer radius, Double xOffsetPercent, Double yOffsetPercent,
                  Integer brightness, Integer contrast, fw::Color colour);
// Direction 0 blurs diagonally, any other value orthogonally. Radius 0 answers
// the picture itself.
PictureRef Blur(const PictureRef& picture, Double radius, Integer quality, Integer direction,
                Boolean blendSource, Boolean grow = false);
// By percent; modes 0 scaled draw, 1 automatic, 2 four-sample scaler, 3 row
// by row, 4 nearest pixel. 100 % (or an empty result) answers the picture.
PictureRef Resize(const PictureRef& picture, Double percent, Integer mode = 0);
// To a size; size modes 0 exact, 1 percent per axis, 2 fit within (shrinking
// only), 4 not implemented (beep, message, nil); others leave it unchanged.
PictureRef Resize(const PictureRef& picture, Integer width, Integer height, Integer sizeMode);
PictureRef ScalePicture(const PictureRef& picture, Integer width, Integer height);
PictureRef CopyPicture(const PictureRef& picture);
void Brightness(const PictureRef& picture, Integer amount);
void Contrast(const PictureRef& picture, Double percent, Integer pivot);

} // namespace ImagePlayEffectsLibrary
