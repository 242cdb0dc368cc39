/*
 * Maps Core Foundation type ids to wrapper constructors, and builds the callback records and the
 * dictionary-walk relay that the collection wrappers hand to Core Foundation. All mutable state
 * lives in one function-local ModuleState. That state holds the factory map, which InitFactory
 * fills lazily on the first CreateObjectFromReference, and the three callback blocks, cached after
 * their first build. It also holds the applier that DictionaryApplierFunction forwards each entry
 * to. The callback functions are what the records name; they retain, release, describe and hash
 * raw 32-bit references, and pass 0 through untouched.
 */
#include "CoreFoundation.h"

#include "CFArray.h"
#include "CFBoolean.h"
#include "CFBundle.h"
#include "CFConstructors.h"
#include "CFData.h"
#include "CFDate.h"
#include "CFDictionary.h"
#include "CFNumber.h"
#include "CFString.h"
#include "CFURL.h"

#include "framework/core/RuntimeException.h"
#include "macos/CoreFoundation.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace cftypeids {
// Each id is asked of Core Foundation on every call; none is cached.
fw::Integer String() {
    return static_cast<fw::Integer>(macos::CFStringGetTypeID());
}
fw::Integer Data() {
    return static_cast<fw::Integer>(macos::CFDataGetTypeID());
}
fw::Integer Boolean() {
    return static_cast<fw::Integer>(macos::CFBooleanGetTypeID());
}
fw::Integer URL() {
    return static_cast<fw::Integer>(macos::CFURLGetTypeID());
}
fw::Integer Bundle() {
    return static_cast<fw::Integer>(macos::CFBundleGetTypeID());
}
fw::Integer Number() {
    return static_cast<fw::Integer>(macos::CFNumberGetTypeID());
}
fw::Integer Date() {
    return static_cast<fw::Integer>(macos::CFDateGetTypeID());
}
fw::Integer Array() {
    return static_cast<fw::Integer>(macos::CFArrayGetTypeID());
}
fw::Integer Dictionary() {
    return static_cast<fw::Integer>(macos::CFDictionaryGetTypeID());
}
} // namespace cftypeids

