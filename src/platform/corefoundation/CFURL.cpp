/*
 * Builds and reads Core Foundation URL wrappers. Both path constructors go through the path form
 * of Create, which passes the path's reference to CFURLCreateWithFileSystemPath and adopts the
 * result. The FSRef constructor and the FolderItem assignment go through the other Create, which
 * reads the raw record of the file reference. GetFolderItem runs URL, then GetFSRef, then
 * FSRef::GetFolderItem, and sounds the replaceable BeepSound hook when no reference results.
 */
#include "CFURL.h"

#include "CFNilObjectException.h"
#include "platform/files/FSRef.h"

#include "framework/gui/Desktop.h"
#include "macos/CoreFoundation.h"
#include "macos/FileManager.h"

CFURL::CFURL(const CFString* path, fw::Integer pathStyle, bool isDirectory) {
    Create(path, pathStyle, isDirectory);
}

CFURL::CFURL(const fw::String& path, fw::Integer pathStyle, bool isDirectory) {
    // The temporary wrapper only has to live through the Create call.
    CFString text(path);
    Create(&text, pathStyle, isDirectory);
}

CFURL::CFURL(const FSRef* ref) {
    Create(ref);
}

void CFURL::Create(const CFString* path, fw::Integer pathStyle, bool isDirectory) {
    if (!path) throw fw::NilObjectException("Nil object");
    Adopt(static_cast<fw::Integer>(macos::CFURLCreateWithFileSystemPath(
              0, static_cast<macos::CFStringRef>(path->GetReference()), pathStyle, isDirectory)),
          "CFURL");
}

void CFURL::Create(const FSRef* ref) {
    if (!ref) throw CFNilObjectException("Constructor", "CFURL");
    std::optional<fw::MemoryBlock> record = ref->GetFSRefStruct();
    if (!record) throw fw::NilObjectException("Nil object");
    // A short block names nothing; it is never read past its end.
    fw::Integer made = record->Size() < macos::kFSRefSize
                           ? 0
                           : static_cast<fw::Integer>(macos::CFURLCreateFromFSRef(0, record->data()));
    // A record shorter than kFSRefSize leaves made at 0, so Adopt receives it just as it would a
    // failed creation.
    Adopt(made, "CFURL");
}

fw::Ref<FSRef> CFURL::GetFSRef() const {
    AssertValidObject("GetFSRef", "CFURL");
    fw::MemoryBlock block(macos::kFSRefSize);
    // Core Foundation fills the kFSRefSize block itself and answers false when it cannot reference
    // the item, which yields nil.
    if (!macos::CFURLGetFSRef(static_cast<macos::CFURLRef>(pCFObjectRef), block.data())) return nullptr;
    return fw::New<FSRef>(block);
}

fw::Ref<CFString> CFURL::GetString() const {
    AssertValidObject("GetString", "CFURL");
    macos::CFStringRef s = macos::CFURLGetString(static_cast<macos::CFURLRef>(pCFObjectRef));
    if (s == 0) return nullptr;
    // retain is true because CFURLGetString does not give the caller ownership of the string, so
    // the wrapper takes a count of its own.
    return fw::New<CFString>(static_cast<fw::Integer>(s), true);
}

fw::FolderItem CFURL::GetFolderItem() const {
    fw::Ref<FSRef> ref = GetFSRef();
    if (!ref) {
        // The hook may have been emptied through BeepSound, and calling an empty std::function
        // would throw bad_function_call.
        if (BeepSound()) BeepSound()();
        return fw::FolderItem();
    }
    return ref->GetFolderItem();
}

CFURL& CFURL::operator=(const fw::FolderItem& f) {
    // The current URL is given up before the new reference is built.
    if (pCFObjectRef != 0) Destructor();
    FSRef ref(f);
    Create(&ref);
    return *this;
}

std::function<void()>& CFURL::BeepSound() {
    // A function-local static, made on the first call, so a replacement assigned through the
    // returned reference holds for every later call.
    static std::function<void()> sound = [] { fw::Beep(); };
    return sound;
}
