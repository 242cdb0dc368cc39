#include "BundlePicture.h"

#include "Resources.h"

fw::Ref<fw::Picture> BundlePicture::Get() {
    if (m_picture) return m_picture;
    fw::FolderItem folder = Resources::GetResourceFolder();
    if (folder.IsNull()) return nullptr;
    fw::FolderItem file = folder.Child(m_fileName);
    if (!file.Exists()) return nullptr;
    m_picture = fw::Picture::Open(file.AbsolutePath());
    return m_picture;
}

fw::Ref<fw::Picture> AppIcon() {
    static BundlePicture picture("AppIcon.jpg");
    return picture.Get();
}

fw::Ref<fw::Picture> AppIconMask() {
    static BundlePicture picture("AppIconMask.jpg");
    return picture.Get();
}
