#include "TimeOut.h"

#include "TimeOutSocket.h"

TimeOut::TimeOut(TimeOutSocket* socket, fw::Integer periodMs) : MySock(socket) {
    Period(periodMs);
    Mode(ModeSingle);
}

TimeOut::~TimeOut() {
    MySock = nullptr;
    Mode(ModeOff);
}

void TimeOut::Event_Action() {
    TimeOutSocket* sock = MySock;
    if (!sock) return;
    // Cleared first: the owner's TimedOut handler may start a new request,
    // which destroys this watchdog.
    MySock = nullptr;
    sock->Disconnect();
    sock->mTimeOut();
}
