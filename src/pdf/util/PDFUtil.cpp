/*
 * Formats reals as compact PDF numbers, using a fast path for whole numbers and a digit-by-digit
 * writer for fractions. Also encodes strings as UTF-16BE PDF text strings or as hexadecimal. The
 * Append and Write forms format into a stack buffer of kFStrRoom bytes and append once.
 */
#include "pdf/util/PDFUtil.h"

#include "framework/core/RuntimeException.h"
#include "framework/core/Utf8.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace PDFUtil {

namespace {

// The array is indexed by the clamped decimal count 0 to 10; the same power is the divisor that
// splits the whole part from the fraction.
constexpr fw::Double kPowersOfTen[] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};

// Numbers with a fraction, out of line so that whole numbers keep a small frame.
[[gnu::noinline]] char* WriteFraction(char* p, fw::Double x, fw::Integer decimals) {
    if (!std::isfinite(x)) {
        *p++ = '0';
        return p;
    }
    const int d = decimals < 0 ? 0 : (decimals > 10 ? 10 : decimals);
    const fw::Double scaled = std::round(x * kPowersOfTen[d]); // half-way away from zero
    // A value that rounds to zero at this precision prints "0", never "-0": -0.0004 with 3
    // decimals scales to -0.
    if (scaled == 0) {
        *p++ = '0';
        return p;
    }
    const bool negative = scaled < 0;
    const fw::Double magnitude = negative ? -scaled : scaled;
    if (negative) *p++ = '-';
    // 9e18 is below the UInt64 range, so the cast below cannot overflow.
    if (magnitude >= 9.0e18) {
        // Beyond 64-bit integers only the whole part is meaningful (at most
        // 309 digits).
        const int n = std::snprintf(p, kFStrRoom - 1, "%.0f", std::fabs(std::round(x)));
        return p + (n > 0 ? n : 0);
    }
    auto units = static_cast<fw::UInt64>(magnitude);
    const auto base = static_cast<fw::UInt64>(kPowersOfTen[d]);
    const fw::UInt64 whole = units / base;
    fw::UInt64 fraction = units % base;
    // 24 bytes hold the at most 20 digits of a UInt64.
    p = std::to_chars(p, p + 24, whole).ptr;
    if (fraction != 0) {
        int digits = d;
        // Trailing zeros are dropped and the digit count shrinks with them; the digits are then
        // written from the right. For -1.25 with 3 decimals, units is 1250, whole is 1, and
        // fraction 250 becomes 25 over 2 digits, giving "-1.25".
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        *p++ = '.';
        for (int i = digits - 1; i >= 0; --i) {
            p[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        p += digits;
    }
    return p;
}

} // namespace

char* WriteFStrSlow(char* p, fw::Double x, fw::Integer decimals) {
    // Whole numbers (most operands: sizes, positions, flags) print as they are.
    if (x > -1e12 && x < 1e12) {
        const auto whole = static_cast<fw::Int64>(x);
        if (static_cast<fw::Double>(whole) == x) return std::to_chars(p, p + 24, whole).ptr;
    }
    return WriteFraction(p, x, decimals);
}

void AppendFStrSlow(std::string& out, fw::Double x, fw::Integer decimals) {
    // Formatted on the stack and appended once.
    char buf[kFStrRoom];
    out.append(buf, static_cast<size_t>(WriteFStrSlow(buf, x, decimals) - buf));
}

fw::String FStr(fw::Double x, fw::Integer decimals) {
    std::string out;
    AppendFStr(out, x, decimals);
    return fw::String(std::move(out));
}

const fw::String& kLF() {
    static const fw::String lf("\n");
    return lf;
}

fw::String EncodeStringForPDF(const fw::String& text) {
    // FE FF marks the text as UTF-16BE.
    std::string out("\xFE\xFF", 2);
    auto put = [&out](unsigned unit) {
        for (unsigned char b :
             {static_cast<unsigned char>(unit >> 8), static_cast<unsigned char>(unit & 0xFF)}) {
            if (b == '\\' || b == '(' || b == ')') out.push_back('\\');
            out.push_back(static_cast<char>(b));
        }
    };
    std::string_view s = text.str();
    for (size_t i = 0; i < s.size();) {
        uint32_t cp = fw::utf8::Next(s, i);
        if (cp & fw::utf8::kInvalidFlag) cp = 0xFFFD;
        // Code points above U+FFFF become a surrogate pair: U+1F600 minus 0x10000 is 0xF600, which
        // gives D83D then DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            put(0xD800 | (cp >> 10));
            put(0xDC00 | (cp & 0x3FF));
        } else {
            put(cp);
        }
    }
    return fw::String(std::move(out));
}

fw::String HexString(const fw::String& bytes) {
    static const char* const kDigits = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char b : bytes.str()) {
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0xF]);
    }
    return fw::String(std::move(out));
}

fw::String FHex(fw::Integer value, fw::Integer digits) {
    char buf[16];
    int n = std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(value));
    std::string hex(buf, static_cast<size_t>(n));
    if (digits <= 0) return fw::String(hex);
    // Ten zeros are put in front and the last `digits` characters kept: FHex(255, 4) turns "FF"
    // into "0000000000FF" and cuts it to "00FF". A request longer than the padded text keeps all
    // of it.
    hex = std::string(10, '0') + hex;
    const size_t keep = static_cast<size_t>(digits) < hex.size() ? static_cast<size_t>(digits) : hex.size();
    return fw::String(hex.substr(hex.size() - keep));
}

fw::Double MaxD(const std::vector<fw::Double>& values, fw::Boolean) {
    // This check comes first because front() on an empty vector is undefined.
    if (values.empty()) throw fw::OutOfBoundsException("Index 0 is out of bounds");
    fw::Double m = values.front();
    for (fw::Double v : values) {
        if (v > m) m = v;
    }
    return m;
}

} // namespace PDFUtil
