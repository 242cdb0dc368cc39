/*
 * Implements the string, URL, bundle, retain-count and equality parts of the in-process Core
 * Foundation over one shared registry of records reached by handle. Each function looks its handle
 * up in Objects(), usually for one kind, and answers 0, false or an empty value when that lookup
 * fails. URLs are normalised to absolute paths before their records are added. Bundle resources
 * come from the folder ResourcesFolderOf picks, which SetMainBundleResourcesFolder can redirect
 * for the main bundle. CFRelease destroys a record only when its count reaches zero, and only then
 * releases what the record held.
 */
#include "CoreFoundation.h"

#include "CFRegistry.h"
#include "FileManager.h"

#include <QString>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace macos {

namespace cfdetail {

// A function-local static, so the registry exists on first use whatever order other files' static
// objects are built in.
Registry& Objects() {
    static Registry r;
    return r;
}

CFStringRef NewString(std::u16string units) {
    CFObjectRecord r;
    r.kind = CFTypeKind::String;
    r.chars = std::move(units);
    return Objects().Add(std::move(r));
}

// A 0, unknown or non-string handle gives "", which is how CFBundleCopyResourceURL treats an
// absent type or subFolder as none.
std::string TextOf(CFStringRef s) {
    auto* o = Objects().Find(s, CFTypeKind::String);
    return o ? FromUTF16(o->chars).str() : std::string();
}

} // namespace cfdetail

using namespace cfdetail;

namespace {

// Reads the /proc/self/exe link; when that fails the answer is the current folder instead.
std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

// The override applies only when it is non-empty and the record is the main bundle's. Otherwise,
// with bundle path /opt/app/bin, no /opt/app/bin/Resources and an existing
// /opt/app/share/rankvane/Resources, the canonical installed folder is answered.
std::string ResourcesFolderOf(const CFObjectRecord& bundle) {
    Registry& r = Objects();
    if (!r.resourcesOverride.empty() && r.mainBundle != 0 && r.Find(r.mainBundle) == &bundle)
        return r.resourcesOverride;
    std::filesystem::path beside = std::filesystem::path(bundle.path) / "Resources";
    std::filesystem::path installed =
        std::filesystem::path(bundle.path) / ".." / "share" / "rankvane" / "Resources";
    std::error_code ec;
    // When neither folder exists the beside path is still answered, so callers may get a folder
    // that is not there.
    if (!std::filesystem::is_directory(beside, ec) && std::filesystem::is_directory(installed, ec))
        return std::filesystem::weakly_canonical(installed, ec).string();
    return beside.string();
}

// Example: "docs/../a/" in /home/u becomes "/home/u/docs/../a/", then "/home/u/a/" after
// normalising, then "/home/u/a". The size check keeps "/" intact.
CFURLRef NewURL(std::string path, bool isDirectory) {
    if (path.empty()) return 0;
    if (path[0] != '/') {
        std::error_code ec;
        path = (std::filesystem::current_path(ec) / path).string();
    }
    path = std::filesystem::path(path).lexically_normal().string();
    if (path.size() > 1 && path.back() == '/') path.pop_back();
    CFObjectRecord r;
    r.kind = CFTypeKind::URL;
    r.path = std::move(path);
    r.isDirectory = isDirectory;
    return Objects().Add(std::move(r));
}

// A resource name or folder is one or more plain path components.
bool SafeComponent(const std::string& s) {
    // Rejecting "", ".", "..", slashes and NULs keeps a joined name lexically one level below the
    // folder it is joined to.
    return !s.empty() && s != "." && s != ".." && s.find('/') == std::string::npos &&
           s.find('\0') == std::string::npos;
}

// A null folder gives the bundle's own path. The URL is marked as a directory without checking the
// disk.
CFURLRef BundleFolderURL(CFBundleRef bundle, const char* folder) {
    auto* b = Objects().Find(bundle, CFTypeKind::Bundle);
    if (!b) return 0;
    return NewURL(folder ? (std::filesystem::path(b->path) / folder).string() : b->path, true);
}

} // namespace

std::u16string ToUTF16(const fw::String& text) {
    QString q = QString::fromUtf8(text.str().data(), static_cast<qsizetype>(text.str().size()));
    return std::u16string(reinterpret_cast<const char16_t*>(q.utf16()), static_cast<size_t>(q.size()));
}

