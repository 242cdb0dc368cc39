#pragma once
// The system debug log: one line per call on stderr, texts written verbatim.
#include "String.h"

namespace fw {

void DebugLog(const String& text);

} // namespace fw
