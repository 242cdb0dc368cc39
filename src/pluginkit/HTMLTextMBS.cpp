/*
 * Turns HTML fragments into plain text with two byte-wise scans, one dropping tags and comments
 * and one replacing character references. Each '&' is tried as a numeric or named reference. Names
 * are looked up in libxml2's HTML entity table, and the character is appended in UTF-8. A
 * reference that cannot be read is copied unchanged.
 */
#include "HTMLTextMBS.h"

#include <libxml/HTMLparser.h>

#include <cctype>
#include <string>

namespace pluginkit {

namespace {

void AppendUtf8(std::string& out, unsigned long cp) {
    // NUL, surrogates and values beyond U+10FFFF all become U+FFFD, so the encoder never writes an
    // invalid sequence.
    if (cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // Example: U+00E9 is below 0x800, so the bytes are 0xC0 | 0x03 = 0xC3 and 0x80 | 0x29 =
        // 0xA9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsAlpha(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool IsAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// Decodes the entity starting at s[i] ('&') into out; the length consumed, or 0.
size_t DecodeEntity(std::string_view s, size_t i, std::string& out) {
    size_t j = i + 1;
    if (j < s.size() && s[j] == '#') {
        ++j;
        const bool hex = j < s.size() && (s[j] == 'x' || s[j] == 'X');
        if (hex) ++j;
        const size_t digitsStart = j;
        unsigned long cp = 0;
        bool overflow = false;
        while (j < s.size() && (hex ? std::isxdigit(static_cast<unsigned char>(s[j]))
                                    : std::isdigit(static_cast<unsigned char>(s[j])))) {
            const char c = s[j];
            const unsigned d =
                std::isdigit(static_cast<unsigned char>(c))
                    ? static_cast<unsigned>(c - '0')
                    : static_cast<unsigned>(std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
            // Once the value passes U+10FFFF, further digits are consumed but not accumulated, so
            // a long run cannot overflow. The flag then turns the result into U+FFFD.
            if (cp > 0x10FFFF)
                overflow = true;
            else
                cp = cp * (hex ? 16 : 10) + d;
            ++j;
        }
        // With no digits, or no ';' directly after them, the whole reference is rejected and its
        // '&' is copied literally: '&#65' stays as written, while '&#65;' becomes 'A'.
        if (j == digitsStart || j >= s.size() || s[j] != ';') return 0;
        AppendUtf8(out, overflow ? 0x110000 : cp);
        return j + 1 - i;
    }
    const size_t nameStart = j;
    if (j >= s.size() || !IsAlpha(s[j])) return 0;
    // Scanning stops after 32 name characters; a longer name then fails the ';' test and stays as
    // written.
    while (j < s.size() && IsAlnum(s[j]) && j - nameStart < 32)
        ++j;
    if (j >= s.size() || s[j] != ';') return 0;
    const std::string name(s.substr(nameStart, j - nameStart));
    const htmlEntityDesc* e = htmlEntityLookup(reinterpret_cast<const xmlChar*>(name.c_str()));
    if (!e) return 0;
    AppendUtf8(out, e->value);
    return j + 1 - i;
}

} // namespace

fw::String RemoveHTMLTagsMBS(const fw::String& text) {
    const std::string_view s = text.str();
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '<' && i + 1 < s.size()) {
            const char n = s[i + 1];
            // A comment with no closing '-->' is not treated as a tag; only its '<' is copied, and
            // scanning continues from the next byte.
            if (s.substr(i, 4) == "<!--") {
                const size_t end = s.find("-->", i + 4);
                if (end != std::string_view::npos) {
                    i = end + 3;
                    continue;
                }
            } else if (IsAlpha(n) || n == '/' || n == '!' || n == '?') {
                // The first '>' ends the tag, even when it sits inside a quoted attribute value.
                const size_t end = s.find('>', i + 1);
                if (end != std::string_view::npos) {
                    i = end + 1;
                    continue;
                }
            }
        }
        out += c;
        ++i;
    }
    return fw::String(std::move(out));
}

fw::String DecodingFromHTMLMBS(const fw::String& text) {
    const std::string_view s = text.str();
    if (s.find('&') == std::string_view::npos) return text;
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '&') {
            // A failed decode appends nothing, so the '&' falls through to the plain copy below.
            if (const size_t n = DecodeEntity(s, i, out)) {
                i += n;
                continue;
            }
        }
        out += s[i++];
    }
    return fw::String(std::move(out));
}

} // namespace pluginkit
