#include "CFString.h"

#include "macos/CoreFoundation.h"

namespace {

fw::Integer MakeString(const fw::String& text) {
    std::u16string units = macos::ToUTF16(text);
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
    if (!other) return -1;
    return fw::StrComp(Value(), other->Value(), 1);
}
