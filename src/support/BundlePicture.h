#pragma once
// A picture file of the bundle's resources folder, loaded on first use and
// kept for the rest of the run. While the folder or the file cannot be opened
// the answer is nil, and every later call tries again. Shows no message.
#include "framework/core/Ref.h"
#include "framework/gui/Picture.h"

#include <vector>

class BundlePicture {
public:
    explicit BundlePicture(fw::String fileName) : m_fileName(std::move(fileName)) {}

    fw::Ref<fw::Picture> Get();
    const fw::String& FileName() const { return m_fileName; }
    // Drops the kept picture (shut-down).
    void Release() { m_picture = nullptr; }

private:
    fw::String m_fileName;
    fw::Ref<fw::Picture> m_picture;
};

// The application icon and the grey mask that gives it its transparency.
fw::Ref<fw::Picture> AppIcon();
fw::Ref<fw::Picture> AppIconMask();

// The slices and states of the drawn controls, each kept once loaded.
fw::Ref<fw::Picture> SearchTypeButtonPressedFill();  // "SearchTypeButton-PressedFill.tiff"
fw::Ref<fw::Picture> SearchTypeButtonPressedL();     // "SearchTypeButton-PressedL.tiff"
fw::Ref<fw::Picture> SearchTypeButtonPressedR();     // "SearchTypeButton-PressedR.tiff"
fw::Ref<fw::Picture> SearchTypeButtonRolloverFill(); // "SearchTypeButton-RolloverFill.tiff"
fw::Ref<fw::Picture> SearchTypeButtonRolloverL();    // "SearchTypeButton-RolloverL.tiff"
fw::Ref<fw::Picture> SearchTypeButtonRolloverR();    // "SearchTypeButton-RolloverR.tiff"
fw::Ref<fw::Picture> maskleft();                     // "mask_left.png"
fw::Ref<fw::Picture> maskmid();                      // "mask_mid.png"
fw::Ref<fw::Picture> maskright();                    // "mask_right.png"
fw::Ref<fw::Picture> popclickleft();                 // "pop-click-left.png"
fw::Ref<fw::Picture> popclickmid();                  // "pop-click-mid.png"
fw::Ref<fw::Picture> popclickrightnomenu();          // "pop-click-right-nomenu.png"
fw::Ref<fw::Picture> popclickright();                // "pop-click-right.png"
fw::Ref<fw::Picture> popdisright();                  // "pop-dis-right.png"
fw::Ref<fw::Picture> popnormleft();                  // "pop-norm-left.png"
fw::Ref<fw::Picture> popnormmid();                   // "pop-norm-mid.png"
fw::Ref<fw::Picture> popnormrightnomenu();           // "pop-norm-right-nomenu.png"
fw::Ref<fw::Picture> popnormright();                 // "pop-norm-right.png"
fw::Ref<fw::Picture> PicAdd();                       // "PicAdd.pct"
fw::Ref<fw::Picture> PicAddDisabled();               // "PicAddDisabled.pct"
fw::Ref<fw::Picture> PicAddPressed();                // "PicAddPressed.pct"
fw::Ref<fw::Picture> PicRemove();                    // "PicRemove.pct"
fw::Ref<fw::Picture> PicRemoveDisabled();            // "PicRemoveDisabled.pct"
fw::Ref<fw::Picture> PicRemovePressed();             // "PicRemovePressed.pct"
fw::Ref<fw::Picture> actionmenupressed();            // "actionmenupressed.pct"
fw::Ref<fw::Picture> actionmenu();                   // "actionmenu.pct"
fw::Ref<fw::Picture> actionmenudisabled();           // "actionmenudisabled.pct"
fw::Ref<fw::Picture> Untitled();                     // "2.png"

// Every bundle picture accessor with its file name (checks and tests).
struct BundlePictureAccessor {
    const char* fileName;
    fw::Ref<fw::Picture> (*get)();
};
const std::vector<BundlePictureAccessor>& AllBundlePictures();
