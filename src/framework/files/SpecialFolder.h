#pragma once
// SpecialFolder: the user's standard folders, mapped to the XDG locations.
// ApplicationData and ApplicationSupport are $XDG_DATA_HOME (~/.local/share),
// Preferences is $XDG_CONFIG_HOME (~/.config), Temporary is a folder private
// to this process (mode 0700) inside the system's temporary folder, removed
// at exit. The folders are answered whether or not they exist.
#include "framework/files/FolderItem.h"

namespace fw {

class SpecialFolder {
public:
    static FolderItem ApplicationData();
    static FolderItem ApplicationSupport();
    static FolderItem Preferences();
    static FolderItem Temporary();
    static FolderItem Desktop();
    static FolderItem Documents();
    static FolderItem Downloads();
    static FolderItem UserHome();
    static FolderItem Trash();
};

// A new, empty file with a unique name in SpecialFolder::Temporary(),
// created exclusively; nil when it cannot be made.
FolderItem GetTemporaryFolderItem();

// "" gives the folder of the running executable; an absolute path gives
// that item; anything else is taken relative to the executable's folder.
FolderItem GetFolderItem(const String& path);

} // namespace fw
