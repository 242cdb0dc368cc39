#pragma once
// The desktop services the framework offers as global functions.
#include "framework/core/String.h"

namespace fw {

// The alert sound.
void Beep();
// Opens `url` in the user's browser or mail program ("mailto:"), through the
// desktop's URL handler, never a shell. Answers False when nothing opened it.
Boolean ShowURL(const String& url);

} // namespace fw
