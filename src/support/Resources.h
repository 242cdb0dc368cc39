#pragma once
// The bundle's resource files: found by name in the resources folder, pictures
// read from them. A file the bundle lacks means a damaged installation: the
// user is told which file is missing and the application is asked to quit.
#include "framework/core/Ref.h"
#include "framework/files/FolderItem.h"
#include "framework/gui/Picture.h"

#include <functional>

namespace Resources {

// Exit code of the quit that a missing resource requests.
inline constexpr fw::Integer kMissingResourceExitCode = 1;

// The resource "base.ext" (split at points: the base name before the first,
// the extension between the first and the second). A missing one shows the
// missing-resource message, requests the quit and answers nil.
fw::FolderItem GetFile(const fw::String& name);
// PNG picture with its transparency as mask; blank 32 x 32 when the file is
// missing, blank 10 x 10 when it is not a readable PNG image.
fw::Ref<fw::Picture> GetPNGPicture(const fw::String& name);
// TIFF picture with its transparency as mask; blank 32 x 32 when the file is
// missing, blank 10 x 10 when it is not a readable TIFF image.
fw::Ref<fw::Picture> GetTiffPicture(const fw::String& name);
// Picture of any format the framework reads, optionally with a mask drawn from
// a second file; blank 32 x 32 when the file is missing, nil when unreadable.
fw::Ref<fw::Picture> GetPicture(const fw::String& name, const fw::String& maskName = fw::String());
// The bundle's resources folder, whether it exists or not (nil when the
// bundle reports none).
fw::FolderItem GetResourceFolder();

// The message shown for a missing resource named `name`.
fw::String MissingResourceMessage(const fw::String& name);
// What asks the application to quit with an exit code. The default asks the
// framework's application object (or the Qt event loop when there is none).
using QuitRequest = std::function<void(fw::Integer exitCode)>;
QuitRequest SetQuitRequest(QuitRequest q);
// Asks for the quit of a damaged installation (through the request above).
void RequestQuit(fw::Integer exitCode);

} // namespace Resources
