#pragma once
// The character picker behind "Special Characters...": a small dialog of
// symbols; the chosen one is inserted into the text field that had the focus.
#include "framework/core/String.h"

#include <functional>

class QWidget;

namespace macos {

class CharacterPicker {
public:
    // Shows the picker; inserts the choice into `target` (the focused
    // widget when null). Answers the character inserted ("" when none).
    static fw::String Show(QWidget* target = nullptr);
    // Tests answer for the dialog; nullptr restores it.
    using Chooser = std::function<fw::String()>;
    static Chooser SetChooser(Chooser chooser);
    // Puts `text` into a line edit, text edit or plain-text edit.
    static bool InsertInto(QWidget* target, const fw::String& text);
};

} // namespace macos
