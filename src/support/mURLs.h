#pragma once
// URL text helpers. Several of them write their steps to the debug log.
#include "framework/core/String.h"

namespace mURLs {

// Host without "www." and scheme, followed by "/" when the URL had a path.
fw::String GetDomainName(const fw::String& url);
// The host without its first label where that label is a subdomain.
fw::String GetDomainNoSubDomain(const fw::String& urlOrHost);
// The value of query parameter `name`, "" when absent.
fw::String GetValueForVariable(const fw::String& url, const fw::String& name);
// Scheme and host of a remote URL; "" for any other.
fw::String GoToRoot(const fw::String& url);
// The URL one path level up.
fw::String GoUpDirectory(const fw::String& url);
// The last path component; "" when the URL ends with "/".
fw::String GetCurrentDirectoryName(const fw::String& url);
fw::Boolean IsRemoteAddress(const fw::String& url);

} // namespace mURLs
