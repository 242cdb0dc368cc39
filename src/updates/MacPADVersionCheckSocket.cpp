/*
 * Runs one version check per CheckVersion call, sent through TimeOutSocket. The first of
 * Event_PageReceived, RaiseTimedOut or RaiseError ends the check through returnError, which clears
 * m_running, closes the socket and raises Finished. ReadReply searches a lower-cased copy of the
 * body and cuts the same spans from the original text, so tags match in any case while values keep
 * their own. splitVersion, getCharType and compareVersion then decide whether the version found is
 * newer than the running one.
 */
#include "MacPADVersionCheckSocket.h"

#include "UpdateAddress.h"

#include <algorithm>
#include <cctype>

using fw::String;

namespace {

// Lowers ASCII letters only. The unsigned char cast keeps bytes above 127 from reaching tolower as
// negative values.
std::string LowerAscii(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// First occurrence of `what` at or after `from`, letter case ignored (ASCII).
size_t FindNoCase(const std::string& lowerText, const char* what, size_t from) {
    // `lowerText` must already be in lower case; only `what` is lowered here. A start past the end
    // answers npos.
    if (from > lowerText.size()) return std::string::npos;
    return lowerText.find(LowerAscii(what), from);
}

// Matches are found in a lower-cased copy, and the original is copied between hits, so text
// outside the matches keeps its case; `what` must be given in lower case. The search resumes after
// each replaced span.
void ReplaceAllNoCase(std::string& s, const std::string& what, const std::string& with) {
    std::string lower = LowerAscii(s);
    std::string out;
    size_t pos = 0;
    for (size_t hit; (hit = lower.find(what, pos)) != std::string::npos; pos = hit + what.size())
        out.append(s, pos, hit - pos).append(with);
    out.append(s, pos, std::string::npos);
    s = std::move(out);
}

// Compares two digit runs as numbers of any length, with no overflow. Leading zeros are skipped,
// the longer run is larger, and runs of equal length compare digit by digit: "010" against "9"
// gives 1. An all-zero run becomes empty and so equals "0".
int CompareNumberRuns(const std::string& a, const std::string& b) {
    const size_t za = std::min(a.find_first_not_of('0'), a.size());
    const size_t zb = std::min(b.find_first_not_of('0'), b.size());
    const std::string_view va(a.data() + za, a.size() - za), vb(b.data() + zb, b.size() - zb);
    if (va.size() != vb.size()) return va.size() < vb.size() ? -1 : 1;
    const int c = va.compare(vb);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Uses the same numbers getCharType answers for whole parts: 1 for a digit, 3 for a period and 2
// for anything else.
fw::Integer CharClass(char c) {
    if (c == '.') return 3;
    if (c >= '0' && c <= '9') return 1;
    return 2;
}

} // namespace

MacPADVersionCheckSocket::MacPADVersionCheckSocket() {
    MaxPageBytes(UpdateAddress::kMaxReplyBytes);
}

String MacPADVersionCheckSocket::DownloadURL(fw::Integer index) const {
    if (index < 0 || index >= DownloadURLCount()) return String();
    return pDownloadURLs[static_cast<size_t>(index)];
}

void MacPADVersionCheckSocket::CheckVersion(const String& url, const String& currentVersion) {
    pCurrentVersion = fw::Lowercase(currentVersion);
    // The previous results are cleared first, so a check that fails at once leaves no stale
    // version or notes. pProductPageURL and the download list stay until the next reply is read.
    pNewVersion = String();
    pReleaseNotes = String();
    pErrorMessage = String();
    // Missing arguments and refused addresses finish at once, before any connection is made, and
    // still go through returnError, with code 1 or code 2 respectively.
    if (url.empty()) return returnError(1, "URL was not given");
    if (currentVersion.empty()) return returnError(1, "Current version was not given");
    if (!UpdateAddress::IsAllowed(url))
        return returnError(2, "Socket error " + std::to_string(UpdateAddress::kRefusedError));
    // m_running must be set before Get; otherwise the guards in the event handlers would ignore
    // this request's reply.
    m_running = true;
    TimeOutSocket::Get(url, fw::FolderItem(), kConnectTimeOutMs);
}

void MacPADVersionCheckSocket::returnError(fw::Integer code, const String& message) {
    // Clearing m_running first makes any later time-out, error or page event of the same request
    // do nothing.
    m_running = false;
    pErrorMessage = message;
    Close();
    Event_Finished(code);
}

void MacPADVersionCheckSocket::Event_Finished(fw::Integer code) {
    if (Finished) Finished(code);
}

void MacPADVersionCheckSocket::RaiseTimedOut() {
    // Ends the check, so that its owner always hears of it.
    if (m_running) returnError(2, "Socket error " + std::to_string(kTimedOutCode));
}

void MacPADVersionCheckSocket::RaiseError(fw::Integer code) {
    if (!m_running) return;
    returnError(2, "Socket error " + std::to_string(code));
}

String MacPADVersionCheckSocket::translateEntities(const String& text) {
    std::string s = text.str();
    ReplaceAllNoCase(s, "&lt;", "<");
    ReplaceAllNoCase(s, "&gt;", ">");
    ReplaceAllNoCase(s, "&quot;", "\"");
    ReplaceAllNoCase(s, "&amp;", "&");
    return String(std::move(s));
}

void MacPADVersionCheckSocket::Event_PageReceived(const String&, fw::Integer httpStatus,
                                                  const fw::InternetHeaders&, const String& content) {
    // A page that arrives after the check has ended is ignored.
    if (!m_running) return;
    String message;
    const fw::Integer code = ReadReply(httpStatus, content, message);
    // Every reply, good or bad, ends the check here, and codes 0 and 5 are passed with their
    // message too.
    returnError(code, message);
}

fw::Integer MacPADVersionCheckSocket::ReadReply(fw::Integer httpStatus, const String& content,
                                                String& message) {
    auto fail = [&](fw::Integer code, const char* text) {
        message = text;
        return code;
    };
    // Only a 404 status is judged before the body; a reply with any other status is read as a
    // body.
    if (httpStatus == 404) return fail(3, "404 error returned from server");
    const std::string& body = content.str();
    const size_t start = FindNoCase(LowerAscii(body), "<?xml", 0);
    if (start == std::string::npos) return fail(3, "File was not valid XML");
    // Anything before "<?xml" is dropped. `text` and `lower` have the same length, so positions
    // found in `lower` cut the same spans from `text`.
    const std::string text = body.substr(start);
    const std::string lower = LowerAscii(text);

    // The key is matched with the brackets around it, so only a whole key matches. The value runs
    // from after the next "<string>" (8 characters) to the next "<":
    // "<key>productVersion</key><string>2.1b3</string>" gives "2.1b3".
    const size_t key = FindNoCase(lower, ">productVersion<", 0);
    if (key == std::string::npos) return fail(4, "productVersion tag was not found");
    const size_t open = FindNoCase(lower, "<string>", key);
    if (open == std::string::npos) return fail(4, "string key after productVersion tag was not found");
    const size_t valueStart = open + 8;
    const size_t close = lower.find('<', valueStart);
    if (close == std::string::npos) return fail(4, "The closing tag for the version string was not found");
    pNewVersion = fw::Lowercase(translateEntities(text.substr(valueStart, close - valueStart)));

    // An optional key answers "" when any of its parts is missing, and the reply still succeeds.
    auto stringAfter = [&](const char* keyName) -> String {
        const size_t k = FindNoCase(lower, keyName, 0);
        if (k == std::string::npos) return String();
        const size_t o = FindNoCase(lower, "<string>", k);
        if (o == std::string::npos) return String();
        const size_t c = lower.find('<', o + 8);
        if (c == std::string::npos) return String();
        return translateEntities(text.substr(o + 8, c - o - 8));
    };
    pReleaseNotes = stringAfter(">productReleaseNotes<");
    pProductPageURL = stringAfter(">productPageURL<");

    pDownloadURLs.clear();
    const size_t dk = FindNoCase(lower, ">productDownloadURL<", 0);
    // Each search runs only when the one before it found something, so npos carries through and
    // the list is skipped.
    const size_t arr = dk == std::string::npos ? dk : FindNoCase(lower, "<array>", dk);
    const size_t arrEnd = arr == std::string::npos ? arr : FindNoCase(lower, "</array>", arr + 7);
    if (arrEnd != std::string::npos) {
        const size_t from = arr + 7;
        const std::string inner = lower.substr(from, arrEnd - from);
        // Each "<string>" inside the array adds one address, taken up to its "</string>". A
        // "<string>" without a closing tag ends the list.
        size_t s = inner.find("<string>");
        size_t e = s == std::string::npos ? s : inner.find("</string>", s + 8);
        while (s != std::string::npos && e != std::string::npos) {
            pDownloadURLs.push_back(translateEntities(text.substr(from + s + 8, e - s - 8)));
            s = inner.find("<string>", e);
            e = s == std::string::npos ? s : inner.find("</string>", s + 8);
        }
    }

    // Code 5 only when the version found is strictly newer; an equal or older one gives 0.
    if (compareVersion(pNewVersion, pCurrentVersion)) return fail(5, "New version found");
    return fail(0, "No new version");
}

// Classes one whole part: empty is text, "." is a period, and digits only are a number, so "0" and
// "007" are numbers.
fw::Integer MacPADVersionCheckSocket::getCharType(const String& part) {
    const std::string& s = part.str();
    if (s.empty()) return 2;
    if (s == ".") return 3;
    const bool digits = std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) return 2;
    // A run of two or more zeros is a text part ("00" of 1.00).
    if (s == "0" || s.find_first_not_of('0') != std::string::npos) return 1;
    return 2;
}

// Cuts at every change of class, and after every period, so ".." gives two parts: "1.10b2" gives
// "1", ".", "10", "b", "2". An empty version gives one empty part, which counts as text.
void MacPADVersionCheckSocket::splitVersion(const String& version, std::vector<String>& parts) {
    parts.clear();
    const std::string& s = version.str();
    if (s.empty()) {
        parts.emplace_back();
        return;
    }
    std::string current(1, s[0]);
    fw::Integer previous = CharClass(s[0]);
    for (size_t i = 1; i < s.size(); ++i) {
        const fw::Integer cls = CharClass(s[i]);
        if (cls != previous || previous == 3) {
            parts.emplace_back(current);
            current.assign(1, s[i]);
        } else {
            current.push_back(s[i]);
        }
        previous = cls;
    }
    parts.emplace_back(current);
}

// Parts at the same position are compared by class, and the first difference decides. Numbers
// compare by value and periods match each other.
fw::Boolean MacPADVersionCheckSocket::compareVersion(const String& a, const String& b) {
    std::vector<String> pa, pb;
    splitVersion(a, pa);
    splitVersion(b, pb);
    const size_t n = std::min(pa.size(), pb.size());
    for (size_t i = 0; i < n; ++i) {
        const fw::Integer ca = getCharType(pa[i]), cb = getCharType(pb[i]);
        if (ca == 1 && cb == 1) {
            const int c = CompareNumberRuns(pa[i].str(), pb[i].str());
            if (c != 0) return c > 0;
        } else if (ca == 2 && cb == 2) {
            // Text parts compare by byte value, so "b" is newer than "a". CheckVersion and
            // ReadReply lower-case both versions before they get here.
            const int c = pa[i].str().compare(pb[i].str());
            if (c != 0) return c > 0;
        } else if (ca == 3 && cb == 3) {
            continue;
        } else if (ca == 2) {
            return false;
        } else if (cb == 2) {
            return true;
        } else {
            return ca == 1; // number against period
        }
    }
    // When one side has parts left over, its next part decides. Text makes the longer side older,
    // as in "1.0b1" against "1.0", which answers false. A number or a period makes it newer, as in
    // "1.0.1" against "1.0", which answers true.
    if (pa.size() == pb.size()) return false;
    const bool aLonger = pa.size() > pb.size();
    const fw::Integer next = getCharType(aLonger ? pa[n] : pb[n]);
    if (next == 2) return !aLonger;
    return aLonger;
}
