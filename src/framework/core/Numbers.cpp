/*
 * Reads numbers from text and writes them back as text. Val and CDbl find the longest numeric
 * prefix and convert only that slice, and ValInt64 first tries an exact integer read. Str and
 * Format both start from ToDecimal, which turns the shortest round-trip digits into a digit string
 * plus a decimal-point position. Format then rounds those digits with FixedDigits and fills them
 * into a parsed picture. Only CDbl and Format consult QLocale::system(), for the decimal point and
 * the grouping separator.
 */
#include "Numbers.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace fw {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the numeric prefix of s starting at `start` (sign, digits, point,
// exponent), 0 when no digit is found.
size_t NumericPrefix(std::string_view s, size_t start) {
    size_t i = start;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && IsDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i]))
            ++i, ++digits;
    }
    // Digits before and after the point both count, so "5." and ".5" are numbers, while "." or "-"
    // alone give 0.
    if (digits == 0) return 0;
    // The exponent is taken only when a digit follows the "e" and its optional sign, so "12e" and
    // "3e+x" stop before the "e"; "-3.5e2x" from 0 gives 6.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j]))
                ++j;
            i = j;
        }
    }
    return i - start;
}

// Skips leading white space, measures the numeric prefix and converts only that slice; whatever
// follows it is ignored.
Double ParseLeadingNumber(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    size_t n = NumericPrefix(s, i);
    if (n == 0) return 0;
    std::string_view num = s.substr(i, n);
    // The sign is stripped and applied at the end because from_chars rejects a leading '+', and
    // the strtod_l fallback then always sees an unsigned number.
    bool negative = num[0] == '-';
    if (num[0] == '+' || num[0] == '-') num.remove_prefix(1);
    Double value = 0;
    auto r = std::from_chars(num.data(), num.data() + num.size(), value, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: strtod in the C locale saturates correctly.
        static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
        // strtod_l needs a NUL-terminated string, and `num` is a slice of a longer text.
        std::string copy(num);
        value = strtod_l(copy.c_str(), nullptr, c);
    } else if (r.ec != std::errc()) {
        return 0;
    }
    return negative ? -value : value;
}

// |v| as decimal digits "d1d2...dn" (no leading zero) and the position of the
// decimal point: value = 0.d1d2...dn x 10^point. Shortest round-trip digits.
struct Decimal {
    std::string digits;
    int point = 0;
};

Decimal ToDecimal(Double v) {
    Decimal d;
    v = std::fabs(v);
    // Zero yields empty digits and point 0; FixedDigits treats empty digits as zero.
    if (v == 0) return d;
    char buf[64];
    // Without a precision, to_chars gives the shortest digits that read back to v: 1234.5 gives
    // "1.2345e+03", so digits "12345", exponent 3, point 4.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string_view t(buf, static_cast<size_t>(r.ptr - buf));
    size_t e = t.find('e');
    for (size_t i = 0; i < e; ++i)
        if (IsDigit(t[i])) d.digits.push_back(t[i]);
    int exp = 0;
    // from_chars for integers rejects a '+', so a positive exponent's sign is skipped; a '-' is
    // parsed as part of the number.
    std::from_chars(t.data() + e + 1 + (t[e + 1] == '+' ? 1 : 0), t.data() + t.size(), exp);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    d.point = exp + 1;
    return d;
}

// Rounds |v| half away from zero to `decimals` places (on its shortest decimal
// digits, so 1.005 rounds to 1.01) and splits it into integer and fraction digits.
void FixedDigits(Double v, int decimals, std::string& intPart, std::string& fracPart) {
    Decimal d = ToDecimal(v);
    // keep is the count of significant digits that survive: those before the point plus `decimals`
    // after it.
    long keep = static_cast<long>(d.point) + decimals;
    // A negative keep means even the first digit lies past the rounding digit, so the value rounds
    // to zero: 0.004 to 1 place has point -2 and keep -1.
    if (d.digits.empty() || keep < 0) {
        d.digits.clear();
    } else if (keep < static_cast<long>(d.digits.size())) {
        // Half away from zero on the first dropped digit: 1.005 to 2 places has digits "1005",
        // point 1 and keep 3, and its '5' turns "100" into "101".
        bool up = d.digits[static_cast<size_t>(keep)] >= '5';
        d.digits.resize(static_cast<size_t>(keep));
        if (up) {
            long i = keep - 1;
            // A carry through nines: 9.96 to 1 place turns "99" into "00", then a '1' is prepended
            // and the point moves, giving "100" with point 2, that is 10.0. keep 0 lands here too:
            // 0.6 to 0 places becomes "1" with point 1.
            while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9')
                d.digits[static_cast<size_t>(i--)] = '0';
            if (i >= 0) {
                ++d.digits[static_cast<size_t>(i)];
            } else {
                d.digits.insert(d.digits.begin(), '1');
                ++d.point;
            }
        }
    }
    const long n = static_cast<long>(d.digits.size());
    // Positions outside the digits read as '0': before the first digit for fractions below 0.1,
    // and after the last digit as padding.
    auto digitAt = [&](long pos) { return pos >= 0 && pos < n ? d.digits[static_cast<size_t>(pos)] : '0'; };
    intPart.clear();
    if (n > 0)
        for (long pos = 0; pos < d.point; ++pos)
            intPart.push_back(digitAt(pos));
    // For values below one the integer part ends up empty rather than "0"; Format pads it.
    size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? std::string() : intPart.substr(nz);
    fracPart.clear();
    for (long k = 0; k < decimals; ++k)
        fracPart.push_back(n > 0 ? digitAt(d.point + k) : '0');
}

