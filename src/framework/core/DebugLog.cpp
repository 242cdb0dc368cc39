#include "DebugLog.h"

#include <cstdio>

namespace fw {

void DebugLog(const String& text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

} // namespace fw
