#pragma once
// A benchmark runs unattended and measures only what worked: a message box or
// an exception that no handler dealt with ends it at once, with its text,
// instead of waiting for an answer nobody gives or timing a half-done run.
#include "framework/core/MessageDialog.h"
#include "framework/core/Unhandled.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace benchsupport {

// Install before the application object, which then leaves it in place.
class NoDialogs : public fw::DialogPresenter {
public:
    // Installs itself for the rest of the process.
    static void Install() { fw::SetDialogPresenter(std::make_shared<NoDialogs>()); }

    void ShowMessage(const fw::String& main, const fw::String& informative) override {
        Fail(main, informative);
    }
    fw::Integer ShowMessageButtons(const fw::String& main, const fw::String& informative,
                                   fw::Integer) override {
        Fail(main, informative);
    }
    fw::Integer ShowMessageDialog(const fw::MessageDialog& d, fw::Window*) override {
        Fail(d.Message, d.Explanation);
    }

private:
    [[noreturn]] static void Fail(const fw::String& main, const fw::String& informative) {
        std::fprintf(stderr, "benchmark stopped: it showed a dialog: %s\n%s\n", main.str().c_str(),
                     informative.str().c_str());
        std::fflush(stderr);
        std::_Exit(3);
    }
};

// Install after the application object (which sets its own handler).
inline void FailOnUnhandled() {
    fw::SetUnhandledExceptionHandler([](fw::RuntimeException& e) {
        std::fprintf(stderr, "benchmark stopped: unhandled %s: %s\n", e.Type().str().c_str(),
                     e.Message().str().c_str());
        std::fflush(stderr);
        std::_Exit(3);
    });
}

} // namespace benchsupport
