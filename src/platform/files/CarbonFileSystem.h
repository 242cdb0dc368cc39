#pragma once
// File Manager names: the resource fork's name and the result of asking it.
#include "framework/core/String.h"

namespace CarbonFileSystem {

// The resource fork's name as UTF-16 text; "" on failure (see LastError).
fw::String GetResForkName();
fw::Integer LastError();

} // namespace CarbonFileSystem
