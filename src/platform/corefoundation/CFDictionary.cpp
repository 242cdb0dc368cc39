/*
 * Builds Core Foundation dictionaries from parallel blocks of 32-bit references, converting
 * wrapper lists to blocks first, and creates them with callbacks taken from the CoreFoundation
 * module. Readers copy references out of Core Foundation into blocks or vectors, and the object
 * forms then wrap each non-zero reference through the type factory with a retain. ApplyFunction
 * registers the applier with the module before it hands the module's function to Core Foundation,
 * which walks the pairs.
 */
#include "CFDictionary.h"

#include "CFMutableDictionary.h"
#include "CFNilObjectException.h"
#include "CoreFoundation.h"

#include "framework/core/RuntimeException.h"
#include "framework/threads/Thread.h"
#include "macos/CoreFoundation.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

std::vector<fw::UInt32> References(const fw::MemoryBlock& block, fw::Integer count) {
    // Only whole 4-byte slots count: count 5 on a 10-byte block becomes 2, and a negative count
    // becomes 0.
    count = std::clamp<fw::Integer>(count, 0, block.Size() / 4);
    std::vector<fw::UInt32> refs(static_cast<size_t>(count));
    for (fw::Integer i = 0; i < count; ++i)
        refs[static_cast<size_t>(i)] = block.ULong(4 * i);
    return refs;
}

} // namespace

CFDictionary::CFDictionary(const fw::MemoryBlock* keys, const fw::MemoryBlock* values, fw::Integer count) {
    MakeFromBlocks(keys, values, count);
}

CFDictionary::CFDictionary(const CFObjectList* keys, const CFObjectList* values) {
    fw::MemoryBlock k, v;
    BuildBlocks(keys, values, k, v);
    // keys->size() is read only after BuildBlocks has already thrown for nil keys.
    MakeFromBlocks(&k, &v, static_cast<fw::Integer>(keys->size()));
}

void CFDictionary::BuildBlocks(const CFObjectList* keys, const CFObjectList* values,
                               fw::MemoryBlock& keyBlock, fw::MemoryBlock& valueBlock) {
    if (!keys) throw fw::NilObjectException("Nil object");
    fw::Integer n = static_cast<fw::Integer>(keys->size());
    keyBlock = fw::MemoryBlock(n * 4);
    valueBlock = fw::MemoryBlock(n * 4);
    for (fw::Integer i = 0; i < n; ++i) {
        const auto& key = (*keys)[static_cast<size_t>(i)];
        // values is tested inside the loop, so empty keys with nil values give an empty
        // dictionary; values beyond the key count are ignored.
        if (!key || !values) throw fw::NilObjectException("Nil object");
        if (i >= static_cast<fw::Integer>(values->size()))
            throw fw::OutOfBoundsException("Fewer values than keys");
        const auto& value = (*values)[static_cast<size_t>(i)];
        if (!value) throw fw::NilObjectException("Nil object");
        keyBlock.Long(4 * i, key->GetReference());
        valueBlock.Long(4 * i, value->GetReference());
        fw::Thread::YieldToNext();
    }
}

void CFDictionary::MakeFromBlocks(const fw::MemoryBlock* keys, const fw::MemoryBlock* values,
                                  fw::Integer count) {
    if (!keys || !values) throw CFNilObjectException("Constructor(MemoryBlocks)", "CFDictionary");
    // The count is cut to the smaller block: 3 pairs asked of an 8-byte key block and a 16-byte
    // value block give 2.
    count = std::clamp<fw::Integer>(count, 0, std::min(keys->Size(), values->Size()) / 4);
    std::vector<fw::UInt32> k = References(*keys, count), v = References(*values, count);
    // The callback blocks must stay alive until after CFDictionaryCreate, which is given pointers
    // into them.
    fw::MemoryBlock keyCallbacks = CoreFoundation::DictionaryKeyCallbacks();
    fw::MemoryBlock valueCallbacks = CoreFoundation::DictionaryValueCallbacks();
    Adopt(static_cast<fw::Integer>(macos::CFDictionaryCreate(0, k.data(), v.data(), count,
                                                             keyCallbacks.data(), valueCallbacks.data())),
          "CFDictionary");
}

fw::Ref<CFMutableDictionary> CFDictionary::GetMutableCopy() const {
    AssertValidObject("GetMutableCopy", "CFDictionary");
    // A Copy result is owned here, so the wrapper takes it without a retain; capacity 0 sets no
    // size limit.
    auto copy = macos::CFDictionaryCreateMutableCopy(0, 0, static_cast<macos::CFDictionaryRef>(pCFObjectRef));
    if (copy == 0) return nullptr;
    return std::make_shared<CFMutableDictionary>(static_cast<fw::Integer>(copy), false);
}

fw::Integer CFDictionary::Count() const {
    AssertValidObject("Count", "CFDictionary");
    return macos::CFDictionaryGetCount(static_cast<macos::CFDictionaryRef>(pCFObjectRef));
}

fw::Integer CFDictionary::RawValue(fw::Integer key) const {
    AssertValidObject("RawValue", "CFDictionary");
    // Under the Get rule the returned value is not owned by the caller, which is why Value wraps
    // it with a retain.
    return static_cast<fw::Integer>(macos::CFDictionaryGetValue(
        static_cast<macos::CFDictionaryRef>(pCFObjectRef), static_cast<macos::CFTypeRef>(key)));
}

