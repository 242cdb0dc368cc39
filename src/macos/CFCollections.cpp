// Arrays, dictionaries and the callback records of the in-process Core
// Foundation, with the functions those records name by id.
#include "CFRegistry.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <functional>

namespace macos {

using namespace cfdetail;

namespace {

using AnyFunction = void (*)();

// Records hold 4-byte fields, so callback functions are kept in this table and named by position
// plus one; id 0 stands for no function.
std::vector<AnyFunction>& FunctionTable() {
    static std::vector<AnyFunction> table;
    return table;
}

// The same function always gets the same id; a new one is appended, so the first function
// registered gets 1. Functions of every callback type share one numbering.
template <typename F> CFFunctionID IdOf(F f) {
    if (!f) return 0;
    auto any = reinterpret_cast<AnyFunction>(f);
    auto& table = FunctionTable();
    auto it = std::find(table.begin(), table.end(), any);
    if (it != table.end()) return static_cast<CFFunctionID>(it - table.begin() + 1);
    table.push_back(any);
    return static_cast<CFFunctionID>(table.size());
}

// Id 0 or an id beyond the table gives nullptr, which the With helpers treat as no callback.
template <typename F> F FunctionAt(CFFunctionID id) {
    auto& table = FunctionTable();
    if (id == 0 || id > table.size()) return nullptr;
    return reinterpret_cast<F>(table[id - 1]);
}

// memcpy reads the index-th 4-byte field without needing the record to be aligned; field 1 starts
// at byte 4.
fw::UInt32 Field(const unsigned char* record, int index) {
    fw::UInt32 v;
    std::memcpy(&v, record + 4 * index, 4);
    return v;
}

// Mutators go through this, so they do nothing on an immutable collection or a reference of the
// wrong kind.
CFObjectRecord* Mutable(CFTypeRef ref, CFTypeKind kind) {
    auto* o = Objects().Find(ref, kind);
    return o && o->isMutable ? o : nullptr;
}

// Each item is retained through the array's own retain callback before it is stored; a record
// without one keeps the items uncounted.
CFTypeRef NewArray(std::vector<CFTypeRef> items, const Callbacks& callbacks, bool isMutable) {
    for (CFTypeRef item : items)
        RetainWith(callbacks, item);
    CFObjectRecord r;
    r.kind = CFTypeKind::Array;
    r.items = std::move(items);
    r.callbacks = callbacks;
    r.isMutable = isMutable;
    return Objects().Add(std::move(r));
}

// Position of the key, compared through the key callbacks; -1 when absent.
std::ptrdiff_t KeyIndex(CFDictionaryRef dict, CFTypeRef key) {
    auto* o = Objects().Find(dict, CFTypeKind::Dictionary);
    if (!o) return -1;
    Callbacks c = o->callbacks;
    std::vector<CFTypeRef> keys;
    keys.reserve(o->pairs.size());
    for (auto& p : o->pairs)
        keys.push_back(p.first);
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key || EqualWith(c, keys[i], key)) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

// The record starts mutable so CFDictionarySetValue accepts the initial pairs; that also merges
// duplicate keys, keeping the key once with the last value, so keys {k, k} with values {1, 2} give
// one pair (k, 2). The requested mutability is set afterwards.
CFTypeRef NewDictionary(std::vector<std::pair<CFTypeRef, CFTypeRef>> pairs, const Callbacks& keys,
                        const Callbacks& values, bool isMutable) {
    CFObjectRecord r;
    r.kind = CFTypeKind::Dictionary;
    r.callbacks = keys;
    r.valueCallbacks = values;
    r.isMutable = true;
    CFTypeRef dict = Objects().Add(std::move(r));
    for (auto& [key, value] : pairs)
        CFDictionarySetValue(dict, key, value);
    Objects().Find(dict)->isMutable = isMutable;
    return dict;
}

// Standard callbacks: thin wrappers over CFRetain, CFRelease, CFEqual and CFHash that ignore their
// first argument.
CFTypeRef RetainValue(CFTypeRef, CFTypeRef v) {
    CFRetain(v);
    return v;
}
void ReleaseValue(CFTypeRef, CFTypeRef v) {
    CFRelease(v);
}
bool EqualValues(CFTypeRef a, CFTypeRef b) {
    return CFEqual(a, b);
}
fw::UInt32 HashValue(CFTypeRef v) {
    return CFHash(v);
}

void WriteField(unsigned char* record, int index, fw::UInt32 v) {
    std::memcpy(record + 4 * index, &v, 4);
}

} // namespace

namespace cfdetail {

// Fields 0 and 3 (copyDescription) stay 0; retain, release and equal sit in fields 1, 2 and 4, and
// dictionary key records also get hash in field 5.
std::vector<unsigned char> StandardCallbacks(bool withHash) {
    std::vector<unsigned char> r(withHash ? kCFDictionaryKeyCallBacksSize : kCFArrayCallBacksSize, 0);
    WriteField(r.data(), 1, CFFunctionIDOf(static_cast<CFRetainCallBack>(RetainValue)));
    WriteField(r.data(), 2, CFFunctionIDOf(static_cast<CFReleaseCallBack>(ReleaseValue)));
    WriteField(r.data(), 4, CFFunctionIDOf(static_cast<CFEqualCallBack>(EqualValues)));
    if (withHash) WriteField(r.data(), 5, CFFunctionIDOf(static_cast<CFHashCallBack>(HashValue)));
    return r;
}

// The first argument is passed as 0; an id of 0 or an unknown id makes this a no-op.
void RetainWith(const Callbacks& c, CFTypeRef value) {
    if (auto f = FunctionAt<CFRetainCallBack>(c.retain)) f(0, value);
}

void ReleaseWith(const Callbacks& c, CFTypeRef value) {
    if (auto f = FunctionAt<CFReleaseCallBack>(c.release)) f(0, value);
}

// Without an equal callback, values are equal only when their references are identical.
bool EqualWith(const Callbacks& c, CFTypeRef a, CFTypeRef b) {
    auto f = FunctionAt<CFEqualCallBack>(c.equal);
    return f ? f(a, b) : a == b;
}

// A null record gives all ids 0: no retaining, no releasing and identity comparison.
Callbacks ReadCallbacks(const unsigned char* record, bool withHash) {
    Callbacks c;
    if (!record) return c;
    c.retain = Field(record, 1);
    c.release = Field(record, 2);
    c.copyDescription = Field(record, 3);
    c.equal = Field(record, 4);
    if (withHash) c.hash = Field(record, 5);
    return c;
}

} // namespace cfdetail

CFFunctionID CFFunctionIDOf(CFRetainCallBack f) {
    return IdOf(f);
}
CFFunctionID CFFunctionIDOf(CFReleaseCallBack f) {
    return IdOf(f);
}
CFFunctionID CFFunctionIDOf(CFCopyDescriptionCallBack f) {
    return IdOf(f);
}
CFFunctionID CFFunctionIDOf(CFEqualCallBack f) {
    return IdOf(f);
}
CFFunctionID CFFunctionIDOf(CFDictionaryApplierFunction f) {
    return IdOf(f);
}

// Answers a new string: a string's own characters, or a short text per kind; numberType values of
// 5 and above print the real field with 17 significant digits, the rest the integer field. Returns
// 0 for an unknown reference.
CFStringRef CFCopyDescription(CFTypeRef ref) {
    auto* o = Objects().Find(ref);
    if (!o) return 0;
    if (o->kind == CFTypeKind::String) return NewString(o->chars);
    QString text;
    switch (o->kind) {
    case CFTypeKind::Number:
        text = o->numberType >= 5 ? QString::number(o->real, 'g', 17) : QString::number(o->integer);
        break;
    case CFTypeKind::Boolean:
        text = o->boolean ? "true" : "false";
        break;
    case CFTypeKind::Date:
        text = QString::number(o->absoluteTime, 'f', 3);
        break;
    case CFTypeKind::URL:
    case CFTypeKind::Bundle:
        text = QString::fromStdString(o->path);
        break;
    case CFTypeKind::Data:
        text = QString("<%1 bytes>").arg(o->bytes.size());
        break;
    case CFTypeKind::Array:
        text = QString("(%1 values)").arg(o->items.size());
        break;
    case CFTypeKind::Dictionary:
        text = QString("{%1 pairs}").arg(o->pairs.size());
        break;
    default:
        text = "<object>";
        break;
    }
    return NewString(
        std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())));
}

