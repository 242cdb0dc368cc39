#pragma once
// The colour picker: shows `colour` with `prompt` as its title; when the user
// confirms, stores the choice in `colour` and answers True.
#include "framework/core/Color.h"
#include "framework/core/String.h"

namespace fw {

Boolean SelectColor(Color& colour, const String& prompt);

} // namespace fw
