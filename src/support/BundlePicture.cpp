/*
 * Loads picture files from the application's resource folder when first asked for and keeps each
 * one once it opens. BundlePicture::Get is the only loading path. It returns the kept picture when
 * there is one; otherwise it finds the resource folder, takes the child file by name and opens it.
 * Each free accessor owns one BundlePicture for a fixed file name, so all its callers share the
 * same kept picture. AllBundlePictures pairs every accessor with its file name, for code that
 * walks them all.
 */
#include "BundlePicture.h"

#include "Resources.h"

fw::Ref<fw::Picture> BundlePicture::Get() {
    // A kept picture skips all file access. Only a nil m_picture goes on to the folder lookup, so
    // after Release the next call loads the file again.
    if (m_picture) return m_picture;
    fw::FolderItem folder = Resources::GetResourceFolder();
    // Nothing is stored on this path, so a call made after the folder becomes available retries
    // from the start.
    if (folder.IsNull()) return nullptr;
    fw::FolderItem file = folder.Child(m_fileName);
    // A missing file is handled the same way: nil comes back without caching, and every later call
    // checks the disk again.
    if (!file.Exists()) return nullptr;
    // Whatever Open returns is stored. If it is nil, the check at the top does not stop the next
    // call, which tries to open the file again.
    m_picture = fw::Picture::Open(file.AbsolutePath());
    return m_picture;
}

fw::Ref<fw::Picture> AppIcon() {
    // The function-local static is built on the first call only and lives until the program exits,
    // so every call of this accessor works on one kept picture. The accessors below follow the
    // same pattern, each with its own file name.
    static BundlePicture picture("AppIcon.jpg");
    return picture.Get();
}

fw::Ref<fw::Picture> AppIconMask() {
    static BundlePicture picture("AppIconMask.jpg");
    return picture.Get();
}

fw::Ref<fw::Picture> SearchTypeButtonPressedFill() {
    static BundlePicture picture("SearchTypeButton-PressedFill.tiff");
    return picture.Get();
}

fw::Ref<fw::Picture> SearchTypeButtonPressedL() {
    static BundlePicture picture("SearchTypeButton-PressedL.tiff");
    return picture.Get();
}

fw::Ref<fw::Picture> SearchTypeButtonPressedR() {
    static BundlePicture picture("SearchTypeButton-PressedR.tiff");
    return picture.Get();
}

fw::Ref<fw::Picture> SearchTypeButtonRolloverFill() {
    static BundlePicture picture("SearchTypeButton-RolloverFill.tiff");
    return picture.Get();
}

fw::Ref<fw::Picture> SearchTypeButtonRolloverL() {
    static BundlePicture picture("SearchTypeButton-RolloverL.tiff");
    return picture.Get();
}

fw::Ref<fw::Picture> SearchTypeButtonRolloverR() {
    static BundlePicture picture("SearchTypeButton-RolloverR.tiff");
    return picture.Get();
}

fw::Ref<fw::Picture> maskleft() {
    static BundlePicture picture("mask_left.png");
    return picture.Get();
}

fw::Ref<fw::Picture> maskmid() {
    static BundlePicture picture("mask_mid.png");
    return picture.Get();
}

fw::Ref<fw::Picture> maskright() {
    static BundlePicture picture("mask_right.png");
    return picture.Get();
}

fw::Ref<fw::Picture> popclickleft() {
    static BundlePicture picture("pop-click-left.png");
    return picture.Get();
}

fw::Ref<fw::Picture> popclickmid() {
    static BundlePicture picture("pop-click-mid.png");
    return picture.Get();
}

fw::Ref<fw::Picture> popclickrightnomenu() {
    static BundlePicture picture("pop-click-right-nomenu.png");
    return picture.Get();
}

fw::Ref<fw::Picture> popclickright() {
    static BundlePicture picture("pop-click-right.png");
    return picture.Get();
}

fw::Ref<fw::Picture> popdisright() {
    static BundlePicture picture("pop-dis-right.png");
    return picture.Get();
}

fw::Ref<fw::Picture> popnormleft() {
    static BundlePicture picture("pop-norm-left.png");
    return picture.Get();
}

fw::Ref<fw::Picture> popnormmid() {
    static BundlePicture picture("pop-norm-mid.png");
    return picture.Get();
}

