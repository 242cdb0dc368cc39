#pragma once
// Shared by the drawing tests: recorded calls as plain strings, filtered.
#include "framework/gui/GraphicsRecorder.h"

#include <string>
#include <vector>

namespace charttest {

inline std::vector<std::string> CallsStarting(const fw::GraphicsRecorder& g, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& c : g.Calls())
        if (c.str().rfind(prefix, 0) == 0) out.push_back(c.str());
    return out;
}

// The text and position of each DrawString call: "text@x,y".
inline std::vector<std::string> Strings(const fw::GraphicsRecorder& g) {
    std::vector<std::string> out;
    for (const auto& c : g.Calls()) {
        const std::string& s = c.str();
        if (s.rfind("DrawString \"", 0) != 0) continue;
        const size_t end = s.find('"', 12);
        const size_t pos = s.find(' ', s.find("font=", end));
        const size_t colour = s.find(" color=", pos + 1);
        out.push_back(s.substr(12, end - 12) + "@" + s.substr(pos + 1, colour - pos - 1));
    }
    return out;
}

} // namespace charttest
