/*
 * Converts text between encodings and keeps the one registry of encodings that the process knows.
 * A lazily built registry holds the built-in encodings and adds any other name that iconv accepts,
 * giving each one a stable code. ConvertEncoding first tries cheap retagging, then one direct
 * iconv pass. When text holds bad or unmappable characters, it decodes to UTF-32LE and encodes
 * again, replacing each such character with "?". Strings carry only an encoding code, and every
 * lookup maps that code back through the registry.
 */
#include "Encodings.h"

#include "Utf8.h"

#include <cerrno>
#include <iconv.h>
#include <map>
#include <mutex>
#include <vector>

namespace fw {

namespace {

constexpr Integer kUTF8 = String::kEncodingUTF8;
constexpr Integer kUTF16 = 0x00000100;
constexpr Integer kUTF16BE = 0x10000100;
constexpr Integer kUTF16LE = 0x14000100;
constexpr Integer kWindowsANSI = 0x00000500;
constexpr Integer kISOLatin1 = 0x00000201;
constexpr Integer kMacRoman = 0x00000000;
constexpr Integer kASCII = 0x00000600;
// Codes of encodings found by name are made from the name, so that a name
// always gets the same code.
constexpr Integer kNamedBase = 0x7F000000;

// Reads the lowest-addressed byte of the value 1: it is 1 on a little-endian host, so plain UTF-16
// follows the machine's byte order.
const char* HostUTF16() {
    const uint16_t probe = 1;
    return *reinterpret_cast<const unsigned char*>(&probe) == 1 ? "UTF-16LE" : "UTF-16BE";
}

struct KnownEncoding {
    Integer code;
    const char* internetName;
    const char* iconvName;
    std::initializer_list<const char*> aliases;
};

// Maps codes and names to shared TextEncoding objects; one object is registered under its code,
// its internet name and each alias.
class Registry {
public:
    Registry() {
        const KnownEncoding known[] = {
            {kUTF8, "UTF-8", "UTF-8", {"utf8"}},
            {kUTF16, "UTF-16", HostUTF16(), {"utf16"}},
            {kUTF16BE, "UTF-16BE", "UTF-16BE", {}},
            {kUTF16LE, "UTF-16LE", "UTF-16LE", {}},
            {kWindowsANSI, "windows-1252", "WINDOWS-1252", {"cp1252", "x-cp1252"}},
            {kISOLatin1, "ISO-8859-1", "ISO-8859-1", {"latin1", "iso_8859-1", "iso8859-1", "l1", "cp819"}},
            {kMacRoman, "macintosh", "MACINTOSH", {"x-mac-roman", "macroman", "mac"}},
            {kASCII, "US-ASCII", "ASCII", {"ascii", "us", "iso646-us", "ansi_x3.4-1968"}},
        };
        for (const KnownEncoding& k : known) {
            // Each built-in encoding gets its own iconv name, which may differ from the name shown
            // to callers, as with windows-1252 and WINDOWS-1252.
            auto e = New<TextEncoding>(k.code, String(k.internetName), std::string(k.iconvName));
            m_byCode[k.code] = e;
            m_byName[String(k.internetName)] = e;
            for (const char* a : k.aliases)
                m_byName[String(a)] = e;
        }
    }

    Ref<TextEncoding> ByCode(Integer code) {
        // The mutex guards both maps, because ByName can insert while other threads look up.
        std::lock_guard lock(m_mutex);
        auto it = m_byCode.find(code);
        return it == m_byCode.end() ? nullptr : it->second;
    }

    Ref<TextEncoding> ByName(const String& name) {
        std::lock_guard lock(m_mutex);
        auto it = m_byName.find(name);
        if (it != m_byName.end()) return it->second;
        // A name that iconv cannot open is never registered, so unknown names keep answering nil.
        if (!IconvKnows(name.str())) return nullptr;
        // The code is the base with the low 24 bits of the name's folded hash, so the same name
        // yields the same code in every run.
        Integer code = kNamedBase | static_cast<Integer>(String::FoldedHash(name.str()) & 0xFFFFFF);
        // On a collision it probes the next code and wraps inside 24 bits: a hash of 0xFFFFFF that
        // is taken moves to 0x7F000000.
        while (m_byCode.count(code))
            code = kNamedBase | ((code + 1) & 0xFFFFFF);
        // The caller's name also serves as the iconv name, which is why only plain charset names
        // reach this point.
        auto e = New<TextEncoding>(code, name, name.str());
        m_byCode[code] = e;
        m_byName[name] = e;
        return e;
    }

private:
    // Probes by opening a conversion into UTF-8 and closing it again at once.
    static bool IconvKnows(const std::string& name) {
        iconv_t cd = iconv_open("UTF-8", name.c_str());
        if (cd == reinterpret_cast<iconv_t>(-1)) return false;
        iconv_close(cd);
        return true;
    }

