// The type factory, strings, numbers, Booleans, dates, data and property lists.
#include "platform/corefoundation/CFArray.h"
#include "platform/corefoundation/CFBoolean.h"
#include "platform/corefoundation/CFData.h"
#include "platform/corefoundation/CFDate.h"
#include "platform/corefoundation/CFDictionary.h"
#include "platform/corefoundation/CFMutableData.h"
#include "platform/corefoundation/CFMutableString.h"
#include "platform/corefoundation/CFNilObjectException.h"
#include "platform/corefoundation/CFNumber.h"
#include "platform/corefoundation/CoreFoundation.h"

#include "framework/core/Encodings.h"
#include "framework/core/RuntimeException.h"
#include "macos/CoreFoundation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

fw::Integer Count(fw::Integer ref) {
    // Reads the live retain count of a raw reference.
    return macos::CFGetRetainCount(static_cast<macos::CFTypeRef>(ref));
}

std::string Fixture(const std::string& name) {
    // Reads a fixture from tests/fixtures/plist under the source folder named by the environment.
    // Binary mode keeps the bytes unchanged.
    std::ifstream in(std::string(std::getenv("RANKVANE_SOURCE_DIR")) + "/tests/fixtures/plist/" + name,
                     std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(CFFactory, WrapsEachKindAndOwnsWhatItIsGiven) {
    // A 0 reference returns null before the type table is filled, so the table is still empty.
    EXPECT_EQ(CoreFoundation::CreateObjectFromReference(0, true), nullptr);
    EXPECT_EQ(CoreFoundation::FactorySize(), 0) << "a 0 reference builds nothing";

    CFMutableString text("abc");
    fw::Integer ref = text.Handle();
    {
        fw::Ref<CFObject> shared = CoreFoundation::CreateObjectFromReference(ref, true);
        // A mutable string is wrapped as a plain CFString, not as CFMutableString.
        EXPECT_NE(dynamic_cast<CFString*>(shared.get()), nullptr) << "a mutable string wraps as CFString";
        EXPECT_EQ(dynamic_cast<CFMutableString*>(shared.get()), nullptr);
        // The wrapper took its own retain and gives it back when it leaves scope.
        EXPECT_EQ(Count(ref), 2);
    }
    EXPECT_EQ(Count(ref), 1);
    EXPECT_EQ(CoreFoundation::FactorySize(), 9);

    CFNumber n(1.0);
    CFData d("x");
    CFBoolean b(true);
    fw::Date now;
    CFDate date(now);
    CFArray a;
    // For each of these kinds, the wrapper built has an ID matching the object's type.
    for (fw::Integer r : {n.Handle(), d.Handle(), b.Handle(), date.Handle(), a.Handle()})
        EXPECT_EQ(CoreFoundation::CreateObjectFromReference(r, true)->ID(),
                  CoreFoundation::GetTypeOfObject(r));

    fw::Integer set = static_cast<fw::Integer>(macos::CFSetCreateForTesting());
    // A set is not in the table, so the factory throws KeyNotFoundException after retaining. The
    // test therefore releases twice.
    EXPECT_THROW(CoreFoundation::CreateObjectFromReference(set, true), fw::KeyNotFoundException);
    EXPECT_EQ(Count(set), 2) << "the retain was taken before the look-up failed";
    macos::CFRelease(set);
    macos::CFRelease(set);
}

TEST(CFFactory, CallbackRecordsAreBuiltOnceAndAcceptZero) {
    fw::MemoryBlock a = CoreFoundation::ArrayCallbacks();
    // The records come back equal on every call.
    EXPECT_TRUE(a == CoreFoundation::ArrayCallbacks());
    EXPECT_EQ(a.Size(), 20);
    EXPECT_EQ(a.Long(0), 0);
    EXPECT_NE(a.Long(4), 0);
    EXPECT_EQ(CoreFoundation::DictionaryKeyCallbacks().Size(), 24);
    EXPECT_NE(CoreFoundation::DictionaryKeyCallbacks().Long(20), 0);
    // Each callback accepts 0 and returns 0.
    EXPECT_EQ(CoreFoundation::RetainCallback(0, 0), 0u);
    EXPECT_EQ(CoreFoundation::HashCallback(0), 0u);
    EXPECT_EQ(CoreFoundation::CopyDescriptionCallback(0), 0u);
}

TEST(CFString, RangesCopiesAndEncodings) {
    CFString empty("");
    EXPECT_EQ(empty.Length(), 0);
    EXPECT_EQ(empty.Value().str(), "");

    CFString s("abcdef");
    // Characters counts from 1, so (1, 3) gives "abc". The range constructor counts from 0.
    EXPECT_EQ(s.Characters(1, 3).str(), "abc");
    CFString part(&s, 0, 3);
    EXPECT_EQ(part.Value().str(), "abc");
    EXPECT_EQ(s.UTF8String().str(), "abcdef");
    // Value(nullptr) returns raw UTF-16 units with no encoding set: 6 characters make 12 bytes.
    fw::String units = s.Value(nullptr);
    EXPECT_EQ(fw::Encoding(units), nullptr);
    EXPECT_EQ(fw::LenB(units), 12);

    CFString pair("a😀b");
    EXPECT_EQ(pair.Length(), 4) << "non-BMP characters count two units";
    EXPECT_EQ(pair.Value().str(), "a😀b");
    // The emoji, two UTF-16 units, becomes a single "?".
    EXPECT_EQ(pair.ASCIIString().str(), "a?b");

    CFString upper("ABCDEF");
    EXPECT_EQ(s.Compare(&upper, macos::kCFCompareCaseInsensitive), 0);
    // Without flags, case counts, and "abcdef" sorts after "ABCDEF". The numeric flag puts file9
    // before file10.
    EXPECT_EQ(s.Compare(&upper, 0), 1);
    CFString n9("file9"), n10("file10");
    EXPECT_EQ(n9.Compare(&n10, macos::kCFCompareNumerically), -1);
    EXPECT_EQ(s.Operator_Compare(static_cast<const CFString*>(nullptr)), -1);
}

TEST(CFString, MutableStringsEditInPlaceAndCopyOutImmutable) {
    CFMutableString m("Hello");
    CFString world(" world");
    m.Append(&world);
    EXPECT_EQ(m.Value().str(), "Hello world");
    m.Capitalize();
    EXPECT_EQ(m.Value().str(), "Hello World");
    m.ToUppercase();
    CFString bang("!");
    m.Insert(0, &bang);
    EXPECT_EQ(m.Value().str(), "!HELLO WORLD");
    m.Delete(0, 1);
    // Truncate keeps the first n characters; truncating to the current length changes nothing.
    m.Truncate(5);
    EXPECT_EQ(m.Value().str(), "HELLO");
    m.Truncate(m.Length());
    EXPECT_EQ(m.Value().str(), "HELLO");
    CFString dots(".-");
    // Padding repeats ".-" from index 0 until the length is 9: 5 letters plus ".-.-".
    m.Pad(9, &dots, 0);
    EXPECT_EQ(m.Value().str(), "HELLO.-.-");
    // Trim removes any characters from the set at the ends. Without an argument, as on grown
    // below, it removes spaces.
    m.Trim(&dots);
    EXPECT_EQ(m.Value().str(), "HELLO");
    m.Truncate(0);
    EXPECT_EQ(m.Length(), 0);
    EXPECT_THROW(m.Append(nullptr), fw::NilObjectException);

    // Copy returns an immutable string even from a mutable one; GetMutableCopy gives one that can
    // grow.
    fw::Ref<CFString> frozen = m.Copy();
    EXPECT_EQ(dynamic_cast<CFMutableString*>(frozen.get()), nullptr);
    CFString empty;
    fw::Ref<CFMutableString> grown = empty.GetMutableCopy();
    grown->Append(&world);
    EXPECT_EQ(grown->Value().str(), " world");
    grown->Trim();
    EXPECT_EQ(grown->Value().str(), "world");
}

TEST(CFNumber, TypesValuesAndReplacement) {
    struct Case {
        fw::Integer code;
        double in;
        double out;
        fw::Integer type;
    } cases[] = {
        {6, 2.5, 2.5, 6}, {13, 2.5, 2.5, 6},     {3, 7, 7, 3},     {9, -7.9, -7, 3},
        {1, 300, 44, 1},  {2, 40000, -25536, 2}, {5, 0.5, 0.5, 5}, {4, 2.5, 2.5, 6},
        {11, 3, 3, 6},    {12, 1.25, 1.25, 6},   {0, 9, 9, 6},     {99, 9, 9, 6},
    };
    // Each row is a type code, the input, the value read back and the type reported. Some codes
    // wrap: 300 comes back as 44 (300 − 256) and 40000 as −25536 (40000 − 65536). Code 9 truncates
    // −7.9 to −7 and reports type 3. Codes 0 and 99 fall back to type 6.
    for (const Case& c : cases) {
        CFNumber n(c.in, c.code);
        EXPECT_EQ(n.Value(), c.out) << "code " << c.code;
        EXPECT_EQ(n.Type(), c.type) << "code " << c.code;
    }
    CFNumber a(3.0, 3), b(3.0);
    // Comparison is by value, so a whole-number 3 equals 3.0.
    EXPECT_EQ(a.Compare(&b), 0);
    EXPECT_FALSE(a.GreaterThan(&b));
    EXPECT_FALSE(a.LessThan(&b));
    // SetValue replaces both the value and its type.
    a.SetValue(4.5, 6);
    EXPECT_EQ(a.Value(), 4.5);
    EXPECT_TRUE(a.IsFloatType());
    EXPECT_TRUE(a.GreaterThan(&b));
    // Assigning a double keeps the float type set above.
    a = 1.0;
    EXPECT_TRUE(a.LessThan(&b));
    EXPECT_EQ(a.ByteSize(), 8);
    EXPECT_THROW(a.Compare(nullptr), fw::NilObjectException);
}

TEST(CFBoolean, ConstantsComeFromTheFrameworkBundle) {
    CFBoolean yes(true), no(false);
    EXPECT_TRUE(yes.Value());
    EXPECT_FALSE(static_cast<bool>(no));
    fw::Integer constant = yes.Handle();
    {
        CFBoolean again(true);
        // Each true wrapper shares one constant handle rather than creating an object.
        EXPECT_EQ(again.Handle(), constant);
    }
    EXPECT_TRUE(macos::CFBooleanGetValue(static_cast<macos::CFTypeRef>(constant)))
        << "the constant outlives wrappers";
    // Assigning true switches the wrapper to the true constant.
    no = true;
    EXPECT_TRUE(no.Value());
}

TEST(CFDate, CountsFromTheReferenceDate) {
    fw::Date start(2001, 1, 1);
    CFDate zero(start);
    // Time counts in seconds from the reference date, so that day is 0 and the next is 86400.
    EXPECT_EQ(macos::CFDateGetAbsoluteTime(static_cast<macos::CFTypeRef>(zero.Handle())), 0);
    fw::Date nextDay(2001, 1, 2);
    CFDate day(nextDay);
    EXPECT_EQ(macos::CFDateGetAbsoluteTime(static_cast<macos::CFTypeRef>(day.Handle())), 86400);
    fw::Date now;
    // A round trip keeps the whole seconds of the current time.
    EXPECT_EQ(CFDate(now).Value().TotalSeconds(), now.TotalSeconds());
    EXPECT_THROW(CFDate(static_cast<const fw::Date*>(nullptr)), fw::NilObjectException);
}

TEST(CFData, BytesInAndOutUnchanged) {
    CFData none(nullptr, 0);
    EXPECT_EQ(none.Length(), 0);
    // A nil buffer is allowed only with length 0.
    EXPECT_THROW(CFData(nullptr, 3), fw::NilObjectException);

    // The bytes include 0x00 and values above 0x7F, so a text conversion would change them.
    std::string raw("\xFF\x00\xFE\x80", 4);
    CFData d{fw::String(raw)};
    EXPECT_EQ(d.Length(), 4);
    fw::String back = d;
    EXPECT_EQ(back.str(), raw);
    // The string read back carries no encoding, so the bytes stay raw.
    EXPECT_EQ(fw::Encoding(back), nullptr);
    // A length past the end is clamped to the 4 bytes, and a length of 0 means all of them.
    EXPECT_EQ(d.Value(0, 100).Size(), 4);
    EXPECT_EQ(d.Value(0, 0).Size(), 4);
    // Offsets count from 0: the byte at offset 1 is the 0x00.
    EXPECT_EQ(d.Value(1, 2).Byte(0), 0);

    CFMutableData m(fw::String("ABCD"));
    fw::MemoryBlock five = fw::MemoryBlock::FromString("12345");
    // The first 2 bytes, "AB", are replaced by the five digits, making "12345CD".
    m.ReplaceBytes(0, 2, &five);
    EXPECT_EQ(static_cast<fw::String>(m).str(), "12345CD");
    // A nil block deletes the range, so 5 bytes go and "CD" is left.
    m.ReplaceBytes(0, 5, nullptr);
    EXPECT_EQ(static_cast<fw::String>(m).str(), "CD");
    // Length(1) cuts to one byte, and IncreaseLength adds two more, making 3.
    m.Length(1);
    m.IncreaseLength(2);
    EXPECT_EQ(m.Length(), 3);
    // Only the first 2 bytes of the block are appended, making 5.
    m.Append(&five, 2);
    EXPECT_EQ(m.Value().Size(), 5);

    CFData empty;
    fw::Ref<CFMutableData> grown = empty.GetMutableCopy();
    grown->Append(&five);
    EXPECT_EQ(grown->Length(), 5);
}

TEST(CFData, PropertyListsReadIntoWrappers) {
    CFData xml{fw::String(Fixture("settings.plist"))};
    // On success, error is cleared, even if it held text before.
    fw::String error("left over");
    fw::Ref<CFObject> root = xml.CreateObjectFromPropertyList(error);
    EXPECT_EQ(error.str(), "");
    auto* dict = dynamic_cast<CFDictionary*>(root.get());
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(dict->Count(), 7);
    CFString name("Name"), count("Count"), ratio("Ratio"), enabled("Enabled"), checked("Checked"),
        blob("Blob"), engines("Engines");
    EXPECT_EQ(dynamic_cast<CFString&>(*dict->Value(&name)).Value().str(), "Rank & file ✓");
    EXPECT_EQ(dynamic_cast<CFNumber&>(*dict->Value(&count)).Value(), 42);
    EXPECT_EQ(dynamic_cast<CFNumber&>(*dict->Value(&ratio)).Value(), 2.5);
    EXPECT_TRUE(dynamic_cast<CFBoolean&>(*dict->Value(&enabled)).Value());
    EXPECT_EQ(macos::CFDateGetAbsoluteTime(static_cast<macos::CFTypeRef>(dict->Value(&checked)->Handle())),
              86400);
    EXPECT_EQ(static_cast<fw::String>(dynamic_cast<CFData&>(*dict->Value(&blob))).str(),
              std::string("\x00\x01\x02\xFF", 4));
    // Without this reference, the array wrapper could be freed before list is used.
    const auto enginesValue = dict->Value(&engines); // the wrapper lives as long as this reference
    auto& list = dynamic_cast<CFArray&>(*enginesValue);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(dynamic_cast<CFString&>(*list.Value(1)).Value().str(), "two");
    // The wrappers of nested values keep only their own retains, so the root holds the single one
    // that the caller owns.
    EXPECT_EQ(Count(root->Handle()), 1) << "the caller owns the root's one retain";
}

TEST(CFData, BrokenAndHostilePropertyListsGiveNilWithAReason) {
    std::string deep;
    // 300 nested arrays go past the nesting depth the reader accepts.
    for (int i = 0; i < 300; ++i)
        deep += "<array>";
    for (int i = 0; i < 300; ++i)
        deep += "</array>";
    std::string huge =
        "<plist><string>" + std::string(macos::kCFPropertyListMaxBytes, 'x') + "</string></plist>";
    const std::pair<std::string, std::string> cases[] = {
        {"entities", Fixture("entities.plist")},
        {"external entity", Fixture("external-entity.plist")},
        {"malformed", Fixture("malformed.plist")},
        {"key without value", Fixture("key-without-value.plist")},
        {"bad integer", Fixture("bad-integer.plist")},
        {"unknown element", Fixture("unknown-element.plist")},
        {"truncated", Fixture("truncated.plist")},
        {"nested too deeply", deep},
        {"larger than the limit", huge},
        {"not XML", std::string("\x00\x01garbage", 9)},
    };
    // Every case must return null and leave a non-empty reason.
    for (const auto& [what, bytes] : cases) {
        CFData data{fw::String(bytes)};
        fw::String error;
        EXPECT_EQ(data.CreateObjectFromPropertyList(error), nullptr) << what;
        EXPECT_NE(error.str(), "") << what;
        EXPECT_EQ(error.str().find("root:"), std::string::npos) << what << ": " << error.str();
    }
}
