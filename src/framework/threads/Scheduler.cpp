#include "Scheduler.h"

#include "CriticalSection.h"
#include "FiberStackPool.h"
#include "PaintInProgress.h"
#include "Thread.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/Unhandled.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <boost/context/detail/exception.hpp>

#include <algorithm>
#include <cxxabi.h>
#include <dlfcn.h>
#include <exception>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#define FW_ASAN_FIBERS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FW_ASAN_FIBERS 1
#endif
#endif
#ifdef FW_ASAN_FIBERS
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace fw::detail {

namespace {

#if !defined(__GLIBCXX__) || defined(__ARM_EABI_UNWINDER__)
#error "The per-fiber exception state is laid out for libstdc++ without the ARM EABI unwinder."
#endif

// libstdc++'s per-thread exception globals (unwind-cxx.h) on this target.
struct EhGlobals {
    void* caughtExceptions;
    unsigned int uncaughtExceptions;
};

Fiber::ExceptionState ExchangeExceptionState(const Fiber::ExceptionState& next) {
    auto* g = reinterpret_cast<EhGlobals*>(abi::__cxa_get_globals());
    Fiber::ExceptionState previous{g->caughtExceptions, g->uncaughtExceptions};
    g->caughtExceptions = next.caught;
    g->uncaughtExceptions = next.uncaught;
    return previous;
}

constexpr auto kWaitPoll = std::chrono::milliseconds(1);

// AddressSanitizer has to be told of every stack switch: an exception thrown
// on a fiber's stack clears the poisoning of "the rest of the stack", and
// without the note it takes the thread's own stack for the current one and
// later reports the fiber's dead frames as stack use after scope. Each switch
// is bracketed: StartSwitch just before it on the old stack (a null `fake`
// when the old stack is left for good), FinishSwitch just after it on the new.
inline void StartSwitch(void** fake, const void* bottom, std::size_t bytes) {
#ifdef FW_ASAN_FIBERS
    __sanitizer_start_switch_fiber(fake, bottom, bytes);
#else
    (void)fake, (void)bottom, (void)bytes;
#endif
}

inline void FinishSwitch(void* fake, const void** fromBottom, std::size_t* fromBytes) {
#ifdef FW_ASAN_FIBERS
    __sanitizer_finish_switch_fiber(fake, fromBottom, fromBytes);
#else
    (void)fake, (void)fromBottom, (void)fromBytes;
#endif
}

// The stack allocator of one fiber: a pooled stack, whose bounds the fiber
// keeps for the switch notes. While in use, the stack is a root of the leak
// checker (a suspended fiber's locals hold memory as the running code's do);
// it goes back to the pool clean, so that shadow state of its last owner
// never shows through in the next.
class NotedStack {
public:
    explicit NotedStack(Fiber* f) : m_pool(f->stackSize), m_fiber(f) {}

    boost::context::stack_context allocate() {
        boost::context::stack_context sc = m_pool.allocate();
        m_fiber->stackBytes = sc.size;
        m_fiber->stackBottom = static_cast<const char*>(sc.sp) - sc.size;
#ifdef FW_ASAN_FIBERS
        __lsan_register_root_region(m_fiber->stackBottom, sc.size);
#endif
        return sc;
    }

    void deallocate(boost::context::stack_context& sc) noexcept {
#ifdef FW_ASAN_FIBERS
        char* bottom = static_cast<char*>(sc.sp) - sc.size;
        __lsan_unregister_root_region(bottom, sc.size);
        ASAN_UNPOISON_MEMORY_REGION(bottom, sc.size);
#endif
        m_pool.deallocate(sc);
    }

private:
    FiberStackPool m_pool;
    Fiber* m_fiber; // read only while the fiber is being made
};

// Resets a blocking mark of a fiber on every way out of a wait.
template <class F> struct OnExit {
    F f;
    ~OnExit() { f(); }
};
template <class F> OnExit(F) -> OnExit<F>;

} // namespace

Scheduler& Scheduler::Instance() {
    // Never destroyed: fibers still suspended at exit are left as they are
    // rather than unwound after the rest of the program has gone.
    static Scheduler* scheduler = new Scheduler();
    return *scheduler;
}

Scheduler::Scheduler()
    : m_guiThread(QThread::currentThread()),
      // Present when Qt dispatches through GLib: its dispatch depth also counts
      // plain processEvents() calls, which Qt's loop level does not.
      m_dispatchDepth(reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "g_main_depth"))) {}

int Scheduler::LoopLevel() const {
    // Both counts only grow while code nests event processing on one stack.
    return m_guiThread->loopLevel() + (m_dispatchDepth != nullptr ? m_dispatchDepth() : 0);
}

bool Scheduler::AtBase(const Fiber* f) const {
    return LoopLevel() == f->baseLoopLevel;
}

bool Scheduler::CanSwitchOut(const Fiber* f) const {
    return f != nullptr && f == m_current && !PaintInProgress::Active() && AtBase(f);
}

