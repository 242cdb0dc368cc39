/*
 * Implements String's case-insensitive comparison and hashing, plus the BASIC-style text functions
 * over UTF-8 bytes. Character functions walk code points with utf8::Next and utf8::OffsetOfChar,
 * while the B variants work on raw bytes and match exactly. Every case-insensitive search goes
 * through FindFolded to locate a match and MatchLength to turn it back into a byte length. Most
 * results keep the source's encoding tag through WithTag, and non-ASCII case mapping goes through
 * Qt.
 */
#include "String.h"

#include "Utf8.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <cstdio>

namespace fw {

// ASCII letters fold inline. Values carrying kInvalidFlag pass through unchanged rather than
// reaching Qt. Everything else is mapped to exactly one folded code point.
uint32_t utf8::Fold(uint32_t cp) {
    if (cp < 0x80) return (cp >= 'A' && cp <= 'Z') ? cp + 32 : cp;
    if (cp & kInvalidFlag) return cp;
    return QChar::toCaseFolded(static_cast<char32_t>(cp));
}

namespace {

inline unsigned char AsciiLower(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? c + 32 : c;
}

// Folded units of a text, with the byte offset where each starts.
struct FoldedText {
    std::vector<uint32_t> units;
    std::vector<size_t> offsets; // offsets.size() == units.size() + 1
};

FoldedText FoldAll(std::string_view s) {
    FoldedText f;
    f.units.reserve(s.size());
    f.offsets.reserve(s.size() + 1);
    size_t i = 0;
    while (i < s.size()) {
        f.offsets.push_back(i);
        f.units.push_back(utf8::Fold(utf8::Next(s, i)));
    }
    f.offsets.push_back(s.size());
    return f;
}

// Byte offset of the first case-insensitive match of `find` in `s` at or after
// byte `from`, or npos. `find` must not be empty.
size_t FindFolded(std::string_view s, std::string_view find, size_t from) {
    if (find.empty() || from > s.size()) return std::string_view::npos;
    if (utf8::IsAscii(find)) {
        // Fast path: an ASCII needle can only match ASCII bytes.
        const unsigned char first = AsciiLower(static_cast<unsigned char>(find[0]));
        const size_t n = find.size();
        // The loop stops once the needle no longer fits. A non-ASCII byte of s lowercases to
        // itself, so it can never equal an ASCII needle byte.
        for (size_t i = from; i + n <= s.size(); ++i) {
            if (AsciiLower(static_cast<unsigned char>(s[i])) != first) continue;
            size_t k = 1;
            while (k < n && AsciiLower(static_cast<unsigned char>(s[i + k])) ==
                                AsciiLower(static_cast<unsigned char>(find[k])))
                ++k;
            if (k == n) return i;
        }
        return std::string_view::npos;
    }
    // Only the tail from `from` is folded, so the unit index found maps through hay.offsets to an
    // offset relative to `from`. That is why the return adds `from`: from 5 with a match at tail
    // offset 3 answers 8.
    FoldedText hay = FoldAll(s.substr(from));
    FoldedText needle = FoldAll(find);
    auto it = std::search(hay.units.begin(), hay.units.end(), needle.units.begin(), needle.units.end());
    if (it == hay.units.end()) return std::string_view::npos;
    return from + hay.offsets[static_cast<size_t>(it - hay.units.begin())];
}

// Byte length of the match of `find` found at byte `at` (folding keeps unit counts).
size_t MatchLength(std::string_view s, size_t at, std::string_view find) {
    // Counts the needle's code points, then steps the same number of code points through s from
    // `at`. This works because Fold maps each code point to exactly one, so a match covers as many
    // units as the needle, even when the byte lengths differ.
    size_t units = 0, i = 0;
    while (i < find.size()) {
        utf8::Next(find, i);
        ++units;
    }
    size_t j = at;
    while (units > 0 && j < s.size()) {
        utf8::Next(s, j);
        --units;
    }
    return j - at;
}

// Counts code points that start before `offset`, clamped to the text's end. For "aéb" and offset
// 3, the loop passes a and the two-byte é, answering 2, the 0-based index of b.
size_t CharIndexOfOffset(std::string_view s, size_t offset) {
    size_t i = 0, n = 0;
    while (i < offset && i < s.size()) {
        utf8::Next(s, i);
        ++n;
    }
    return n;
}

// Only ASCII whitespace counts, so the trims keep other Unicode spaces.
bool IsSpace(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Gives a derived result the source's tag; a plain String would carry kEncodingUTF8.
String WithTag(std::string bytes, const String& like) {
    String r(std::move(bytes));
    r.SetEncodingCode(like.EncodingCode());
    return r;
}

} // namespace

// Walks both texts in step. When both current bytes are ASCII it folds them byte-wide; otherwise
// it decodes and folds one code point from each. A text that is a prefix of the other after
// folding sorts first: Compare("ab", "ABC") is -1.
int String::Compare(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        unsigned char ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[j]);
        uint32_t fa, fb;
        if (ca < 0x80 && cb < 0x80) {
            fa = AsciiLower(ca);
            fb = AsciiLower(cb);
            ++i;
            ++j;
        } else {
            fa = utf8::Fold(utf8::Next(a, i));
            fb = utf8::Fold(utf8::Next(b, j));
        }
        if (fa != fb) return fa < fb ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

// Hashes the same folded units that Compare compares, so texts equal under == hash equally, as
// std::hash<String> requires.
size_t String::FoldedHash(std::string_view s) {
    // FNV-1a over the folded units.
    uint64_t h = 1469598103934665603ull;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t u;
        if (c < 0x80) {
            u = AsciiLower(c);
            ++i;
        } else {
            u = utf8::Fold(utf8::Next(s, i));
        }
        h = (h ^ u) * 1099511628211ull;
    }
    return static_cast<size_t>(h);
}

// All-ASCII text has one character per byte; otherwise the code points are counted up to the end.
Integer Len(const String& s) {
    const std::string& b = s.str();
    if (utf8::IsAscii(b)) return static_cast<Integer>(b.size());
    return static_cast<Integer>(CharIndexOfOffset(b, b.size()));
}

// Cuts at the byte offset where 0-based character `count` begins, so the first count characters
// are kept whole.
String Left(const String& s, Integer count) {
    if (count <= 0) return WithTag({}, s);
    return WithTag(s.str().substr(0, utf8::OffsetOfChar(s.str(), static_cast<size_t>(count))), s);
}

// Delegates to Mid: with Len 5 and count 2, Mid(s, 4) keeps characters 4 and 5.
String Right(const String& s, Integer count) {
    if (count <= 0) return WithTag({}, s);
    Integer n = Len(s);
    if (count >= n) return s;
    return Mid(s, n - count + 1);
}

String Mid(const String& s, Integer start) {
    if (start < 1) start = 1;
    size_t from = utf8::OffsetOfChar(s.str(), static_cast<size_t>(start - 1));
    return WithTag(s.str().substr(from), s);
}

String Mid(const String& s, Integer start, Integer count) {
    if (start < 1) start = 1;
    if (count <= 0) return WithTag({}, s);
    const std::string& b = s.str();
    size_t from = utf8::OffsetOfChar(b, static_cast<size_t>(start - 1));
    // The end is found relative to `from`, so count is in characters after the start. For "héllo",
    // start 2, count 2: from is 1, é and l span 3 bytes, and the result is "él".
    size_t to = from + utf8::OffsetOfChar(std::string_view(b).substr(from), static_cast<size_t>(count));
    return WithTag(b.substr(from, to - from), s);
}

Integer InStr(const String& s, const String& find) {
    return InStr(1, s, find);
}

// The start character becomes a byte offset and FindFolded searches from there. The byte hit is
// then converted back to a 1-based character position counted from the text's beginning, not from
// start.
Integer InStr(Integer start, const String& s, const String& find) {
    if (find.empty()) return 0;
    if (start < 1) start = 1;
    const std::string& b = s.str();
    size_t from = utf8::OffsetOfChar(b, static_cast<size_t>(start - 1));
    size_t at = FindFolded(b, find.str(), from);
    if (at == std::string_view::npos) return 0;
    return static_cast<Integer>(CharIndexOfOffset(b, at) + 1);
}

Integer Asc(const String& s) {
    if (s.empty()) return 0;
    size_t i = 0;
    uint32_t cp = utf8::Next(s.str(), i);
    // For a value flagged as an invalid byte, only its low 8 bits are answered.
    return static_cast<Integer>(cp & utf8::kInvalidFlag ? (cp & 0xFF) : cp);
}

// A value outside 0 to 0x10FFFF answers an empty String. The result carries the default UTF-8 tag.
String Chr(Integer codePoint) {
    std::string out;
    if (codePoint >= 0 && codePoint <= 0x10FFFF) utf8::Append(out, static_cast<uint32_t>(codePoint));
    return String(std::move(out));
}

Integer LenB(const String& s) {
    return static_cast<Integer>(s.size());
}

// May cut inside a multi-byte character; the bytes are kept as they are.
String LeftB(const String& s, Integer count) {
    if (count <= 0) return WithTag({}, s);
    return WithTag(s.str().substr(0, static_cast<size_t>(count)), s);
}

String RightB(const String& s, Integer count) {
    if (count <= 0) return WithTag({}, s);
    size_t n = s.size();
    // count is clamped to the length so that n - c cannot wrap below zero.
    size_t c = std::min<size_t>(n, static_cast<size_t>(count));
    return WithTag(s.str().substr(n - c), s);
}

String MidB(const String& s, Integer start) {
    if (start < 1) start = 1;
    // A start past the end answers empty instead of letting substr throw std::out_of_range.
    if (static_cast<size_t>(start - 1) >= s.size()) return WithTag({}, s);
    return WithTag(s.str().substr(static_cast<size_t>(start - 1)), s);
}

String MidB(const String& s, Integer start, Integer count) {
    if (start < 1) start = 1;
    if (count <= 0 || static_cast<size_t>(start - 1) >= s.size()) return WithTag({}, s);
    return WithTag(s.str().substr(static_cast<size_t>(start - 1), static_cast<size_t>(count)), s);
}

Integer InStrB(const String& s, const String& find) {
    return InStrB(1, s, find);
}

Integer InStrB(Integer start, const String& s, const String& find) {
    if (find.empty()) return 0;
    if (start < 1) start = 1;
    // A start past the end makes find answer npos, so the result is 0.
    size_t at = s.str().find(find.str(), static_cast<size_t>(start - 1));
    return at == std::string::npos ? 0 : static_cast<Integer>(at + 1);
}

Integer AscB(const String& s) {
    return s.empty() ? 0 : static_cast<unsigned char>(s.str()[0]);
}

// Only the low byte is kept (ChrB(0x141) gives byte 0x41), and the result is tagged as having no
// encoding.
String ChrB(Integer byte) {
    String r(std::string(1, static_cast<char>(byte & 0xFF)));
    r.SetEncodingCode(String::kEncodingNone);
    return r;
}

String Replace(const String& s, const String& find, const String& with) {
    if (find.empty()) return s;
    const std::string& b = s.str();
    size_t at = FindFolded(b, find.str(), 0);
    if (at == std::string_view::npos) return s;
    // The matched text can differ in byte length from `find`, so the span to replace comes from
    // MatchLength.
    size_t len = MatchLength(b, at, find.str());
    std::string out = b;
    out.replace(at, len, with.str());
    return WithTag(std::move(out), s);
}

// Copies the gap before each match, then the replacement, and resumes after the match, so inserted
// text is never searched again. ReplaceAll("aXa", "x", "-") gives "a-a".
String ReplaceAll(const String& s, const String& find, const String& with) {
    if (find.empty()) return s;
    const std::string& b = s.str();
    std::string out;
    out.reserve(b.size());
    size_t pos = 0;
    for (;;) {
        size_t at = FindFolded(b, find.str(), pos);
        if (at == std::string_view::npos) break;
        out.append(b, pos, at - pos);
        out += with.str();
        pos = at + MatchLength(b, at, find.str());
    }
    out.append(b, pos, std::string::npos);
    return WithTag(std::move(out), s);
}

String ReplaceB(const String& s, const String& find, const String& with) {
    if (find.empty()) return s;
    std::string out = s.str();
    size_t at = out.find(find.str());
    if (at != std::string::npos) out.replace(at, find.size(), with.str());
    return WithTag(std::move(out), s);
}

String ReplaceAllB(const String& s, const String& find, const String& with) {
    if (find.empty()) return s;
    const std::string& b = s.str();
    std::string out;
    out.reserve(b.size());
    size_t pos = 0, at;
    // Case-sensitive byte version of ReplaceAll; matches do not overlap, so "aaa" with "aa"
    // replaces once.
    while ((at = b.find(find.str(), pos)) != std::string::npos) {
        out.append(b, pos, at - pos);
        out += with.str();
        pos = at + find.size();
    }
    out.append(b, pos, std::string::npos);
    return WithTag(std::move(out), s);
}

String ReplaceLineEndings(const String& s, const String& lineEnd) {
    const std::string& b = s.str();
    std::string out;
    out.reserve(b.size());
    for (size_t i = 0; i < b.size(); ++i) {
        if (b[i] == '\r') {
            // CR followed by LF is consumed as one line end, so "a\r\nb" gets one lineEnd, not
            // two.
            if (i + 1 < b.size() && b[i + 1] == '\n') ++i;
            out += lineEnd.str();
        } else if (b[i] == '\n') {
            out += lineEnd.str();
        } else {
            out.push_back(b[i]);
        }
    }
    return WithTag(std::move(out), s);
}

String Trim(const String& s) {
    return LTrim(RTrim(s));
}

String LTrim(const String& s) {
    const std::string& b = s.str();
    size_t i = 0;
    while (i < b.size() && IsSpace(static_cast<unsigned char>(b[i])))
        ++i;
    return WithTag(b.substr(i), s);
}

String RTrim(const String& s) {
    const std::string& b = s.str();
    size_t n = b.size();
    while (n > 0 && IsSpace(static_cast<unsigned char>(b[n - 1])))
        --n;
    return WithTag(b.substr(0, n), s);
}

// All-ASCII text changes byte by byte; other text is converted to QString and back.
String Uppercase(const String& s) {
    if (utf8::IsAscii(s.str())) {
        std::string out = s.str();
        for (char& c : out)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        return WithTag(std::move(out), s);
    }
    return WithTag(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toUpper().toStdString(), s);
}

String Lowercase(const String& s) {
    if (utf8::IsAscii(s.str())) {
        std::string out = s.str();
        for (char& c : out)
            c = static_cast<char>(AsciiLower(static_cast<unsigned char>(c)));
        return WithTag(std::move(out), s);
    }
    return WithTag(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toLower().toStdString(), s);
}

// Lower-cases everything, then title-cases a letter or digit that starts the text or follows a
// non-alphanumeric UTF-16 unit. "hELLO wORLD" becomes "Hello World", and "1st" stays "1st" because
// s follows a digit.
String Titlecase(const String& s) {
    QString q = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toLower();
    bool start = true;
    for (qsizetype i = 0; i < q.size(); ++i) {
        if (q[i].isLetterOrNumber()) {
            if (start) q[i] = q[i].toTitleCase();
            start = false;
        } else {
            start = true;
        }
    }
    return WithTag(q.toStdString(), s);
}

// Walks fields from the left, finding each delimiter with FindFolded; field `index` runs from pos
// to the next delimiter or the end. NthField("a,b", ",", 3) finds no delimiter after field 2 and
// answers "".
String NthField(const String& s, const String& delimiter, Integer index) {
    if (index < 1) return WithTag({}, s);
    if (delimiter.empty()) return index == 1 ? s : WithTag({}, s);
    const std::string& b = s.str();
    size_t pos = 0;
    for (Integer field = 1;; ++field) {
        size_t at = FindFolded(b, delimiter.str(), pos);
        if (field == index)
            return WithTag(b.substr(pos, at == std::string_view::npos ? std::string::npos : at - pos), s);
        if (at == std::string_view::npos) return WithTag({}, s);
        pos = at + MatchLength(b, at, delimiter.str());
    }
}

// One more than the number of non-overlapping delimiter matches, found without regard to case:
// CountFields("aXbx", "x") is 3.
Integer CountFields(const String& s, const String& delimiter) {
    if (delimiter.empty()) return 1;
    const std::string& b = s.str();
    Integer n = 1;
    size_t pos = 0, at;
    while ((at = FindFolded(b, delimiter.str(), pos)) != std::string_view::npos) {
        ++n;
        pos = at + MatchLength(b, at, delimiter.str());
    }
    return n;
}

// Uses the same scan as CountFields, so the vector's size always equals CountFields(s, delimiter).
std::vector<String> Split(const String& s, const String& delimiter) {
    std::vector<String> out;
    if (delimiter.empty()) {
        out.push_back(s);
        return out;
    }
    const std::string& b = s.str();
    size_t pos = 0, at;
    while ((at = FindFolded(b, delimiter.str(), pos)) != std::string_view::npos) {
        out.push_back(WithTag(b.substr(pos, at - pos), s));
        pos = at + MatchLength(b, at, delimiter.str());
    }
    out.push_back(WithTag(b.substr(pos), s));
    return out;
}

// The result carries the default UTF-8 tag, not the tag of any part.
String Join(const std::vector<String>& parts, const String& delimiter) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += delimiter.str();
        out += parts[i].str();
    }
    return String(std::move(out));
}

// Only mode 0 compares bytes; every other mode, such as 2, ignores case.
Integer StrComp(const String& a, const String& b, Integer mode) {
    if (mode == 0) {
        int c = a.str().compare(b.str());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    return String::Compare(a.str(), b.str());
}

String Hex(Int64 value) {
    char buf[32];
    // A negative value prints as its 64-bit two's-complement pattern: Hex(-1) is
    // "FFFFFFFFFFFFFFFF".
    std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(value));
    return String(buf);
}

} // namespace fw
