/*
 * A repeating timer that fires every 1000 ms; each firing releases its current autorelease pool
 * and installs a fresh one.
 */
#include "platform/cocoa/AutoreleaseTimer.h"

#include "platform/cocoa/NSAutoreleasePool.h"

AutoreleaseTimer::AutoreleaseTimer() {
    Pool = std::make_unique<NSAutoreleasePool>();
    Mode(ModeMultiple);
    Period(1000);
}

AutoreleaseTimer::~AutoreleaseTimer() = default;

void AutoreleaseTimer::Event_Action() {
    Pool.reset();
    Pool = std::make_unique<NSAutoreleasePool>();
}
