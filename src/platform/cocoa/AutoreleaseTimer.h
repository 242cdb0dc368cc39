#pragma once
// AutoreleaseTimer: keeps one autorelease pool in place and replaces it every
// second (the old pool is released before the new one is made).
#include "framework/threads/Timer.h"

#include <memory>

class NSAutoreleasePool;

class AutoreleaseTimer : public fw::Timer {
public:
    AutoreleaseTimer();
    ~AutoreleaseTimer() override;

protected:
    void Event_Action() override;

private:
    std::unique_ptr<NSAutoreleasePool> Pool;
};