// Unknown references hash to 0 and kinds without a case hash to their own reference; arrays and
// dictionaries hash to their counts.
fw::UInt32 CFHash(CFTypeRef ref) {
    auto* o = Objects().Find(ref);
    if (!o) return 0;
    switch (o->kind) {
    case CFTypeKind::String:
        return static_cast<fw::UInt32>(std::hash<std::u16string>{}(o->chars));
    case CFTypeKind::Data:
        return static_cast<fw::UInt32>(std::hash<std::string>{}(o->bytes));
    case CFTypeKind::URL:
    case CFTypeKind::Bundle:
        return static_cast<fw::UInt32>(std::hash<std::string>{}(o->path));
    // Integer 3 and real 3.0 both hash as the double 3.0.
    case CFTypeKind::Number:
        // Equal numbers of either kind hash alike.
        return static_cast<fw::UInt32>(
            std::hash<double>{}(o->numberType >= 5 ? o->real : static_cast<double>(o->integer)));
    case CFTypeKind::Boolean:
        return o->boolean ? 1 : 0;
    case CFTypeKind::Date:
        return static_cast<fw::UInt32>(std::hash<double>{}(o->absoluteTime));
    case CFTypeKind::Array:
        return static_cast<fw::UInt32>(o->items.size());
    case CFTypeKind::Dictionary:
        return static_cast<fw::UInt32>(o->pairs.size());
    default:
        return ref;
    }
}

