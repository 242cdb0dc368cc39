#pragma once
// A mutable Core Foundation string, edited in place. Positions and lengths
// count UTF-16 code units from 0; callers keep ranges inside the string.
#include "CFString.h"

class CFMutableString : public CFString {
public:
    // Adopts (retain false) or shares (retain true) an existing string.
    CFMutableString(fw::Integer reference, bool retain) : CFString(reference, retain) {}
    // An empty mutable string.
    CFMutableString();
    // A mutable string holding the text.
    explicit CFMutableString(const fw::String& text);
    // Gives up the held string and holds a new mutable one with the text.
    CFMutableString& operator=(const fw::String& text) override;

    // Nil arguments raise NilObjectException before any Core Foundation call.
    void Append(const CFString* text);
    void Capitalize();
    void Delete(fw::Integer start, fw::Integer length);
    void Insert(fw::Integer index, const CFString* text);
    void ToLowercase();
    void ToUppercase();
    void Pad(fw::Integer length, const CFString* padString, fw::Integer indexIntoPad);
    void Trim(const CFString* trimString);
    void Trim();
    // Keeps the first length units.
    void Truncate(fw::Integer length);

private:
    fw::UInt32 Ref() const;
    void Fill(const fw::String& text);
};
