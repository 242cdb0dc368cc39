#pragma once
// The gray three-slice pictures of the Aqua items of the gradient button bar,
// read once per run when the first bar opens.
#include "framework/core/Ref.h"
#include "framework/gui/Picture.h"

namespace GradientButtonModule {

extern fw::Ref<fw::Picture> PicAquaNormLeft;
extern fw::Ref<fw::Picture> PicAquaNormMid;
extern fw::Ref<fw::Picture> PicAquaNormRight;
extern fw::Ref<fw::Picture> PicAquaDownLeft;
extern fw::Ref<fw::Picture> PicAquaDownMid;
extern fw::Ref<fw::Picture> PicAquaDownRight;

// Reads the six pictures unless they have been read.
void LoadPictures();
// Drops them (shut-down).
void ReleasePictures();

} // namespace GradientButtonModule
