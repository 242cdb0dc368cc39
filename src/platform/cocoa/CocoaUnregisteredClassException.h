#pragma once
// Raised when a class name is not registered with the Cocoa run time.
#include "framework/core/RuntimeException.h"

class CocoaUnregisteredClassException : public fw::RuntimeException {
public:
    explicit CocoaUnregisteredClassException(const fw::String& name)
        : fw::RuntimeException("The class " + name + " is not registered with the Cocoa runtime.") {}
    fw::String Type() const override { return "CocoaUnregisteredClassException"; }
};
