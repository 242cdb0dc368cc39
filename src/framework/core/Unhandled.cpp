/*
 * Sends exceptions that nobody caught to one process-wide handler, or to the debug log when there
 * is none. RaiseCurrentAsUnhandled first turns any in-flight exception into a
 * RuntimeException-family object.
 */
#include "Unhandled.h"

#include "DebugLog.h"

#include <new>

namespace fw {

namespace {
UnhandledExceptionHandler& Handler() {
    // Created on first use.
    static UnhandledExceptionHandler handler;
    return handler;
}
} // namespace

void SetUnhandledExceptionHandler(UnhandledExceptionHandler handler) {
    Handler() = std::move(handler);
}

void RaiseUnhandled(RuntimeException& e) {
    if (Handler()) {
        try {
            Handler()(e);
            return;
        } catch (...) {
            // A failing handler must not take the process down; fall through to the log.
        }
    }
    DebugLog("Unhandled " + e.Type() + ": " + e.Message());
}

void RaiseCurrentAsUnhandled() {
    try {
        // Rethrows the exception in flight, so this only works inside a catch block; bad_alloc
        // must be caught before its base, std::exception.
        throw;
    } catch (RuntimeException& e) {
        RaiseUnhandled(e);
    } catch (std::bad_alloc&) {
        OutOfMemoryException e("Out of memory");
        RaiseUnhandled(e);
    } catch (std::exception& ex) {
        RuntimeException e(ex.what());
        RaiseUnhandled(e);
    } catch (...) {
        RuntimeException e("Unknown exception");
        RaiseUnhandled(e);
    }
}

} // namespace fw
