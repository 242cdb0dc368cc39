#pragma once
// Routing of exceptions that no handler dealt with. Wherever the framework
// raises an event or runs a callback (slots, timers, sockets, menus, paint
// hooks, fiber bodies) it runs the code through Guarded(), which hands any
// escaping exception to the application's unhandled-exception handler and
// carries on. Nothing unwinds through Qt or across a fiber boundary.
#include "RuntimeException.h"

#include <functional>

namespace fw {

using UnhandledExceptionHandler = std::function<void(RuntimeException&)>;

// The application object installs its UnhandledException event here.
void SetUnhandledExceptionHandler(UnhandledExceptionHandler handler);
// Hands `e` to the handler; without one, writes it to the debug log.
void RaiseUnhandled(RuntimeException& e);
// Converts the exception in flight (inside a catch block) and raises it as unhandled.
void RaiseCurrentAsUnhandled();

// Runs f; any exception goes to RaiseUnhandled. ThreadEndException is passed on
// (it must keep unwinding the fiber that is being killed).
template <class F> void Guarded(F&& f) {
    try {
        f();
    } catch (ThreadEndException&) {
        throw;
    } catch (...) {
        RaiseCurrentAsUnhandled();
    }
}

} // namespace fw
