#pragma once
// The exception trail: every runtime exception can carry a text naming,
// innermost first, the methods it travelled through. A handler that cannot
// deal with an exception appends its location and raises the same exception
// again:
//
//     catch (fw::RuntimeException& e) { RuntimeExceptionPlus::Cascade(e, "Preferences.Load"); }
//
// Trails are kept by the exception object's identity. The trail store holds
// each exception it has a trail for, so that no other exception can take over
// its identity; the store is released once, at shut-down.
#include "framework/core/RuntimeException.h"

namespace RuntimeExceptionPlus {

// Appends EndOfLine and `location` to e's trail, then raises e again: the very
// object, unchanged. Call it inside the handler that caught e.
[[noreturn]] void Cascade(fw::RuntimeException& e, const fw::String& location);
// A nil exception raises NilObjectException and records nothing.
[[noreturn]] void Cascade(fw::RuntimeException* e, const fw::String& location);

// The trail of e; "" when it has none (reading adds no entry).
fw::String stackTrace(const fw::RuntimeException& e);
// Makes `trail` the trail of e.
void stackTrace(const fw::RuntimeException& e, const fw::String& trail);

// A readable name of e's kind ("XMLDOMException", ...), or
// "Unknown exception type (possibly from a plugin)".
fw::String type(const fw::RuntimeException& e);

// Number of exceptions with a trail entry.
size_t TrailCount();
// Releases every trail and the exceptions held for them (shut-down).
void Release();

} // namespace RuntimeExceptionPlus
