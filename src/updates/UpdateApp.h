#pragma once
// What the online updates read of the running application.
#include "framework/core/String.h"

namespace UpdateApp {

// The running version (the application object's LongVersion, else the product's).
fw::String LongVersion();
// The name under which the system shows the application file.
fw::String DisplayName();

} // namespace UpdateApp
