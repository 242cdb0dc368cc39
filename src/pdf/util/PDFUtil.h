#pragma once
// PDFUtil: the free functions shared by every PDF class: number and string
// formatting, placement transforms, colour operators, the per-document font
// cache and the encoding of text for a font.
#include "framework/core/String.h"

#include <vector>

namespace PDFUtil {

// A real as PDF number text: at most `decimals` (0 to 10) decimals, "." as the
// point, no grouping, no exponent, no trailing zeros, never "-0". Half-way
// values round away from zero; NaN and infinities give "0".
fw::String FStr(fw::Double x, fw::Integer decimals);
// Appends FStr(x, decimals) to `out` without a temporary.
void AppendFStr(std::string& out, fw::Double x, fw::Integer decimals);

// The line separator of every PDF text: one LF byte.
const fw::String& kLF();

// Text as the bytes of a PDF text string: FE FF and UTF-16BE, with "\", "("
// and ")" bytes escaped. Invalid UTF-8 bytes become U+FFFD.
fw::String EncodeStringForPDF(const fw::String& text);

// Two upper-case hexadecimal digits per byte.
fw::String HexString(const fw::String& bytes);

// Upper-case hexadecimal digits of value; with digits > 0 padded with zeros
// and cut to the last `digits` characters.
fw::String FHex(fw::Integer value, fw::Integer digits);

// The largest of values (NaN never wins). An empty list raises
// OutOfBoundsException. The flag has no effect.
fw::Double MaxD(const std::vector<fw::Double>& values, fw::Boolean flag = false);

} // namespace PDFUtil
