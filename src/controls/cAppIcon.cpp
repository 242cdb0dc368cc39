#include "controls/cAppIcon.h"

#include "framework/gui/Graphics.h"
#include "support/BundlePicture.h"

cAppIcon::cAppIcon(fw::ControlParent parent) : fw::Canvas(parent) {}

cAppIcon::~cAppIcon() = default;

void cAppIcon::Event_Open() {
    fw::Ref<fw::Picture> icon = AppIcon();
    if (!icon) return;
    // The shared icon takes the mask once for all its users; without a mask
    // picture it stays unmasked.
    if (fw::Ref<fw::Picture> mask = AppIconMask()) icon->Mask(true)->Graphics()->DrawPicture(mask, 0, 0);
}

void cAppIcon::Event_Paint(fw::Graphics& g) {
    fw::Ref<fw::Picture> icon = AppIcon();
    if (!icon) return;
    g.DrawPicture(icon, 0, 0, 64, 64, 0, 0, icon->Width(), icon->Height());
}
