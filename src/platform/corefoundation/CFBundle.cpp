/*
 * Wraps a Core Foundation bundle: the main bundle by default, or one made from a URL, or from a
 * FolderItem through FSRef and CFURL. Resource look-ups return a CFURL, or a FolderItem when the
 * arguments are strings. The folder getters share Folder, which turns the bundle's copied URL into
 * a FolderItem and gives an empty one for 0. Most getters go through RANKVANE_CATCH_ALL, so any
 * exception also yields an empty FolderItem; GetLocation and the resource look-ups let exceptions
 * through.
 */
#include "CFBundle.h"

#include "CFNilObjectException.h"
#include "platform/files/FSRef.h"

#include "macos/CoreFoundation.h"
#include "macos/FileManager.h"

namespace {

macos::CFBundleRef BundleRef(fw::Integer r) {
    return static_cast<macos::CFBundleRef>(r);
}

} // namespace

CFBundle::CFBundle() {
    Adopt(static_cast<fw::Integer>(macos::CFBundleGetMainBundle()), "CFBundle");
}

CFBundle::CFBundle(const CFURL* url) {
    Create(url);
}

CFBundle::CFBundle(const fw::FolderItem& f) {
    // The FSRef and CFURL are temporaries that end with the constructor; only the bundle made from
    // the URL is held.
    FSRef ref(f);
    CFURL url(&ref);
    Create(&url);
}

void CFBundle::Create(const CFURL* url) {
    if (!url) throw fw::NilObjectException("Nil object");
    fw::Integer made =
        static_cast<fw::Integer>(macos::CFBundleCreate(0, static_cast<macos::CFURLRef>(url->GetReference())));
    Adopt(made, "CFBundle");
}

fw::Ref<CFURL> CFBundle::GetNamedResource(const CFString* name, const CFString* type,
                                          const CFString* subFolder) const {
    const char* method = "GetNamedResourceInDirectory";
    AssertValidObject(method, "CFBundle");
    // name and type are required and must be valid; a nil subFolder means no subfolder and is
    // passed as 0.
    if (!name || !type) throw CFNilObjectException(method, "CFBundle");
    name->AssertValidObject(method, "CFBundle");
    type->AssertValidObject(method, "CFBundle");
    macos::CFStringRef sub = 0;
    if (subFolder) {
        subFolder->AssertValidObject(method, "CFBundle");
        sub = static_cast<macos::CFStringRef>(subFolder->GetReference());
    }
    macos::CFURLRef url = macos::CFBundleCopyResourceURL(
        BundleRef(pCFObjectRef), static_cast<macos::CFStringRef>(name->GetReference()),
        static_cast<macos::CFStringRef>(type->GetReference()), sub);
    // The resource URL comes from a Copy call and is already owned, so the wrapper takes it
    // without a retain.
    return fw::New<CFURL>(static_cast<fw::Integer>(url), false);
}

// One look-up is one walk: each path on the road is looked at once.
fw::FolderItem CFBundle::GetNamedResource(const fw::String& name, const fw::String& type) const {
    // The walk scope spans both the look-up and the conversion to a FolderItem.
    macos::FSWalkScope walk;
    CFString n(name), t(type);
    return GetNamedResource(&n, &t)->GetFolderItem();
}

fw::FolderItem CFBundle::GetNamedResource(const fw::String& name, const fw::String& type,
                                          const fw::String& subFolder) const {
    macos::FSWalkScope walk;
    CFString n(name), t(type), s(subFolder);
    // This overload goes through the URL's FSRef before it makes the FolderItem.
    fw::Ref<FSRef> ref = GetNamedResource(&n, &t, &s)->GetFSRef();
    return ref->GetFolderItem();
}

fw::FolderItem CFBundle::GetNamedResourceInDirectory(const fw::String& name, const fw::String& type,
                                                     const fw::String& subFolder) const {
    return GetNamedResource(name, type, subFolder);
}

template <class Copy> fw::FolderItem CFBundle::Folder(const char* method, Copy copy) const {
    AssertValidObject(method, "CFBundle");
    // copy is any callable that takes the bundle reference and answers an owned URL, so the
    // wrapper below adopts that URL without a retain.
    macos::CFURLRef url = copy(BundleRef(pCFObjectRef));
    if (url == 0) return fw::FolderItem();
    CFURL wrapper(static_cast<fw::Integer>(url), false);
    return wrapper.GetFolderItem();
}

// Evaluates expr and turns an exception of any type into an empty FolderItem; the macro supplies
// the whole function body, including the return.
#define RANKVANE_CATCH_ALL(expr)                                                                             \
    try {                                                                                                    \
        return expr;                                                                                         \
    } catch (...) {                                                                                          \
        return fw::FolderItem();                                                                             \
    }

fw::FolderItem CFBundle::GetResourceFolder() const {
    RANKVANE_CATCH_ALL(Folder("GetResourceFolder", macos::CFBundleCopyResourcesDirectoryURL))}

fw::FolderItem CFBundle::GetExecutable() const {
    RANKVANE_CATCH_ALL(Folder("GetExecutable", macos::CFBundleCopyExecutableURL))}

fw::FolderItem CFBundle::GetAuxiliaryExecutable(const CFString* name) const {
    try {
        AssertValidObject("GetAuxiliaryExecutable", "CFBundle");
        // A nil name gives an empty FolderItem, as does any exception raised in the try block.
        if (!name) return fw::FolderItem();
        name->AssertValidObject("GetAuxiliaryExecutable", "CFBundle");
        auto ref = static_cast<macos::CFStringRef>(name->GetReference());
        // The name reference is captured, so Folder can call the two-argument copy function
        // through its one-argument shape.
        return Folder("GetAuxiliaryExecutable", [ref](macos::CFBundleRef b) {
            return macos::CFBundleCopyAuxiliaryExecutableURL(b, ref);
        });
    } catch (...) {
        return fw::FolderItem();
    }
}

fw::FolderItem CFBundle::GetPrivateFrameworksFolder() const {
    RANKVANE_CATCH_ALL(Folder("GetPrivateFrameworksFolder", macos::CFBundleCopyPrivateFrameworksURL))}

fw::FolderItem CFBundle::GetSharedFrameworksFolder() const {
    RANKVANE_CATCH_ALL(Folder("GetSharedFrameworksFolder", macos::CFBundleCopySharedFrameworksURL))}

fw::FolderItem CFBundle::GetBuiltInPlugIns() const {
    RANKVANE_CATCH_ALL(Folder("GetBuiltInPlugIns", macos::CFBundleCopyBuiltInPlugInsURL))}

fw::FolderItem CFBundle::GetSharedSupportFolder() const {
    RANKVANE_CATCH_ALL(Folder("GetSharedSupportFolder", macos::CFBundleCopySharedSupportURL))}

fw::FolderItem CFBundle::GetSupportFolder() const {
    RANKVANE_CATCH_ALL(Folder("GetSupportFolder", macos::CFBundleCopySupportFilesDirectoryURL))}

fw::FolderItem CFBundle::GetLocation() const {
    // Unlike the other folder getters, this one lets exceptions from the validity check or the
    // conversion reach the caller.
    return Folder("GetLocation", macos::CFBundleCopyBundleURL);
}
