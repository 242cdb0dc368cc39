#include "UpdateAddress.h"

#include "framework/net/HTTPURL.h"
#include "support/ProductInfo.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>

namespace UpdateAddress {

namespace {

bool StartsWithNoCase(const std::string& s, const char* prefix) {
    const std::string p(prefix);
    if (s.size() < p.size()) return false;
    return std::equal(p.begin(), p.end(), s.begin(), [](char a, char b) {
        // The cast to unsigned char keeps bytes above 127 out of the undefined negative range of
        // tolower.
        return std::tolower((unsigned char)a) == std::tolower((unsigned char)b);
    });
}

bool IsLoopbackLiteral(const std::string& host) {
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

} // namespace

fw::String ServiceURL(const fw::String& path) {
    std::string base = ProductInfo::WebService().str();
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    std::string p = path.str();
    if (p.empty() || p.front() != '/') p.insert(p.begin(), '/');
    return fw::String(base + p);
}

fw::String VersionDescriptorURL() {
    return ServiceURL(kVersionDescriptorPath);
}

fw::Boolean IsAllowed(const fw::String& url) {
    const std::string& s = url.str();
    const bool secure = StartsWithNoCase(s, "https://");
    if (!secure && !StartsWithNoCase(s, "http://")) return false;
    fw::HTTPURL parsed;
    fw::Integer code = 0;
    // An unparsable URL is refused even when it is https.
    if (!fw::HTTPURL::Parse(url, parsed, code)) return false;
    return secure || IsLoopbackLiteral(parsed.Host().str());
}

} // namespace UpdateAddress
