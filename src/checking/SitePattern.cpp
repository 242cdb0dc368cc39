/*
 * Keeps the site pattern as a list of pieces, each either literal URL text or finished pattern
 * text, so that only the URL's own text gets escaped when the pieces are joined. Build first
 * splits off the www part, then swaps in the optional-s scheme, trims one trailing slash and adds
 * the exact-match tail.
 */
#include "SitePattern.h"

#include <cstring>
#include <string>
#include <vector>

namespace SitePattern {

namespace {

struct Piece {
    std::string text;
    bool literal;
};

// Case-insensitive search for ASCII `find` in `s` from `from`.
size_t FindCI(const std::string& s, std::string_view find, size_t from = 0) {
    // An empty `find`, or an `s` shorter than it, never matches.
    if (find.empty() || s.size() < find.size()) return std::string::npos;
    for (size_t i = from; i + find.size() <= s.size(); ++i) {
        size_t k = 0;
        while (k < find.size() && std::tolower(static_cast<unsigned char>(s[i + k])) ==
                                      std::tolower(static_cast<unsigned char>(find[k])))
            ++k;
        if (k == find.size()) return i;
    }
    return std::string::npos;
}

// Replaces the first occurrence of `find` inside a literal piece by the
// pattern text `with`.
void ReplaceFirstLiteral(std::vector<Piece>& pieces, std::string_view find, const std::string& with) {
    for (size_t p = 0; p < pieces.size(); ++p) {
        if (!pieces[p].literal) continue;
        const size_t at = FindCI(pieces[p].text, find);
        if (at == std::string::npos) continue;
        Piece before{pieces[p].text.substr(0, at), true};
        Piece after{pieces[p].text.substr(at + find.size()), true};
        pieces[p] = Piece{with, false};
        pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(p) + 1, after);
        // `after` goes in first, while `p` still marks the replacement; empty before and after
        // pieces are kept and join as nothing.
        pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(p), before);
        return;
    }
}

} // namespace

fw::String Escape(const fw::String& text) {
    std::string out;
    for (char c : text.str()) {
        // strchr also finds its string's terminator, so "\0" is excluded explicitly.
        if (c != '\0' && std::strchr("\\^$.|?*+()[]{}", c)) out += '\\';
        out += c;
    }
    return fw::String(std::move(out));
}

fw::String Build(const fw::String& url, bool treatWWW, bool exactMatch, bool& badFormat) {
    badFormat = false;
    std::vector<Piece> pieces{{url.str(), true}};
    if (treatWWW) {
        std::string& s = pieces[0].text;
        size_t at = FindCI(s, "://www.");
        if (at == std::string::npos) {
            const size_t sep = FindCI(s, "://");
            if (sep == std::string::npos) {
                badFormat = true;
                return url;
            }
            s.insert(sep + 3, "www.");
            at = sep;
        }
        // "://" stays literal text; the "www." becomes the optional w's and dots.
        Piece head{s.substr(0, at + 3), true};
        Piece tail{s.substr(at + 7), true};
        pieces = {{"^", false}, head, {"w{0,3}\\.*", false}, tail};
    }
    ReplaceFirstLiteral(pieces, "http://", "http[s]?://");
    ReplaceFirstLiteral(pieces, "https://", "http[s]?://");
    std::string pattern;
    for (const Piece& p : pieces)
        pattern += p.literal ? Escape(fw::String(p.text)).str() : p.text;
    if (!pattern.empty() && pattern.back() == '/') pattern.pop_back();
    if (exactMatch) pattern += "\\/*((index|main)\\.(html|php|shtml|htm|asp|aspx))*$";
    return fw::String(std::move(pattern));
}

bool IsOwnMatch(const fw::String& resultURL, fw::Integer matchLength, bool exactMatch) {
    if (exactMatch) return true;
    return fw::Mid(resultURL, matchLength + 1, 1).str() != ".";
}

} // namespace SitePattern
