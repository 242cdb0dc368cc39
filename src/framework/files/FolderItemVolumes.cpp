// FolderItem's classic volume numbering.
#include "FolderItem.h"
#include "Volumes.h"

namespace fw {

Integer FolderItem::MacVRefNum() const {
    // A nil item returns 0 instead of the exception that Path() would throw.
    if (IsNull()) return 0;
    return volumes::VolumeOf(Path()).vRefNum;
}

Integer FolderItem::MacDirID() const {
    if (IsNull()) return 0;
    // An item at a volume's mount point is that volume's root folder and gets kRootParentID; any
    // other item takes the id of its parent's path.
    if (volumes::VolumeOf(Path()).mountPoint == Path()) return volumes::kRootParentID;
    FolderItem parent = Parent();
    return parent.IsNull() ? 0 : static_cast<Integer>(volumes::PathID(parent.Path()));
}

Integer FolderItem::VolumeCount() {
    return static_cast<Integer>(volumes::Mounted().size());
}

FolderItem FolderItem::Volume(Integer index) {
    const auto& v = volumes::Mounted();
    // An index out of range gives a nil item, not an exception.
    if (index < 0 || index >= static_cast<Integer>(v.size())) return FolderItem();
    return FolderItem(String(v[static_cast<size_t>(index)].mountPoint));
}

} // namespace fw
