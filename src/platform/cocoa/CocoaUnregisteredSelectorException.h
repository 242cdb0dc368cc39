#pragma once
// Raised when a selector name is not registered with the Cocoa run time.
#include "framework/core/RuntimeException.h"

class CocoaUnregisteredSelectorException : public fw::RuntimeException {
public:
    explicit CocoaUnregisteredSelectorException(const fw::String& name)
        : fw::RuntimeException("The selector " + name + " is not registered with the Cocoa runtime.") {}
    fw::String Type() const override { return "CocoaUnregisteredSelectorException"; }
};
