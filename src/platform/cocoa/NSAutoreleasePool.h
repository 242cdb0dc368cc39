#pragma once
// NSAutoreleasePool: owns one Cocoa autorelease pool, released with the object.
#include "framework/core/Types.h"

class NSAutoreleasePool {
public:
    // Raises a RuntimeException (no message) when the pool cannot be made.
    NSAutoreleasePool();
    virtual ~NSAutoreleasePool();
    NSAutoreleasePool(const NSAutoreleasePool&) = delete;
    NSAutoreleasePool& operator=(const NSAutoreleasePool&) = delete;

private:
    fw::Integer ObjCRef = 0;
};
