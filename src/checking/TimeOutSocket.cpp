/*
 * Adds a connect watchdog to each GET. The TimeOut held in m_timer is destroyed on Connected and
 * on Error, so only one of TimedOut and Error reaches the owner.
 */
#include "TimeOutSocket.h"

TimeOutSocket::TimeOutSocket() = default;
TimeOutSocket::~TimeOutSocket() = default;

void TimeOutSocket::Get(const fw::String& url, const fw::FolderItem& file, fw::Integer timeoutMs) {
    // Replacing the watchdog destroys the earlier one, which can then no longer fire.
    if (timeoutMs > 0) m_timer = std::make_unique<TimeOut>(this, timeoutMs);
    fw::HTTPSocket::Get(url, file);
}

void TimeOutSocket::mTimeOut() {
    Disconnect();
    RaiseTimedOut();
}

void TimeOutSocket::Event_Connected() {
    m_timer.reset();
    RaiseConnected();
}

void TimeOutSocket::Event_Error(fw::Integer code) {
    m_timer.reset();
    RaiseError(code);
}

void TimeOutSocket::RaiseTimedOut() {
    // The handler is copied first, so replacing TimedOut inside it does not destroy the function
    // that is running.
    if (auto handler = TimedOut) handler();
}
void TimeOutSocket::RaiseConnected() {
    fw::HTTPSocket::Event_Connected();
}
void TimeOutSocket::RaiseError(fw::Integer code) {
    fw::HTTPSocket::Event_Error(code);
}
