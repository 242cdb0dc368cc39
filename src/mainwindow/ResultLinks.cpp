/*
 * Form-encodes keywords for search addresses and lets only absolute http and https addresses reach
 * the system browser.
 */
#include "ResultLinks.h"

#include "framework/gui/Desktop.h"

#include <cctype>

namespace ResultLinks {

fw::String FormEncode(const fw::String& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    // Bytes are read as unsigned, so each byte of a multi-byte character is escaped on its own;
    // UTF-8 "é" becomes "%C3%A9".
    for (unsigned char c : text.str()) {
        if (c == ' ')
            out += '+';
        else if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~')
            out += static_cast<char>(c);
        else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return fw::String(out);
}

fw::Boolean IsWebAddress(const fw::String& url) {
    std::string s = url.str();
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* scheme : {"http://", "https://"}) {
        const std::string prefix(scheme);
        if (s.size() > prefix.size() && s.compare(0, prefix.size(), prefix) == 0) return true;
    }
    return false;
}

void OpenWebAddress(const fw::String& url) {
    if (IsWebAddress(url)) fw::ShowURL(url);
}

} // namespace ResultLinks
