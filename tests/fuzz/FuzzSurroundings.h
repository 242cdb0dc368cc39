#pragma once
// What the targets that reach the application's subsystems need around them:
// a core application object, message boxes that are answered and forgotten
// (a recorder would grow with every input), and a private temporary folder.
// Each target makes one folder at most.
#include "framework/core/MessageDialog.h"

#include <QCoreApplication>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace fuzz {

class SilentDialogs : public fw::DialogPresenter {
public:
    void ShowMessage(const fw::String&, const fw::String&) override {}
    fw::Integer ShowMessageButtons(const fw::String&, const fw::String&, fw::Integer) override { return 6; }
    fw::Integer ShowMessageDialog(const fw::MessageDialog&, fw::Window*) override { return 0; }
};

// Once per process: the application object and the silent message boxes.
inline void EnsureSurroundings() {
    static const bool done = [] {
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
        fw::SetDialogPresenter(std::make_shared<SilentDialogs>());
        return true;
    }();
    (void)done;
}

// A new folder under the system's temporary folder, removed when the process
// exits normally; `release` runs first, to close what is open in it.
inline std::string TemporaryFolder(const char* what, void (*release)() = nullptr) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/rankvane-fuzz-" + what + "-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    static std::string folder;
    static void (*releaseFirst)() = nullptr;
    folder = pattern;
    releaseFirst = release;
    std::atexit([] {
        if (releaseFirst) releaseFirst();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    return pattern;
}

} // namespace fuzz
