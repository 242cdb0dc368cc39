#pragma once
// SitePattern: the regular expression that recognises a web site's URLs among
// search results, and the test of one result URL against it.
//
// The URL's own text is matched literally (every regular-expression character
// in it is escaped); the pattern adds the optional "s" of the scheme, up to
// three w's and dots before the host when www is treated alike (anchored at
// the start), and an index page at the end for an exact match.
#include "framework/core/String.h"

namespace SitePattern {

// The pattern for `url`. With treatWWW and a URL without "://", `badFormat` is
// set and the URL is answered unchanged.
fw::String Build(const fw::String& url, bool treatWWW, bool exactMatch, bool& badFormat);

// Escapes the regular-expression characters of `text`.
fw::String Escape(const fw::String& text);

// True when `resultURL`, which the pattern matched with `matchLength`
// characters, belongs to the site: always with an exact match; otherwise
// unless the character just after that length, counted from the start of the
// URL, is ".".
bool IsOwnMatch(const fw::String& resultURL, fw::Integer matchLength, bool exactMatch);

} // namespace SitePattern
