/*
 * Starts the configured search program with the text as its one argument, or hands both to a test
 * launcher instead; both live in file-level state set by the functions below.
 */
#include "macos/SearchWindow.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace macos {

namespace {
fw::String g_program;
std::function<void(const fw::String&, const fw::String&)> g_launcher;
} // namespace

fw::Integer HISearchWindowShow(const fw::String& text, fw::Integer /*options*/) {
    // With no program set the status is still 0.
    if (g_program.str().empty()) return 0;
    if (g_launcher) {
        g_launcher(g_program, text);
        return 0;
    }
    QProcess::startDetached(QString::fromUtf8(g_program.c_str()),
                            QStringList{QString::fromUtf8(text.c_str())});
    return 0;
}

void SetDesktopSearchProgram(const fw::String& program) {
    g_program = program;
}

fw::String DesktopSearchProgram() {
    return g_program;
}

void SetDesktopSearchLauncher(std::function<void(const fw::String&, const fw::String&)> launcher) {
    g_launcher = std::move(launcher);
}

} // namespace macos
