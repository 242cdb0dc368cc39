/*
 * Suppresses Action while code sets the value: SetValueNoAction raises DontFireAction, which
 * Event_Action checks. A scope guard lowers it again once Value returns or throws.
 */
#include "controls/EnhancedCheckbox.h"

EnhancedCheckbox::EnhancedCheckbox(fw::ControlParent parent) : fw::CheckBox(parent) {}

EnhancedCheckbox::~EnhancedCheckbox() = default;

void EnhancedCheckbox::SetValueNoAction(fw::Boolean v) {
    DontFireAction = true;
    // Set back even when an Action handler elsewhere throws.
    struct Reset {
        fw::Boolean& flag;
        ~Reset() { flag = false; }
    } reset{DontFireAction};
    Value(v);
}

void EnhancedCheckbox::Event_Action() {
    if (!DontFireAction) fw::CheckBox::Event_Action();
}
