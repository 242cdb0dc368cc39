#pragma once
// A Core Foundation string. Lengths and positions handed to Core Foundation
// count UTF-16 code units from 0; Characters counts characters from 1.
#include "CFObject.h"
#include "CFPropertyList.h"

#include "framework/core/Ref.h"
#include "framework/core/TextEncoding.h"

class CFMutableString;

class CFString : public CFObject, public CFPropertyList {
public:
    // Adopts (retain false) or shares (retain true) an existing string.
    CFString(fw::Integer reference, bool retain) : CFObject(reference, retain) {}
    // An empty string.
    CFString();
    // The text's UTF-16 units (invalid UTF-8 follows the framework's
    // replacement rules).
    CFString(const fw::String& text);
    // A copy of other; a nil other raises NilObjectException.
    explicit CFString(const CFString* other);
    // Units [start, start + length) of other.
    CFString(const CFString* other, fw::Integer start, fw::Integer length);

    fw::Integer Length() const;
    fw::String Value() const;
    // A nil encoding gives the UTF-16 units as untagged bytes; else the text
    // converted to the encoding.
    fw::String Value(const fw::Ref<fw::TextEncoding>& encoding) const;
    fw::String ASCIIString() const;
    fw::String UTF8String() const;
    fw::String NativeString(const fw::Ref<fw::TextEncoding>& encoding) const { return Value(encoding); }
    fw::String NativeString() const { return Value(); }
    // count characters from character start (1 is the first).
    fw::String Characters(fw::Integer start, fw::Integer count) const;
    // Nil when Core Foundation makes no copy.
    fw::Ref<CFMutableString> GetMutableCopy() const;
    // An immutable copy (also of a mutable string).
    fw::Ref<CFString> Copy() const;
    // Core Foundation's comparison, flags passed unchanged: -1, 0 or 1.
    fw::Integer Compare(const CFString* other, fw::Integer flags) const;
    operator fw::String() const { return Value(); }
    // Gives up the held string and holds a new one made from text.
    virtual CFString& operator=(const fw::String& text);

    // Three-way comparison of the texts, ignoring case; a nil other is -1.
    fw::Integer Operator_Compare(const fw::String& text) const;
    fw::Integer Operator_Compare(const CFString* other) const;

    friend fw::String operator+(const CFString& s, const fw::String& text) { return s.Value() + text; }
    friend fw::String operator+(const fw::String& text, const CFString& s) { return text + s.Value(); }
    friend bool operator==(const CFString& s, const fw::String& text) {
        return s.Operator_Compare(text) == 0;
    }
    friend bool operator==(const CFString& a, const CFString& b) { return a.Operator_Compare(&b) == 0; }
    friend bool operator<(const CFString& a, const CFString& b) { return a.Operator_Compare(&b) < 0; }

protected:
    struct Unmade {};
    // For subclasses that store their own reference.
    explicit CFString(Unmade) {}
};
