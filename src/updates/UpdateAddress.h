#pragma once
// Addresses of the maker's web service and the rule every request of the
// online updates follows: https (the peer's certificate and host name are
// verified by the socket), or plain http to a loopback address only.
#include "framework/core/String.h"

namespace UpdateAddress {

inline constexpr const char* kVersionDescriptorPath = "/pads/rankvanePAD.plist";

// The web service's address with `path` appended (one "/" between them).
fw::String ServiceURL(const fw::String& path);
fw::String VersionDescriptorURL();

// True when `url` may be requested: an https address, or an http address
// whose host is a loopback IP literal (127.0.0.0/8 or ::1). Anything else is
// refused before a connection is tried, as socket error 101.
fw::Boolean IsAllowed(const fw::String& url);

inline constexpr fw::Integer kRefusedError = 101;
// Replies read into memory stop here (1 MiB).
inline constexpr fw::Int64 kMaxReplyBytes = 1024 * 1024;

} // namespace UpdateAddress
