// Bundle information, resource lists, localised strings and data symbols of
// the in-process Core Foundation, and the shared Boolean constants.
#include "CFRegistry.h"
#include "StringsCatalogue.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace macos {

using namespace cfdetail;

namespace {

// The one identifier that CFBundleGetBundleWithIdentifier matches and that CFBundleGetIdentifier
// reports; any other identifier finds no bundle.
constexpr const char* kMainIdentifier = "com.brannicware.rankvane";
constexpr const char* kMainRegion = "English";

// The exported data symbols: each holds the reference of a constant.
fw::UInt32 gBooleanTrueSymbol = 0;
// Both stay 0 until BooleanConstant creates the matching constant; FrameworkBundleAt creates both,
// so pointers from CFBundleGetDataPointerForName read live references.
fw::UInt32 gBooleanFalseSymbol = 0;

// Created on first request and then cached, so each Get call returns the same reference and gives
// the caller no count to release.
struct MainBundleTexts {
    CFStringRef identifier = 0;
    CFStringRef region = 0;
};

MainBundleTexts& MainTexts() {
    static MainBundleTexts t;
    return t;
}

// Flagged immortal because the cached string is handed out by the Get functions again and again.
CFStringRef ImmortalString(const char* text) {
    CFStringRef s = NewString(ToUTF16(fw::String(text)));
    Objects().Find(s)->immortal = true;
    return s;
}

// Big-endian, first character highest: "APPL" gives 0x4150504C; the unsigned char casts keep bytes
// above 0x7F from sign-extending.
fw::UInt32 FourChars(const char (&code)[5]) {
    return static_cast<fw::UInt32>(static_cast<unsigned char>(code[0])) << 24 |
           static_cast<fw::UInt32>(static_cast<unsigned char>(code[1])) << 16 |
           static_cast<fw::UInt32>(static_cast<unsigned char>(code[2])) << 8 |
           static_cast<fw::UInt32>(static_cast<unsigned char>(code[3]));
}

// Only a single path component passes, so joining it to a folder stays inside that folder.
bool PlainName(const std::string& s) {
    return !s.empty() && s != "." && s != ".." && s.find('/') == std::string::npos &&
           s.find('\0') == std::string::npos;
}

// Copies the resources URL, takes its path when the registry holds it as a URL, and releases the
// copy; otherwise the path is empty.
std::filesystem::path ResourcesOf(CFBundleRef bundle) {
    CFURLRef url = CFBundleCopyResourcesDirectoryURL(bundle);
    std::string path;
    if (auto* u = Objects().Find(url, CFTypeKind::URL)) path = u->path;
    CFRelease(url);
    return path;
}

} // namespace

namespace cfdetail {

// At most one immortal record per value; it is published into the matching data symbol and
// returned again on every later call.
CFTypeRef BooleanConstant(bool value) {
    Registry& r = Objects();
    CFTypeRef& slot = value ? r.booleanTrue : r.booleanFalse;
    if (slot == 0) {
        CFObjectRecord b;
        b.kind = CFTypeKind::Boolean;
        b.boolean = value;
        b.immortal = true;
        slot = r.Add(std::move(b));
        (value ? gBooleanTrueSymbol : gBooleanFalseSymbol) = slot;
    }
    return slot;
}

// Answers only the framework path, with or without a trailing slash; the record is made once and
// retained on each call, so every caller owns one count.
CFBundleRef FrameworkBundleAt(const std::string& path) {
    std::string wanted = kCoreFoundationFrameworkPath;
    if (path != wanted && path != wanted + "/") return 0;
    Registry& r = Objects();
    if (r.frameworkBundle == 0) {
        CFObjectRecord b;
        b.kind = CFTypeKind::Bundle;
        b.path = wanted;
        b.immortal = true;
        r.frameworkBundle = r.Add(std::move(b));
    }
    // Fills the data symbols before this bundle, the only one CFBundleGetDataPointerForName
    // answers for, reaches a caller.
    BooleanConstant(true);
    BooleanConstant(false);
    CFRetain(r.frameworkBundle);
    return r.frameworkBundle;
}

} // namespace cfdetail

// BCD major, 4-bit minor and bug, a stage byte and a non-release byte: "2.1.3b4" gives 0x02, 1, 3,
// 0x60 and 4, so 0x02136004.
fw::UInt32 VersionNumberOf(const std::string& longVersion) {
    // major[.minor[.bug]][stage non-release], stage one of d, a, b, fc.
    size_t at = 0;
    // Reads at most four digits from at, moves at past them, and tells whether any digit was read.
    auto number = [&](int& out) {
        size_t start = at;
        out = 0;
        while (at < longVersion.size() && std::isdigit(static_cast<unsigned char>(longVersion[at])) &&
               at - start < 4)
            out = out * 10 + (longVersion[at++] - '0');
        return at > start;
    };
    int major = 0, minor = 0, bug = 0, nonRelease = 0;
    // Two BCD digits hold at most 99, so "123" answers 0.
    if (!number(major) || major > 99) return 0;
    // A dot must be followed by digits: "2." answers 0.
    if (at < longVersion.size() && longVersion[at] == '.' && (++at, !number(minor))) return 0;
    if (at < longVersion.size() && longVersion[at] == '.' && (++at, !number(bug))) return 0;
    // Without a stage prefix the version counts as final (0x80); anything after the prefix's
    // digits is ignored.
    fw::UInt32 stage = 0x80;
    std::string rest = longVersion.substr(at);
    for (auto [prefix, code] : {std::pair{"fc", 0x80u}, {"d", 0x20u}, {"a", 0x40u}, {"b", 0x60u}}) {
        if (rest.rfind(prefix, 0) == 0) {
            stage = code;
            at += std::char_traits<char>::length(prefix);
            number(nonRelease);
            break;
        }
    }
    // Major 12 becomes 0x12; the other fields are clamped to their widths, so a minor of 20 is
    // stored as 15.
    fw::UInt32 bcd = static_cast<fw::UInt32>((major / 10) << 4 | (major % 10));
    return bcd << 24 | static_cast<fw::UInt32>(std::clamp(minor, 0, 15)) << 20 |
           static_cast<fw::UInt32>(std::clamp(bug, 0, 15)) << 16 | stage << 8 |
           static_cast<fw::UInt32>(std::clamp(nonRelease, 0, 255));
}

