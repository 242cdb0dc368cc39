#pragma once
// TimeOutSocket: the HTTP client of every web request of the application. An
// asynchronous GET to memory or to a file with a watchdog that gives up when
// the connection is not made within the given time.
//
// Events for the owner: TimedOut (the watchdog fired; the socket is already
// disconnected), Connected and Error(code) (socket-level failures; HTTP
// statuses are replies, never errors). The base's other events reach the
// owner unchanged. At most one of Error and TimedOut comes for one request.
// Once connected no time-out of this class applies; the base socket's idle
// time-out ends a stalled request with Error(104).
//
// A subclass handles the three events by overriding RaiseTimedOut,
// RaiseConnected and RaiseError; their defaults raise them to the owner.
#include "TimeOut.h"

#include "framework/net/HTTPSocket.h"

#include <memory>

class TimeOutSocket : public fw::HTTPSocket {
public:
    TimeOutSocket();
    ~TimeOutSocket() override;

    // timeoutMs <= 0 arms no watchdog (an earlier one stays as it is). A nil
    // file collects the body in memory (PageReceived); else DownloadComplete.
    void Get(const fw::String& url, const fw::FolderItem& file, fw::Integer timeoutMs);
    using fw::HTTPSocket::Get;

    // Called by the watchdog only.
    void mTimeOut();

    // Event TimedOut. Connected and Error are the base's slots.
    std::function<void()> TimedOut;

    // The watchdog of the request in progress; null when none is held.
    const TimeOut* MyTimer() const { return m_timer.get(); }

protected:
    void Event_Connected() override;
    void Event_Error(fw::Integer code) override;

    virtual void RaiseTimedOut();
    virtual void RaiseConnected();
    virtual void RaiseError(fw::Integer code);

private:
    std::unique_ptr<TimeOut> m_timer;
};
