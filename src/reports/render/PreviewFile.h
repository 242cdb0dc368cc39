#pragma once
// The file a preview render writes: "tempreportpreview" + a random number
// from 0 to 9,999,999 + ".pdf" in the private temporary folder. The name is
// reserved by creating the file exclusively; a name already taken is never
// reused, another number is drawn instead.
#include "framework/files/FolderItem.h"

namespace PreviewFile {

// The reserved, empty file; nil when no name could be reserved.
fw::FolderItem Create();

} // namespace PreviewFile
