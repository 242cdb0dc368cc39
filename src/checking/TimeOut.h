#pragma once
// TimeOut: the single-shot connect watchdog of one TimeOutSocket. It starts
// when made; when it fires before the connection is made it disconnects its
// socket and makes it raise TimedOut. Its reference to the socket never keeps
// the socket alive and is cleared when it fires or is destroyed.
#include "framework/threads/Timer.h"

class TimeOutSocket;

class TimeOut : public fw::Timer {
public:
    TimeOut(TimeOutSocket* socket, fw::Integer periodMs);
    ~TimeOut() override;

    TimeOutSocket* MySock = nullptr;

protected:
    void Event_Action() override;
};