// A negative count, or a positive count with no values, answers 0. Values are copied and retained
// through the callbacks; the array is immutable, so later appends are ignored.
CFArrayRef CFArrayCreate(CFTypeRef, const fw::UInt32* values, CFIndex count, const unsigned char* callBacks) {
    if (count < 0 || (count > 0 && !values)) return 0;
    std::vector<CFTypeRef> items(values, values + count);
    return NewArray(std::move(items), ReadCallbacks(callBacks, false), false);
}

// Capacity is ignored; the array grows as needed.
CFArrayRef CFArrayCreateMutable(CFTypeRef, CFIndex, const unsigned char* callBacks) {
    return NewArray({}, ReadCallbacks(callBacks, false), true);
}

// The copy keeps the source's callbacks and retains every item again, so it and the source each
// hold their own counts.
CFArrayRef CFArrayCreateMutableCopy(CFTypeRef, CFIndex, CFArrayRef array) {
    auto* o = Objects().Find(array, CFTypeKind::Array);
    if (!o) return 0;
    std::vector<CFTypeRef> items = o->items;
    Callbacks c = o->callbacks;
    return NewArray(std::move(items), c, true);
}

CFIndex CFArrayGetCount(CFArrayRef array) {
    auto* o = Objects().Find(array, CFTypeKind::Array);
    return o ? static_cast<CFIndex>(o->items.size()) : 0;
}

// Out-of-range indexes and non-arrays answer 0; the value is not retained for the caller.
CFTypeRef CFArrayGetValueAtIndex(CFArrayRef array, CFIndex index) {
    auto* o = Objects().Find(array, CFTypeKind::Array);
    if (!o || index < 0 || index >= static_cast<CFIndex>(o->items.size())) return 0;
    return o->items[static_cast<size_t>(index)];
}

// The range is clamped to the array: with 5 items, start 3 and count 10 copy items 3 and 4, and a
// negative start begins at 0.
void CFArrayGetValues(CFArrayRef array, CFIndex start, CFIndex count, fw::UInt32* values) {
    auto* o = Objects().Find(array, CFTypeKind::Array);
    if (!o || !values) return;
    CFIndex size = static_cast<CFIndex>(o->items.size());
    start = std::clamp<CFIndex>(start, 0, size);
    count = std::clamp<CFIndex>(count, 0, size - start);
    std::copy_n(o->items.begin() + start, count, values);
}

// The record is looked up again after RetainWith, since the callback runs in between.
void CFArrayAppendValue(CFArrayRef array, CFTypeRef value) {
    auto* o = Mutable(array, CFTypeKind::Array);
    if (!o) return;
    Callbacks c = o->callbacks;
    RetainWith(c, value);
    Objects().Find(array)->items.push_back(value);
}

