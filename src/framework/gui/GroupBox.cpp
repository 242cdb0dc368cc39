/*
 * Wraps a QGroupBox as a text control that starts at 200 by 100 pixels; its caption reads and
 * writes the group box title.
 */
#include "GroupBox.h"

#include <QGroupBox>

namespace fw {

GroupBox::GroupBox(ControlParent parent) : TextControl(parent, new QGroupBox) {
    SetBounds(0, 0, 200, 100);
}

String GroupBox::Caption() const {
    return String(static_cast<QGroupBox*>(Widget())->title().toStdString());
}

void GroupBox::Caption(const String& text) {
    static_cast<QGroupBox*>(Widget())->setTitle(QString::fromStdString(text.str()));
}

} // namespace fw
