/*
 * Maps the special folders onto Qt's writable standard locations, and builds temporary files and
 * paths relative to the executable. The locations are computed on each call and never created
 * here. Temporary is the exception: a function-local QTemporaryDir makes it once, and every later
 * call and GetTemporaryFolderItem share it.
 */
#include "framework/files/SpecialFolder.h"

#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace fw {

namespace {

FolderItem Standard(QStandardPaths::StandardLocation location) {
    return FolderItem(String(QStandardPaths::writableLocation(location).toStdString()));
}

String HomePath() {
    // A non-empty $HOME wins; an unset or empty one falls back to Qt's home location.
    const char* home = std::getenv("HOME");
    return String(
        home && *home ? home : QStandardPaths::writableLocation(QStandardPaths::HomeLocation).toStdString());
}

} // namespace

FolderItem SpecialFolder::ApplicationData() {
    return Standard(QStandardPaths::GenericDataLocation);
}

FolderItem SpecialFolder::ApplicationSupport() {
    return ApplicationData();
}

FolderItem SpecialFolder::Preferences() {
    return Standard(QStandardPaths::GenericConfigLocation);
}

FolderItem SpecialFolder::Temporary() {
    // QTemporaryDir makes the folder with mode 0700 and removes it at exit.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/rankvane-XXXXXX"));
    // The same folder is answered for the life of the process.
    return FolderItem(String(dir.path().toStdString()));
}

FolderItem SpecialFolder::Desktop() {
    return Standard(QStandardPaths::DesktopLocation);
}

FolderItem SpecialFolder::Documents() {
    return Standard(QStandardPaths::DocumentsLocation);
}

FolderItem SpecialFolder::Downloads() {
    return Standard(QStandardPaths::DownloadLocation);
}

FolderItem SpecialFolder::UserHome() {
    return FolderItem(HomePath());
}

FolderItem SpecialFolder::Trash() {
    // Trash is a subfolder of ApplicationData, not the desktop's trash.
    return ApplicationData().Child("Trash");
}

FolderItem GetTemporaryFolderItem() {
    FolderItem folder = SpecialFolder::Temporary();
    std::string path = folder.Path() + "/tmp-XXXXXX";
    // mkostemp replaces the six Xs with a unique suffix and creates the file exclusively, so two
    // callers never get the same file; O_CLOEXEC keeps the descriptor out of child processes.
    int fd = ::mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0) return FolderItem();
    ::close(fd);
    return FolderItem(String(path));
}

FolderItem GetFolderItem(const String& path) {
    if (!path.empty() && path.str()[0] == '/') return FolderItem(path);
    char exe[PATH_MAX];
    // readlink adds no terminator; one byte is held back and the length n builds the string.
    ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string folder = n > 0 ? std::string(exe, static_cast<size_t>(n)) : std::string("/");
    // Dropping the last component leaves the folder: /opt/app/bin/tool gives /opt/app/bin, and a
    // binary directly in / gives empty, which becomes / again below.
    if (const size_t slash = folder.rfind('/'); slash != std::string::npos) folder.resize(slash);
    if (folder.empty()) folder.push_back('/');
    if (path.empty()) return FolderItem(String(folder));
    // A relative path such as data/x beside /opt/app/bin becomes /opt/app/bin/data/x.
    return FolderItem(String(folder + "/" + path.str()));
}

} // namespace fw
