#pragma once
// Running applications by creator code.
#include "framework/core/String.h"

namespace Processes {

// Brings the first running application whose creator code equals `creator`
// (case ignored) to the front; False when none runs.
fw::Boolean BringProcessToFront(const fw::String& creator);

} // namespace Processes
