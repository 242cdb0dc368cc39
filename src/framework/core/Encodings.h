#pragma once
// The text encodings and conversions between them (glibc iconv).
#include "Ref.h"
#include "TextEncoding.h"

namespace fw {

class Encodings {
public:
    static Ref<TextEncoding> UTF8();
    static Ref<TextEncoding> UTF16();   // machine byte order, no byte-order mark
    static Ref<TextEncoding> UTF16BE(); // big-endian, no byte-order mark
    static Ref<TextEncoding> UTF16LE();
    static Ref<TextEncoding> WindowsANSI(); // Windows-1252
    static Ref<TextEncoding> ISOLatin1();
    static Ref<TextEncoding> MacRoman();
    static Ref<TextEncoding> ASCII();
    // Nil for a code that names no encoding known to this process.
    static Ref<TextEncoding> GetFromCode(Integer code);
};

// The encoding of an IANA name ("utf-8", "ISO-8859-2", "Shift_JIS"), ignoring
// case; nil for an empty, malformed or unknown name.
Ref<TextEncoding> GetInternetTextEncoding(const String& name);

// The encoding a text is tagged with; nil for untagged bytes.
Ref<TextEncoding> Encoding(const String& s);

// Converts the text from its own encoding into `to`. Untagged text keeps its
// bytes and only takes the tag. Bytes that are invalid in the source encoding
// and characters that `to` cannot represent become "?". A nil `to` raises
// NilObjectException.
String ConvertEncoding(const String& s, const Ref<TextEncoding>& to);

// The same bytes, tagged as `encoding` (nil: untagged).
String DefineEncoding(const String& s, const Ref<TextEncoding>& encoding);

// True when the bytes are well-formed UTF-8.
bool IsValidUTF8(const String& s);

} // namespace fw
