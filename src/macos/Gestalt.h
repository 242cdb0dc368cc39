#pragma once
// System information as the application asks for it: Gestalt selectors and
// whether a system function is present. Linux answers from fixed tables:
// "sysv" is 0x1058 (the features of 10.5.8 are all here), "cput" is not
// answered. Tests replace answers to reach the other branches.
#include "framework/core/String.h"
#include "framework/core/Types.h"

#include <optional>

namespace macos {

// True when the selector is answered; `value` then holds the answer.
fw::Boolean Gestalt(const fw::String& selector, fw::Integer& value);
// Replaces the answer for `selector` (std::nullopt: not answered).
void SetGestaltAnswer(const fw::String& selector, std::optional<fw::Integer> value);
// Back to the built-in answers.
void ResetGestaltAnswers();

// Whether `name` is available in the library `lib` ("Carbon").
fw::Boolean IsFunctionAvailable(const fw::String& name, const fw::String& lib);
// Replaces the answer for one function name (any library).
void SetFunctionAvailable(const fw::String& name, fw::Boolean available);
void ResetFunctionAvailability();

} // namespace macos
