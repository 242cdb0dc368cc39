#pragma once
// Number reading, writing and conversion. Reading and Str are locale-free;
// Format and CDbl follow the user's locale for separators.
#include "String.h"

#include <concepts>

namespace fw {

// The leading decimal number of a text (white space, sign, digits, ".",
// exponent); 0 when there is none. "12abc" -> 12, "abc" -> 0.
Double Val(const String& s);

// The leading number as a 64-bit integer. A leading whole number (not followed
// by a fraction or an exponent) reads exactly, so ids above 2^53 come back
// unchanged; anything else reads through Val, truncated.
Int64 ValInt64(const String& s);

// Like Val, but also accepts the locale's decimal separator.
Double CDbl(const String& s);

// Shortest text that reads back to the same value. Whole numbers up to 1e15
// have no exponent; NaN -> "NAN", infinities -> "INF" / "-INF".
String Str(Double value);
template <std::integral T>
requires(!std::same_as<T, bool>) String Str(T value) {
    return String(std::to_string(value));
}

String CStr(Double value);
String CStr(Boolean value); // "True" / "False"
template <std::integral T>
requires(!std::same_as<T, bool>) String CStr(T value) {
    return Str(value);
}

// The one Double -> integer conversion: truncates toward zero, NaN -> 0,
// infinities and out-of-range values saturate at the type's limits.
Integer ToInteger(Double value);
Int64 ToInt64(Double value);

// Rounds half-way values away from zero.
Double Round(Double value);

// Formats by a picture: "#" optional digit, "0" required digit, "." decimal
// separator, "," grouping, "%" percent, "-" sign when negative, "+" sign always,
// "\x" literal x; up to three sections "positive;negative;zero". Without a sign
// character no sign is written. At least one integer digit is always written.
// Non-finite values are written as Str writes them.
String Format(Double value, const String& spec);

} // namespace fw
