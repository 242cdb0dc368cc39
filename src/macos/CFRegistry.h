#pragma once
// The object table behind the in-process Core Foundation: records reached by
// 32-bit handles, shared by the files that answer the Core Foundation calls.
#include "CoreFoundation.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace macos::cfdetail {

// Callback ids copied out of a callback record (0 = none).
struct Callbacks {
    CFFunctionID retain = 0;
    CFFunctionID release = 0;
    CFFunctionID copyDescription = 0;
    CFFunctionID equal = 0;
    CFFunctionID hash = 0;
};

struct CFObjectRecord {
    CFTypeKind kind = CFTypeKind::None;
    fw::Integer retainCount = 1;
    bool immortal = false;
    bool isMutable = false;
    std::string path;     // bundle: its folder; URL: the file path
    std::u16string chars; // string: its UTF-16 units
    bool isDirectory = false;
    CFStringRef text = 0; // URL: its string, made on first request
    // Numbers keep the value in the kind they were made from.
    CFIndex numberType = 0;
    std::int64_t integer = 0;
    double real = 0;
    bool boolean = false;
    double absoluteTime = 0; // dates
    std::string bytes;       // data
    std::vector<CFTypeRef> items;
    std::vector<std::pair<CFTypeRef, CFTypeRef>> pairs;
    Callbacks callbacks;      // array elements, dictionary keys
    Callbacks valueCallbacks; // dictionary values
};

struct Registry {
    std::unordered_map<CFTypeRef, CFObjectRecord> objects;
    CFTypeRef next = 1;
    CFBundleRef mainBundle = 0;
    CFBundleRef frameworkBundle = 0;
    CFTypeRef booleanTrue = 0;
    CFTypeRef booleanFalse = 0;
    std::string resourcesOverride;
    std::string mainVersion;

    CFTypeRef Add(CFObjectRecord r) {
        // Handles are not reused while an object holds them.
        while (next == 0 || objects.count(next))
            ++next;
        CFTypeRef h = next++;
        objects.emplace(h, std::move(r));
        return h;
    }
    CFObjectRecord* Find(CFTypeRef h) {
        auto it = objects.find(h);
        return it == objects.end() ? nullptr : &it->second;
    }
    CFObjectRecord* Find(CFTypeRef h, CFTypeKind kind) {
        auto* o = Find(h);
        return o && o->kind == kind ? o : nullptr;
    }
};

Registry& Objects();

// Runs a record's retain or release callback on a value (nothing without one).
void RetainWith(const Callbacks& c, CFTypeRef value);
void ReleaseWith(const Callbacks& c, CFTypeRef value);
bool EqualWith(const Callbacks& c, CFTypeRef a, CFTypeRef b);
Callbacks ReadCallbacks(const unsigned char* record, bool withHash);
// A callback record that retains, releases and compares through Core
// Foundation itself (hash too for dictionary keys).
std::vector<unsigned char> StandardCallbacks(bool withHash);
// The Core Foundation framework bundle when path names it, else 0.
CFBundleRef FrameworkBundleAt(const std::string& path);

CFStringRef NewString(std::u16string units);
// The shared Boolean constants (never destroyed).
CFTypeRef BooleanConstant(bool value);
std::string TextOf(CFStringRef s);

} // namespace macos::cfdetail
