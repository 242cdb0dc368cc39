// The bundle operations that list resources and plug-ins and answer the
// bundle's information.
#include "CFBundle.h"

#include "CFNilObjectException.h"

#include "framework/core/Encodings.h"
#include "framework/core/RuntimeException.h"
#include "framework/threads/Thread.h"
#include "macos/CoreFoundation.h"

#include <memory>

namespace {

// Every method here reaches the bundle functions by passing the stored integer reference through
// this cast.
macos::CFBundleRef BundleRef(fw::Integer r) {
    return static_cast<macos::CFBundleRef>(r);
}

// Takes the bytes from most to least significant, so 0x41424344 gives 0x41, 0x42, 0x43, 0x44 in
// that order, and 0 gives four zero bytes; the result is marked as having no encoding.
fw::String FourBytes(fw::UInt32 code) {
    std::string s;
    for (int shift = 24; shift >= 0; shift -= 8)
        s += static_cast<char>((code >> shift) & 0xFF);
    return fw::DefineEncoding(fw::String(s), nullptr);
}

} // namespace

// The nil test must come before AssertValidObject, which is called through the pointer. The bundle
// comes from a Get function, so under Core Foundation's rule the caller does not own it.
CFBundle::CFBundle(const CFString* identifier) {
    if (!identifier) throw CFNilObjectException("Constructor", "CFBundle");
    identifier->AssertValidObject("Constructor", "CFBundle");
    Adopt(static_cast<fw::Integer>(macos::CFBundleGetBundleWithIdentifier(
              static_cast<macos::CFStringRef>(identifier->GetReference()))),
          "CFBundle");
}

// The catch turns every exception, including an invalid bundle or argument, into nil, so callers
// see only nil or an array. A nil subFolder goes to Core Foundation as 0.
fw::Ref<CFArray> CFBundle::GetResourcesOfType(const CFString* type, const CFString* subFolder) const {
    try {
        const char* method = "GetResourcesOfType";
        AssertValidObject(method, "CFBundle");
        if (!type) return nullptr;
        type->AssertValidObject(method, "CFBundle");
        macos::CFStringRef sub = 0;
        if (subFolder) {
            subFolder->AssertValidObject(method, "CFBundle");
            sub = static_cast<macos::CFStringRef>(subFolder->GetReference());
        }
        macos::CFArrayRef array = macos::CFBundleCopyResourceURLsOfType(
            BundleRef(pCFObjectRef), static_cast<macos::CFStringRef>(type->GetReference()), sub);
        if (array == 0) return nullptr;
        // A Copy function's result belongs to the caller, so the wrapper takes it without a
        // further retain.
        return std::make_shared<CFArray>(static_cast<fw::Integer>(array), false);
    } catch (...) {
        return nullptr;
    }
}

// t and sub hold the converted strings until the call below returns; an empty subFolder is sent as
// nil.
std::vector<fw::FolderItem> CFBundle::GetResourcesOfType(const fw::String& type,
                                                         const fw::String& subFolder) const {
    std::vector<fw::FolderItem> out;
    CFString t(type);
    std::unique_ptr<CFString> sub;
    if (!subFolder.empty()) sub = std::make_unique<CFString>(subFolder);
    fw::Ref<CFArray> array = GetResourcesOfType(&t, sub.get());
    if (!array) throw CFNilObjectException("GetResourcesOfType", "CFBundle");
    fw::Integer count = array->Count();
    for (fw::Integer i = 0; i < count; ++i) {
        fw::Ref<CFObject> element = array->Value(i);
        // Elements that are not URLs are skipped, as are URLs without a file; YieldToNext after
        // each element lets other threads run during a long list.
        if (auto* url = dynamic_cast<CFURL*>(element.get())) {
            fw::FolderItem f = url->GetFolderItem();
            if (!f.IsNull()) out.push_back(f);
        }
        fw::Thread::YieldToNext();
    }
    return out;
}

