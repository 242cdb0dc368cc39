/*
 * Encodes bytes as Base64 text and decodes them back with the standard 64-character alphabet.
 * Encoding sizes the output exactly, line ends included, and fills it in one pass. Decoding looks
 * every character up in a 256-entry reverse table, gathering 6 bits per character and emitting one
 * byte for every 8 bits.
 */
#include "Base64.h"

#include <array>

namespace fw {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<signed char, 256> MakeDecodeTable() {
    std::array<signed char, 256> t{};
    // Every byte starts invalid (-1); the next loop then gives the 64 alphabet bytes their values.
    for (auto& v : t)
        v = -1;
    for (int i = 0; i < 64; ++i)
        t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
    return t;
}
constexpr auto kDecode = MakeDecodeTable();
} // namespace

String EncodeBase64(const String& bytes, Integer lineLength) {
    const std::string& in = bytes.str();
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    // Each started 3-byte group takes four characters: 5 bytes give (5 + 2) / 3 * 4 = 8.
    const size_t chars = (in.size() + 2) / 3 * 4;
    const size_t perLine = lineLength > 0 ? static_cast<size_t>(lineLength) : chars;
    const size_t lines = chars == 0 ? 0 : (chars + perLine - 1) / perLine;
    // One buffer, written once: line ends are pre-filled and stepped over.
    std::string out(chars + (lines ? lines - 1 : 0), '\n');
    char* o = out.data();
    size_t column = 0;
    auto put = [&](char c) {
        // A full line steps over its pre-filled line end, and this happens only when another
        // character follows, so no line end trails.
        if (column == perLine) {
            ++o;
            column = 0;
        }
        *o++ = c;
        ++column;
    };
    size_t i = 0;
    for (; i + 3 <= in.size(); i += 3) {
        const uint32_t v = uint32_t{p[i]} << 16 | uint32_t{p[i + 1]} << 8 | p[i + 2];
        put(kAlphabet[v >> 18]);
        put(kAlphabet[(v >> 12) & 63]);
        put(kAlphabet[(v >> 6) & 63]);
        put(kAlphabet[v & 63]);
    }
    const size_t rest = in.size() - i;
    if (rest > 0) {
        // One leftover byte yields two characters and "==", two leftover bytes yield three and
        // "=".
        const uint32_t v = uint32_t{p[i]} << 16 | (rest == 2 ? uint32_t{p[i + 1]} << 8 : 0);
        put(kAlphabet[v >> 18]);
        put(kAlphabet[(v >> 12) & 63]);
        put(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
        put('=');
    }
    return String(std::move(out));
}

String DecodeBase64(const String& text) {
    const std::string& in = text.str();
    std::string out;
    out.reserve(in.size() / 4 * 3);
    uint32_t acc = 0;
    int bits = 0;
    for (unsigned char c : in) {
        if (c == '=') break;
        const int v = kDecode[c];
        if (v < 0) continue;
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        // Bits short of a whole byte at the end are dropped.
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((acc >> bits) & 0xFF));
        }
    }
    String r(std::move(out));
    r.SetEncodingCode(String::kEncodingNone);
    return r;
}

} // namespace fw
