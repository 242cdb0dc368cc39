/*
 * Counted re-entrant lock: taking a free section records its owner fiber (null on the main flow)
 * and adds the section to that fiber's held list, which the scheduler empties when the fiber ends;
 * a busy section is waited for through Scheduler::WaitFor.
 */
#include "CriticalSection.h"

#include "PaintInProgress.h"
#include "Scheduler.h"
#include "framework/core/RuntimeException.h"

#include <algorithm>

namespace fw {

using detail::Fiber;
using detail::Scheduler;

CriticalSection::~CriticalSection() {
    // Drops itself from the owner's held list so the scheduler never releases a destroyed section.
    if (m_count > 0 && m_owner != nullptr) std::erase(m_owner->held, this);
}

void CriticalSection::Enter() {
    Scheduler& s = Scheduler::Instance();
    Fiber* me = s.Current();
    while (!IsFreeFor(me)) {
        if (!s.CanSwitchOut(me)) {
            // The waiter blocks where it stands, so the holder must be a thread
            // that can still be resumed meanwhile.
            const bool holderCanRun = m_owner != nullptr && !m_owner->active && !PaintInProgress::Active();
            if (!holderCanRun)
                throw IllegalLockingException("The critical section is held by code that cannot go on "
                                              "until this wait ends");
        }
        s.WaitFor(this, [this, me] { return IsFreeFor(me); });
    }
    Take(me);
}

void CriticalSection::Leave() {
    Fiber* me = Scheduler::Instance().Current();
    if (m_count == 0 || m_owner != me)
        throw IllegalLockingException("The critical section is not held by this thread");
    // Nested holds only lower the count; the last Leave clears the owner, and Arm lets waiting
    // fibers be resumed.
    if (--m_count > 0) return;
    if (m_owner != nullptr) std::erase(m_owner->held, this);
    m_owner = nullptr;
    Scheduler::Instance().Arm();
}

Boolean CriticalSection::TryEnter() {
    Fiber* me = Scheduler::Instance().Current();
    if (!IsFreeFor(me)) return false;
    Take(me);
    return true;
}

void CriticalSection::Take(Fiber* f) {
    if (m_count == 0) {
        m_owner = f;
        if (f != nullptr) f->held.push_back(this);
    }
    ++m_count;
}

// The scheduler calls this after it has already emptied the fiber's held list.
void CriticalSection::ReleaseForEndedOwner() {
    m_owner = nullptr;
    m_count = 0;
}

} // namespace fw
