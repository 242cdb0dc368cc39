#include "System.h"

#include <QCursor>

namespace fw {

namespace {
bool g_contextual = false;
} // namespace

Integer System::MouseX() {
    return QCursor::pos().x();
}

Integer System::MouseY() {
    return QCursor::pos().y();
}

Boolean System::IsContextualClick() {
    return g_contextual;
}

void System::NotePress(Qt::MouseButton button) {
    g_contextual = button == Qt::RightButton;
}

void System::NoteMenuKey() {
    g_contextual = true;
}

} // namespace fw
