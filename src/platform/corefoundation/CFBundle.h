#pragma once
// A Core Foundation bundle and where its files are. The main-bundle
// constructor keeps the reference without a retain of its own: a caller that
// lets the object go retains Handle() once (CoreFoundation::Retain).
#include "CFObject.h"
#include "CFString.h"
#include "CFURL.h"

#include "framework/core/Ref.h"
#include "framework/files/FolderItem.h"

class CFBundle : public CFObject {
public:
    CFBundle(fw::Integer reference, bool retain) : CFObject(reference, retain) {}
    // The application's main bundle.
    CFBundle();
    // The bundle at a location (a nil url raises NilObjectException).
    explicit CFBundle(const CFURL* url);
    explicit CFBundle(const fw::FolderItem& f);

    // Named resources: raise CFNilObjectException("Constructor", "CFObject")
    // when the bundle has no such resource.
    fw::Ref<CFURL> GetNamedResource(const CFString* name, const CFString* type,
                                    const CFString* subFolder = nullptr) const;
    // Nil, after a beep, when the resource's URL yields no file reference.
    fw::FolderItem GetNamedResource(const fw::String& name, const fw::String& type) const;
    // NilObjectException when the resource's URL yields no file reference.
    fw::FolderItem GetNamedResource(const fw::String& name, const fw::String& type,
                                    const fw::String& subFolder) const;
    fw::FolderItem GetNamedResourceInDirectory(const fw::String& name, const fw::String& type,
                                               const fw::String& subFolder) const;

    // Folders and executables: nil on any failure.
    fw::FolderItem GetResourceFolder() const;
    fw::FolderItem GetExecutable() const;
    fw::FolderItem GetAuxiliaryExecutable(const CFString* name) const;
    fw::FolderItem GetPrivateFrameworksFolder() const;
    fw::FolderItem GetSharedFrameworksFolder() const;
    fw::FolderItem GetBuiltInPlugIns() const;
    fw::FolderItem GetSharedSupportFolder() const;
    fw::FolderItem GetSupportFolder() const;
    // The bundle's own folder; failures reach the caller.
    fw::FolderItem GetLocation() const;

private:
    void Create(const CFURL* url);
    template <class Copy> fw::FolderItem Folder(const char* method, Copy copy) const;
};