void SetMainBundleVersion(const fw::String& longVersion) {
    Objects().mainVersion = longVersion.str();
}

CFBundleRef CFBundleGetBundleWithIdentifier(CFStringRef identifier) {
    return TextOf(identifier) == kMainIdentifier ? CFBundleGetMainBundle() : 0;
}

CFStringRef CFBundleGetIdentifier(CFBundleRef bundle) {
    if (bundle == 0 || bundle != CFBundleGetMainBundle()) return 0;
    CFStringRef& s = MainTexts().identifier;
    if (s == 0) s = ImmortalString(kMainIdentifier);
    return s;
}

CFStringRef CFBundleGetDevelopmentRegion(CFBundleRef bundle) {
    if (bundle == 0 || bundle != CFBundleGetMainBundle()) return 0;
    CFStringRef& s = MainTexts().region;
    if (s == 0) s = ImmortalString(kMainRegion);
    return s;
}

void CFBundleGetPackageInfo(CFBundleRef bundle, fw::UInt32* packageType, fw::UInt32* packageCreator) {
    bool main = bundle != 0 && bundle == CFBundleGetMainBundle();
    if (packageType) *packageType = main ? FourChars("APPL") : 0;
    if (packageCreator) *packageCreator = main ? FourChars("BRVN") : 0;
}

fw::UInt32 CFBundleGetVersionNumber(CFBundleRef bundle) {
    if (bundle == 0 || bundle != CFBundleGetMainBundle()) return 0;
    return VersionNumberOf(Objects().mainVersion);
}

// Lists entries of the resources folder, or of a single-component subfolder, whose names end in
// "." plus the type, sorted by name; an empty type lists every entry, and type "png" matches
// "a.png" but not a file named "png". Answers 0 for a non-bundle, a bad subfolder or a missing
// folder.
CFArrayRef CFBundleCopyResourceURLsOfType(CFBundleRef bundle, CFStringRef type, CFStringRef subFolder) {
    if (!Objects().Find(bundle, CFTypeKind::Bundle)) return 0;
    std::filesystem::path folder = ResourcesOf(bundle);
    std::string sub = TextOf(subFolder);
    if (!sub.empty()) {
        if (!PlainName(sub)) return 0;
        folder /= sub;
    }
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return 0;
    std::string suffix = TextOf(type);
    if (!suffix.empty()) suffix = "." + suffix;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (name.size() >= suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    std::vector<fw::UInt32> urls;
    for (const std::string& name : names) {
        std::u16string path = ToUTF16(fw::String((folder / name).string()));
        CFStringRef p = NewString(path);
        urls.push_back(CFURLCreateWithFileSystemPath(0, p, kCFURLPOSIXPathStyle,
                                                     std::filesystem::is_directory(folder / name, ec)));
        CFRelease(p);
    }
    // The array retains each URL through the standard callbacks, so releasing the creation counts
    // below leaves the array as owner.
    auto record = StandardCallbacks(false);
    CFArrayRef array = CFArrayCreate(0, urls.data(), static_cast<CFIndex>(urls.size()), record.data());
    for (fw::UInt32 u : urls)
        CFRelease(u);
    return array;
}

// Looks the key up in Localizations/<table>.strings under the resources folder; failing that
// (table not a plain name, no file, no entry) it copies value when that is a non-empty string,
// else key. The answer is a new string for the caller, or 0 when bundle or key is invalid.
CFStringRef CFBundleCopyLocalizedString(CFBundleRef bundle, CFStringRef key, CFStringRef value,
                                        CFStringRef tableName) {
    if (!Objects().Find(bundle, CFTypeKind::Bundle) || !Objects().Find(key, CFTypeKind::String)) return 0;
    std::string table = TextOf(tableName);
    std::string wanted = TextOf(key);
    if (PlainName(table)) {
        std::ifstream in(ResourcesOf(bundle) / "Localizations" / (table + ".strings"), std::ios::binary);
        if (in) {
            std::ostringstream text;
            text << in.rdbuf();
            StringsCatalogue entries = ParseStringsCatalogue(text.str());
            auto it = entries.find(wanted);
            if (it != entries.end()) return NewString(ToUTF16(fw::String(it->second)));
        }
    }
    auto* v = Objects().Find(value, CFTypeKind::String);
    if (v && !v->chars.empty()) return NewString(v->chars);
    return NewString(Objects().Find(key)->chars);
}

// Only the framework bundle answers, and only for the two Boolean names; the caller reads the
// reference through the returned pointer.
const fw::UInt32* CFBundleGetDataPointerForName(CFBundleRef bundle, CFStringRef symbolName) {
    if (bundle == 0 || bundle != Objects().frameworkBundle) return nullptr;
    std::string name = TextOf(symbolName);
    if (name == "kCFBooleanTrue") return &gBooleanTrueSymbol;
    if (name == "kCFBooleanFalse") return &gBooleanFalseSymbol;
    return nullptr;
}

} // namespace macos
