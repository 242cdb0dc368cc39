/*
 * Serves one work item at a time: GetNextItem fills the engine's URL template and starts a GET,
 * and the base socket's callbacks then decide the item's end. A 302 re-sends the GET to the
 * resolved location, up to kMaxRedirects hops. A 200 with headers and a body is converted to
 * UTF-8, stored in the item and handed out through FinishedScan, after which the socket frees
 * itself and raises NextItem. Errors and time-outs also free the socket and raise NextItem, while
 * any other reply goes through Drop and ItemDropped instead. Each owner handler is copied into a
 * local before it is called, so the call runs on its own copy even if the slot is reassigned
 * meanwhile.
 */
#include "SESocket.h"

#include "database/DBGlobals.h"
#include "preferences/Preferences.h"
#include "support/ProductInfo.h"
#include "support/RuntimeExceptionPlus.h"

#include "framework/core/Encodings.h"
#include "framework/core/Numbers.h"

#include <charconv>

namespace {

// Only the first occurrence is replaced; a missing token leaves the string as it is.
void ReplaceFirst(std::string& s, std::string_view token, const std::string& value) {
    const size_t at = s.find(token);
    if (at != std::string::npos) s.replace(at, token.size(), value);
}

std::string Decimal(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

} // namespace

SESocket::SESocket() = default;
SESocket::~SESocket() = default;

fw::String SESocket::FormEncode(const fw::String& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text.str()) {
        if (c == ' ') {
            out += '+';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                   c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High nibble, then low nibble, in upper-case hex: "&" (0x26) becomes "%26".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return fw::String(std::move(out));
}

// Example with position 20 and maxResults 50: [^2]=50, [^3]=21, [^4]=20, [^6]=3 (20/10.0+1),
// [^7]=50 and [^8]=21. Position 0 gives [^3]=1, [^6]=1 and [^8]=0. [^1] is always 10, and [^2] and
// [^7] are capped at 100 and 50.
fw::String SESocket::FillTemplate(const fw::String& templ, const fw::String& keyword, fw::Integer position,
                                  fw::Integer maxResults) {
    std::string s = templ.str();
    ReplaceFirst(s, "[^0]", FormEncode(keyword).str());
    ReplaceFirst(s, "[^1]", "10");
    ReplaceFirst(s, "[^2]", std::to_string(std::min(100, maxResults)));
    ReplaceFirst(s, "[^3]", std::to_string(static_cast<long long>(position) + 1));
    ReplaceFirst(s, "[^4]", std::to_string(position));
    ReplaceFirst(s, "[^6]", Decimal(position / 10.0 + 1));
    ReplaceFirst(s, "[^7]", std::to_string(std::min(50, maxResults)));
    ReplaceFirst(s, "[^8]",
                 position == 0 ? std::string("0") : std::to_string(static_cast<long long>(position) + 1));
    ReplaceFirst(s, "[^YID]", ProductInfo::SearchAPIIdYID().str());
    ReplaceFirst(s, "[^BID]", ProductInfo::SearchAPIIdBID().str());
    return fw::String(std::move(s));
}

fw::String SESocket::PageText(const fw::String& contentType, const fw::String& content) {
    if (contentType.empty()) return content;
    // The charset is the text after the first "="; quotes, blanks and any
    // further parameter around it are not part of the name.
    const std::string& ct = contentType.str();
    std::string name;
    // "text/html; charset=\"ISO-8859-1\"" yields ISO-8859-1. A value without "=" leaves the name
    // empty for the lookup.
    if (const size_t eq = ct.find('='); eq != std::string::npos) {
        name = ct.substr(eq + 1);
        if (const size_t end = name.find_first_of("=;"); end != std::string::npos) name.resize(end);
        const size_t first = name.find_first_not_of(" \t\"'");
        const size_t last = name.find_last_not_of(" \t\"'");
        name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
    }
    fw::Ref<fw::TextEncoding> enc = fw::GetInternetTextEncoding(fw::String(name));
    // A name the lookup does not know falls back to UTF-8.
    if (!enc) enc = fw::Encodings::UTF8();
    // The bytes are first tagged with the chosen encoding; a UTF-8 page needs nothing more, and
    // any other is converted.
    const fw::String declared = fw::DefineEncoding(content, enc);
    if (enc->Code() == fw::Encodings::UTF8()->Code()) return declared;
    return fw::ConvertEncoding(declared, fw::Encodings::UTF8());
}

fw::Integer SESocket::TimeoutMs() const {
    // The preference is in seconds (default 5), so 5 becomes 5000 ms.
    return Preferences::IntegerValue("Connection_Timeout", 5) * 1000;
}

void SESocket::GetNextItem(std::shared_ptr<QKeywords> item) {
    try {
        InUse = true;
        KeywordName = item->Keyword;
        // The URL is copied out before the item is moved into m_item, because `item` is empty
        // after the move.
        fw::String url = item->SearchEngineURL;
        m_item = std::move(item);
        // The hop count restarts for each item.
        m_redirects = 0;
        // The engine name only feeds log lines; without an open database it stays empty.
        SearchEngineName =
            DBGlobals::MyDB
                ? DBGlobals::MyDB->GetFieldFromTable("searchengines", "name", "id", fw::Str(m_item->seId))
                      .StringValue()
                : fw::String();
        fw::Integer maxResults = Preferences::IntegerValue("Max_Results", 50);
        // Same guard as the check's own reading: a stored 0 or a negative value means 50.
        if (maxResults < 1) maxResults = 50;
        m_requestURL = FillTemplate(url, KeywordName, m_item->Position, maxResults);
        TimeOutSocket::Get(m_requestURL, fw::FolderItem(), TimeoutMs());
    } catch (fw::ThreadEndException&) {
        throw;
    } catch (fw::RuntimeException& e) {
        RuntimeExceptionPlus::Cascade(e, "SESocket.GetNextItem");
    }
}

void SESocket::RaiseUpdateStatus(const fw::String& text) {
    if (auto handler = UpdateStatus) handler(text);
}

void SESocket::RaiseNextItem() {
    if (auto handler = NextItem) handler();
}

// Frees the socket without raising NextItem; the owner's ItemDropped handler decides what follows.
void SESocket::Drop() {
    InUse = false;
    if (auto handler = ItemDropped) handler(m_item);
}

void SESocket::RaiseConnected() {
    RaiseUpdateStatus("Connected To " + SearchEngineName + " for " + KeywordName);
}

void SESocket::RaiseError(fw::Integer code) {
    try {
        RaiseUpdateStatus("Error retrieving search results for " + KeywordName + " in " + SearchEngineName);
        // The base raises the owner's Error; InUse is cleared before NextItem so that the owner
        // sees this socket as free.
        TimeOutSocket::RaiseError(code);
        InUse = false;
        RaiseNextItem();
    } catch (fw::ThreadEndException&) {
        throw;
    } catch (fw::RuntimeException& e) {
        e.Message("Error retrieving search results for " + KeywordName + " in " + SearchEngineName +
                  " code:" + fw::Str(code));
        RuntimeExceptionPlus::Cascade(e, "SESocket.Error Socket Error" + fw::Str(code));
    }
}

void SESocket::RaiseTimedOut() {
    try {
        RaiseUpdateStatus("Connection timed out for " + KeywordName + " in " + SearchEngineName);
        // A time-out is reported through the same path as an error, with kConnectTimedOut (-2).
        TimeOutSocket::RaiseError(kConnectTimedOut);
        InUse = false;
        RaiseNextItem();
    } catch (fw::ThreadEndException&) {
        throw;
    } catch (fw::RuntimeException& e) {
        RuntimeExceptionPlus::Cascade(e, "SESocket.Timout");
    }
}

void SESocket::Event_PageReceived(const fw::String& url, fw::Integer httpStatus,
                                  const fw::InternetHeaders& headers, const fw::String& content) {
    try {
        PageReceivedHandler(url, httpStatus, headers, content);
    } catch (fw::ThreadEndException&) {
        throw;
    } catch (fw::RuntimeException& e) {
        e.Message("HTTPStatus: " + fw::Str(httpStatus));
        // The cascade message carries the status, the raw headers (or "headers NIL") and the URL.
        const fw::String source =
            headers.Count() > 0 ? "headers:" + headers.Source() : fw::String("headers NIL");
        RuntimeExceptionPlus::Cascade(e, "SESocket.PageRecieved" + fw::String("\n") + source + "\n" +
                                             "URL: " + url);
    }
}

void SESocket::PageReceivedHandler(const fw::String& url, fw::Integer httpStatus,
                                   const fw::InternetHeaders& headers, const fw::String& content) {
    // A reply that arrives before any item was taken is ignored.
    if (!m_item) return;
    if (httpStatus == 302) {
        RaiseUpdateStatus("Redirect for " + KeywordName + " in " + SearchEngineName);
        const fw::String location = headers.Value("location");
        // Only so many hops, and only to web addresses: anything else drops the item.
        if (++m_redirects > kMaxRedirects || location.empty()) return Drop();
        // A relative location is resolved against the address just requested.
        fw::HTTPURL target;
        fw::HTTPURL base;
        fw::Integer code = 0;
        // Either parse failing drops the item; e.g. "/search?q=x" resolves against the host of
        // m_requestURL.
        if (!fw::HTTPURL::Parse(m_requestURL, base, code) ||
            !fw::HTTPURL::Parse(location, target, code, &base))
            return Drop();
        // Kept up to date so that a further relative redirect resolves against this hop.
        m_requestURL = target.Text();
        TimeOutSocket::Get(m_requestURL, fw::FolderItem(), TimeoutMs());
        return;
    }
    // A 200 without headers or with an empty body falls through to Drop.
    if (httpStatus == 200 && headers.Count() > 0 && !content.empty()) {
        RaiseUpdateStatus("Results received for " + KeywordName + " in " + SearchEngineName);
        // The page is stored in the item before FinishedScan, so the handler reads it from there.
        m_item->Content = PageText(headers.Value("Content-Type"), content);
        if (auto handler = FinishedScan) handler(m_item);
        InUse = false;
        RaiseNextItem();
        return;
    }
    Drop();
}
