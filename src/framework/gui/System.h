#pragma once
// fw::System: the pointer's global position, and what kind of click the mouse
// event being handled is.
#include "framework/core/Types.h"

#include <Qt>

namespace fw {

class System {
public:
    // The pointer in global (screen) coordinates.
    static Integer MouseX();
    static Integer MouseY();

    // Whether the press being handled is a contextual click: the right button
    // or the Menu key. Ctrl-click is not one (Ctrl stands for Command).
    static Boolean IsContextualClick();
    // The layer reports each press it delivers, and each Menu-key request.
    static void NotePress(Qt::MouseButton button);
    static void NoteMenuKey();
    // Watches every press of the application (widgets of any kind); idempotent.
    static void TrackPresses();
};

// The framework's global function.
inline Boolean IsContextualClick() {
    return System::IsContextualClick();
}

} // namespace fw