fw::Ref<CFObject> CFDictionary::Value(const CFObject* key) const {
    if (!key) throw fw::NilObjectException("Nil object");
    fw::Integer raw = RawValue(key->GetReference());
    if (raw == 0) return nullptr;
    return CoreFoundation::CreateObjectFromReference(raw, true);
}

bool CFDictionary::HasKey(fw::Integer key) const {
    // The 0 test comes before AssertValidObject, so HasKey(0) answers false even for an invalid
    // object.
    if (key == 0) return false;
    AssertValidObject("HasKey", "CFDictionary");
    return macos::CFDictionaryContainsKey(static_cast<macos::CFDictionaryRef>(pCFObjectRef),
                                          static_cast<macos::CFTypeRef>(key));
}

bool CFDictionary::HasKey(const CFObject* key) const {
    if (!key) return false;
    return HasKey(key->GetReference());
}

void CFDictionary::ApplyFunction(fw::Ref<iCFDictionaryApplier> applier, fw::Integer context) const {
    AssertValidObject("ApplyFunction", "CFDictionary");
    if (!applier) throw CFNilObjectException("ApplyFunction", "CFDictionary");
    // The applier is registered before the call. Core Foundation calls the function whose address
    // the block's first 4 bytes hold once per pair, with context cut to 32 bits.
    CoreFoundation::CustomDictionaryApplier(applier);
    fw::MemoryBlock function = CoreFoundation::GetDictionaryApplierFunction();
    macos::CFDictionaryApplyFunction(static_cast<macos::CFDictionaryRef>(pCFObjectRef), function.ULong(0),
                                     static_cast<fw::UInt32>(context));
}

void CFDictionary::GetRawKeysAndValues(fw::MemoryBlock& keys, fw::MemoryBlock& values) const {
    AssertValidObject("GetRawKeysAndValues", "CFDictionary");
    fw::Integer n = Count();
    // Core Foundation fills the two vectors in matching order, so the i-th key slot pairs with the
    // i-th value slot; the out blocks are assigned only after all copying is done.
    fw::MemoryBlock k(n * 4), v(n * 4);
    std::vector<fw::UInt32> kr(static_cast<size_t>(n)), vr(static_cast<size_t>(n));
    macos::CFDictionaryGetKeysAndValues(static_cast<macos::CFDictionaryRef>(pCFObjectRef), kr.data(),
                                        vr.data());
    for (fw::Integer i = 0; i < n; ++i) {
        k.ULong(4 * i, kr[static_cast<size_t>(i)]);
        v.ULong(4 * i, vr[static_cast<size_t>(i)]);
    }
    keys = k;
    values = v;
}

CFObjectList CFDictionary::Wrap(const fw::MemoryBlock& block) const {
    CFObjectList out;
    // Only whole 4-byte slots are read; trailing bytes are ignored.
    for (fw::Integer at = 0; at + 4 <= block.Size(); at += 4) {
        fw::Integer r = block.Long(at);
        out.push_back(r == 0 ? nullptr : CoreFoundation::CreateObjectFromReference(r, true));
        fw::Thread::YieldToNext();
    }
    return out;
}

void CFDictionary::GetKeysAndValues(CFObjectList& keys, CFObjectList& values) const {
    fw::MemoryBlock k, v;
    GetRawKeysAndValues(k, v);
    CFObjectList outKeys, outValues;
    // k and v come from the same Count, so they have equal sizes and v.Long(at) stays inside v.
    for (fw::Integer at = 0; at + 4 <= k.Size(); at += 4) {
        fw::Integer kr = k.Long(at), vr = v.Long(at);
        outKeys.push_back(kr == 0 ? nullptr : CoreFoundation::CreateObjectFromReference(kr, true));
        outValues.push_back(vr == 0 ? nullptr : CoreFoundation::CreateObjectFromReference(vr, true));
        fw::Thread::YieldToNext();
    }
    keys = std::move(outKeys);
    values = std::move(outValues);
}

fw::MemoryBlock CFDictionary::GetRawKeys() const {
    AssertValidObject("GetRawKeys", "CFDictionary");
    fw::Integer n = Count();
    std::vector<fw::UInt32> refs(static_cast<size_t>(n));
    // Core Foundation accepts nil for the array that is not wanted, here the values.
    macos::CFDictionaryGetKeysAndValues(static_cast<macos::CFDictionaryRef>(pCFObjectRef), refs.data(),
                                        nullptr);
    fw::MemoryBlock block(n * 4);
    for (fw::Integer i = 0; i < n; ++i)
        block.ULong(4 * i, refs[static_cast<size_t>(i)]);
    return block;
}

fw::MemoryBlock CFDictionary::GetRawValues() const {
    AssertValidObject("GetRawValues", "CFDictionary");
    fw::Integer n = Count();
    std::vector<fw::UInt32> refs(static_cast<size_t>(n));
    // Works like GetRawKeys, with the keys array left nil instead.
    macos::CFDictionaryGetKeysAndValues(static_cast<macos::CFDictionaryRef>(pCFObjectRef), nullptr,
                                        refs.data());
    fw::MemoryBlock block(n * 4);
    for (fw::Integer i = 0; i < n; ++i)
        block.ULong(4 * i, refs[static_cast<size_t>(i)]);
    return block;
}

CFObjectList CFDictionary::GetKeys() const {
    return Wrap(GetRawKeys());
}

CFObjectList CFDictionary::GetValues() const {
    return Wrap(GetRawValues());
}
