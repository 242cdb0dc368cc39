#pragma once
// FocusField: a spell-checking text field that knows whether it holds the
// keyboard focus (HasFocus). It keeps its GotFocus and LostFocus to itself.
#include "platform/cocoa/SpellCheckEditField.h"

class FocusField : public SpellCheckEditField {
public:
    explicit FocusField(fw::ControlParent parent);
    ~FocusField() override;

    // True from the field's GotFocus until its LostFocus.
    fw::Boolean HasFocus = false;

protected:
    void Event_GotFocus() override;
    void Event_LostFocus() override;
};
