// Arrays and dictionaries: clamps, raw references, callbacks and walks.
#include "platform/corefoundation/CFMutableArray.h"
#include "platform/corefoundation/CFMutableDictionary.h"
#include "platform/corefoundation/CFNilObjectException.h"
#include "platform/corefoundation/CFNumber.h"
#include "platform/corefoundation/CFString.h"
#include "platform/corefoundation/CoreFoundation.h"

#include "framework/core/RuntimeException.h"
#include "macos/CoreFoundation.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

fw::Integer Count(fw::Integer ref) {
    // Reads the live retain count of a raw reference, whatever wrappers exist.
    return macos::CFGetRetainCount(static_cast<macos::CFTypeRef>(ref));
}

fw::Ref<CFObject> Str(const char* s) {
    // Each call makes a new string and wrapper, and the wrapper holds one retain.
    return std::make_shared<CFString>(s);
}

std::string TextAt(const CFArray& a, fw::Integer i) {
    // The element must be a CFString; otherwise the reference dynamic_cast throws std::bad_cast.
    return dynamic_cast<CFString&>(*a.Value(i)).Value().str();
}

// Requires a CFNilObjectException naming method; only the method name is checked, not the class.
void ExpectNil(const std::function<void()>& f, const char* method) {
    try {
        f();
        ADD_FAILURE() << "no exception for " << method;
    } catch (const CFNilObjectException& e) {
        EXPECT_EQ(e.MethodName.str(), method);
    }
}

// Records each key and value in call order, and the context of the last call.
struct Recorder : iCFDictionaryApplier {
    std::vector<std::pair<std::string, double>> seen;
    fw::Integer context = 0;
    void ApplyToEntry(fw::Ref<CFObject> key, fw::Ref<CFObject> value, fw::Integer ctx) override {
        seen.emplace_back(dynamic_cast<CFString&>(*key).Value().str(),
                          dynamic_cast<CFNumber&>(*value).Value());
        context = ctx;
    }
};

} // namespace

TEST(CFArray, ElementsAreRetainedByTheArrayAndEachWrapper) {
    auto a = Str("a");
    fw::Integer ref = a->Handle();
    {
        CFObjectList list{a, Str("b"), Str("c")};
        CFArray array(&list);
        // The count is 2: one retain for a's wrapper and one for the array. The list holds the
        // same wrapper, so it adds nothing.
        EXPECT_EQ(Count(ref), 2);
        EXPECT_EQ(array.Count(), 3);
        // Value builds a fresh wrapper that retains again, giving 3.
        fw::Ref<CFObject> first = array.Value(0);
        EXPECT_EQ(Count(ref), 3);
        EXPECT_EQ(array.Values(0, 3).size(), 3u);
        // Ranges are clamped: a length of 1000 is cut to the 3 elements.
        EXPECT_EQ(array.RawValues(0, 1000).size(), 3u);
        // A start of -5 is treated as 0.
        auto firstTwo = array.RawValues(-5, 2);
        ASSERT_EQ(firstTwo.size(), 2u);
        EXPECT_EQ(firstTwo[0], ref);
    }
    // Once the array and its wrappers are gone, only a's own retain is left.
    EXPECT_EQ(Count(ref), 1);
    CFObjectList withNil{a, nullptr};
    // A nil entry in the list is refused.
    EXPECT_THROW(CFArray{&withNil}, fw::NilObjectException);
}

TEST(CFArray, MutableArraysClampPositions) {
    CFObjectList none;
    CFMutableArray m(&none);
    auto x = Str("x"), y = Str("y"), z = Str("z");
    m.Append(x.get());
    // Insert at -1 goes to the front and at Count()+10 to the end, giving y, x, z.
    m.Insert(-1, y.get());
    m.Insert(m.Count() + 10, z.get());
    EXPECT_EQ(TextAt(m, 0), "y");
    EXPECT_EQ(TextAt(m, 2), "z");
    auto last = Str("last"), first = Str("first");
    // An index past the end replaces the last element and a negative one the first, giving first,
    // x, last.
    m.Value(99, last.get());
    m.Value(-3, first.get());
    EXPECT_EQ(TextAt(m, 0), "first");
    EXPECT_EQ(TextAt(m, 2), "last");
    // Unlike Insert and Value, Remove ignores out-of-range positions, so both calls change
    // nothing.
    m.Remove(m.Count());
    m.Remove(-1);
    EXPECT_EQ(m.Count(), 3);
    // Swapping the ends gives last, x, first.
    m.Exchange(0, 2);
    EXPECT_EQ(TextAt(m, 0), "last");
    fw::MemoryBlock pointer(4);
    // The 4-byte block carries x's raw reference, which RawAppend adds without making a wrapper.
    pointer.Long(0, x->Handle());
    m.RawAppend(&pointer);
    EXPECT_EQ(m.RawValue(3), x->Handle());
    // Each overload names itself in the exception, so raw and wrapped paths can be told apart.
    ExpectNil([&] { m.RawAppend(fw::Integer(0)); }, "RawAppend:Integer");
    ExpectNil([&] { m.RawInsert(0, static_cast<const fw::MemoryBlock*>(nullptr)); }, "RawInsert:MemoryBlock");
    ExpectNil([&] { m.Append(nullptr); }, "Append");
    m.RemoveAll();
    EXPECT_EQ(m.Count(), 0);
    // After RemoveAll, x is back to its wrapper's one retain. The array therefore released every
    // retain it took, raw ones included.
    EXPECT_EQ(Count(x->Handle()), 1);
}

