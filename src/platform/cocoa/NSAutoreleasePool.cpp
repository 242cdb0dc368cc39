/*
 * Owns one Cocoa autorelease pool. The constructor sends alloc and then init, raising when either
 * answers 0. The destructor sends release, swallows any RuntimeException and zeroes the reference.
 */
#include "platform/cocoa/NSAutoreleasePool.h"

#include "framework/core/RuntimeException.h"
#include "macos/CocoaRuntime.h"
#include "platform/cocoa/Cocoa.h"

NSAutoreleasePool::NSAutoreleasePool() {
    ObjCRef = macos::objc_msgSend(Cocoa::ClassRef("NSAutoreleasePool"), Cocoa::Selector("alloc"));
    if (ObjCRef == 0) throw fw::RuntimeException();
    ObjCRef = macos::objc_msgSend(ObjCRef, Cocoa::Selector("init"));
    if (ObjCRef == 0) throw fw::RuntimeException();
}

NSAutoreleasePool::~NSAutoreleasePool() {
    if (ObjCRef == 0) return;
    try {
        macos::objc_msgSend(ObjCRef, Cocoa::Selector("release"));
    } catch (const fw::RuntimeException&) {
        // a destructor never raises
    }
    ObjCRef = 0;
}
