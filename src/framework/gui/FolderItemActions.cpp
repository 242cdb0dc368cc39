/*
 * Hands files to the desktop: Launch opens an existing item with Qt's URL handler for its local
 * path, and OpenAsPicture reads an existing non-folder file into a Picture.
 */
#include "FolderItemActions.h"

#include "Picture.h"

#include <QDesktopServices>
#include <QUrl>

namespace fw {

Boolean Launch(const FolderItem& item, Boolean activate) {
    if (!item.Exists()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(item.NativePath().str())));
}

Ref<Picture> OpenAsPicture(const FolderItem& item) {
    if (!item.Exists() || item.Directory()) return nullptr;
    return Picture::Open(item.NativePath());
}

} // namespace fw