// toStdString gives UTF-8, so a separator outside ASCII becomes several bytes, which callers
// handle as strings.
std::string LocaleText(const QString& s) {
    return s.toStdString();
}

} // namespace

Double Val(const String& s) {
    return ParseLeadingNumber(s.str());
}

Int64 ValInt64(const String& text) {
    std::string_view s = text.str();
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n'))
        ++i;
    // Integer from_chars accepts '-' but not '+'.
    if (i < s.size() && s[i] == '+') ++i;
    Int64 n = 0;
    auto r = std::from_chars(s.data() + i, s.data() + s.size(), n);
    // The exact read stands only if no '.', 'e' or 'E' follows the digits: "12abc" gives 12 here,
    // while "12.9" and "1e3" go through Val and give 12 and 1000. Overflowing digits fail here as
    // well and saturate through ToInt64.
    if (r.ec == std::errc() &&
        (r.ptr == s.data() + s.size() || (*r.ptr != '.' && *r.ptr != 'e' && *r.ptr != 'E')))
        return n;
    return ToInt64(Val(text));
}

Double CDbl(const String& s) {
    std::string point = LocaleText(QLocale::system().decimalPoint());
    if (point.empty() || point == ".") return Val(s);
    const std::string& text = s.str();
    // Only the first separator becomes '.': with ',' as the separator, "3,5" reads as 3.5; text
    // without one reads as Val reads it.
    size_t at = text.find(point);
    if (at == std::string::npos) return Val(s);
    return ParseLeadingNumber(text.substr(0, at) + "." + text.substr(at + point.size()));
}

String Str(Double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";
    Decimal d = ToDecimal(value);
    // 0.d1...dn x 10^point equals d1.d2...dn x 10^(point-1), so exp10 is the scientific exponent.
    const int exp10 = d.point - 1;
    std::string out;
    if (value < 0) out.push_back('-');
    // 0.000012 (point -4) gives "0." plus four zeros plus "12"; 1e15 (digits "1", point 16) gets
    // fifteen zeros; 1234.5 (point 4) splits into "1234.5".
    if (exp10 >= -5 && exp10 <= 15) {
        const int n = static_cast<int>(d.digits.size());
        if (d.point <= 0) {
            out += "0.";
            out.append(static_cast<size_t>(-d.point), '0');
            out += d.digits;
        } else if (d.point >= n) {
            out += d.digits;
            out.append(static_cast<size_t>(d.point - n), '0');
        } else {
            out.append(d.digits, 0, static_cast<size_t>(d.point));
            out.push_back('.');
            out.append(d.digits, static_cast<size_t>(d.point));
        }
        return String(std::move(out));
    }
    // Here to_chars writes the sign itself, e.g. -1e16 gives "-1e+16", and `out` is not used.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return String(std::string(buf, r.ptr));
}

String CStr(Double value) {
    return Str(value);
}
String CStr(Boolean value) {
    return value ? "True" : "False";
}

Integer ToInteger(Double value) {
    if (std::isnan(value)) return 0;
    // Truncating first makes 2147483647.9 saturate instead of overflowing the cast.
    value = std::trunc(value);
    if (value >= 2147483647.0) return std::numeric_limits<Integer>::max();
    if (value <= -2147483648.0) return std::numeric_limits<Integer>::min();
    return static_cast<Integer>(value);
}

Int64 ToInt64(Double value) {
    if (std::isnan(value)) return 0;
    value = std::trunc(value);
    // 2^63 is exact as a double and every smaller double fits in Int64, so the cast below is
    // defined.
    if (value >= 9223372036854775808.0) return std::numeric_limits<Int64>::max();
    if (value <= -9223372036854775808.0) return std::numeric_limits<Int64>::min();
    return static_cast<Int64>(value);
}

Double Round(Double value) {
    return std::round(value);
}

