#pragma once
// A small in-process Core Foundation: objects are reached through 32-bit
// handles (0 = none) and carry retain counts. The main bundle is the folder of
// the running executable; its resources folder is "Resources" beside the
// executable, or, in an installed tree, "../share/rankvane/Resources".
// Lengths and positions of strings count UTF-16 code units from 0.
#include "framework/core/String.h"
#include "framework/core/Types.h"

#include <string>

namespace macos {

using CFTypeRef = fw::UInt32;
using CFTypeID = fw::UInt32;
using CFBundleRef = CFTypeRef;
using CFURLRef = CFTypeRef;
using CFStringRef = CFTypeRef;
using CFIndex = fw::Integer;
using UniChar = char16_t;

enum class CFTypeKind { None, Bundle, URL, String };

// Type ids as CFGetTypeID answers them.
constexpr CFTypeID kCFStringTypeID = 7;
constexpr CFTypeID kCFURLTypeID = 29;
constexpr CFTypeID kCFBundleTypeID = 31;

constexpr fw::Integer kCFURLPOSIXPathStyle = 0;

// Retain counting. CFRetain and CFRelease of 0 or of an unknown handle do
// nothing. An object whose count drops to 0 is destroyed; the main bundle is
// never destroyed.
void CFRetain(CFTypeRef ref);
void CFRelease(CFTypeRef ref);
fw::Integer CFGetRetainCount(CFTypeRef ref); // 0 for an unknown handle
CFTypeKind CFGetTypeKind(CFTypeRef ref);
CFTypeID CFGetTypeID(CFTypeRef ref); // 0 for an unknown handle
// Same kind and same content; false when either is unknown.
bool CFEqual(CFTypeRef a, CFTypeRef b);

// Strings. The allocator argument is accepted and ignored.
CFStringRef CFStringCreateWithCharacters(CFTypeRef allocator, const UniChar* chars, CFIndex numChars);
CFIndex CFStringGetLength(CFStringRef string);
// Copies units [start, start + length) to buffer; out-of-range parts are clamped.
void CFStringGetCharacters(CFStringRef string, CFIndex start, CFIndex length, UniChar* buffer);

// URLs. A file URL holds an absolute path; a relative one is taken from the
// current folder. An empty path gives no URL.
CFURLRef CFURLCreateWithFileSystemPath(CFTypeRef allocator, CFStringRef filePath, fw::Integer pathStyle,
                                       bool isDirectory);
CFURLRef CFURLCreateFromFSRef(CFTypeRef allocator, const unsigned char* fsRef);
// False when the URL's item cannot be referenced (it does not exist).
bool CFURLGetFSRef(CFURLRef url, unsigned char* fsRef);
// The URL's text ("file://" and the percent-encoded path), owned by the URL.
CFStringRef CFURLGetString(CFURLRef url);

// Bundles.
CFBundleRef CFBundleGetMainBundle(); // not owned by the caller
// The bundle at an existing folder (the main bundle, retained, for its own
// folder); 0 when there is no folder. Owned by the caller.
CFBundleRef CFBundleCreate(CFTypeRef allocator, CFURLRef bundleURL);
// The URL of resource name.type in the resources folder (subFolder may be 0),
// or 0 when no such file exists. Owned by the caller.
CFURLRef CFBundleCopyResourceURL(CFBundleRef bundle, CFStringRef name, CFStringRef type,
                                 CFStringRef subFolder);
// The bundle's folders, whether they exist or not. Owned by the caller.
CFURLRef CFBundleCopyResourcesDirectoryURL(CFBundleRef bundle);
CFURLRef CFBundleCopyBundleURL(CFBundleRef bundle);
CFURLRef CFBundleCopyExecutableURL(CFBundleRef bundle);
CFURLRef CFBundleCopyAuxiliaryExecutableURL(CFBundleRef bundle, CFStringRef executableName);
CFURLRef CFBundleCopyPrivateFrameworksURL(CFBundleRef bundle);
CFURLRef CFBundleCopySharedFrameworksURL(CFBundleRef bundle);
CFURLRef CFBundleCopyBuiltInPlugInsURL(CFBundleRef bundle);
CFURLRef CFBundleCopySharedSupportURL(CFBundleRef bundle);
CFURLRef CFBundleCopySupportFilesDirectoryURL(CFBundleRef bundle);

// Points the main bundle's resources at another folder ("" restores the
// folder beside the executable). For tests and tools that run outside the
// application's own folder.
void SetMainBundleResourcesFolder(const fw::String& folder);

// Plain-text helpers for the layers above.
std::u16string ToUTF16(const fw::String& text);
fw::String FromUTF16(const std::u16string& units);

} // namespace macos
