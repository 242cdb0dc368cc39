/*
 * Treats URLs as plain text, cutting them with the 1-based Left, Right, Mid and InStr; no helper
 * parses or validates a URL. GoUpDirectory builds on GetCurrentDirectoryName. GoToRoot repeats
 * GoUpDirectory until the host is reached, and GetDomainName strips the scheme from that root.
 */
#include "mURLs.h"

#include "framework/core/DebugLog.h"

namespace mURLs {

using fw::Integer;
using fw::String;

fw::Boolean IsRemoteAddress(const String& url) {
    bool remote = fw::InStr(fw::Left(url, 10), "://") > 0 || fw::Left(url, 4) == "www.";
    return remote && !(fw::Left(url, 7) == "file://");
}

String GetCurrentDirectoryName(const String& url) {
    fw::DebugLog("GetCurrentDirectoryName: " + url);
    if (fw::Right(url, 1) == "/") return String();
    const std::string& b = url.str();
    size_t slash = b.rfind('/');
    // A URL without any slash is its own last component.
    String result = slash == std::string::npos ? url : String(b.substr(slash + 1));
    fw::DebugLog("GetCurrentDirectoryName: -DONE" + url);
    return result;
}

String GoUpDirectory(const String& url) {
    fw::DebugLog("GoUpDirectory: " + url);
    String head = url;
    // The query is cut only for this test. A URL whose part before "?" ends in "://" is already at
    // its top and comes back unchanged.
    if (Integer q = fw::InStr(url, "?"); q > 0) head = fw::Left(url, q - 1);
    String result = url;
    if (!(fw::Right(head, 3) == "://")) {
        String shorter = fw::Left(url, fw::Len(url) - 1);
        String last = GetCurrentDirectoryName(shorter);
        result = fw::Left(shorter, fw::Len(shorter) - fw::Len(last));
    }
    fw::DebugLog("GoUpDirectory-DONE: " + result);
    return result;
}

String GoToRoot(const String& url) {
    fw::DebugLog("GoToRoot:" + url);
    if (!IsRemoteAddress(url)) return String();
    String current = url;
    // The query goes first, so it is neither taken for a path level nor kept in the result.
    if (Integer q = fw::InStr(current, "?"); q > 0) current = fw::Left(current, q - 1);
    String tail;
    for (;;) {
        String previous = current;
        current = GoUpDirectory(previous);
        tail = fw::Right(previous, fw::Len(previous) - fw::Len(current));
        if (fw::InStrB(current, ".") == 0) break;
        // A scheme that itself holds a point ("a.b://") cannot go further up.
        if (current.ExactEquals(previous)) break;
    }
    fw::DebugLog("GotoRoot-DONE:" + current);
    return current + tail;
}

String GetDomainName(const String& url) {
    fw::DebugLog("GetDomainName:" + url);
    String s = fw::Replace(url, "www.", "");
    s = GoToRoot(s);
    s = fw::Replace(s, "http://", "");
    s = fw::Replace(s, "https://", "");
    fw::DebugLog("GetDomainName:-DONE" + s);
    return s;
}

String GetDomainNoSubDomain(const String& urlOrHost) {
    fw::DebugLog("GetDomainNoSubDomain:" + urlOrHost);
    String s = fw::Replace(urlOrHost, "http://", "");
    s = fw::Replace(s, "https://", "");
    s = fw::Replace(s, "www.", "");
    if (Integer slash = fw::InStr(s, "/"); slash > 0) s = fw::Left(s, slash - 1);
    // Counts the labels. Fewer than three are kept whole; three are kept whole when the middle one
    // is in the list and the last has two letters, as in "x.co.uk". In every other case only the
    // first label goes, so "mail.x.com" gives "x.com".
    Integer labels = fw::CountFields(s, ".");
    if (labels < 3) return s;
    if (labels == 3) {
        static const String kSecondLevel = "com,org,net,co,me,edu,gov,";
        String middle = fw::NthField(s, ".", 2);
        if (fw::InStr(kSecondLevel, middle + ",") > 0 && fw::Len(fw::NthField(s, ".", 3)) == 2) {
            fw::DebugLog("GetDomainNoSubDomain: - DONE" + s);
            return s;
        }
    }
    return fw::Mid(s, fw::InStr(s, ".") + 1);
}

String GetValueForVariable(const String& url, const String& name) {
    if (fw::InStrB(url, "?") == 0) return String();
    // The first place in the whole URL where name and "=" occur is taken. The value runs to the
    // next "&" or to the end: with "x", "a?x=1&y=2" gives at 3, start 5 and "&" at 6, so the
    // answer is "1".
    Integer at = fw::InStr(url, name + "=");
    if (at == 0) return String();
    Integer start = at + fw::Len(name) + 1;
    Integer end = fw::InStr(start, url, "&");
    return end == 0 ? fw::Mid(url, start) : fw::Mid(url, start, end - start);
}

} // namespace mURLs
