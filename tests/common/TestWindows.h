#pragma once
// Window helpers for the GUI test programs.
#include "common/EventLoop.h"
#include "framework/gui/Window.h"
#include "macos/CoreFoundation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace testkit {

// Closes every window and runs their deferred deletions.
inline void CloseAll() {
    while (fw::Window::WindowCount() > 0)
        fw::Window::WindowAt(0)->CloseNow();
    Flush();
}

// The source tree's resources folder ("." when RANKVANE_SOURCE_DIR is unset).
inline std::string SourceResources() {
    const char* source = std::getenv("RANKVANE_SOURCE_DIR");
    return std::string(source ? source : ".") + "/resources";
}

// Bundle pictures and texts come from the source tree's resources.
class SourceBundle : public ::testing::Environment {
public:
    void SetUp() override { macos::SetMainBundleResourcesFolder(SourceResources()); }
};

} // namespace testkit
