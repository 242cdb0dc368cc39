#pragma once
// Wrapper of a bundle. The default constructor wraps the main bundle without
// retaining it, and the wrapper still releases it once when destroyed: a user
// retains the handle once itself (CoreFoundation::Retain(Handle())).
#include "CFObject.h"
#include "framework/files/FolderItem.h"

namespace macos {

class CFBundle : public CFObject {
public:
    CFBundle();

    // The resource name.extension in the resources folder (no subfolder).
    // Raises CFNilObjectException when the bundle holds no such resource.
    fw::FolderItem GetNamedResource(const fw::String& name, const fw::String& extension) const;
    // The resources folder; nil when the bundle reports none.
    fw::FolderItem GetResourceFolder() const;
    fw::String Identifier() const;
};

} // namespace macos
