#pragma once
// The bridge to the Cocoa run time: loads the Cocoa environment at start-up
// (before 10.4 it also keeps an autorelease pool renewed every second) and
// turns class and selector names into run-time references.
#include "framework/core/String.h"
#include "framework/core/Types.h"

#include <memory>

class AutoreleaseTimer;

namespace Cocoa {

// The pool timer started by Initialize; nil when none was started.
extern std::unique_ptr<AutoreleaseTimer> AutoreleasePool;

void Initialize();
// Raises CocoaUnregisteredClassException when no class bears the name.
fw::Integer ClassRef(const fw::String& name);
// Raises CocoaUnregisteredSelectorException when the run time answers 0.
fw::Integer Selector(const fw::String& name);

} // namespace Cocoa
