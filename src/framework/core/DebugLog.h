#pragma once
// The system debug log: one line per call on stderr, texts written verbatim.
// SystemLog writes to the system log (syslog) at a level; error-level entries
// are also echoed to the debug log.
#include "String.h"

namespace fw {

void DebugLog(const String& text);

// Levels of the system log (syslog priorities).
constexpr Integer LogLevelEmergency = 0;
constexpr Integer LogLevelAlert = 1;
constexpr Integer LogLevelCritical = 2;
constexpr Integer LogLevelError = 3;
constexpr Integer LogLevelWarning = 4;
constexpr Integer LogLevelNotice = 5;
constexpr Integer LogLevelInformation = 6;
constexpr Integer LogLevelDebug = 7;

void SystemLog(Integer level, const String& text);

} // namespace fw
