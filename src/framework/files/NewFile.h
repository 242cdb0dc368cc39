#pragma once
// Creating a file that must not exist yet.
#include "FolderItem.h"

namespace fw {

// Creates `file` empty, exclusively: False when anything already has its name
// or it cannot be made. Never replaces or follows an existing item.
bool CreateNewFile(const FolderItem& file);

} // namespace fw
