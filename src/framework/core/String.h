#pragma once
// fw::String: the framework's text. UTF-8 bytes plus an optional encoding tag.
// Equality, ordering, hashing and every search ignore letter case (Unicode
// simple case folding); use StrComp(a, b, 0) or ExactEquals for byte compares.
// Character positions are 1-based and count code points; an invalid UTF-8 byte
// counts as one character. Concatenation never converts encodings.
#include "Types.h"

#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class String {
public:
    // Encoding tag codes (the framework's codes; see TextEncoding).
    static constexpr Integer kEncodingNone = -1;
    static constexpr Integer kEncodingUTF8 = 0x08000100;

    String() = default;
    String(const char* s) : m_bytes(s ? s : "") {}
    String(const char* s, size_t n) : m_bytes(s, n) {}
    String(std::string s) : m_bytes(std::move(s)) {}
    String(std::string_view s) : m_bytes(s) {}
    String(const String&) = default;
    String(String&&) noexcept = default;
    String& operator=(const String&) = default;
    String& operator=(String&&) noexcept = default;

    // Raw bytes.
    const std::string& str() const { return m_bytes; }
    std::string& bytes() { return m_bytes; }
    const char* c_str() const { return m_bytes.c_str(); }
    const char* data() const { return m_bytes.data(); }
    size_t size() const { return m_bytes.size(); }
    bool empty() const { return m_bytes.empty(); }
    operator std::string_view() const { return m_bytes; }

    Integer EncodingCode() const { return m_encoding; }
    void SetEncodingCode(Integer code) { m_encoding = code; }

    // Case-insensitive comparisons (the framework's `=`).
    friend bool operator==(const String& a, const String& b) { return Compare(a, b) == 0; }
    friend bool operator==(const String& a, const char* b) { return Compare(a, String(b)) == 0; }
    friend std::weak_ordering operator<=>(const String& a, const String& b) {
        int c = Compare(a, b);
        return c < 0 ? std::weak_ordering::less
                     : (c > 0 ? std::weak_ordering::greater : std::weak_ordering::equivalent);
    }
    bool ExactEquals(const String& other) const { return m_bytes == other.m_bytes; }

    // -1, 0, 1 comparing the case-folded texts.
    static int Compare(std::string_view a, std::string_view b);
    // Hash of the case-folded text, consistent with ==.
    static size_t FoldedHash(std::string_view s);

    String& operator+=(const String& o) {
        if (m_bytes.empty()) m_encoding = o.m_encoding;
        m_bytes += o.m_bytes;
        return *this;
    }
    String& operator+=(const char* o) {
        m_bytes += o;
        return *this;
    }
    friend String operator+(const String& a, const String& b) {
        String r(a);
        r += b;
        return r;
    }
    friend String operator+(const String& a, const char* b) {
        String r(a);
        r += b;
        return r;
    }
    friend String operator+(const char* a, const String& b) { return String(a) + b; }

private:
    std::string m_bytes;
    Integer m_encoding = kEncodingUTF8;
};

// The framework's line end for texts that the application composes and writes.
inline const String EndOfLine = String("\n");

// --- Character functions (1-based positions, case-insensitive searches) ---
Integer Len(const String& s);
String Left(const String& s, Integer count);
String Right(const String& s, Integer count);
String Mid(const String& s, Integer start);
String Mid(const String& s, Integer start, Integer count);
// Position of `find` in `s` from character `start`, 0 when absent or `find` is empty.
Integer InStr(const String& s, const String& find);
Integer InStr(Integer start, const String& s, const String& find);
Integer Asc(const String& s);
String Chr(Integer codePoint);

// --- Byte functions (1-based byte positions, exact compares) ---
Integer LenB(const String& s);
String LeftB(const String& s, Integer count);
String RightB(const String& s, Integer count);
String MidB(const String& s, Integer start);
String MidB(const String& s, Integer start, Integer count);
Integer InStrB(const String& s, const String& find);
Integer InStrB(Integer start, const String& s, const String& find);
Integer AscB(const String& s);
String ChrB(Integer byte);

// --- Replacing and trimming ---
String Replace(const String& s, const String& find, const String& with); // first occurrence
String ReplaceAll(const String& s, const String& find, const String& with);
String ReplaceB(const String& s, const String& find, const String& with); // exact, first
String ReplaceAllB(const String& s, const String& find, const String& with);
String ReplaceLineEndings(const String& s, const String& lineEnd); // CR, LF, CRLF -> lineEnd
String Trim(const String& s);
String LTrim(const String& s);
String RTrim(const String& s);
String Uppercase(const String& s);
String Lowercase(const String& s);
String Titlecase(const String& s);

// --- Fields ---
// NthField is 1-based; a field beyond the last is "". CountFields counts an empty
// last field ("3,15,7," has 4); CountFields("") is 1. The delimiter is matched
// without regard to case.
String NthField(const String& s, const String& delimiter, Integer index);
Integer CountFields(const String& s, const String& delimiter);
std::vector<String> Split(const String& s, const String& delimiter); // keeps empty fields
String Join(const std::vector<String>& parts, const String& delimiter);

// 0: byte compare; 1: compare ignoring case. Answers -1, 0 or 1.
Integer StrComp(const String& a, const String& b, Integer mode);

// Upper-case hexadecimal text of a number, no prefix.
String Hex(Int64 value);

} // namespace fw

template <> struct std::hash<fw::String> {
    size_t operator()(const fw::String& s) const noexcept { return fw::String::FoldedHash(s.str()); }
};
