#include "CoreFoundation.h"

#include <filesystem>
#include <unistd.h>
#include <unordered_map>

namespace macos {

namespace {

struct CFObjectRecord {
    CFTypeKind kind = CFTypeKind::None;
    fw::Integer retainCount = 1;
    std::string path; // bundle: its folder; URL: the file path
    bool immortal = false;
};

struct Registry {
    std::unordered_map<CFTypeRef, CFObjectRecord> objects;
    CFTypeRef next = 1;
    CFBundleRef mainBundle = 0;
    std::string resourcesOverride;

    CFTypeRef Add(CFObjectRecord r) {
        CFTypeRef h = next++;
        if (next == 0) next = 1;
        objects.emplace(h, std::move(r));
        return h;
    }
    CFObjectRecord* Find(CFTypeRef h) {
        auto it = objects.find(h);
        return it == objects.end() ? nullptr : &it->second;
    }
};

Registry& Objects() {
    static Registry r;
    return r;
}

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

std::string ResourcesFolderOf(const CFObjectRecord& bundle) {
    Registry& r = Objects();
    if (!r.resourcesOverride.empty()) return r.resourcesOverride;
    std::filesystem::path beside = std::filesystem::path(bundle.path) / "Resources";
    std::filesystem::path installed =
        std::filesystem::path(bundle.path) / ".." / "share" / "rankvane" / "Resources";
    std::error_code ec;
    if (!std::filesystem::is_directory(beside, ec) && std::filesystem::is_directory(installed, ec))
        return std::filesystem::weakly_canonical(installed, ec).string();
    return beside.string();
}

} // namespace

void CFRetain(CFTypeRef ref) {
    if (auto* o = Objects().Find(ref)) ++o->retainCount;
}

void CFRelease(CFTypeRef ref) {
    Registry& r = Objects();
    auto* o = r.Find(ref);
    if (!o) return;
    if (--o->retainCount <= 0) {
        if (o->immortal)
            o->retainCount = 1;
        else
            r.objects.erase(ref);
    }
}

fw::Integer CFGetRetainCount(CFTypeRef ref) {
    auto* o = Objects().Find(ref);
    return o ? o->retainCount : 0;
}

CFTypeKind CFGetTypeKind(CFTypeRef ref) {
    auto* o = Objects().Find(ref);
    return o ? o->kind : CFTypeKind::None;
}

CFBundleRef CFBundleGetMainBundle() {
    Registry& r = Objects();
    if (r.mainBundle == 0) r.mainBundle = r.Add({CFTypeKind::Bundle, 1, ExecutableFolder().string(), true});
    return r.mainBundle;
}

CFURLRef CFBundleCopyResourceURL(CFBundleRef bundle, const fw::String& name, const fw::String& type,
                                 const fw::String& subFolder) {
    Registry& r = Objects();
    auto* b = r.Find(bundle);
    if (!b || b->kind != CFTypeKind::Bundle || name.empty()) return 0;
    std::string file = name.str();
    if (!type.empty()) file += "." + type.str();
    // A resource name is one path component.
    if (file.find('/') != std::string::npos || file == "." || file == "..") return 0;
    std::filesystem::path p(ResourcesFolderOf(*b));
    if (!subFolder.empty()) p /= subFolder.str();
    p /= file;
    std::error_code ec;
    if (!std::filesystem::exists(p, ec)) return 0;
    return r.Add({CFTypeKind::URL, 1, p.string(), false});
}

CFURLRef CFBundleCopyResourcesDirectoryURL(CFBundleRef bundle) {
    Registry& r = Objects();
    auto* b = r.Find(bundle);
    if (!b || b->kind != CFTypeKind::Bundle) return 0;
    return r.Add({CFTypeKind::URL, 1, ResourcesFolderOf(*b), false});
}

fw::String CFBundleGetIdentifier(CFBundleRef bundle) {
    return CFGetTypeKind(bundle) == CFTypeKind::Bundle ? fw::String("com.brannicware.rankvane")
                                                       : fw::String();
}

fw::String CFURLCopyFileSystemPath(CFURLRef url) {
    auto* o = Objects().Find(url);
    return o && o->kind == CFTypeKind::URL ? fw::String(o->path) : fw::String();
}

void SetMainBundleResourcesFolder(const fw::String& folder) {
    Objects().resourcesOverride = folder.str();
}

} // namespace macos