    std::mutex m_mutex;
    std::map<Integer, Ref<TextEncoding>> m_byCode;
    std::map<String, Ref<TextEncoding>> m_byName; // case-insensitive keys
};

Registry& TheRegistry() {
    // A function-local static, built once on first use; the language makes that first construction
    // thread-safe.
    static Registry r;
    return r;
}

// Names reach us from web servers: only plain charset names go to iconv
// (no paths, no "//" conversion suffixes).
bool IsPlainCharsetName(std::string_view name) {
    // Empty names and names over 40 characters are rejected before any character is checked.
    if (name.empty() || name.size() > 40) return false;
    for (char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '_' || c == '.' || c == ':' || c == '+' || c == '(' || c == ')';
        if (!ok) return false;
    }
    return true;
}

// Owns one iconv descriptor and closes it only when iconv_open succeeded; it cannot be copied, so
// the descriptor is closed exactly once.
class Iconv {
public:
    Iconv(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Iconv() {
        if (ok()) iconv_close(m_cd);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    bool ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return m_cd; }

private:
    iconv_t m_cd;
};

// For these codes, pure-ASCII bytes are copied over unchanged, so ConvertEncoding only retags such
// text.
bool IsAsciiCompatible(Integer code) {
    return code == kUTF8 || code == kWindowsANSI || code == kISOLatin1 || code == kMacRoman || code == kASCII;
}

// Two bytes per unit for the UTF-16 forms and one otherwise; Decode skips this many bytes after a
// bad sequence.
int UnitSize(Integer code) {
    return (code == kUTF16 || code == kUTF16BE || code == kUTF16LE) ? 2 : 1;
}

// Runs iconv over the whole input. On an unconvertible sequence calls
// onBad(out) and skips `skip` input bytes (0: gives up, answering false).
template <class OnBad>
bool RunIconv(iconv_t cd, std::string_view in, size_t skip, std::string& out, OnBad onBad) {
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    std::string buf(4096, '\0');
    // Each pass converts into a 4 KiB buffer and appends what it produced before it checks the
    // result.
    while (srcLeft > 0) {
        char* dst = buf.data();
        size_t dstLeft = buf.size();
        const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buf.data(), buf.size() - dstLeft);
        if (r != static_cast<size_t>(-1)) break;
        // E2BIG only means the buffer filled up; the loop runs again with an empty buffer.
        if (errno == E2BIG) continue;
        // EINVAL, an incomplete sequence at the end of input, is treated like an invalid one.
        if (errno == EILSEQ || errno == EINVAL) {
            onBad(out);
            if (skip == 0) return false;
            // Never skips past the input: a UTF-16 text with one odd trailing byte gets one "?"
            // and skips 1 byte, not 2.
            const size_t n = std::min(skip, srcLeft);
            src += n;
            srcLeft -= n;
            continue;
        }
        return false;
    }
    // Flush any shift state.
    char* dst = buf.data();
    size_t dstLeft = buf.size();
    // Null input makes iconv write any closing bytes the target needs.
    iconv(cd, nullptr, nullptr, &dst, &dstLeft);
    out.append(buf.data(), buf.size() - dstLeft);
    return true;
}

// Writes a code point as four bytes, least significant first: 0x41 becomes 41 00 00 00.
void PutUTF32LE(std::string& out, uint32_t cp) {
    out.push_back(static_cast<char>(cp & 0xFF));
    out.push_back(static_cast<char>((cp >> 8) & 0xFF));
    out.push_back(static_cast<char>((cp >> 16) & 0xFF));
    out.push_back(static_cast<char>((cp >> 24) & 0xFF));
}

// Source bytes -> UTF-32LE, bad input as "?".
std::string Decode(const std::string& in, const TextEncoding& from) {
    std::string out;
    out.reserve(in.size() * 4);
    // UTF-8 source is decoded here without iconv, so each malformed sequence that utf8::Next flags
    // becomes one "?".
    if (from.Code() == kUTF8) {
        size_t i = 0;
        while (i < in.size()) {
            uint32_t cp = utf8::Next(in, i);
            PutUTF32LE(out, (cp & utf8::kInvalidFlag) ? '?' : cp);
        }
        return out;
    }
    Iconv cd("UTF-32LE", from.IconvName().c_str());
    // An encoding that iconv cannot open decodes to empty text.
    if (!cd.ok()) return {};
    const size_t skip = static_cast<size_t>(UnitSize(from.Code()));
    RunIconv(cd.get(), in, skip, out, [](std::string& o) { PutUTF32LE(o, '?'); });
    return out;
}

// UTF-32LE -> target bytes, unrepresentable characters as "?".
std::string Encode(const std::string& utf32, const TextEncoding& to) {
    std::string out;
    // UTF-8 output is built here without iconv; a trailing fragment of fewer than four bytes is
    // dropped by the loop condition.
    if (to.Code() == kUTF8) {
        out.reserve(utf32.size() / 4);
        for (size_t i = 0; i + 4 <= utf32.size(); i += 4) {
            const uint32_t cp = static_cast<unsigned char>(utf32[i]) |
                                static_cast<unsigned char>(utf32[i + 1]) << 8 |
                                static_cast<unsigned char>(utf32[i + 2]) << 16 |
                                static_cast<uint32_t>(static_cast<unsigned char>(utf32[i + 3])) << 24;
            // Values above 0x10FFFF and surrogates from 0xD800 to 0xDFFF cannot be encoded, so
            // they become "?".
            utf8::Append(out, (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) ? '?' : cp);
        }
        return out;
    }
    Iconv cd(to.IconvName().c_str(), "UTF-32LE");
    if (!cd.ok()) return {};
    std::string question;
    {
        Iconv q(to.IconvName().c_str(), "UTF-32LE");
        std::string qin;
        PutUTF32LE(qin, '?');
        RunIconv(q.get(), qin, 4, question, [](std::string&) {});
    }
    out.reserve(utf32.size() / 2);
    // Skips one UTF-32 unit of 4 bytes for each character the target cannot represent.
    RunIconv(cd.get(), utf32, 4, out, [&](std::string& o) { o += question; });
    return out;
}

// Takes the bytes by value so they can be moved into the String before it is tagged.
String Tagged(std::string bytes, Integer code) {
    String r(std::move(bytes));
    r.SetEncodingCode(code);
    return r;
}

} // namespace

Ref<TextEncoding> Encodings::UTF8() {
    return TheRegistry().ByCode(kUTF8);
}
Ref<TextEncoding> Encodings::UTF16() {
    return TheRegistry().ByCode(kUTF16);
}
Ref<TextEncoding> Encodings::UTF16BE() {
    return TheRegistry().ByCode(kUTF16BE);
}
Ref<TextEncoding> Encodings::UTF16LE() {
    return TheRegistry().ByCode(kUTF16LE);
}
Ref<TextEncoding> Encodings::WindowsANSI() {
    return TheRegistry().ByCode(kWindowsANSI);
}
Ref<TextEncoding> Encodings::ISOLatin1() {
    return TheRegistry().ByCode(kISOLatin1);
}
Ref<TextEncoding> Encodings::MacRoman() {
    return TheRegistry().ByCode(kMacRoman);
}
Ref<TextEncoding> Encodings::ASCII() {
    return TheRegistry().ByCode(kASCII);
}
Ref<TextEncoding> Encodings::GetFromCode(Integer code) {
    return TheRegistry().ByCode(code);
}

Ref<TextEncoding> GetInternetTextEncoding(const String& name) {
    // Surrounding spaces are trimmed before the name is checked, so " utf-8 " finds UTF-8.
    const String trimmed = Trim(name);
    if (!IsPlainCharsetName(trimmed.str())) return nullptr;
    return TheRegistry().ByName(trimmed);
}

Ref<TextEncoding> Encoding(const String& s) {
    // A tagged code can still be unknown to the registry, and then the answer is also nil.
    if (s.EncodingCode() == String::kEncodingNone) return nullptr;
    return TheRegistry().ByCode(s.EncodingCode());
}

String ConvertEncoding(const String& s, const Ref<TextEncoding>& to) {
    const Integer target = to->Code(); // nil raises
    const Ref<TextEncoding> from = Encoding(s);
    // Untagged text, or text already in the target encoding, keeps its bytes and only takes the
    // target's tag.
    if (!from || from->Code() == target) return Tagged(s.str(), target);
    if (IsAsciiCompatible(from->Code()) && IsAsciiCompatible(target) && utf8::IsAscii(s.str()))
        return Tagged(s.str(), target);
    // Common case: iconv converts the whole text directly; only text with bad
    // or unmappable characters takes the slower per-character path.
    {
        Iconv cd(to->IconvName().c_str(), from->IconvName().c_str());
        std::string out;
        bool clean = cd.ok();
        if (clean) {
            out.reserve(s.size() + s.size() / 2);
            // With skip 0, the first bad sequence makes RunIconv give up, and onBad clears `clean`
            // so the slower path runs.
            clean = RunIconv(cd.get(), s.str(), 0, out, [&](std::string&) { clean = false; }) && clean;
        }
        if (clean) return Tagged(std::move(out), target);
    }
    // The slow path replaces each bad or unmappable character with "?" and keeps the rest.
    return Tagged(Encode(Decode(s.str(), *from), *to), target);
}

String DefineEncoding(const String& s, const Ref<TextEncoding>& encoding) {
    // A nil encoding removes the tag and leaves the bytes as they are.
    return Tagged(s.str(), encoding ? encoding->Code() : String::kEncodingNone);
}

bool IsValidUTF8(const String& s) {
    const std::string& b = s.str();
    size_t i = 0;
    // Empty text is valid; the check stops at the first malformed sequence.
    while (i < b.size())
        if (utf8::Next(b, i) & utf8::kInvalidFlag) return false;
    return true;
}

} // namespace fw
