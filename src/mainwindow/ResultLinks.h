#pragma once
// ResultLinks: the addresses the results table opens. Only absolute http and
// https addresses reach the browser; a keyword goes into a search address
// form-encoded. The web search pages of the two search services reached
// through their APIs are settings.
#include "framework/core/String.h"

namespace ResultLinks {

// Web search pages of the services whose engines carry "[^YID]" and "[^BID]".
inline fw::String YIDWebPageHost = "http://search.yahoo.com";
inline fw::String BIDWebPageHost = "http://www.bing.com";

// Blanks become "+", every byte but letters, digits and "-._~" becomes %XX.
fw::String FormEncode(const fw::String& text);
// True when `url` is an absolute http or https address.
fw::Boolean IsWebAddress(const fw::String& url);
// Hands a web address to the browser; anything else (empty, another scheme) is ignored.
void OpenWebAddress(const fw::String& url);

} // namespace ResultLinks
