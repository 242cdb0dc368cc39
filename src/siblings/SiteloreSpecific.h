#pragma once
// Adding the domain product's domains to the rank tracker.
#include "framework/core/String.h"

namespace SiteloreSpecific {

// Adds `url` as a new web site through the main window's site list (made when
// there is none), exactly as given.
void AddURLPressed(const fw::String& url);

} // namespace SiteloreSpecific