fw::String FromUTF16(const std::u16string& units) {
    return fw::String(QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size())).toStdString());
}

void CFRetain(CFTypeRef ref) {
    if (auto* o = Objects().Find(ref)) ++o->retainCount;
}

// Unknown handles are ignored. The count is decremented before the immortal check.
void CFRelease(CFTypeRef ref) {
    Registry& r = Objects();
    auto* o = r.Find(ref);
    if (!o) return;
    if (--o->retainCount > 0) return;
    // The immortal main bundle has its count reset to 1, so no number of extra releases destroys
    // it.
    if (o->immortal) {
        o->retainCount = 1;
        return;
    }
    // Children are released after the record is gone: their callbacks may
    // reach the table again.
    CFObjectRecord gone = std::move(*o);
    r.objects.erase(ref);
    CFRelease(gone.text);
    // Items, keys and values are released through the callbacks the collection was made with,
    // which may do nothing for a collection made with a null record.
    for (CFTypeRef item : gone.items)
        ReleaseWith(gone.callbacks, item);
    for (auto& [key, value] : gone.pairs) {
        ReleaseWith(gone.callbacks, key);
        ReleaseWith(gone.valueCallbacks, value);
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

// A Set reaches kCFSetTypeID. An unknown handle (kind None) answers 0.
CFTypeID CFGetTypeID(CFTypeRef ref) {
    switch (CFGetTypeKind(ref)) {
    case CFTypeKind::String:
        return kCFStringTypeID;
    case CFTypeKind::URL:
        return kCFURLTypeID;
    case CFTypeKind::Bundle:
        return kCFBundleTypeID;
    case CFTypeKind::Number:
        return kCFNumberTypeID;
    case CFTypeKind::Boolean:
        return kCFBooleanTypeID;
    case CFTypeKind::Date:
        return kCFDateTypeID;
    case CFTypeKind::Data:
        return kCFDataTypeID;
    case CFTypeKind::Array:
        return kCFArrayTypeID;
    case CFTypeKind::Dictionary:
        return kCFDictionaryTypeID;
    case CFTypeKind::Set:
        return kCFSetTypeID;
    default:
        return 0;
    }
}

CFTypeID CFStringGetTypeID() {
    return kCFStringTypeID;
}
CFTypeID CFNumberGetTypeID() {
    return kCFNumberTypeID;
}
CFTypeID CFBooleanGetTypeID() {
    return kCFBooleanTypeID;
}
CFTypeID CFDateGetTypeID() {
    return kCFDateTypeID;
}
CFTypeID CFDataGetTypeID() {
    return kCFDataTypeID;
}
CFTypeID CFArrayGetTypeID() {
    return kCFArrayTypeID;
}
CFTypeID CFDictionaryGetTypeID() {
    return kCFDictionaryTypeID;
}
CFTypeID CFURLGetTypeID() {
    return kCFURLTypeID;
}
CFTypeID CFBundleGetTypeID() {
    return kCFBundleTypeID;
}

bool CFEqual(CFTypeRef a, CFTypeRef b) {
    auto* x = Objects().Find(a);
    auto* y = Objects().Find(b);
    // Lookup comes before the identity test, so CFEqual(0, 0) and an unknown handle compared with
    // itself are false.
    if (!x || !y || x->kind != y->kind) return false;
    if (a == b) return true;
    switch (x->kind) {
    case CFTypeKind::String:
        return x->chars == y->chars;
    case CFTypeKind::URL:
    case CFTypeKind::Bundle:
        return x->path == y->path;
    case CFTypeKind::Number:
        return CFNumberCompare(a, b, nullptr) == 0;
    case CFTypeKind::Boolean:
        return x->boolean == y->boolean;
    case CFTypeKind::Date:
        return x->absoluteTime == y->absoluteTime;
    case CFTypeKind::Data:
        return x->bytes == y->bytes;
    case CFTypeKind::Array: {
        if (x->items.size() != y->items.size()) return false;
        // The loop runs over copies of the items, so the nested calls never read through x or y.
        std::vector<CFTypeRef> left = x->items, right = y->items;
        for (size_t i = 0; i < left.size(); ++i)
            if (!CFEqual(left[i], right[i])) return false;
        return true;
    }
    case CFTypeKind::Dictionary: {
        if (x->pairs.size() != y->pairs.size()) return false;
        // Each key of a is looked up in b, so keys match by b's own rules. Sets and other kinds
        // fall to false unless the handles are identical.
        auto left = x->pairs;
        for (auto& [key, value] : left)
            if (!CFDictionaryContainsKey(b, key) || !CFEqual(value, CFDictionaryGetValue(b, key)))
                return false;
        return true;
    }
    default:
        return false;
    }
}

CFStringRef CFStringCreateWithCharacters(CFTypeRef, const UniChar* chars, CFIndex numChars) {
    // A negative count, or a positive count with null chars, gives 0. A zero count gives an empty
    // string even when chars is null.
    if (numChars < 0 || (numChars > 0 && !chars)) return 0;
    CFObjectRecord r;
    r.kind = CFTypeKind::String;
    if (numChars > 0) r.chars.assign(chars, static_cast<size_t>(numChars));
    return Objects().Add(std::move(r));
}

CFIndex CFStringGetLength(CFStringRef string) {
    auto* o = Objects().Find(string, CFTypeKind::String);
    return o ? static_cast<CFIndex>(o->chars.size()) : 0;
}

void CFStringGetCharacters(CFStringRef string, CFIndex start, CFIndex length, UniChar* buffer) {
    auto* o = Objects().Find(string, CFTypeKind::String);
    if (!o || !buffer || length <= 0) return;
    CFIndex size = static_cast<CFIndex>(o->chars.size());
    // Example: for 5 units, start 3 with length 10 copies units 3 and 4, and start -2 with length
    // 4 copies units 0 and 1. The buffer must hold to - from units.
    CFIndex from = std::clamp<CFIndex>(start, 0, size);
    CFIndex to = std::clamp<CFIndex>(start + length, from, size);
    std::copy(o->chars.begin() + from, o->chars.begin() + to, buffer);
}

// The path style is ignored. NewURL resolves relative text against the current folder and turns
// empty text into 0.
CFURLRef CFURLCreateWithFileSystemPath(CFTypeRef, CFStringRef filePath, fw::Integer, bool isDirectory) {
    if (!Objects().Find(filePath, CFTypeKind::String)) return 0;
    return NewURL(TextOf(filePath), isDirectory);
}

CFURLRef CFURLCreateFromFSRef(CFTypeRef, const unsigned char* fsRef) {
    std::string path;
    if (PathOfFSRef(fsRef, path) != noErr) return 0;
    std::error_code ec;
    // The directory flag reflects the disk at the moment the URL is made.
    return NewURL(path, std::filesystem::is_directory(path, ec));
}

bool CFURLGetFSRef(CFURLRef url, unsigned char* fsRef) {
    auto* o = Objects().Find(url, CFTypeKind::URL);
    return o && fsRef && MakeFSRefForPath(o->path, fsRef) == noErr;
}

CFStringRef CFURLGetString(CFURLRef url) {
    auto* o = Objects().Find(url, CFTypeKind::URL);
    if (!o) return 0;
    if (o->text == 0) {
        QString path = QString::fromStdString(o->path);
        if (o->isDirectory && !path.endsWith('/')) path += '/';
        std::u16string units =
            ToUTF16(fw::String(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded).toStdString()));
        CFStringRef text = CFStringCreateWithCharacters(0, units.data(), static_cast<CFIndex>(units.size()));
        Objects().Find(url)->text = text; // the record may have moved
    }
    return Objects().Find(url)->text;
}

CFBundleRef CFBundleGetMainBundle() {
    Registry& r = Objects();
    // The main bundle is made once, marked immortal, and its handle is answered unretained on
    // every later call.
    if (r.mainBundle == 0) {
        CFObjectRecord b;
        b.kind = CFTypeKind::Bundle;
        b.path = ExecutableFolder().string();
        b.immortal = true;
        r.mainBundle = r.Add(std::move(b));
    }
    return r.mainBundle;
}

CFBundleRef CFBundleCreate(CFTypeRef, CFURLRef bundleURL) {
    Registry& r = Objects();
    auto* u = r.Find(bundleURL, CFTypeKind::URL);
    if (!u) return 0;
    std::string path = u->path;
    // The order is: a framework bundle for the path first, then the main bundle retained, then a
    // new record for any other existing folder. Two calls for the same folder give distinct
    // handles that CFEqual still finds equal.
    if (CFBundleRef framework = FrameworkBundleAt(path)) return framework;
    CFBundleRef main = CFBundleGetMainBundle();
    if (r.Find(main)->path == path) {
        CFRetain(main);
        return main;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(path, ec)) return 0;
    CFObjectRecord b;
    b.kind = CFTypeKind::Bundle;
    b.path = path;
    return r.Add(std::move(b));
}

CFURLRef CFBundleCopyResourceURL(CFBundleRef bundle, CFStringRef name, CFStringRef type,
                                 CFStringRef subFolder) {
    Registry& r = Objects();
    auto* b = r.Find(bundle, CFTypeKind::Bundle);
    // Only name is required. Example: name "Help", type "html", subFolder "en" gives
    // <resources>/en/Help.html.
    if (!b || !r.Find(name, CFTypeKind::String)) return 0;
    std::string file = TextOf(name);
    std::string extension = TextOf(type);
    if (!extension.empty()) file += "." + extension;
    // The extension is checked alone, so a type of "." or ".." is refused even though the joined
    // file name would pass.
    if (!SafeComponent(file) || (!extension.empty() && !SafeComponent(extension))) return 0;
    std::filesystem::path p(ResourcesFolderOf(*b));
    std::string sub = TextOf(subFolder);
    if (!sub.empty()) {
        if (!SafeComponent(sub)) return 0;
        p /= sub;
    }
    p /= file;
    struct stat st {};
    // A nonzero result from WalkStat means no such item, so no URL is made. Otherwise the stat
    // mode decides the directory flag.
    if (WalkStat(p.string(), st) != 0) return 0;
    return NewURL(p.string(), S_ISDIR(st.st_mode));
}

CFURLRef CFBundleCopyResourcesDirectoryURL(CFBundleRef bundle) {
    auto* b = Objects().Find(bundle, CFTypeKind::Bundle);
    return b ? NewURL(ResourcesFolderOf(*b), true) : 0;
}

CFURLRef CFBundleCopyBundleURL(CFBundleRef bundle) {
    return BundleFolderURL(bundle, nullptr);
}

CFURLRef CFBundleCopyExecutableURL(CFBundleRef bundle) {
    // Only the main bundle answers. Unlike ExecutableFolder there is no fallback when the link
    // cannot be read.
    if (bundle != CFBundleGetMainBundle()) return 0;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? 0 : NewURL(exe.string(), false);
}

CFURLRef CFBundleCopyAuxiliaryExecutableURL(CFBundleRef bundle, CFStringRef executableName) {
    auto* b = Objects().Find(bundle, CFTypeKind::Bundle);
    std::string name = TextOf(executableName);
    // The name must be a single plain component naming a regular file directly inside the bundle
    // folder.
    if (!b || !SafeComponent(name)) return 0;
    std::filesystem::path p = std::filesystem::path(b->path) / name;
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec) ? NewURL(p.string(), false) : 0;
}

// These folder URLs are built from the bundle path alone and may name folders that do not exist.
CFURLRef CFBundleCopyPrivateFrameworksURL(CFBundleRef bundle) {
    return BundleFolderURL(bundle, "Frameworks");
}
CFURLRef CFBundleCopySharedFrameworksURL(CFBundleRef bundle) {
    return BundleFolderURL(bundle, "SharedFrameworks");
}
CFURLRef CFBundleCopyBuiltInPlugInsURL(CFBundleRef bundle) {
    return BundleFolderURL(bundle, "PlugIns");
}
CFURLRef CFBundleCopySharedSupportURL(CFBundleRef bundle) {
    return BundleFolderURL(bundle, "SharedSupport");
}
CFURLRef CFBundleCopySupportFilesDirectoryURL(CFBundleRef bundle) {
    return BundleFolderURL(bundle, nullptr);
}

void SetMainBundleResourcesFolder(const fw::String& folder) {
    // Storing "" restores the default, because ResourcesFolderOf ignores an empty override.
    Objects().resourcesOverride = folder.str();
}

} // namespace macos
