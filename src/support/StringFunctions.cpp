/*
 * Text helpers built on the framework's 1-based string functions, width-based shortening, and
 * conversion of delimited id lists. TruncString with a font measures through GetStringWidth and
 * hands over to the overload that takes any width function. Id lists are parsed by hand into
 * 64-bit values and written with to_chars, so large ids never pass through floating point.
 */
#include "StringFunctions.h"

#include "framework/gui/Font.h"

#include <QGuiApplication>

#include <charconv>
#include <limits>

namespace StringFunctions {

using fw::Integer;
using fw::String;

Integer FindEither(const String& text, const String& a, const String& b, Integer start) {
    Integer pa = fw::InStr(start, text, a);
    Integer pb = fw::InStr(start, text, b);
    // InStr answers 0 for no match, so a zero must not win the minimum: pa = 0, pb = 7 gives 7; pa
    // = 4, pb = 2 gives 2.
    if (pa == 0) return pb;
    if (pb == 0) return pa;
    return pa <= pb ? pa : pb;
}

Integer FindAnyCharacter(const String& text, const String& set, Integer start) {
    Integer n = fw::Len(set);
    // Answers the first set character found at all, not the earliest position: for text "a-b,c"
    // and set ",-" the result is 4, the comma, though "-" sits at 2.
    for (Integer i = 1; i <= n; ++i) {
        Integer p = fw::InStr(start, text, fw::Mid(set, i, 1));
        if (p > 0) return p;
    }
    // -1, unlike InStr's 0, marks no match, so callers must test for -1.
    return -1;
}

fw::Double GetStringWidth(const String& text, const String& fontName, Integer fontSize) {
    if (!QGuiApplication::instance()) {
        // No font system without the application object: an average-width estimate.
        return 0.6 * (fontSize > 0 ? fontSize : 12) * fw::Len(text);
    }
    return fw::Font::StringWidth(fw::Font::Resolve(fontName, fontSize), text);
}

String TruncString(const String& text, Integer maxWidth, fw::Boolean middle, const String& fontName,
                   Integer fontSize) {
    return TruncString(text, static_cast<fw::Double>(maxWidth), middle,
                       [&](const String& s) { return GetStringWidth(s, fontName, fontSize); });
}

String TruncString(const String& text, fw::Double maxWidth, fw::Boolean middle,
                   const std::function<fw::Double(const String&)>& width) {
    // The whole text may be exactly maxWidth wide, while every shortened form must be strictly
    // narrower.
    if (width(text) <= maxWidth) return text;
    Integer n = fw::Len(text);
    // i counts removed characters. In middle mode k = (n - i) / 2 rounds down, so with n = 10, i =
    // 2 gives "abcd...ghij" and i = 3 and i = 4 both give "abc...hij"; the last candidate, i = n,
    // is "..." alone in both modes.
    for (Integer i = 2; i <= n; ++i) {
        String candidate;
        if (middle) {
            Integer k = (n - i) / 2;
            candidate = fw::Left(text, k) + "..." + fw::Right(text, k);
        } else {
            candidate = fw::Left(text, n - i) + "...";
        }
        if (width(candidate) < maxWidth) return candidate;
    }
    return String();
}

namespace {
// The decimal number a field begins with, fraction dropped; 0 when none.
// Parsed digit by digit so that ids above 2^53 stay exact.
fw::Int64 LeadingInt64(const String& field) {
    const std::string& s = field.str();
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    bool negative = false;
    // One sign is accepted, right after the blanks; any other character ends the number, so
    // "1.5e3" gives 1.
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    fw::Int64 value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        int digit = s[i] - '0';
        // Tested before multiplying: a value that would pass the Int64 maximum saturates to the
        // maximum, or to the minimum when negative, e.g. "99999999999999999999" gives the maximum
        // and "-9223372036854775808" reaches the minimum this way.
        if (value > (std::numeric_limits<fw::Int64>::max() - digit) / 10)
            return negative ? std::numeric_limits<fw::Int64>::min() : std::numeric_limits<fw::Int64>::max();
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}
} // namespace

std::vector<fw::Int64> SplitInt64(const String& text, const String& delimiter, Integer firstIndex) {
    // Leading zeros come first, then one entry per field: "3,15,7," with "," and firstIndex 1
    // gives {0, 3, 15, 7, 0}.
    std::vector<fw::Int64> out(static_cast<size_t>(firstIndex > 0 ? firstIndex : 0), 0);
    for (const String& field : fw::Split(text, delimiter))
        out.push_back(LeadingInt64(field));
    return out;
}

String JoinInt64(const std::vector<fw::Int64>& ids, const String& delimiter, Integer firstIndex) {
    if (firstIndex < 0) firstIndex = 0;
    // Answers "" when nothing lies at or after firstIndex, e.g. three ids with firstIndex 3.
    if (ids.empty() || static_cast<fw::Int64>(ids.size()) - 1 < firstIndex) return String();
    std::string out;
    // 24 bytes hold the 20 characters of the longest Int64, sign included.
    char buf[24];
    for (size_t i = static_cast<size_t>(firstIndex); i < ids.size(); ++i) {
        auto r = std::to_chars(buf, buf + sizeof buf, ids[i]);
        out.append(buf, r.ptr);
        // The delimiter follows every id, the last included: {0, 3, 15} with firstIndex 1 gives
        // "3,15,".
        out += delimiter.str();
    }
    return String(std::move(out));
}

} // namespace StringFunctions
