#pragma once
// Percent-decoding of URL parts.
#include "String.h"

namespace fw {

// Each "%XX" (two hexadecimal digits) becomes its byte; everything else,
// "+" and malformed escapes included, is kept. The result is untagged bytes:
// no text encoding is assumed.
String DecodeURLComponent(const String& text);

} // namespace fw