TEST(CFDictionary, PairsByObjectAndByReference) {
    CFObjectList keys{Str("one"), Str("two"), Str("three")};
    CFObjectList values{std::make_shared<CFNumber>(1.0), std::make_shared<CFNumber>(2.0),
                        std::make_shared<CFNumber>(3.0), std::make_shared<CFNumber>(4.0)};
    // The fourth value has no key and is left out; fewer values than keys throws instead.
    CFDictionary d(&keys, &values);
    EXPECT_EQ(d.Count(), 3);
    CFString two("two"), missing("four");
    EXPECT_EQ(dynamic_cast<CFNumber&>(*d.Value(&two)).Value(), 2);
    EXPECT_EQ(d.Value(&missing), nullptr);
    // A missing key gives a null wrapper, or 0 on the raw path. A zero or nil key is reported
    // absent, but Value with nil throws.
    EXPECT_EQ(d.RawValue(missing.Handle()), 0);
    EXPECT_FALSE(d.HasKey(fw::Integer(0)));
    EXPECT_FALSE(d.HasKey(static_cast<const CFObject*>(nullptr)));
    EXPECT_THROW(d.Value(nullptr), fw::NilObjectException);

    CFObjectList k, v;
    // Keys and values come back in matching order, checked by looking up each returned key.
    d.GetKeysAndValues(k, v);
    ASSERT_EQ(k.size(), 3u);
    for (size_t i = 0; i < k.size(); ++i)
        EXPECT_EQ(dynamic_cast<CFNumber&>(*d.Value(k[i].get())).Value(),
                  dynamic_cast<CFNumber&>(*v[i]).Value());
    fw::MemoryBlock rawKeys, rawValues;
    d.GetRawKeysAndValues(rawKeys, rawValues);
    // 12 bytes for 3 keys means 4 bytes per raw reference.
    EXPECT_EQ(rawKeys.Size(), 12);

    CFObjectList fewer{values[0], values[1]};
    EXPECT_THROW(CFDictionary(&keys, &fewer), fw::OutOfBoundsException);
    fw::MemoryBlock block(4);
    try {
        // A nil values block raises CFNilObjectException, naming the block constructor.
        CFDictionary(&block, nullptr, 1);
        ADD_FAILURE();
    } catch (const CFNilObjectException& e) {
        EXPECT_EQ(e.MethodName.str(), "Constructor(MemoryBlocks)");
    }
}

TEST(CFDictionary, MutableDictionariesSetAndRemove) {
    CFMutableDictionary m;
    CFString key("k");
    CFNumber one(1.0), two(2.0);
    m.Value(&key, &one);
    CFString sameText("k");
    // Keys compare by content, so the second set replaces the value under "k".
    m.Value(&sameText, &two);
    EXPECT_EQ(m.Count(), 1) << "keys compare by content";
    EXPECT_EQ(dynamic_cast<CFNumber&>(*m.Value(&key)).Value(), 2);
    // Setting nil removes the entry; on the raw path, a 0 value does the same.
    m.Value(&key, nullptr);
    EXPECT_EQ(m.Count(), 0);
    m.RawValue(key.Handle(), one.Handle());
    m.RawValue(key.Handle(), 0);
    EXPECT_EQ(m.Count(), 0);
    // The raw remove reports itself as "Remove".
    ExpectNil([&] { m.RemoveRaw(0); }, "Remove");
    ExpectNil([&] { m.Value(nullptr, &one); }, "Value");
    // Both counts are back to 1, so the dictionary released every key and value it retained.
    EXPECT_EQ(Count(key.Handle()), 1);
    EXPECT_EQ(Count(one.Handle()), 1);
}

TEST(CFDictionary, WalkHandsEveryPairToTheApplierAndKeepsIt) {
    CFMutableDictionary m;
    for (auto [k, v] : {std::pair{"a", 1.0}, {"b", 2.0}, {"c", 3.0}}) {
        CFString key(k);
        CFNumber value(v);
        m.Value(&key, &value);
    }
    auto recorder = std::make_shared<Recorder>();
    // The context number is handed unchanged to every ApplyToEntry call.
    m.ApplyFunction(recorder, 77);
    ASSERT_EQ(recorder->seen.size(), 3u);
    // The second pair recorded is b with 2.
    EXPECT_EQ(recorder->seen[1], (std::pair<std::string, double>{"b", 2.0}));
    EXPECT_EQ(recorder->context, 77);
    // The applier stays registered as the current one after the walk.
    EXPECT_EQ(CoreFoundation::CurrentDictionaryApplier(), recorder);
    ExpectNil([&] { m.ApplyFunction(nullptr, 0); }, "ApplyFunction");

    // With no applier registered, the raw callback makes no wrappers and retains nothing.
    CoreFoundation::CustomDictionaryApplier(nullptr);
    CFString key("a");
    CFNumber value(1.0);
    CoreFoundation::DictionaryApplierFunction(key.Handle(), value.Handle(), 0);
    EXPECT_EQ(Count(key.Handle()), 1) << "no applier: no wrappers made";
}
