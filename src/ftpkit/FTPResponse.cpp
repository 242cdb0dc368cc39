/*
 * Parses FTP reply lines and reads the values that some replies carry inside their message.
 * FromLine splits off the three-digit code and the separator, and Text rebuilds the line from
 * those parts. AnnouncedSize, PassivePort and QuotedPath each scan the message and answer a
 * sentinel (-1, 0 or empty) when the text does not match, rather than failing.
 */
#include "FTPResponse.h"

#include <array>
#include <cctype>

namespace ftpkit {

FTPResponse FTPResponse::FromLine(const fw::String& line) {
    const std::string& s = line.str();
    // Reply codes begin with 1 to 5; anything else is text, not a reply.
    if (s.size() < 3 || s[0] < '1' || s[0] > '5' || !std::isdigit(static_cast<unsigned char>(s[1])) ||
        !std::isdigit(static_cast<unsigned char>(s[2])))
        return FTPResponse(0, line);
    // E.g. "227 Entering" gives 2*100 + 2*10 + 7 = 227.
    const fw::Integer code = (s[0] - '0') * 100 + (s[1] - '0') * 10 + (s[2] - '0');
    // A bare code is a complete reply with an empty message.
    if (s.size() == 3) return FTPResponse(code, fw::String());
    // The fourth character must be a space or "-"; a line such as "2000" or "200x" becomes text
    // with code 0.
    if (s[3] != ' ' && s[3] != '-') return FTPResponse(0, line);
    return FTPResponse(code, fw::String(s.substr(4)), s[3] == '-');
}

fw::String FTPResponse::Text() const {
    if (m_code == 0) return m_message;
    // Rebuilds the line that FromLine read: code 150, partial, message "x" gives "150-x".
    return fw::String(std::to_string(m_code) + (m_partial ? "-" : " ") + m_message.str());
}

double FTPResponse::AnnouncedSize() const {
    // Eighteen digits are far beyond any file; more would only lose precision or overflow.
    constexpr size_t kMaxDigits = 18;
    const std::string& s = m_message.str();
    // Digits are read backwards from the first " bytes)": "Opening (1234 bytes)" gives 1234, while
    // "(bytes)" or "x1234 bytes)" give -1.
    const size_t at = s.find(" bytes)");
    if (at == std::string::npos) return -1;
    size_t b = at;
    while (b > 0 && std::isdigit(static_cast<unsigned char>(s[b - 1])))
        --b;
    if (b == at || b == 0 || s[b - 1] != '(' || at - b > kMaxDigits) return -1;
    long long n = 0;
    for (size_t i = b; i < at; ++i)
        n = n * 10 + (s[i] - '0');
    return static_cast<double>(n);
}

int FTPResponse::PassivePort() const {
    const std::string& s = m_message.str();
    std::array<int, 6> v{};
    // Starts at the first digit anywhere in the message, then needs six comma-separated numbers,
    // each at most 255; e.g. "Entering Passive Mode (10,0,0,1,195,80)" gives 195*256 + 80 = 50000.
    size_t i = s.find_first_of("0123456789");
    for (int k = 0; k < 6; ++k) {
        if (i == std::string::npos || i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i])))
            return 0;
        int n = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            n = n * 10 + (s[i] - '0');
            if (n > 255) return 0;
            ++i;
        }
        v[static_cast<size_t>(k)] = n;
        if (k < 5) {
            if (i >= s.size() || s[i] != ',') return 0;
            ++i;
        }
    }
    // The four address numbers are checked but not returned; a computed port of 0 is answered as
    // 0, the value for malformed text.
    const int port = v[4] * 256 + v[5];
    return port > 0 ? port : 0;
}

fw::String FTPResponse::QuotedPath() const {
    const std::string& s = m_message.str();
    // Only the first quoted run counts, with doubled quotes inside it undone, so 257 "/a ""b""
    // dir" gives /a "b"; a quote that never closes gives empty.
    const size_t open = s.find('"');
    if (open == std::string::npos) return fw::String();
    std::string out;
    for (size_t i = open + 1; i < s.size(); ++i) {
        if (s[i] == '"') {
            if (i + 1 < s.size() && s[i + 1] == '"') {
                out += '"';
                ++i;
                continue;
            }
            return fw::String(out);
        }
        out += s[i];
    }
    return fw::String();
}

} // namespace ftpkit
