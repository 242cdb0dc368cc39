/*
 * Turns Qt key presses into the framework's one-character key texts and reads the modifier keys.
 * Named keys map through a fixed table, bare modifier keys give empty text, and other keys use the
 * typed text, or the key's letter when that text is a control character. Modifiers come in two
 * readings: the keyboard as it is now, queried from the window system, and the state Qt keeps
 * updated as it handles input events.
 */
#include "Keyboard.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace fw {

// The table is checked first, so Tab and Backtab both give Chr(9) and keypad Enter gives Chr(3)
// while Return gives Chr(13).
String Keyboard::KeyFromEvent(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Home:
        return Chr(1);
    case Qt::Key_Enter:
        return Chr(3);
    case Qt::Key_End:
        return Chr(4);
    case Qt::Key_Backspace:
        return Chr(8);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Chr(9);
    case Qt::Key_PageUp:
        return Chr(11);
    case Qt::Key_PageDown:
        return Chr(12);
    case Qt::Key_Return:
        return Chr(13);
    case Qt::Key_Escape:
        return Chr(27);
    case Qt::Key_Left:
        return Chr(28);
    case Qt::Key_Right:
        return Chr(29);
    case Qt::Key_Up:
        return Chr(30);
    case Qt::Key_Down:
        return Chr(31);
    case Qt::Key_Delete:
        return Chr(127);
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
        return String();
    default:
        break;
    }
    QString text = e->text();
    // With Ctrl held Qt gives control characters; report the key's letter instead.
    if (text.isEmpty() || (text.size() == 1 && text.at(0).unicode() < 32)) {
        // Qt key codes for letters are upper case, so the letter is lowered unless Shift is held.
        // For example, Ctrl+C gives the text "\x03" and key 0x43, and this returns "c".
        int k = e->key();
        if (k >= 0x20 && k < 0x7F) {
            QChar c(k);
            if (!(e->modifiers() & Qt::ShiftModifier)) c = c.toLower();
            return String(QString(c).toStdString());
        }
        // Keys outside printable ASCII that have no usable text, such as function keys, give "".
        return String();
    }
    return String(text.toStdString());
}

static Qt::KeyboardModifiers NowModifiers() {
    return QGuiApplication::queryKeyboardModifiers();
}
static Qt::KeyboardModifiers EventModifiers() {
    return QGuiApplication::keyboardModifiers();
}

// The Async readers ask the window system at the moment of the call, so they also work outside
// event handling.
Boolean Keyboard::AsyncShiftKey() {
    return NowModifiers() & Qt::ShiftModifier;
}
Boolean Keyboard::AsyncControlKey() {
    return NowModifiers() & Qt::ControlModifier;
}
Boolean Keyboard::AsyncCommandKey() {
    return NowModifiers() & Qt::ControlModifier;
}
Boolean Keyboard::AsyncOptionKey() {
    return NowModifiers() & Qt::AltModifier;
}
Boolean Keyboard::AsyncAltKey() {
    return NowModifiers() & Qt::AltModifier;
}
// These read the modifier state Qt recorded while dispatching input, which matches the event being
// handled rather than the keyboard now.
Boolean Keyboard::ShiftKey() {
    return EventModifiers() & Qt::ShiftModifier;
}
Boolean Keyboard::ControlKey() {
    return EventModifiers() & Qt::ControlModifier;
}
Boolean Keyboard::CommandKey() {
    return EventModifiers() & Qt::ControlModifier;
}
Boolean Keyboard::OptionKey() {
    return EventModifiers() & Qt::AltModifier;
}
Boolean Keyboard::AltKey() {
    return EventModifiers() & Qt::AltModifier;
}

} // namespace fw