fw::Ref<fw::Picture> popnormrightnomenu() {
    static BundlePicture picture("pop-norm-right-nomenu.png");
    return picture.Get();
}

fw::Ref<fw::Picture> popnormright() {
    static BundlePicture picture("pop-norm-right.png");
    return picture.Get();
}

fw::Ref<fw::Picture> PicAdd() {
    static BundlePicture picture("PicAdd.pct");
    return picture.Get();
}

fw::Ref<fw::Picture> PicAddDisabled() {
    static BundlePicture picture("PicAddDisabled.pct");
    return picture.Get();
}

fw::Ref<fw::Picture> PicAddPressed() {
    static BundlePicture picture("PicAddPressed.pct");
    return picture.Get();
}

fw::Ref<fw::Picture> PicRemove() {
    static BundlePicture picture("PicRemove.pct");
    return picture.Get();
}

fw::Ref<fw::Picture> PicRemoveDisabled() {
    static BundlePicture picture("PicRemoveDisabled.pct");
    return picture.Get();
}

fw::Ref<fw::Picture> PicRemovePressed() {
    static BundlePicture picture("PicRemovePressed.pct");
    return picture.Get();
}

fw::Ref<fw::Picture> actionmenupressed() {
    static BundlePicture picture("actionmenupressed.pct");
    return picture.Get();
}

fw::Ref<fw::Picture> actionmenu() {
    static BundlePicture picture("actionmenu.pct");
    return picture.Get();
}

fw::Ref<fw::Picture> actionmenudisabled() {
    static BundlePicture picture("actionmenudisabled.pct");
    return picture.Get();
}

fw::Ref<fw::Picture> Untitled() {
    // The accessor named Untitled reads the file "2.png", and the list below pairs it with that
    // same name.
    static BundlePicture picture("2.png");
    return picture.Get();
}

const std::vector<BundlePictureAccessor>& AllBundlePictures() {
    // Built once, on the first call. Each of the 30 accessors in this file appears once, though in
    // a different order from their definitions, with the two icons last. The name string here is
    // never passed to the accessor; it only repeats the name fixed inside it. Renaming a file
    // therefore means changing both places.
    static const std::vector<BundlePictureAccessor> all = {
        {"SearchTypeButton-PressedFill.tiff", &SearchTypeButtonPressedFill},
        {"SearchTypeButton-PressedL.tiff", &SearchTypeButtonPressedL},
        {"SearchTypeButton-PressedR.tiff", &SearchTypeButtonPressedR},
        {"SearchTypeButton-RolloverFill.tiff", &SearchTypeButtonRolloverFill},
        {"SearchTypeButton-RolloverL.tiff", &SearchTypeButtonRolloverL},
        {"SearchTypeButton-RolloverR.tiff", &SearchTypeButtonRolloverR},
        {"mask_left.png", &maskleft},
        {"mask_mid.png", &maskmid},
        {"mask_right.png", &maskright},
        {"pop-click-left.png", &popclickleft},
        {"pop-click-mid.png", &popclickmid},
        {"pop-click-right-nomenu.png", &popclickrightnomenu},
        {"pop-click-right.png", &popclickright},
        {"pop-dis-right.png", &popdisright},
        {"pop-norm-left.png", &popnormleft},
        {"pop-norm-mid.png", &popnormmid},
        {"pop-norm-right-nomenu.png", &popnormrightnomenu},
        {"pop-norm-right.png", &popnormright},
        {"PicAdd.pct", &PicAdd},
        {"PicAddDisabled.pct", &PicAddDisabled},
        {"PicAddPressed.pct", &PicAddPressed},
        {"PicRemove.pct", &PicRemove},
        {"PicRemoveDisabled.pct", &PicRemoveDisabled},
        {"PicRemovePressed.pct", &PicRemovePressed},
        {"actionmenupressed.pct", &actionmenupressed},
        {"actionmenu.pct", &actionmenu},
        {"actionmenudisabled.pct", &actionmenudisabled},
        {"2.png", &Untitled},
        {"AppIconMask.jpg", &AppIconMask},
        {"AppIcon.jpg", &AppIcon},
    };
    // The list is static, so the returned reference stays valid for the rest of the run.
    return all;
}
