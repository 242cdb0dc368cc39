#include "CoreFoundation.h"

#include "macos/CoreFoundation.h"

namespace CoreFoundation {

void Retain(fw::Integer reference) {
    if (reference != 0) macos::CFRetain(static_cast<macos::CFTypeRef>(reference));
}

fw::Integer GetTypeOfObject(fw::Integer reference) {
    return static_cast<fw::Integer>(macos::CFGetTypeID(static_cast<macos::CFTypeRef>(reference)));
}

} // namespace CoreFoundation
