#pragma once
// Keys and modifiers as the framework reports them. A key is a one-character
// text: Home Chr(1), Enter Chr(3), End Chr(4), Backspace Chr(8), Tab Chr(9),
// Page Up Chr(11), Page Down Chr(12), Return Chr(13), Escape Chr(27), arrows
// Chr(28) left, Chr(29) right, Chr(30) up, Chr(31) down, Delete Chr(127);
// other keys give the typed character. Command and Control read the Ctrl key,
// Option and Alt read the Alt key.
#include "framework/core/String.h"

class QKeyEvent;

namespace fw {

class Keyboard {
public:
    // The framework's key text for a key press ("" for a bare modifier key).
    static String KeyFromEvent(const QKeyEvent* e);

    // Modifier state now.
    static Boolean AsyncShiftKey();
    static Boolean AsyncControlKey();
    static Boolean AsyncCommandKey();
    static Boolean AsyncOptionKey();
    static Boolean AsyncAltKey();

    // Modifier state of the event being handled (key or mouse).
    static Boolean ShiftKey();
    static Boolean ControlKey();
    static Boolean CommandKey();
    static Boolean OptionKey();
    static Boolean AltKey();
};

} // namespace fw
