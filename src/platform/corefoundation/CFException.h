#pragma once
// Failure of a Core Foundation wrapper operation: the operation and the
// wrapper class it belongs to are its whole content (no message, no number).
#include "framework/core/RuntimeException.h"

class CFException : public fw::RuntimeException {
public:
    CFException(const fw::String& methodName, const fw::String& className)
        : ClassName(className), MethodName(methodName) {}
    fw::String Type() const override { return "CFException"; }

    fw::String ClassName;
    fw::String MethodName;
};