bool Scheduler::ThresholdPassed() const {
    return m_threshold.count() <= 0 || Clock::now() - m_lastSwitch >= m_threshold;
}

void Scheduler::NoteSwitch() {
    if (m_threshold.count() > 0) m_lastSwitch = Clock::now();
}

void Scheduler::Threshold(std::chrono::nanoseconds t) {
    m_threshold = t;
    m_lastSwitch = Clock::now() - t; // the next yield may switch
}

bool Scheduler::IsReady(const Fiber* f) const {
    if (f->finished || f->active) return false;
    if (f->killed) return true;
    if (f->suspended) return false;
    if (f->sleepUntil != Clock::time_point{} && Clock::now() < f->sleepUntil) return false;
    if (f->waitingOn != nullptr && !f->waitingOn->IsFreeFor(f)) return false;
    return true;
}

void Scheduler::Start(const std::shared_ptr<Fiber>& f) {
    namespace ctx = boost::context;
    Fiber* raw = f.get();
    f->context = ctx::fiber(std::allocator_arg, NotedStack(raw),
                            [this, raw](ctx::fiber&& caller) { return Main(raw, std::move(caller)); });
    m_fibers.push_back(f);
    Arm();
}

boost::context::fiber Scheduler::Main(Fiber* f, boost::context::fiber&& caller) {
    f->caller = std::move(caller);
    FinishSwitch(nullptr, &f->callerBottom, &f->callerBytes);
    if (!f->killed && f->owner != nullptr) {
        try {
            f->owner->Event_Run();
        } catch (const boost::context::detail::forced_unwind&) {
            throw;
        } catch (const ThreadEndException&) {
            // Killed: the unwinding is the whole point.
        } catch (...) {
            RaiseCurrentAsUnhandled();
        }
    }
    StartSwitch(nullptr, f->callerBottom, f->callerBytes); // this stack is left for good
    return std::move(f->caller);
}

void Scheduler::Resume(Fiber* f) {
    Fiber* previous = m_current;
    f->active = true;
    f->baseLoopLevel = LoopLevel();
    m_current = f;
    const Fiber::ExceptionState mine = ExchangeExceptionState(f->exceptions);
    // Keep the tick running: should the fiber open a nested event loop, the
    // other fibers go on inside it.
    if (m_timer && !m_timer->isActive()) m_timer->start(0);
    NoteSwitch();

    void* fake = nullptr;
    StartSwitch(&fake, f->stackBottom, f->stackBytes);
    f->context = std::move(f->context).resume();
    FinishSwitch(fake, nullptr, nullptr);

    f->exceptions = ExchangeExceptionState(mine);
    m_current = previous;
    f->active = false;
    NoteSwitch();
    if (!f->context) OnFinished(f);
}

void Scheduler::SwitchOut(Fiber* f) {
    StartSwitch(&f->fakeStack, f->callerBottom, f->callerBytes);
    f->caller = std::move(f->caller).resume();
    FinishSwitch(f->fakeStack, &f->callerBottom, &f->callerBytes);
}

void Scheduler::ThrowIfKilled(Fiber* f) {
    // Never while an exception is already unwinding this fiber (that would terminate).
    if (f->killed && std::uncaught_exceptions() == 0) throw ThreadEndException("The thread was killed");
}

void Scheduler::OnFinished(Fiber* f) {
    f->finished = true;
    f->suspended = false;
    f->sleepUntil = Clock::time_point{};
    f->waitingOn = nullptr;
    ReleaseSections(f);
    Compact();
}

void Scheduler::ReleaseSections(Fiber* f) {
    if (f->held.empty()) return;
    const std::vector<CriticalSection*> held = std::move(f->held);
    f->held.clear();
    for (CriticalSection* cs : held)
        cs->ReleaseForEndedOwner();
    Arm();
}

void Scheduler::Compact() {
    if (m_sliceDepth > 0) return;
    std::erase_if(m_fibers, [](const std::shared_ptr<Fiber>& f) { return f->finished; });
}

void Scheduler::RunReadySlice() {
    if (PaintInProgress::Active()) return;
    ++m_sliceDepth;
    // Fibers started during this pass get their first slice in the next one.
    const size_t count = m_fibers.size();
    for (size_t i = 0; i < count; ++i) {
        // The list keeps the fiber alive: entries are dropped only between passes.
        Fiber* f = m_fibers[i].get();
        if (IsReady(f)) Resume(f);
    }
    --m_sliceDepth;
    Compact();
}

void Scheduler::Yield() {
    if (PaintInProgress::Active()) return;
    Fiber* f = m_current;
    if (f == nullptr) {
        if (m_fibers.empty() || !ThresholdPassed()) return;
        RunReadySlice();
        return;
    }
    if (!f->killed && !ThresholdPassed()) return; // the common, cheap case
    if (!AtBase(f)) {
        // Code running in a nested event loop on this fiber's stack: run the
        // others; the fiber itself stays where it is, and a kill waits until
        // that loop has returned.
        if (ThresholdPassed()) RunReadySlice();
        return;
    }
    ThrowIfKilled(f);
    if (!ThresholdPassed()) return;
    SwitchOut(f);
    ThrowIfKilled(f);
}

