/*
 * Wraps an immutable Core Foundation string built from framework text, from a whole other CFString
 * or from a range of one. Text crosses the boundary as UTF-16 code units: MakeString converts
 * framework text to units for creation, and Value reads all units back and converts them to
 * framework text, so lengths and ranges passed to Core Foundation count units. Comparisons,
 * encoded views and Characters all start from Value, while Copy and GetMutableCopy return new
 * wrappers that adopt the +1 retain from the Core Foundation create call.
 */
#include "CFString.h"

#include "CFMutableString.h"

#include "framework/core/Encodings.h"
#include "framework/core/RuntimeException.h"
#include "macos/CoreFoundation.h"

#include <memory>

namespace {

fw::Integer MakeString(const fw::String& text) {
    std::u16string units = macos::ToUTF16(text);
    // The count passed is in UTF-16 units, not bytes.
    return static_cast<fw::Integer>(
        macos::CFStringCreateWithCharacters(0, units.data(), static_cast<macos::CFIndex>(units.size())));
}

} // namespace

CFString::CFString() {
    Adopt(static_cast<fw::Integer>(macos::CFStringCreateWithCharacters(0, nullptr, 0)), "CFString");
}

CFString::CFString(const fw::String& text) {
    Adopt(MakeString(text), "CFString");
}

fw::Integer CFString::Length() const {
    AssertValidObject("Length", "CFString");
    return macos::CFStringGetLength(static_cast<macos::CFStringRef>(pCFObjectRef));
}

fw::String CFString::Value() const {
    AssertValidObject("Value", "CFString");
    auto ref = static_cast<macos::CFStringRef>(pCFObjectRef);
    // The buffer is sized to the string's unit count so that one call fills it completely.
    std::u16string units(static_cast<size_t>(macos::CFStringGetLength(ref)), u'\0');
    macos::CFStringGetCharacters(ref, 0, static_cast<macos::CFIndex>(units.size()), units.data());
    return macos::FromUTF16(units);
}

CFString& CFString::operator=(const fw::String& text) {
    if (pCFObjectRef != 0) Destructor();
    Adopt(MakeString(text), "CFString");
    return *this;
}

fw::Integer CFString::Operator_Compare(const fw::String& text) const {
    return fw::StrComp(Value(), text, 1);
}

fw::Integer CFString::Operator_Compare(const CFString* other) const {
    // A nil other sorts first, returning -1 without raising.
    if (!other) return -1;
    return fw::StrComp(Value(), other->Value(), 1);
}

CFString::CFString(const CFString* other) {
    if (!other) throw fw::NilObjectException("Nil object");
    Adopt(static_cast<fw::Integer>(
              macos::CFStringCreateCopy(0, static_cast<macos::CFStringRef>(other->GetReference()))),
          "CFString");
}

CFString::CFString(const CFString* other, fw::Integer start, fw::Integer length) {
    if (!other) throw fw::NilObjectException("Nil object");
    // Start and length count UTF-16 units of the other string.
    Adopt(static_cast<fw::Integer>(macos::CFStringCreateWithSubstring(
              0, static_cast<macos::CFStringRef>(other->GetReference()), start, length)),
          "CFString");
}

fw::String CFString::Value(const fw::Ref<fw::TextEncoding>& encoding) const {
    fw::String v = Value();
    if (!encoding) {
        std::u16string units = macos::ToUTF16(v);
        // Without an encoding the result is the raw UTF-16 units in memory order, two bytes per
        // unit, marked with no encoding, e.g. "Hi" gives 4 bytes.
        return fw::DefineEncoding(
            fw::String(std::string(reinterpret_cast<const char*>(units.data()), units.size() * 2)), nullptr);
    }
    return fw::ConvertEncoding(v, encoding);
}

fw::String CFString::ASCIIString() const {
    return Value(fw::Encodings::ASCII());
}

fw::String CFString::UTF8String() const {
    return Value(fw::Encodings::UTF8());
}

fw::String CFString::Characters(fw::Integer start, fw::Integer count) const {
    return fw::Mid(Value(), start, count);
}

fw::Ref<CFMutableString> CFString::GetMutableCopy() const {
    AssertValidObject("GetMutableCopy", "CFString");
    auto copy = macos::CFStringCreateMutableCopy(0, 0, static_cast<macos::CFStringRef>(pCFObjectRef));
    // A failed copy gives a null Ref instead of a wrapper.
    if (copy == 0) return nullptr;
    // Retain false lets the new wrapper take over the retain from the create call instead of
    // adding one.
    return std::make_shared<CFMutableString>(static_cast<fw::Integer>(copy), false);
}

fw::Ref<CFString> CFString::Copy() const {
    AssertValidObject("Copy", "CFString");
    auto copy = macos::CFStringCreateCopy(0, static_cast<macos::CFStringRef>(pCFObjectRef));
    return std::make_shared<CFString>(static_cast<fw::Integer>(copy), false);
}

fw::Integer CFString::Compare(const CFString* other, fw::Integer flags) const {
    AssertValidObject("Compare", "CFString");
    if (!other) throw fw::NilObjectException("Nil object");
    other->AssertValidObject("Compare", "CFString");
    // Flags pass straight to Core Foundation; the result is -1, 0 or 1.
    return macos::CFStringCompare(static_cast<macos::CFStringRef>(pCFObjectRef),
                                  static_cast<macos::CFStringRef>(other->GetReference()), flags);
}
