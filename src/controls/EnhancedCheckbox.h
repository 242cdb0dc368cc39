#pragma once
// EnhancedCheckbox: a check box whose value code can set without raising
// Action (SetValueNoAction); other changes raise Action as usual.
#include "framework/gui/CheckBox.h"

class EnhancedCheckbox : public fw::CheckBox {
public:
    explicit EnhancedCheckbox(fw::ControlParent parent);
    ~EnhancedCheckbox() override;

    fw::Boolean DontFireAction = false;

    virtual void SetValueNoAction(fw::Boolean v);

protected:
    void Event_Action() override;
};
