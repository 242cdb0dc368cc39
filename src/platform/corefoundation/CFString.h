#pragma once
// A Core Foundation string. Lengths count UTF-16 code units.
#include "CFObject.h"

class CFString : public CFObject {
public:
    // Adopts (retain false) or shares (retain true) an existing string.
    CFString(fw::Integer reference, bool retain) : CFObject(reference, retain) {}
    // An empty string.
    CFString();
    // The text's UTF-16 units (invalid UTF-8 follows the framework's
    // replacement rules).
    CFString(const fw::String& text);

    fw::Integer Length() const;
    fw::String Value() const;
    operator fw::String() const { return Value(); }
    // Gives up the held string and holds a new one made from text.
    CFString& operator=(const fw::String& text);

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
};
