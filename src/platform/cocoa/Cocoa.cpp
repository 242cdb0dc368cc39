/*
 * Starts the Cocoa environment and turns class and selector names into run-time references,
 * raising an exception instead of handing back 0.
 */
#include "platform/cocoa/Cocoa.h"

#include "macos/CocoaRuntime.h"
#include "platform/cocoa/AutoreleaseTimer.h"
#include "platform/cocoa/CocoaUnregisteredClassException.h"
#include "platform/cocoa/CocoaUnregisteredSelectorException.h"
#include "platform/windows/CarbonDeclares.h"

namespace Cocoa {

std::unique_ptr<AutoreleaseTimer> AutoreleasePool;

void Initialize() {
    // Nothing is set up when Cocoa cannot be loaded, and no pool timer is started when IsTiger
    // answers true.
    if (!macos::NSApplicationLoad()) return;
    if (CarbonDeclares::IsTiger()) return;
    AutoreleasePool.reset(); // the old timer releases its pool first
    AutoreleasePool = std::make_unique<AutoreleaseTimer>();
}

fw::Integer ClassRef(const fw::String& name) {
    const fw::Integer ref = macos::objc_getClass(name);
    // Raising here means callers never receive a 0 class reference and need no check of their own.
    if (ref == 0) throw CocoaUnregisteredClassException(name);
    return ref;
}

fw::Integer Selector(const fw::String& name) {
    const fw::Integer ref = macos::sel_registerName(name);
    if (ref == 0) throw CocoaUnregisteredSelectorException(name);
    return ref;
}

} // namespace Cocoa
