/*
 * Wraps a QRadioButton as a text control with a caption, a checked value and an Action callback.
 * Action runs only when the button turns on, whether by a click or by Value(true); turning off
 * raises nothing.
 */
#include "RadioButton.h"

#include "framework/core/Unhandled.h"

#include <QRadioButton>

namespace fw {

RadioButton::RadioButton(ControlParent parent) : TextControl(parent, new QRadioButton) {
    SetBounds(0, 0, 100, 20);
    // The button is the context object, so the connection ends with the widget; an unchecking
    // toggle is ignored.
    QObject::connect(Button(), &QRadioButton::toggled, Button(), [this](bool on) {
        if (on) Guarded([this] { Event_Action(); });
    });
}

QRadioButton* RadioButton::Button() const {
    return static_cast<QRadioButton*>(Widget());
}
String RadioButton::Caption() const {
    return String(Button()->text().toStdString());
}
void RadioButton::Caption(const String& text) {
    Button()->setText(QString::fromStdString(text.str()));
}
Boolean RadioButton::Value() const {
    return Button()->isChecked();
}
void RadioButton::Value(Boolean v) {
    Button()->setChecked(v);
}

void RadioButton::Event_Action() {
    if (Action) Action();
}

} // namespace fw
