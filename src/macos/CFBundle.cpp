/*
 * Answers bundle queries through Core Foundation calls; each resource lookup holds the copied URL
 * in a scoped CFObject, which releases it on return, and turns its file-system path into a
 * FolderItem.
 */
#include "CFBundle.h"

#include "CFException.h"

namespace macos {

CFBundle::CFBundle() : CFObject(CFBundleGetMainBundle()) {}

fw::FolderItem CFBundle::GetNamedResource(const fw::String& name, const fw::String& extension) const {
    CFObject url(CFBundleCopyResourceURL(m_ref, name, extension, fw::String()));
    // A nil URL raises here, while GetResourceFolder answers a null FolderItem for the same case.
    if (url.Handle() == 0) throw CFNilObjectException("CFBundleCopyResourceURL returned nil");
    return fw::FolderItem(CFURLCopyFileSystemPath(static_cast<CFURLRef>(url.Handle())));
}

fw::FolderItem CFBundle::GetResourceFolder() const {
    CFObject url(CFBundleCopyResourcesDirectoryURL(m_ref));
    if (url.Handle() == 0) return fw::FolderItem();
    return fw::FolderItem(CFURLCopyFileSystemPath(static_cast<CFURLRef>(url.Handle())));
}

fw::String CFBundle::Identifier() const {
    return CFBundleGetIdentifier(m_ref);
}

} // namespace macos