// An index equal to the count appends.
void CFArrayInsertValueAtIndex(CFArrayRef array, CFIndex index, CFTypeRef value) {
    auto* o = Mutable(array, CFTypeKind::Array);
    if (!o || index < 0 || index > static_cast<CFIndex>(o->items.size())) return;
    Callbacks c = o->callbacks;
    RetainWith(c, value);
    auto& items = Objects().Find(array)->items;
    items.insert(items.begin() + index, value);
}

// The new value is retained before the old one is released, so setting an index to the value it
// already holds does not release it before it is retained again.
void CFArraySetValueAtIndex(CFArrayRef array, CFIndex index, CFTypeRef value) {
    auto* o = Mutable(array, CFTypeKind::Array);
    if (!o || index < 0 || index >= static_cast<CFIndex>(o->items.size())) return;
    Callbacks c = o->callbacks;
    RetainWith(c, value);
    CFTypeRef old = std::exchange(Objects().Find(array)->items[static_cast<size_t>(index)], value);
    ReleaseWith(c, old);
}

// The item leaves the array before its release callback runs.
void CFArrayRemoveValueAtIndex(CFArrayRef array, CFIndex index) {
    auto* o = Mutable(array, CFTypeKind::Array);
    if (!o || index < 0 || index >= static_cast<CFIndex>(o->items.size())) return;
    Callbacks c = o->callbacks;
    CFTypeRef old = o->items[static_cast<size_t>(index)];
    o->items.erase(o->items.begin() + index);
    ReleaseWith(c, old);
}

// The items are moved out first, so release callbacks see an already empty array.
void CFArrayRemoveAllValues(CFArrayRef array) {
    auto* o = Mutable(array, CFTypeKind::Array);
    if (!o) return;
    Callbacks c = o->callbacks;
    std::vector<CFTypeRef> old = std::move(o->items);
    o->items.clear();
    for (CFTypeRef v : old)
        ReleaseWith(c, v);
}

// A swap moves no counts, so no callbacks run.
void CFArrayExchangeValuesAtIndices(CFArrayRef array, CFIndex a, CFIndex b) {
    auto* o = Mutable(array, CFTypeKind::Array);
    CFIndex size = o ? static_cast<CFIndex>(o->items.size()) : 0;
    if (!o || a < 0 || b < 0 || a >= size || b >= size) return;
    std::swap(o->items[static_cast<size_t>(a)], o->items[static_cast<size_t>(b)]);
}

// Key callbacks are read with the hash field, value callbacks without; duplicate keys merge as in
// NewDictionary.
CFDictionaryRef CFDictionaryCreate(CFTypeRef, const fw::UInt32* keys, const fw::UInt32* values, CFIndex count,
                                   const unsigned char* keyCallBacks, const unsigned char* valueCallBacks) {
    if (count < 0 || (count > 0 && (!keys || !values))) return 0;
    std::vector<std::pair<CFTypeRef, CFTypeRef>> pairs;
    for (CFIndex i = 0; i < count; ++i)
        pairs.emplace_back(keys[i], values[i]);
    return NewDictionary(std::move(pairs), ReadCallbacks(keyCallBacks, true),
                         ReadCallbacks(valueCallBacks, false), false);
}

CFDictionaryRef CFDictionaryCreateMutable(CFTypeRef, CFIndex, const unsigned char* keyCallBacks,
                                          const unsigned char* valueCallBacks) {
    return NewDictionary({}, ReadCallbacks(keyCallBacks, true), ReadCallbacks(valueCallBacks, false), true);
}

// Pairs are added again through CFDictionarySetValue, so the copy retains every key and value
// itself.
CFDictionaryRef CFDictionaryCreateMutableCopy(CFTypeRef, CFIndex, CFDictionaryRef dict) {
    auto* o = Objects().Find(dict, CFTypeKind::Dictionary);
    if (!o) return 0;
    auto pairs = o->pairs;
    Callbacks k = o->callbacks, v = o->valueCallbacks;
    return NewDictionary(std::move(pairs), k, v, true);
}

