#pragma once
// fw::HTTPURL: an http or https address split into what a request needs.
// A scheme-less address ("www.example.com/x") reads as http. References that
// start with "/", "?" or "//" are resolved against a base address when one is
// given. Bytes that may not appear in a request line (controls, blanks,
// non-ASCII, quotes, angle brackets...) are percent-encoded; existing %XX
// escapes are kept as they are.
#include "framework/core/String.h"

namespace fw {

class HTTPURL {
public:
    // False with a socket error code when the address cannot be requested:
    // 101 for another scheme, 103 for a missing or malformed host, 107 for a bad port.
    static bool Parse(const String& url, HTTPURL& out, Integer& errorCode, const HTTPURL* base = nullptr);

    Boolean Secure() const { return m_secure; }
    const String& Host() const { return m_host; } // without IPv6 brackets
    Integer Port() const { return m_port; }
    const String& Target() const { return m_target; } // path and query, never empty
    String HostHeader() const;
    String Text() const;

private:
    static bool ParseAbsolute(std::string_view url, bool secure, HTTPURL& out, Integer& errorCode);
    Boolean m_secure = false;
    String m_host;
    Integer m_port = 80;
    String m_target = "/";
};

} // namespace fw
