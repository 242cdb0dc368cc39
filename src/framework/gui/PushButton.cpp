/*
 * Wraps a QPushButton whose clicks, like Push calls from code, go through Push to raise Action.
 */
#include "PushButton.h"

#include "framework/core/Unhandled.h"

#include <QPushButton>

namespace fw {

PushButton::PushButton(ControlParent parent) : TextControl(parent, new QPushButton) {
    Width(80);
    Height(20);
    QObject::connect(Button(), &QPushButton::clicked, Button(), [this] { Push(); });
}

QPushButton* PushButton::Button() const {
    return static_cast<QPushButton*>(Widget());
}

String PushButton::Caption() const {
    return String(Button()->text().toStdString());
}
void PushButton::Caption(const String& text) {
    Button()->setText(QString::fromStdString(text.str()));
}

void PushButton::Default(Boolean v) {
    m_default = v;
    Button()->setDefault(v);
}

void PushButton::Push() {
    // Action is raised through Guarded whether the click came from Qt or from code.
    Guarded([this] { Event_Action(); });
}

void PushButton::Event_Action() {
    if (Action) Action();
}

} // namespace fw
