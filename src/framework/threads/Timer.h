#pragma once
// fw::Timer: raises its event Action on the GUI thread every Period
// milliseconds (Mode 2), once (Mode 1, after which Mode reads 0), or not at all
// (Mode 0). Actions also arrive while a modal loop runs. Mode 0 and destruction
// guarantee that no later Action arrives, even one already due. Changing the
// Period of a running timer restarts its countdown; Reset restarts it too.
// An exception that escapes Action goes to the unhandled-exception handler.
#include "framework/core/Types.h"

#include <functional>
#include <memory>

class QTimer;

namespace fw {

class Timer {
public:
    static constexpr Integer ModeOff = 0;
    static constexpr Integer ModeSingle = 1;
    static constexpr Integer ModeMultiple = 2;

    Timer();
    virtual ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    Integer Period() const { return m_period; }
    void Period(Integer ms);
    Integer Mode() const { return m_mode; }
    // Any value other than 1 or 2 switches the timer off. Switching a stopped
    // timer on starts a full period; switching between 1 and 2 keeps the countdown.
    void Mode(Integer mode);
    // Restarts the countdown of a running timer; a stopped one stays stopped.
    void Reset();

    // Event Action.
    std::function<void()> Action;

protected:
    virtual void Event_Action();

private:
    void Fire();

    std::unique_ptr<QTimer> m_timer;
    Integer m_period = 1000;
    Integer m_mode = ModeOff;
    std::shared_ptr<bool> m_alive; // false once destroyed, seen by an Action still on the stack
    int m_firingDepth = 0;
};

} // namespace fw
