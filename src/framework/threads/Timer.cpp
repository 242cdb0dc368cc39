#include "Timer.h"

#include "framework/core/RuntimeException.h"
#include "framework/core/Unhandled.h"

#include <QTimer>

#include <algorithm>

namespace fw {

Timer::Timer() : m_timer(std::make_unique<QTimer>()), m_alive(std::make_shared<bool>(true)) {
    m_timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] { Fire(); });
}

Timer::~Timer() {
    *m_alive = false;
    m_timer->stop();
    QObject::disconnect(m_timer.get(), nullptr, nullptr, nullptr);
    // Destroyed by its own Action: the Qt timer is still delivering that signal.
    if (m_firingDepth > 0) m_timer.release()->deleteLater();
}

void Timer::Period(Integer ms) {
    m_period = std::max<Integer>(ms, 0);
    if (m_mode != ModeOff) m_timer->start(m_period);
}

void Timer::Mode(Integer mode) {
    if (mode != ModeSingle && mode != ModeMultiple) mode = ModeOff;
    const Integer previous = m_mode;
    m_mode = mode;
    if (mode == ModeOff) {
        m_timer->stop();
        return;
    }
    m_timer->setSingleShot(mode == ModeSingle);
    if (previous == ModeOff || !m_timer->isActive()) m_timer->start(m_period);
}

void Timer::Reset() {
    if (m_mode != ModeOff) m_timer->start(m_period);
}

void Timer::Fire() {
    if (m_mode == ModeOff) return; // switched off after the expiry was already due
    if (m_mode == ModeSingle) {
        m_mode = ModeOff;
        m_timer->stop();
    }
    const std::shared_ptr<bool> alive = m_alive;
    ++m_firingDepth;
    try {
        Guarded([this] { Event_Action(); });
    } catch (const ThreadEndException&) {
        // A killed thread's Action: the thread unwinds at its next yield, not through Qt.
    }
    if (*alive) --m_firingDepth;
}

void Timer::Event_Action() {
    if (Action) Action();
}

} // namespace fw
