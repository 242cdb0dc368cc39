#pragma once
// The application's two document file types, for open dialogs.
#include "framework/files/FileType.h"

#include <memory>

namespace Documents {

// Plain text: "TEXT", extension "txt". The same object on every call.
const std::shared_ptr<fw::FileType>& TEXT();
// Pictures: "IMAGE", extensions ".jpg;.jpeg;.gif;.png". The same object on every call.
const std::shared_ptr<fw::FileType>& image();

// Creates both types (start-up); later calls do nothing.
void Initialize();
// Releases both types (shut-down); a later use creates them afresh.
void Release();

} // namespace Documents
