#pragma once
// A small in-process Core Foundation: objects are reached through 32-bit
// handles (0 = none) and carry retain counts. Only bundles and file URLs
// exist so far. The main bundle is the folder of the running executable; its
// resources folder is "Resources" beside the executable, or, in an installed
// tree, "../share/rankvane/Resources".
#include "framework/core/String.h"
#include "framework/core/Types.h"

namespace macos {

using CFTypeRef = fw::UInt32;
using CFBundleRef = CFTypeRef;
using CFURLRef = CFTypeRef;

enum class CFTypeKind { None, Bundle, URL };

// Retain counting. CFRetain and CFRelease of 0 do nothing. An object whose
// count drops to 0 is destroyed; the main bundle is never destroyed.
void CFRetain(CFTypeRef ref);
void CFRelease(CFTypeRef ref);
fw::Integer CFGetRetainCount(CFTypeRef ref); // 0 for an unknown handle
CFTypeKind CFGetTypeKind(CFTypeRef ref);

// The main bundle (not owned by the caller: "get" rule).
CFBundleRef CFBundleGetMainBundle();
// The URL of resource name.type in the resources folder (subFolder may be
// empty), or 0 when no such file exists. Owned by the caller.
CFURLRef CFBundleCopyResourceURL(CFBundleRef bundle, const fw::String& name, const fw::String& type,
                                 const fw::String& subFolder);
// The bundle's resources folder, whether it exists or not. Owned by the caller.
CFURLRef CFBundleCopyResourcesDirectoryURL(CFBundleRef bundle);
fw::String CFBundleGetIdentifier(CFBundleRef bundle);

// The file-system path of a file URL; "" for anything else.
fw::String CFURLCopyFileSystemPath(CFURLRef url);

// Points the main bundle's resources at another folder ("" restores the
// folder beside the executable). For tests and tools that run outside the
// application's own folder.
void SetMainBundleResourcesFolder(const fw::String& folder);

} // namespace macos
