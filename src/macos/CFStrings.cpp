// String calls of the in-process Core Foundation beyond creation and reading.
#include "CFRegistry.h"

#include "framework/core/Encodings.h"

#include <QString>

#include <algorithm>
#include <cstring>

namespace macos {

using namespace cfdetail;

namespace {

// Only strings made by the two Mutable creators can be edited; every editing call below does
// nothing on other strings.
CFObjectRecord* MutableString(CFStringRef s) {
    auto* o = Objects().Find(s, CFTypeKind::String);
    return o && o->isMutable ? o : nullptr;
}

// Returns a copy of the units. An unknown handle reads as empty, so appending, padding or
// comparing with it acts as an empty string.
std::u16string UnitsOf(CFStringRef s) {
    auto* o = Objects().Find(s, CFTypeKind::String);
    return o ? o->chars : std::u16string();
}

QString QOf(const std::u16string& u) {
    return QString::fromUtf16(u.data(), static_cast<qsizetype>(u.size()));
}

std::u16string UnitsOf(const QString& q) {
    // QString::size counts UTF-16 units, matching the length of chars.
    return std::u16string(reinterpret_cast<const char16_t*>(q.utf16()), static_cast<size_t>(q.size()));
}

// Moves start into [0, size], then shortens length to what remains after start.
void Clamp(CFIndex size, CFIndex& start, CFIndex& length) {
    start = std::clamp<CFIndex>(start, 0, size);
    length = std::clamp<CFIndex>(length, 0, size - start);
}

} // namespace

CFStringRef CFStringCreateCopy(CFTypeRef, CFStringRef string) {
    auto* o = Objects().Find(string, CFTypeKind::String);
    return o ? NewString(o->chars) : 0;
}

CFStringRef CFStringCreateWithSubstring(CFTypeRef, CFStringRef string, CFIndex start, CFIndex length) {
    auto* o = Objects().Find(string, CFTypeKind::String);
    if (!o) return 0;
    CFIndex size = static_cast<CFIndex>(o->chars.size());
    // Unlike the editing calls, an out-of-range substring is refused with 0 rather than clamped.
    // Start 3 with length 4 on 5 units fails.
    if (start < 0 || length < 0 || start + length > size) return 0;
    return NewString(o->chars.substr(static_cast<size_t>(start), static_cast<size_t>(length)));
}

CFStringRef CFStringCreateMutable(CFTypeRef, CFIndex) {
    CFStringRef s = NewString({});
    Objects().Find(s)->isMutable = true;
    return s;
}

CFStringRef CFStringCreateMutableCopy(CFTypeRef, CFIndex, CFStringRef string) {
    auto* o = Objects().Find(string, CFTypeKind::String);
    if (!o) return 0;
    CFStringRef s = NewString(o->chars);
    Objects().Find(s)->isMutable = true;
    return s;
}

// Writes the text in the requested encoding plus a terminator: two zero bytes for UTF-16 and one
// for other encodings. "abc" in a one-byte encoding needs a bufferSize of at least 4; with less,
// it answers false and writes nothing.
bool CFStringGetCString(CFStringRef string, unsigned char* buffer, CFIndex bufferSize, fw::Integer encoding) {
    auto* o = Objects().Find(string, CFTypeKind::String);
    if (!o || !buffer || bufferSize <= 0) return false;
    fw::Ref<fw::TextEncoding> to = fw::Encodings::GetFromCode(encoding);
    if (!to) return false;
    std::string bytes;
    if (to->Code() == fw::Encodings::UTF16()->Code()) {
        // The UTF-16 output is the stored units copied raw, in host byte order.
        bytes.assign(reinterpret_cast<const char*>(o->chars.data()), o->chars.size() * 2);
    } else {
        bytes = fw::ConvertEncoding(FromUTF16(o->chars), to).str();
    }
    size_t unit = to->Code() == fw::Encodings::UTF16()->Code() ? 2 : 1;
    if (bytes.size() + unit > static_cast<size_t>(bufferSize)) return false;
    std::memcpy(buffer, bytes.data(), bytes.size());
    std::memset(buffer + bytes.size(), 0, unit);
    return true;
}

fw::Integer CFStringCompare(CFStringRef a, CFStringRef b, fw::Integer flags) {
    // Unknown handles compare as empty strings.
    QString x = QOf(UnitsOf(a)), y = QOf(UnitsOf(b));
    Qt::CaseSensitivity cs = (flags & kCFCompareCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    int c = 0;
    if (flags & kCFCompareNumerically) {
        // Runs of digits compare by their value.
        qsizetype i = 0, j = 0;
        // Walks both strings together. Runs of digits are compared by value; other characters are
        // compared one at a time, honouring the case flag.
        while (c == 0 && i < x.size() && j < y.size()) {
            if (x[i].isDigit() && y[j].isDigit()) {
                qsizetype si = i, sj = j;
                while (i < x.size() && x[i].isDigit())
                    ++i;
                while (j < y.size() && y[j].isDigit())
                    ++j;
                QString nx = x.mid(si, i - si), ny = y.mid(sj, j - sj);
                // Leading zeros are dropped, keeping at least one digit, so "007" and "7" tie. A
                // shorter run is the smaller number, and runs of equal length compare digit by
                // digit, so "9" sorts before "10".
                while (nx.size() > 1 && nx[0] == '0')
                    nx.remove(0, 1);
                while (ny.size() > 1 && ny[0] == '0')
                    ny.remove(0, 1);
                c = nx.size() != ny.size() ? (nx.size() < ny.size() ? -1 : 1) : nx.compare(ny);
            } else {
                c = QString::compare(QString(x[i]), QString(y[j]), cs);
                ++i;
                ++j;
            }
        }
        // When one string runs out first with everything equal so far, the longer one sorts after:
        // "a1" against "a1b" gives -1.
        if (c == 0) c = (i < x.size()) - (j < y.size());
    } else {
        c = QString::compare(x, y, cs);
    }
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

void CFStringAppend(CFStringRef string, CFStringRef appended) {
    // The appended units are copied first, so appending a string to itself doubles it.
    std::u16string extra = UnitsOf(appended);
    if (auto* o = MutableString(string)) o->chars += extra;
}

void CFStringInsert(CFStringRef string, CFIndex index, CFStringRef inserted) {
    std::u16string extra = UnitsOf(inserted);
    auto* o = MutableString(string);
    if (!o) return;
    // The index is clamped: a negative index inserts at the front and a too-large one appends.
    index = std::clamp<CFIndex>(index, 0, static_cast<CFIndex>(o->chars.size()));
    o->chars.insert(static_cast<size_t>(index), extra);
}

void CFStringDelete(CFStringRef string, CFIndex start, CFIndex length) {
    auto* o = MutableString(string);
    if (!o) return;
    Clamp(static_cast<CFIndex>(o->chars.size()), start, length);
    o->chars.erase(static_cast<size_t>(start), static_cast<size_t>(length));
}

// Lowercases everything, then uppercases the first character of each run of letters and digits, so
// "hELLO wORLD-2x" becomes "Hello World-2x".
void CFStringCapitalize(CFStringRef string, CFTypeRef) {
    auto* o = MutableString(string);
    if (!o) return;
    QString q = QOf(o->chars).toLower();
    bool wordStart = true;
    for (qsizetype i = 0; i < q.size(); ++i) {
        if (q[i].isLetterOrNumber()) {
            if (wordStart) q[i] = q[i].toUpper();
            wordStart = false;
        } else {
            wordStart = true;
        }
    }
    o->chars = UnitsOf(q);
}

void CFStringLowercase(CFStringRef string, CFTypeRef) {
    if (auto* o = MutableString(string)) o->chars = UnitsOf(QOf(o->chars).toLower());
}

void CFStringUppercase(CFStringRef string, CFTypeRef) {
    if (auto* o = MutableString(string)) o->chars = UnitsOf(QOf(o->chars).toUpper());
}

// Either cuts the string to length, or grows it by cycling through padString starting at
// indexIntoPad, which is clamped into the pad. "ab" padded to 5 with "xyz" from index 1 gives
// "abyzx".
void CFStringPad(CFStringRef string, CFStringRef padString, CFIndex length, CFIndex indexIntoPad) {
    std::u16string pad = UnitsOf(padString);
    auto* o = MutableString(string);
    if (!o || length < 0) return;
    size_t want = static_cast<size_t>(length);
    if (want <= o->chars.size()) {
        o->chars.resize(want);
        return;
    }
    // An empty pad leaves a short string as it is.
    if (pad.empty()) return;
    size_t k =
        static_cast<size_t>(std::clamp<CFIndex>(indexIntoPad, 0, static_cast<CFIndex>(pad.size()) - 1));
    while (o->chars.size() < want) {
        o->chars += pad[k];
        k = (k + 1) % pad.size();
    }
}

// Repeatedly removes whole copies of trimString from the front, then from the back, so "ababcab"
// trimmed by "ab" gives "c". An empty trimString changes nothing.
void CFStringTrim(CFStringRef string, CFStringRef trimString) {
    std::u16string cut = UnitsOf(trimString);
    auto* o = MutableString(string);
    if (!o || cut.empty()) return;
    while (o->chars.size() >= cut.size() && o->chars.compare(0, cut.size(), cut) == 0)
        o->chars.erase(0, cut.size());
    while (o->chars.size() >= cut.size() &&
           o->chars.compare(o->chars.size() - cut.size(), cut.size(), cut) == 0)
        o->chars.erase(o->chars.size() - cut.size());
}

void CFStringTrimWhitespace(CFStringRef string) {
    // What counts as whitespace is decided by QString::trimmed.
    if (auto* o = MutableString(string)) o->chars = UnitsOf(QOf(o->chars).trimmed());
}

} // namespace macos
