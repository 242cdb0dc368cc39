// Fuzz target: the URL reader. The input is up to three lines: an address, a
// redirect's Location read against it, and a search term put into the first
// line read as an engine's URL template. Whatever is accepted has a host fit
// for the resolver and the Host header, a request target fit for the request
// line, and reads back as itself.
#include "FuzzCheck.h"
#include "framework/net/HTTPURL.h"

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool HostIsClean(const std::string& host) {
    if (host.empty()) return false;
    const bool v6 = host.find(':') != std::string::npos;
    for (unsigned char c : host) {
        if (v6 ? !(std::isxdigit(c) || c == ':' || c == '.')
               : !(std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'))
            return false;
    }
    return true;
}

void Check(const fw::HTTPURL& u) {
    FUZZ_CHECK(HostIsClean(u.Host().str()));
    FUZZ_CHECK(u.Port() >= 1 && u.Port() <= 65535);
    const std::string& target = u.Target().str();
    FUZZ_CHECK(!target.empty() && target.front() == '/');
    for (unsigned char c : target)
        FUZZ_CHECK(c > 0x20 && c < 0x7F && c != '#');
    const fw::String hostHeader = u.HostHeader();
    for (unsigned char c : hostHeader.str())
        FUZZ_CHECK(c > 0x20 && c < 0x7F);
    fw::HTTPURL again;
    fw::Integer code = 0;
    FUZZ_CHECK(fw::HTTPURL::Parse(u.Text(), again, code));
    FUZZ_CHECK(again.Text().str() == u.Text().str());
    FUZZ_CHECK(again.Host().str() == u.Host().str() && again.Port() == u.Port());
    FUZZ_CHECK(again.Secure() == u.Secure());
}

bool Parse(std::string_view text, fw::HTTPURL& out, const fw::HTTPURL* base = nullptr) {
    fw::Integer code = 0;
    const bool ok = fw::HTTPURL::Parse(fw::String(std::string(text)), out, code, base);
    if (ok)
        Check(out);
    else
        FUZZ_CHECK(code == 101 || code == 103 || code == 107);
    return ok;
}

// The engine's placeholders as the rank check fills them: the term
// form-encoded, the rest numbers.
std::string Filled(std::string templ, std::string_view term) {
    static const char* hex = "0123456789ABCDEF";
    std::string encoded;
    for (unsigned char c : term) {
        if (c == ' ')
            encoded += '+';
        else if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~')
            encoded += static_cast<char>(c);
        else
            encoded += {'%', hex[c >> 4], hex[c & 15]};
    }
    auto put = [&](std::string_view token, const std::string& value) {
        if (const size_t at = templ.find(token); at != std::string::npos)
            templ.replace(at, token.size(), value);
    };
    put("[^0]", encoded);
    for (const char* token : {"[^1]", "[^2]", "[^3]", "[^4]", "[^6]", "[^7]", "[^8]"})
        put(token, "10");
    return templ;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto line = [&bytes] {
        const size_t nl = bytes.find('\n');
        const std::string_view l = bytes.substr(0, nl);
        bytes.remove_prefix(nl == std::string_view::npos ? bytes.size() : nl + 1);
        return l;
    };
    const std::string_view first = line(), location = line(), term = line();
    fw::HTTPURL base;
    if (Parse(first, base)) {
        fw::HTTPURL next;
        Parse(location, next, &base);
    }
    fw::HTTPURL filled;
    Parse(Filled(std::string(first), term), filled);
    return 0;
}
