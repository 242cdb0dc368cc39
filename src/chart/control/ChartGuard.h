#pragma once
// The chart control's ways of failing: an operation catches what is raised
// inside it, shows a fixed text and returns its empty value. Guarded2 tells
// an index out of bounds from a missing object and lets anything else pass;
// GuardedAll shows one text for any failure of the framework.
#include "framework/core/MessageDialog.h"
#include "framework/core/RuntimeException.h"

namespace chart::guard {

template <class R, class F> R Guarded2(F&& f, const char* outOfBounds, const char* nilObject, R empty = R()) {
    try {
        return f();
    } catch (const fw::OutOfBoundsException&) {
        fw::MsgBox(outOfBounds);
    } catch (const fw::NilObjectException&) {
        fw::MsgBox(nilObject);
    }
    return empty;
}

template <class F> void Guarded2(F&& f, const char* outOfBounds, const char* nilObject) {
    try {
        f();
    } catch (const fw::OutOfBoundsException&) {
        fw::MsgBox(outOfBounds);
    } catch (const fw::NilObjectException&) {
        fw::MsgBox(nilObject);
    }
}

inline constexpr const char* kOutOfBounds = "Error. OutOfBoundsException";
inline constexpr const char* kNilObject = "Error. nilObjectException";

template <class R, class F> R GuardedAll(F&& f, const char* message, R empty = R()) {
    try {
        return f();
    } catch (const fw::RuntimeException&) {
        fw::MsgBox(message);
    }
    return empty;
}

template <class F> void GuardedAll(F&& f, const char* message) {
    try {
        f();
    } catch (const fw::RuntimeException&) {
        fw::MsgBox(message);
    }
}

} // namespace chart::guard
