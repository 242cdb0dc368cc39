#pragma once
// Reference operations shared by the Core Foundation wrappers.
#include "framework/core/Types.h"

namespace CoreFoundation {

// CFRetain of the reference; nothing for 0.
void Retain(fw::Integer reference);
// The Core Foundation type id of the reference (not tested for 0).
fw::Integer GetTypeOfObject(fw::Integer reference);

} // namespace CoreFoundation
