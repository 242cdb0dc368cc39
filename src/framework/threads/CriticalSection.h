#pragma once
// fw::CriticalSection: a lock between cooperative threads and the main flow.
// Re-entrant for its owner (counted). A thread waits for it by yielding; the
// main flow waits by running the other threads and events (no user input).
// When the thread that holds it ends (normally, by an exception, or killed)
// the section is released. Destroy a section only when nobody waits on it.
#include "framework/core/Types.h"

namespace fw {

namespace detail {
class Fiber;
class Scheduler;
} // namespace detail

class CriticalSection {
public:
    CriticalSection() = default;
    ~CriticalSection();
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;

    // Waits until no one else holds the section, then holds it once more.
    // Raises IllegalLockingException when the wait could never end (the holder
    // cannot run before the waiter gives way).
    void Enter();
    // Raises IllegalLockingException when the caller does not hold the section.
    void Leave();
    // Holds the section when that is possible without waiting.
    Boolean TryEnter();

private:
    friend class detail::Scheduler;
    bool IsFreeFor(const detail::Fiber* f) const { return m_count == 0 || m_owner == f; }
    void Take(detail::Fiber* f);
    void ReleaseForEndedOwner();

    detail::Fiber* m_owner = nullptr; // null: the main flow (while m_count > 0)
    Integer m_count = 0;
};

} // namespace fw