CFIndex CFDictionaryGetCount(CFDictionaryRef dict) {
    auto* o = Objects().Find(dict, CFTypeKind::Dictionary);
    return o ? static_cast<CFIndex>(o->pairs.size()) : 0;
}

// The value is not retained for the caller; 0 when the key is absent.
CFTypeRef CFDictionaryGetValue(CFDictionaryRef dict, CFTypeRef key) {
    std::ptrdiff_t i = KeyIndex(dict, key);
    return i < 0 ? 0 : Objects().Find(dict)->pairs[static_cast<size_t>(i)].second;
}

bool CFDictionaryContainsKey(CFDictionaryRef dict, CFTypeRef key) {
    return KeyIndex(dict, key) >= 0;
}

// The applier is a function id from CFFunctionIDOf; it runs over a copy of the pairs in insertion
// order, so it may change the dictionary meanwhile, and receives context unchanged.
void CFDictionaryApplyFunction(CFDictionaryRef dict, CFFunctionID applier, fw::UInt32 context) {
    auto* o = Objects().Find(dict, CFTypeKind::Dictionary);
    auto f = FunctionAt<CFDictionaryApplierFunction>(applier);
    if (!o || !f) return;
    auto pairs = o->pairs;
    for (auto& [key, value] : pairs)
        f(key, value, context);
}

// Each non-null buffer must hold CFDictionaryGetCount entries; keys and values come out in
// insertion order, at matching positions.
void CFDictionaryGetKeysAndValues(CFDictionaryRef dict, fw::UInt32* keys, fw::UInt32* values) {
    auto* o = Objects().Find(dict, CFTypeKind::Dictionary);
    if (!o) return;
    for (size_t i = 0; i < o->pairs.size(); ++i) {
        if (keys) keys[i] = o->pairs[i].first;
        if (values) values[i] = o->pairs[i].second;
    }
}

// The new value is retained first; an existing key keeps its stored key object and only its value
// is replaced and released, while a new key is retained and appended.
void CFDictionarySetValue(CFDictionaryRef dict, CFTypeRef key, CFTypeRef value) {
    auto* o = Mutable(dict, CFTypeKind::Dictionary);
    if (!o) return;
    Callbacks k = o->callbacks, v = o->valueCallbacks;
    std::ptrdiff_t i = KeyIndex(dict, key);
    RetainWith(v, value);
    auto& pairs = Objects().Find(dict)->pairs;
    if (i >= 0) {
        CFTypeRef old = std::exchange(pairs[static_cast<size_t>(i)].second, value);
        ReleaseWith(v, old);
        return;
    }
    RetainWith(k, key);
    Objects().Find(dict)->pairs.emplace_back(key, value);
}

// The pair is erased before the key and value release callbacks run.
void CFDictionaryRemoveValue(CFDictionaryRef dict, CFTypeRef key) {
    auto* o = Mutable(dict, CFTypeKind::Dictionary);
    if (!o) return;
    std::ptrdiff_t i = KeyIndex(dict, key);
    if (i < 0) return;
    auto* d = Objects().Find(dict);
    Callbacks k = d->callbacks, v = d->valueCallbacks;
    auto pair = d->pairs[static_cast<size_t>(i)];
    d->pairs.erase(d->pairs.begin() + i);
    ReleaseWith(k, pair.first);
    ReleaseWith(v, pair.second);
}

// Same order as CFArrayRemoveAllValues: pairs move out before any release callback runs.
void CFDictionaryRemoveAllValues(CFDictionaryRef dict) {
    auto* o = Mutable(dict, CFTypeKind::Dictionary);
    if (!o) return;
    Callbacks k = o->callbacks, v = o->valueCallbacks;
    auto pairs = std::move(o->pairs);
    o->pairs.clear();
    for (auto& [key, value] : pairs) {
        ReleaseWith(k, key);
        ReleaseWith(v, value);
    }
}

// An empty set record; CFHash and CFCopyDescription reach it only through their default cases.
CFTypeRef CFSetCreateForTesting() {
    CFObjectRecord r;
    r.kind = CFTypeKind::Set;
    return Objects().Add(std::move(r));
}

} // namespace macos
