#pragma once
// A fresh folder under the test's private HOME, removed afterwards.
#include "framework/files/FolderItem.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

struct TempFolder {
    TempFolder() {
        std::string base = std::getenv("HOME") ? std::getenv("HOME") : "/tmp";
        std::string tmpl = base + "/t-XXXXXX";
        path = ::mkdtemp(tmpl.data());
        item = fw::FolderItem(fw::String(path));
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
    fw::FolderItem item;
};

// A folder in which this process cannot create files, or "" when none can be
// found (root ignores permission bits; /sys refuses new files even to root).
inline std::string UnwritableFolder(const TempFolder& t) {
    if (::geteuid() != 0) {
        std::string p = t.path + "/ro";
        std::filesystem::create_directory(p);
        std::filesystem::permissions(p,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        return p;
    }
    std::string probe = "/sys/.probe-XXXXXX";
    int fd = ::mkstemp(probe.data());
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.c_str());
        return "";
    }
    return errno == EACCES || errno == EROFS || errno == EPERM ? "/sys" : "";
}