namespace CoreFoundation {

namespace {

// factory stays null until InitFactory runs. Each optional block stays empty until BuildRecord
// first fills it, and applier stays nil until CustomDictionaryApplier sets it.
struct ModuleState {
    std::unique_ptr<std::map<fw::Integer, std::unique_ptr<iCFConstructor>>> factory;
    std::optional<fw::MemoryBlock> arrayCallbacks;
    std::optional<fw::MemoryBlock> keyCallbacks;
    std::optional<fw::MemoryBlock> valueCallbacks;
    fw::Ref<iCFDictionaryApplier> applier;
};

ModuleState& State() {
    static ModuleState s;
    return s;
}

// Once slot is filled, the cached block comes back as it is, so size and withHash count only on
// the first call for that slot. Offsets 4, 8, 12 and 16 take the function ids for retain, release,
// copyDescription and equal. Offset 0 is not written here. Only key records get hash at 20; for
// example, DictionaryKeyCallbacks passes true and the two others pass false.
fw::MemoryBlock BuildRecord(std::optional<fw::MemoryBlock>& slot, fw::Integer size, bool withHash) {
    if (slot) return *slot;
    slot.emplace(size);
    fw::MemoryBlock& r = *slot;
    r.ULong(4, macos::CFFunctionIDOf(static_cast<macos::CFRetainCallBack>(RetainCallback)));
    r.ULong(8, macos::CFFunctionIDOf(static_cast<macos::CFReleaseCallBack>(ReleaseCallback)));
    r.ULong(12,
            macos::CFFunctionIDOf(static_cast<macos::CFCopyDescriptionCallBack>(CopyDescriptionCallback)));
    r.ULong(16, macos::CFFunctionIDOf(static_cast<macos::CFEqualCallBack>(EqualCallback)));
    if (withHash) r.ULong(20, macos::CFFunctionIDOf(static_cast<macos::CFHashCallBack>(HashCallback)));
    return r;
}

} // namespace

void Retain(fw::Integer reference) {
    if (reference != 0) macos::CFRetain(static_cast<macos::CFTypeRef>(reference));
}

fw::Integer GetTypeOfObject(fw::Integer reference) {
    return static_cast<fw::Integer>(macos::CFGetTypeID(static_cast<macos::CFTypeRef>(reference)));
}

fw::Ref<CFObject> CreateObjectFromReference(fw::Integer reference, bool retain) {
    if (reference == 0) return nullptr;
    // Lazy set-up: the first wrapping fills the factory, and FactorySize reports 0 until then.
    if (!State().factory) InitFactory();
    fw::Integer type = GetTypeOfObject(reference);
    // With retain true the count is taken here, and the constructor then takes it over. Either way
    // the wrapper ends up owning exactly one count, whether the caller lent the reference or gave
    // it.
    if (retain) Retain(reference);
    auto& factory = *State().factory;
    auto it = factory.find(type);
    if (it == factory.end())
        throw fw::KeyNotFoundException("No wrapper for Core Foundation type " +
                                       fw::String(std::to_string(type)));
    return it->second->CreateObject(reference);
}

void InitFactory() {
    auto& s = State();
    // Replaces any existing map, so a second InitFactory rebuilds every entry and drops the old
    // constructors.
    s.factory = std::make_unique<std::map<fw::Integer, std::unique_ptr<iCFConstructor>>>();
    std::vector<std::unique_ptr<iCFConstructor>> list;
    list.push_back(std::make_unique<CFStringConstructor>());
    list.push_back(std::make_unique<CFDataConstructor>());
    list.push_back(std::make_unique<CFBooleanConstructor>());
    list.push_back(std::make_unique<CFURLConstructor>());
    list.push_back(std::make_unique<CFBundleConstructor>());
    list.push_back(std::make_unique<CFNumberConstructor>());
    list.push_back(std::make_unique<CFDateConstructor>());
    list.push_back(std::make_unique<CFArrayConstructor>());
    list.push_back(std::make_unique<CFDictionaryConstructor>());
    for (auto& c : list) {
        // Keyed by the id each constructor reports; if two reported the same id, the one later in
        // the list would replace the earlier.
        fw::Integer id = c->TypeID();
        (*s.factory)[id] = std::move(c);
    }
}

fw::Integer FactorySize() {
    return State().factory ? static_cast<fw::Integer>(State().factory->size()) : 0;
}

fw::MemoryBlock ArrayCallbacks() {
    return BuildRecord(State().arrayCallbacks, macos::kCFArrayCallBacksSize, false);
}

fw::MemoryBlock DictionaryKeyCallbacks() {
    return BuildRecord(State().keyCallbacks, macos::kCFDictionaryKeyCallBacksSize, true);
}

fw::MemoryBlock DictionaryValueCallbacks() {
    return BuildRecord(State().valueCallbacks, macos::kCFDictionaryValueCallBacksSize, false);
}

fw::UInt32 RetainCallback(fw::UInt32, fw::UInt32 value) {
    // The collection stores exactly the reference it passed in, now holding one more count.
    if (value != 0) macos::CFRetain(value);
    return value;
}

void ReleaseCallback(fw::UInt32, fw::UInt32 value) {
    if (value != 0) macos::CFRelease(value);
}

fw::UInt32 CopyDescriptionCallback(fw::UInt32 value) {
    // The description string comes from a Copy call, so whoever receives it owns it.
    return value == 0 ? 0 : macos::CFCopyDescription(value);
}

bool EqualCallback(fw::UInt32 value1, fw::UInt32 value2) {
    return macos::CFEqual(value1, value2);
}

fw::UInt32 HashCallback(fw::UInt32 value) {
    return value == 0 ? 0 : macos::CFHash(value);
}

void DictionaryApplierFunction(fw::UInt32 key, fw::UInt32 value, fw::UInt32 context) {
    // The local Ref keeps the applier alive through ApplyToEntry, even if that call installs
    // another one.
    fw::Ref<iCFDictionaryApplier> applier = State().applier;
    if (!applier) return;
    // retain is true because the walk only lends key and value, so each wrapper takes its own
    // count; a 0 key or value gives a nil wrapper.
    fw::Ref<CFObject> k = CreateObjectFromReference(static_cast<fw::Integer>(key), true);
    fw::Ref<CFObject> v = CreateObjectFromReference(static_cast<fw::Integer>(value), true);
    applier->ApplyToEntry(k, v, static_cast<fw::Integer>(context));
}

fw::MemoryBlock GetDictionaryApplierFunction() {
    // Unlike the callback records, a new block is made on every call, with the id at offset 0.
    fw::MemoryBlock b(4);
    b.ULong(
        0, macos::CFFunctionIDOf(static_cast<macos::CFDictionaryApplierFunction>(DictionaryApplierFunction)));
    return b;
}

void CustomDictionaryApplier(fw::Ref<iCFDictionaryApplier> applier) {
    // One slot for the whole program, so it must be set before a walk whose entries it should
    // receive.
    State().applier = std::move(applier);
}

fw::Ref<iCFDictionaryApplier> CurrentDictionaryApplier() {
    return State().applier;
}

} // namespace CoreFoundation
