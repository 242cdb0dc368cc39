#pragma once
// Holds the report's section lock for one scope and leaves it on every way
// out, exceptions and killed threads included. A nil lock holds nothing.
#include "framework/threads/CriticalSection.h"

class SectionLockGuard {
public:
    explicit SectionLockGuard(fw::CriticalSection* cs) : m_cs(cs) {
        if (m_cs) m_cs->Enter();
    }
    ~SectionLockGuard() {
        if (m_cs) m_cs->Leave();
    }
    SectionLockGuard(const SectionLockGuard&) = delete;
    SectionLockGuard& operator=(const SectionLockGuard&) = delete;

private:
    fw::CriticalSection* m_cs;
};
