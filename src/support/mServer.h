#pragma once
#include "framework/core/String.h"

namespace mServer {

// English text for a socket error code (100-107) or an HTTP status; other
// codes give their decimal text.
fw::String ReturnSocketError(fw::Integer code);

} // namespace mServer