void Scheduler::Kill(const std::shared_ptr<Fiber>& fiber) {
    std::shared_ptr<Fiber> f = fiber; // the unwinding may drop the caller's reference
    if (!f || f->finished) return;
    f->killed = true;
    if (f.get() == m_current) {
        if (CanSwitchOut(f.get())) ThrowIfKilled(f.get());
        return; // inside a nested loop or a paint: raised at its next yield
    }
    if (f->active || PaintInProgress::Active()) {
        Arm();
        return;
    }
    Resume(f.get());
    Arm();
}

void Scheduler::SleepCurrent(Clock::time_point deadline) {
    Fiber* f = m_current;
    if (CanSwitchOut(f)) {
        ThrowIfKilled(f);
        f->sleepUntil = deadline;
        OnExit reset{[f] { f->sleepUntil = Clock::time_point{}; }};
        Arm();
        while (Clock::now() < f->sleepUntil) {
            SwitchOut(f);
            ThrowIfKilled(f);
        }
        return;
    }
    if (f == nullptr) {
        BlockMainFlow(nullptr, deadline);
        return;
    }
    f->sleepUntil = deadline;
    OnExit reset{[f] { f->sleepUntil = Clock::time_point{}; }};
    BlockMainFlow([f] { return f->killed; }, deadline);
}

void Scheduler::SuspendCurrent() {
    Fiber* f = m_current;
    if (f == nullptr) return;
    if (CanSwitchOut(f)) {
        ThrowIfKilled(f);
        f->suspended = true;
        OnExit reset{[f] { f->suspended = false; }};
        while (f->suspended) {
            SwitchOut(f);
            ThrowIfKilled(f);
        }
        return;
    }
    f->suspended = true;
    OnExit reset{[f] { f->suspended = false; }};
    BlockMainFlow([f] { return !f->suspended || f->killed; }, Clock::time_point::max());
}

void Scheduler::WaitFor(CriticalSection* section, const std::function<bool()>& done) {
    if (done()) return;
    Fiber* f = m_current;
    if (CanSwitchOut(f)) {
        ThrowIfKilled(f);
        f->waitingOn = section;
        OnExit reset{[f] { f->waitingOn = nullptr; }};
        while (!done()) {
            SwitchOut(f);
            ThrowIfKilled(f);
        }
        return;
    }
    BlockMainFlow(done, Clock::time_point::max());
}

void Scheduler::BlockMainFlow(const std::function<bool()>& done, Clock::time_point deadline) {
    auto finished = [&] { return (done && done()) || Clock::now() >= deadline; };
    if (finished()) return;
    if (QCoreApplication::instance() != nullptr && !PaintInProgress::Active()) {
        // A local loop that lets timers, sockets and fibers go on, but no user input.
        QEventLoop loop;
        QTimer poll;
        poll.setTimerType(Qt::PreciseTimer);
        poll.setSingleShot(true);
        auto next = [&] {
            auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            poll.start(done ? std::min<std::chrono::milliseconds>(kWaitPoll, left) : left);
        };
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (finished())
                loop.quit();
            else
                next();
        });
        next();
        Arm();
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // No event loop to run (no application object, a paint in progress, or the
    // application is quitting): run the fibers directly and sleep in between.
    while (!finished()) {
        RunReadySlice();
        auto left = deadline - Clock::now();
        std::this_thread::sleep_for(done ? std::min<Clock::duration>(kWaitPoll, left) : left);
    }
}

void Scheduler::OnTick() {
    try {
        RunReadySlice();
    } catch (...) {
        RaiseCurrentAsUnhandled();
    }
    Arm();
}

void Scheduler::Arm() {
    if (QCoreApplication::instance() == nullptr) return;
    if (!m_timer) {
        m_timer = new QTimer(QCoreApplication::instance());
        m_timer->setSingleShot(true);
        m_timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(m_timer, &QTimer::timeout, m_timer, [this] { OnTick(); });
    }
    bool ready = false;
    Clock::time_point wake = Clock::time_point::max();
    for (const auto& f : m_fibers) {
        if (IsReady(f.get())) {
            ready = true;
            break;
        }
        if (!f->finished && !f->active && !f->suspended && f->waitingOn == nullptr &&
            f->sleepUntil != Clock::time_point{})
            wake = std::min(wake, f->sleepUntil);
    }
    if (ready) {
        if (!m_timer->isActive() || m_timer->interval() != 0) m_timer->start(0);
    } else if (wake != Clock::time_point::max()) {
        auto left = std::chrono::ceil<std::chrono::milliseconds>(wake - Clock::now());
        m_timer->start(std::max<std::chrono::milliseconds>(left, std::chrono::milliseconds(0)));
    } else {
        m_timer->stop();
    }
}

} // namespace fw::detail