String Format(Double value, const String& spec) {
    if (!std::isfinite(value) || spec.empty()) return Str(value);

    // Sections "positive;negative;zero"; a backslash escapes the next character.
    std::vector<std::string> sections(1);
    const std::string& sp = spec.str();
    for (size_t i = 0; i < sp.size(); ++i) {
        // The escape keeps its backslash, so an escaped ';' does not split a section and the
        // picture reader below still sees the escape.
        if (sp[i] == '\\' && i + 1 < sp.size()) {
            sections.back() += sp.substr(i, 2);
            ++i;
        } else if (sp[i] == ';') {
            sections.emplace_back();
        } else {
            sections.back().push_back(sp[i]);
        }
    }
    bool negative = value < 0;
    const std::string* section = &sections[0];
    // The zero section applies only to an exact zero, not to a value that rounds to zero; an empty
    // section falls back to the first.
    if (value == 0 && sections.size() >= 3 && !sections[2].empty()) {
        section = &sections[2];
    } else if (negative && sections.size() >= 2 && !sections[1].empty()) {
        section = &sections[1];
    }

    // Read the picture: literal text around one number whose placeholders may
    // be spread out; sign characters mark where the sign goes.
    struct Piece {
        enum Kind { Literal, Number, Sign } kind;
        std::string text;
        char sign = 0;
    };
    std::vector<Piece> pieces;
    bool haveNumber = false, inFraction = false, grouping = false, percent = false;
    int intZeros = 0, fracZeros = 0, fracHashes = 0;
    bool hasPoint = false;
    const std::string& s = *section;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '#' || c == '0' || c == ',' || c == '.') {
            // Every placeholder, even one separated by literals, feeds the one Number piece placed
            // where the first placeholder stands.
            if (!haveNumber) {
                pieces.push_back({Piece::Number, {}});
                haveNumber = true;
            }
            if (c == '.') {
                if (!hasPoint) hasPoint = inFraction = true;
            } else if (c == ',') {
                // A ',' anywhere in the integer part turns on grouping in threes, wherever it
                // stands; in the fraction it is ignored.
                if (!inFraction) grouping = true;
            } else if (inFraction) {
                (c == '0' ? fracZeros : fracHashes)++;
            } else if (c == '0') {
                // A '#' in the integer part adds nothing, because every integer digit is always
                // written.
                ++intZeros;
            }
        } else if (c == '-' || c == '+') {
            pieces.push_back({Piece::Sign, {}, c});
        } else if (c == '\\' && i + 1 < s.size()) {
            pieces.push_back({Piece::Literal, std::string(1, s[++i])});
        } else {
            // '%' scales the value by 100 and is also written as a literal.
            if (c == '%') percent = true;
            pieces.push_back({Piece::Literal, std::string(1, c)});
        }
    }

    const int decimals = fracZeros + fracHashes;
    std::string intPart, fracPart;
    FixedDigits(percent ? value * 100 : value, decimals, intPart, fracPart);
    // Fraction zeros past the '0' placeholders are optional: 1.5 with "0.0##" has digits "500",
    // trimmed to "5".
    while (static_cast<int>(fracPart.size()) > fracZeros && !fracPart.empty() && fracPart.back() == '0')
        fracPart.pop_back();
    // 0.25 with "#.##" becomes "0.25", and 7 with "000" becomes "007".
    if (static_cast<int>(intPart.size()) < std::max(intZeros, 1))
        intPart.insert(0, static_cast<size_t>(std::max(intZeros, 1)) - intPart.size(), '0');
    const bool roundsToZero = intPart.find_first_not_of('0') == std::string::npos &&
                              fracPart.find_first_not_of('0') == std::string::npos;
    // A value that rounds to zero shows no minus sign, so -0.001 with "-0.00" gives "0.00".
    if (roundsToZero) negative = false;

    QLocale locale = QLocale::system();
    std::string number;
    if (grouping) {
        const std::string sep = LocaleText(locale.groupSeparator());
        const size_t n = intPart.size();
        for (size_t i = 0; i < n; ++i) {
            // A separator goes before each digit that has a multiple of three digits after it:
            // "1234567" gives "1,234,567" when the separator is ','.
            if (i > 0 && (n - i) % 3 == 0) number += sep;
            number.push_back(intPart[i]);
        }
    } else {
        number = intPart;
    }
    if (hasPoint) {
        number += LocaleText(locale.decimalPoint());
        number += fracPart;
    }

    std::string out;
    for (const Piece& p : pieces) {
        switch (p.kind) {
        case Piece::Literal:
            out += p.text;
            break;
        case Piece::Number:
            out += number;
            break;
        case Piece::Sign:
            // With no sign piece a negative value is written unsigned: "#;(#)" gives "(5)" for -5.
            if (negative)
                out.push_back('-');
            else if (p.sign == '+')
                out.push_back('+');
            break;
        }
    }
    return String(std::move(out));
}

} // namespace fw
