#pragma once
// Base64 (RFC 4648 alphabet) for texts of bytes.
#include "String.h"

namespace fw {

// lineLength > 0 puts a "\n" after every lineLength characters, never after
// the last one; 0 writes one line.
String EncodeBase64(const String& bytes, Integer lineLength = 0);

// Skips line ends, blanks and any other character outside the alphabet and
// stops at "="; a trailing partial group yields the bytes it holds. The
// result is untagged bytes.
String DecodeBase64(const String& text);

} // namespace fw
