#pragma once
// AutomaticBusyCursorOff: holds the application's automatic busy cursor off
// while a long pixel or text loop runs, and lets it on again when the loop
// ends, by an exception too. Guards nest; the cursor is held off while any
// guard lives.
class AutomaticBusyCursorOff {
public:
    AutomaticBusyCursorOff() { ++sDepth; }
    ~AutomaticBusyCursorOff() { --sDepth; }
    AutomaticBusyCursorOff(const AutomaticBusyCursorOff&) = delete;
    AutomaticBusyCursorOff& operator=(const AutomaticBusyCursorOff&) = delete;

    // True while some guard holds the automatic busy cursor off.
    static bool Active() { return sDepth > 0; }

private:
    static inline int sDepth = 0;
};
