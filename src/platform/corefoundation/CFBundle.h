#pragma once
// A Core Foundation bundle and where its files are. The main-bundle
// constructor keeps the reference without a retain of its own: a caller that
// lets the object go retains Handle() once (CoreFoundation::Retain).
#include "CFArray.h"
#include "CFObject.h"
#include "CFString.h"
#include "CFURL.h"

#include "framework/core/MemoryBlock.h"
#include "framework/core/Ref.h"
#include "framework/files/FolderItem.h"

#include <optional>
#include <vector>

class CFBundle : public CFObject {
public:
    CFBundle(fw::Integer reference, bool retain) : CFObject(reference, retain) {}
    // The application's main bundle.
    CFBundle();
    // The bundle at a location (a nil url raises NilObjectException).
    explicit CFBundle(const CFURL* url);
    explicit CFBundle(const fw::FolderItem& f);
    // The bundle known by its identifier, kept like the main bundle's (a nil
    // or unknown identifier raises CFNilObjectException).
    explicit CFBundle(const CFString* identifier);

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

    // Resources of a type (the extension without its dot) in the resources
    // folder or one of its sub-folders. The CFArray forms answer nil on any
    // failure; the file-object forms raise CFNilObjectException then, and
    // skip elements that yield no file.
    fw::Ref<CFArray> GetResourcesOfType(const CFString* type, const CFString* subFolder) const;
    fw::Ref<CFArray> GetResourcesOfType(const CFString* type) const {
        return GetResourcesOfType(type, nullptr);
    }
    std::vector<fw::FolderItem> GetResourcesOfType(const fw::String& type, const fw::String& subFolder) const;
    std::vector<fw::FolderItem> GetResourcesOfType(const fw::String& type) const {
        return GetResourcesOfType(type, fw::String());
    }
    std::vector<fw::FolderItem> GetResourcesOfTypeInDirectory(const fw::String& type,
                                                              const fw::String& subFolder) const {
        return GetResourcesOfType(type, subFolder);
    }
    // The items of the plug-ins folder whose names end in "." + extension
    // (any case), hidden dot items left out; every item for "".
    std::vector<fw::FolderItem> GetPlugins(const fw::String& extension) const;
    std::vector<fw::FolderItem> GetPlugins() const { return GetPlugins(fw::String()); }

    // Nil on any failure (a nil key or table among them).
    fw::Ref<CFString> GetLocalizedString(const CFString* key, const CFString* value,
                                         const CFString* table) const;
    fw::Ref<CFString> GetLocalizedString(const CFString* key, const CFString* table) const {
        return GetLocalizedString(key, nullptr, table);
    }
    // "" when the bundle has none.
    fw::String GetDevelopmentRegion() const;
    fw::String GetIdentifier() const;
    // Both set, each to 4 bytes without an encoding, in reading order.
    void GetPackageInfo(fw::String& packageType, fw::String& packageCreator) const;
    fw::Integer GetVersionNumber() const;
    // The symbol's 32-bit data (a copy of what the address holds); no value
    // when the bundle does not export the name. A nil name raises
    // NilObjectException.
    std::optional<fw::MemoryBlock> GetDataPointerForName(const CFString* name) const;
    // Non-zero when the bundle exports the name (our symbols have no address
    // that fits 32 bits: this is the symbol's data).
    fw::Integer GetDataPointerForNameAsInteger(const CFString* name) const;

private:
    void Create(const CFURL* url);
    template <class Copy> fw::FolderItem Folder(const char* method, Copy copy) const;
};
