#include "DebugLog.h"

#include <cstdio>
#include <syslog.h>

namespace fw {

void DebugLog(const String& text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

void SystemLog(Integer level, const String& text) {
    if (level < LogLevelEmergency) level = LogLevelEmergency;
    if (level > LogLevelDebug) level = LogLevelDebug;
    // "%s": the text is data, never a format.
    syslog(LOG_USER | level, "%s", text.c_str());
    if (level <= LogLevelError) DebugLog(text);
}

} // namespace fw
