/*
 * Stores a button's three pictures and sets its layout width from the normal picture.
 */
#include "controls/ActionButton.h"

void ActionButton::SetPicture(const fw::Ref<fw::Picture>& normal, const fw::Ref<fw::Picture>& down,
                              const fw::Ref<fw::Picture>& over) {
    pPictureNormal = normal;
    pPictureDown = down;
    pPictureOver = over;
    pWidth = normal->Width();
}
