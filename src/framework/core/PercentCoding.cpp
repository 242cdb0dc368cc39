/*
 * Turns each valid "%XX" escape into its byte and copies every other byte unchanged.
 */
#include "PercentCoding.h"

namespace fw {

namespace {
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

String DecodeURLComponent(const String& text) {
    const std::string& in = text.str();
    std::string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        // The escape needs two more characters that both are hex digits; otherwise the '%' is
        // copied as it is.
        if (in[i] == '%' && i + 2 < in.size() && HexValue(in[i + 1]) >= 0 && HexValue(in[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexValue(in[i + 1]) * 16 + HexValue(in[i + 2])));
            i += 2;
        } else {
            out.push_back(in[i]);
        }
    }
    String r(std::move(out));
    // The decoded bytes can be anything, so no encoding is claimed for them.
    r.SetEncodingCode(String::kEncodingNone);
    return r;
}

} // namespace fw
