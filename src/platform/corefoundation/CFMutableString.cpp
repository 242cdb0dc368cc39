/*
 * Wraps a Core Foundation mutable string and edits it in place: append, insert, delete, case
 * changes, padding, trimming and truncation. Construction and assignment from framework text make
 * an empty mutable string and append a temporary immutable CFString holding the text, since the
 * text has to pass through CFString's UTF-16 conversion first. Each edit first checks that this
 * wrapper holds a reference; string arguments go through RequireArgument, which also checks that
 * the argument holds one.
 */
#include "CFMutableString.h"

#include "framework/core/RuntimeException.h"
#include "macos/CoreFoundation.h"

namespace {

void RequireArgument(const CFString* s, const char* method) {
    // A nil argument raises NilObjectException; an argument holding no reference raises
    // CFNilObjectException with the given method name.
    if (!s) throw fw::NilObjectException("Nil object");
    s->AssertValidObject(method, "CFMutableString");
}

} // namespace

CFMutableString::CFMutableString() : CFString(Unmade{}) {
    Adopt(static_cast<fw::Integer>(macos::CFStringCreateMutable(0, 0)), "CFMutableString");
}

CFMutableString::CFMutableString(const fw::String& text) : CFString(Unmade{}) {
    Fill(text);
}

CFMutableString& CFMutableString::operator=(const fw::String& text) {
    // The held string is released first, and Fill's Adopt clears the destroyed flag so the new
    // string is released in its turn.
    if (pCFObjectRef != 0) Destructor();
    Fill(text);
    return *this;
}

void CFMutableString::Fill(const fw::String& text) {
    Adopt(static_cast<fw::Integer>(macos::CFStringCreateMutable(0, 0)), "CFMutableString");
    CFString converted(text);
    // Appending copies the characters, so the temporary converted string can be released when Fill
    // returns.
    Append(&converted);
}

fw::UInt32 CFMutableString::Ref() const {
    return static_cast<macos::CFTypeRef>(pCFObjectRef);
}

void CFMutableString::Append(const CFString* text) {
    AssertValidObject("Append", "CFMutableString");
    if (!text) throw fw::NilObjectException("Nil object");
    macos::CFStringAppend(Ref(), static_cast<macos::CFStringRef>(text->GetReference()));
}

void CFMutableString::Capitalize() {
    AssertValidObject("Capitalize", "CFMutableString");
    // Locale 0 asks for a case mapping that does not depend on any locale; ToLowercase and
    // ToUppercase do the same.
    macos::CFStringCapitalize(Ref(), 0);
}

void CFMutableString::Delete(fw::Integer start, fw::Integer length) {
    AssertValidObject("Delete", "CFMutableString");
    macos::CFStringDelete(Ref(), start, length);
}

void CFMutableString::Insert(fw::Integer index, const CFString* text) {
    AssertValidObject("Insert", "CFMutableString");
    RequireArgument(text, "Insert");
    macos::CFStringInsert(Ref(), index, static_cast<macos::CFStringRef>(text->GetReference()));
}

void CFMutableString::ToLowercase() {
    AssertValidObject("ToLowercase", "CFMutableString");
    macos::CFStringLowercase(Ref(), 0);
}

void CFMutableString::ToUppercase() {
    AssertValidObject("ToUppercase", "CFMutableString");
    macos::CFStringUppercase(Ref(), 0);
}

void CFMutableString::Pad(fw::Integer length, const CFString* padString, fw::Integer indexIntoPad) {
    AssertValidObject("Pad", "CFMutableString");
    RequireArgument(padString, "Pad");
    // A target length above the current length fills the end with repeats of padString starting at
    // unit indexIntoPad; a shorter target cuts the string to that length.
    macos::CFStringPad(Ref(), static_cast<macos::CFStringRef>(padString->GetReference()), length,
                       indexIntoPad);
}

void CFMutableString::Trim(const CFString* trimString) {
    AssertValidObject("Trim(CFString)", "CFMutableString");
    RequireArgument(trimString, "Trim(CFString)");
    // Removes occurrences of trimString from both ends of the string.
    macos::CFStringTrim(Ref(), static_cast<macos::CFStringRef>(trimString->GetReference()));
}

void CFMutableString::Trim() {
    AssertValidObject("Trim", "CFMutableString");
    macos::CFStringTrimWhitespace(Ref());
}

void CFMutableString::Truncate(fw::Integer length) {
    // Deletes everything from unit length to the end, e.g. a 10-unit string with Truncate(4)
    // deletes 6 units starting at 4.
    Delete(length, Length() - length);
}
