#pragma once
// Quoting of user text for SQL literals.
#include "framework/core/String.h"

namespace StringUtils {

// Every "'" doubled; no quotes are added around the result.
fw::String SQLify(const fw::String& text);

} // namespace StringUtils