std::vector<fw::FolderItem> CFBundle::GetPlugins(const fw::String& extension) const {
    std::vector<fw::FolderItem> out;
    fw::FolderItem folder = GetBuiltInPlugIns();
    if (folder.IsNull()) return out;
    // With extension "bundle" the suffix is ".bundle", and an item is kept when the last 7
    // characters of its name compare equal to it in mode 1.
    fw::String suffix = extension.empty() ? fw::String() : "." + extension;
    fw::Integer count = folder.Count();
    for (fw::Integer i = 1; i <= count; ++i) {
        fw::FolderItem item = folder.Item(i);
        fw::String name = item.Name();
        // An item is dropped only when it is both invisible and named with a leading dot; a
        // visible ".name" item is kept.
        bool hiddenDotItem = !item.Visible() && fw::Left(name, 1) == ".";
        bool matches = suffix.empty() || fw::StrComp(fw::Right(name, fw::Len(suffix)), suffix, 1) == 0;
        if (!hiddenDotItem && matches) out.push_back(item);
        fw::Thread::YieldToNext();
    }
    return out;
}

// Follows the array form: any exception yields nil, a nil value is sent as 0, and the copied
// string goes to its wrapper without a retain.
fw::Ref<CFString> CFBundle::GetLocalizedString(const CFString* key, const CFString* value,
                                               const CFString* table) const {
    try {
        const char* method = "GetLocalizedString";
        AssertValidObject(method, "CFBundle");
        if (!key || !table) return nullptr;
        key->AssertValidObject(method, "CFBundle");
        table->AssertValidObject(method, "CFBundle");
        macos::CFStringRef v = 0;
        if (value) {
            value->AssertValidObject(method, "CFBundle");
            v = static_cast<macos::CFStringRef>(value->GetReference());
        }
        macos::CFStringRef text = macos::CFBundleCopyLocalizedString(
            BundleRef(pCFObjectRef), static_cast<macos::CFStringRef>(key->GetReference()), v,
            static_cast<macos::CFStringRef>(table->GetReference()));
        if (text == 0) return nullptr;
        return std::make_shared<CFString>(static_cast<fw::Integer>(text), false);
    } catch (...) {
        return nullptr;
    }
}

fw::String CFBundle::GetDevelopmentRegion() const {
    AssertValidObject("GetDevelopmentRegion", "CFBundle");
    macos::CFStringRef s = macos::CFBundleGetDevelopmentRegion(BundleRef(pCFObjectRef));
    if (s == 0) return fw::String();
    // Get functions do not hand over ownership, so the wrapper retains (true) to balance its own
    // release, and Value copies the text out before the temporary goes away.
    return CFString(static_cast<fw::Integer>(s), true).Value();
}

fw::String CFBundle::GetIdentifier() const {
    AssertValidObject("GetIdentifier", "CFBundle");
    macos::CFStringRef s = macos::CFBundleGetIdentifier(BundleRef(pCFObjectRef));
    if (s == 0) return fw::String();
    return CFString(static_cast<fw::Integer>(s), true).Value();
}

void CFBundle::GetPackageInfo(fw::String& packageType, fw::String& packageCreator) const {
    AssertValidObject("GetPackageInfo", "CFBundle");
    // Both codes start at 0, so if the call writes neither, each string is four zero bytes.
    fw::UInt32 type = 0, creator = 0;
    macos::CFBundleGetPackageInfo(BundleRef(pCFObjectRef), &type, &creator);
    packageType = FourBytes(type);
    packageCreator = FourBytes(creator);
}

fw::Integer CFBundle::GetVersionNumber() const {
    AssertValidObject("GetVersionNumber", "CFBundle");
    return static_cast<fw::Integer>(macos::CFBundleGetVersionNumber(BundleRef(pCFObjectRef)));
}

std::optional<fw::MemoryBlock> CFBundle::GetDataPointerForName(const CFString* name) const {
    AssertValidObject("GetDataPointerForName", "CFBundle");
    if (!name) throw fw::NilObjectException("Nil object");
    // The address is read once into a 4-byte block, so later changes at that address do not show
    // in the result.
    const fw::UInt32* address = macos::CFBundleGetDataPointerForName(
        BundleRef(pCFObjectRef), static_cast<macos::CFStringRef>(name->GetReference()));
    if (!address) return std::nullopt;
    fw::MemoryBlock block(4);
    block.ULong(0, *address);
    return block;
}

fw::Integer CFBundle::GetDataPointerForNameAsInteger(const CFString* name) const {
    std::optional<fw::MemoryBlock> block = GetDataPointerForName(name);
    // Long reads the 4 bytes as signed, and 0 comes back both when the name is not exported and
    // when its data is zero.
    return block ? block->Long(0) : 0;
}
