/*
 * Holds the six shared slice pictures used by Aqua items. LoadPictures reads them from PNG
 * resources, and ReleasePictures empties all six.
 */
#include "controls/GradientButtonModule.h"

#include "support/Resources.h"

namespace GradientButtonModule {

fw::Ref<fw::Picture> PicAquaNormLeft;
fw::Ref<fw::Picture> PicAquaNormMid;
fw::Ref<fw::Picture> PicAquaNormRight;
fw::Ref<fw::Picture> PicAquaDownLeft;
fw::Ref<fw::Picture> PicAquaDownMid;
fw::Ref<fw::Picture> PicAquaDownRight;

void LoadPictures() {
    // Only PicAquaDownLeft marks the set as read; if that one failed to load, the next call reads
    // all six again.
    if (PicAquaDownLeft) return;
    PicAquaDownLeft = Resources::GetPNGPicture("gray-press-left.png");
    PicAquaDownRight = Resources::GetPNGPicture("gray-press-right.png");
    PicAquaDownMid = Resources::GetPNGPicture("gray-press-mid.png");
    PicAquaNormLeft = Resources::GetPNGPicture("gray-norm-left.png");
    PicAquaNormRight = Resources::GetPNGPicture("gray-norm-right.png");
    PicAquaNormMid = Resources::GetPNGPicture("gray-norm-mid.png");
}

void ReleasePictures() {
    // After this, LoadPictures reads the whole set anew.
    for (auto* p : {&PicAquaNormLeft, &PicAquaNormMid, &PicAquaNormRight, &PicAquaDownLeft, &PicAquaDownMid,
                    &PicAquaDownRight})
        p->reset();
}

} // namespace GradientButtonModule
