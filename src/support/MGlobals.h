#pragma once
// Shared helpers: the confirmation and message box, and value conversions.
#include "framework/core/MessageDialog.h"
#include "framework/core/String.h"

namespace MGlobals {

// Shows a message dialog with the stop icon. `text` is split at every carriage
// return: the first piece is the message, the last the explanation (a text
// without one shows twice). buttons > 0 adds the Cancel button. Shown as a
// sheet of `parent`, or app-modal without one. Answers 6 for OK, 7 for Cancel,
// 0 otherwise.
fw::Integer MsgBox(const fw::String& text, fw::Integer buttons, fw::Window* parent = nullptr);

fw::String BooltoString(fw::Boolean value);       // "true" / "false"
fw::Boolean StringToBool(const fw::String& text); // "true" or "1", any case
fw::Integer BoolToInt(fw::Boolean value);
fw::Boolean IntToBool(fw::Integer value); // only 1 is True
// The four bytes of a type code read big-endian ("chrp" -> 0x63687270). A
// shorter code is padded with zero bytes; bytes after the fourth are ignored.
fw::UInt32 OSTypeToUInt(const fw::String& code);

} // namespace MGlobals
