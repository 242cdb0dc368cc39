#pragma once
// What the desktop does with a file: open it in its default application, or
// read it as a picture.
#include "framework/core/Ref.h"
#include "framework/files/FolderItem.h"

namespace fw {

class Picture;

// Opens the file or folder with the desktop's handler for its type (never
// through a shell). `activate` is accepted for the framework's signature; the
// desktop decides whether the application comes to the front. Answers False
// when the item does not exist or nothing opened it.
Boolean Launch(const FolderItem& item, Boolean activate = true);

// The file's picture, whatever its format (sniffed from the content); nil when
// it is missing or not a readable picture.
Ref<Picture> OpenAsPicture(const FolderItem& item);

} // namespace fw
