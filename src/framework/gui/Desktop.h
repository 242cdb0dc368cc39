#pragma once
// The desktop services the framework offers as global functions.
#include "framework/core/Beep.h"
#include "framework/core/String.h"

namespace fw {

// The alert sound: fw::Beep (framework/core/Beep.h), sounded through the
// widget application once InstallBeep() has run (the application object does).
void InstallBeep();
// Opens `url` in the user's browser or mail program ("mailto:"), through the
// desktop's URL handler, never a shell. Answers False when nothing opened it.
Boolean ShowURL(const String& url);

} // namespace fw
