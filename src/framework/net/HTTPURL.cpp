/*
 * Turns an address string into the scheme flag, host, port and request target of an HTTPURL. Parse
 * trims the text and picks a route by how it starts: an explicit scheme, a "//" reference, a "/"
 * or "?" reference laid over the base, or else a bare authority read as http. Every route except
 * the base-relative one goes through ParseAbsolute, which splits the authority, vets the host with
 * CheckedHost and encodes the target with EncodeTarget. Out is written only on success, and
 * errorCode only on failure.
 */
#include "HTTPURL.h"

#include "SocketError.h"

#include <QHostAddress>
#include <QUrl>

#include <cctype>
#include <cstring>

namespace fw {

namespace {

// Drops every byte up to and including the space from both ends, so tabs, newlines and other
// controls go too; an all-blank string yields an empty one.
std::string TrimBlanks(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= ' ')
        ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= ' ')
        --b;
    return std::string(s.substr(a, b - a));
}

bool IsRegNameChar(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// The host as it may go to the resolver and into the Host header: a name of
// letters, digits and "-._~" (a name in another script in its IDNA form), a
// dotted IPv4 address, or the inside of an IPv6 literal. Empty when refused.
std::string CheckedHost(std::string_view host, bool bracketed) {
    if (host.empty()) return std::string();
    if (bracketed) {
        for (unsigned char c : host)
            if (!std::isxdigit(c) && c != ':' && c != '.') return std::string();
        const QHostAddress address(QString::fromLatin1(host.data(), static_cast<qsizetype>(host.size())));
        if (address.protocol() != QAbstractSocket::IPv6Protocol) return std::string();
        return std::string(host);
    }
    // Plain ASCII names, dotted IPv4 addresses among them, come back unchanged; any byte of 0x80
    // or above sends the name through IDNA conversion instead.
    bool ascii = true;
    for (unsigned char c : host) {
        if (c >= 0x80)
            ascii = false;
        else if (!IsRegNameChar(c))
            return std::string();
    }
    if (ascii) return std::string(host);
    const QString name = QString::fromUtf8(host.data(), static_cast<qsizetype>(host.size()));
    // Bytes that are not valid UTF-8 decode to the replacement character, so such a host is
    // refused rather than converted.
    if (name.contains(QChar::ReplacementCharacter)) return std::string();
    const std::string ace = QUrl::toAce(name).toStdString();
    if (ace.empty()) return std::string();
    for (unsigned char c : ace)
        if (!IsRegNameChar(c)) return std::string();
    return ace;
}

std::string EncodeTarget(std::string_view s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(s.size());
    for (unsigned char c : s) {
        // NUL is caught by the first test before strchr, which would otherwise match its
        // terminator. "%" is not in the set, so an existing "%2F" stays, while a space becomes
        // "%20" and byte 0xC3 becomes "%C3".
        if (c <= 0x20 || c >= 0x7F || std::strchr("\"<>\\^`{|}", c)) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

} // namespace

bool HTTPURL::ParseAbsolute(std::string_view url, bool secure, HTTPURL& out, Integer& errorCode) {
    out.m_secure = secure;
    const size_t end = url.find_first_of("/?#");
    std::string_view authority = url.substr(0, end);
    std::string_view rest = end == std::string_view::npos ? std::string_view() : url.substr(end);
    // The authority ends at the first "/", "?" or "#", and everything up to its last "@" is user
    // information, which is dropped.
    if (size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);

    std::string_view host = authority, port;
    const bool bracketed = !authority.empty() && authority.front() == '[';
    if (bracketed) {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return errorCode = SocketError::kNameResolution, false;
        host = authority.substr(1, close - 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return errorCode = SocketError::kNameResolution, false;
            port = after.substr(1);
        }
    } else if (size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    std::string checkedHost = CheckedHost(host, bracketed);
    if (checkedHost.empty()) return errorCode = SocketError::kNameResolution, false;

    out.m_port = secure ? 443 : 80;
    if (!port.empty()) {
        long value = 0;
        for (char c : port) {
            // The bound is tested before each further digit, so long cannot overflow; "65536"
            // leaves the loop and fails the range test, and "host:" keeps the default port.
            if (!std::isdigit(static_cast<unsigned char>(c)) || value > 65535)
                return errorCode = SocketError::kInvalidPort, false;
            value = value * 10 + (c - '0');
        }
        if (value < 1 || value > 65535) return errorCode = SocketError::kInvalidPort, false;
        out.m_port = static_cast<Integer>(value);
    }
    if (size_t hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
    std::string target = EncodeTarget(rest);
    // The fragment is never sent; an empty path, or one that starts with the query, gains a
    // leading slash, so "example.com?q=1" gives "/?q=1".
    if (target.empty() || target.front() == '?') target = std::string(1, '/').append(target);
    out.m_host = String(std::move(checkedHost));
    out.m_target = String(std::move(target));
    return true;
}

bool HTTPURL::Parse(const String& text, HTTPURL& out, Integer& errorCode, const HTTPURL* base) {
    const std::string url = TrimBlanks(text.str());
    std::string_view v = url;
    HTTPURL r;
    bool ok;
    if (size_t sep = v.find("://"); sep != std::string_view::npos && sep > 0 &&
                                    v.substr(0, sep).find_first_of("/?#") == std::string_view::npos) {
        std::string scheme(v.substr(0, sep));
        for (auto& c : scheme)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (scheme != "http" && scheme != "https") return errorCode = SocketError::kOpenConnection, false;
        ok = ParseAbsolute(v.substr(sep + 3), scheme == "https", r, errorCode);
    } else if (v.substr(0, 2) == "//") {
        // A "//host" reference inherits https from the base, and is http without one.
        ok = ParseAbsolute(v.substr(2), base && base->m_secure, r, errorCode);
    } else if (base && !v.empty() && (v.front() == '/' || v.front() == '?')) {
        r = *base;
        std::string target;
        // A query-only reference keeps the base path: base "/a/b?x=1" with "?y=2" gives
        // "/a/b?y=2", whereas "/" replaces the whole target. Host, port and scheme come from the
        // base.
        if (v.front() == '?') {
            const std::string& b = base->m_target.str();
            target = b.substr(0, b.find('?'));
        }
        target += EncodeTarget(v.substr(0, v.find('#')));
        r.m_target = String(std::move(target));
        ok = true;
    } else {
        ok = ParseAbsolute(v, false, r, errorCode);
    }
    if (ok) out = std::move(r);
    return ok;
}

String HTTPURL::HostHeader() const {
    std::string h;
    // Only IPv6 hosts can hold a colon, since CheckedHost lets none through otherwise, so this
    // restores their brackets; with the default port left out, https on 8443 gives "[::1]:8443".
    if (m_host.str().find(':') != std::string::npos)
        h.append("[").append(m_host.str()).append("]");
    else
        h = m_host.str();
    if (m_port != (m_secure ? 443 : 80)) h.append(":").append(std::to_string(m_port));
    return String(std::move(h));
}

String HTTPURL::Text() const {
    return String(m_secure ? "https://" : "http://") + HostHeader() + m_target;
}

} // namespace fw
