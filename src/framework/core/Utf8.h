#pragma once
// Small UTF-8 helpers shared by the text functions. An invalid byte decodes as
// one unit whose value is 0x80000000 | byte, so that it never equals a real
// code point and still counts as one character.
#include <cstdint>
#include <string>
#include <string_view>

namespace fw::utf8 {

constexpr uint32_t kInvalidFlag = 0x80000000u;

// Decodes the unit at s[i], advancing i past it.
inline uint32_t Next(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    // 0xC0, 0xC1 and 0xF5...0xFF never start a character.
    int len = (c >= 0xF0 && c <= 0xF4) ? 4 : (c >= 0xE0 && c <= 0xEF) ? 3 : (c >= 0xC2 && c <= 0xDF) ? 2 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return kInvalidFlag | c;
    }
    uint32_t cp = c & (0xFF >> (len + 1));
    for (int k = 1; k < len; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return kInvalidFlag | c;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms and surrogates are invalid.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kInvalidFlag | c;
    }
    i += len;
    return cp;
}

inline void Append(std::string& out, uint32_t cp) {
    if (cp & kInvalidFlag) {
        out.push_back(static_cast<char>(cp & 0xFF));
    } else if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Simple case folding of one unit (invalid units fold to themselves).
uint32_t Fold(uint32_t cp);

inline bool IsAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// Byte offset of character `index` (0-based); s.size() when past the end.
inline size_t OffsetOfChar(std::string_view s, size_t index) {
    size_t i = 0;
    while (index > 0 && i < s.size()) {
        Next(s, i);
        --index;
    }
    return i;
}

} // namespace fw::utf8
