#pragma once
// Finding and starting an installed application by its bundle identifier.
// An application is installed when a desktop entry named after the
// identifier ("<id>.desktop") lies in one of the XDG application folders;
// the entry's Exec program is the application.
#include "framework/files/FolderItem.h"

#include <string>
#include <vector>

namespace pluginkit {

// The executable of the first desktop entry "<bundleID>.desktop" found in the
// application folders (the user's first), resolved through the search path
// when the entry names a bare program. Nil when there is no such entry, it is
// hidden, or it names no program. The creator code and name are not used.
fw::FolderItem LaunchServicesFindApplicationForInfoMBS(const fw::String& creator, const fw::String& bundleID,
                                                       const fw::String& name);

// Starts the executable as a detached process, by argument vector (never
// through a shell). True when it was started.
fw::Boolean LaunchApplicationMBS(const fw::FolderItem& application);

// The words of a desktop entry's Exec value: quoting and escapes resolved,
// field codes ("%f", "%U", ...) dropped, "%%" kept as "%".
std::vector<std::string> SplitDesktopExec(const std::string& exec);

} // namespace pluginkit
