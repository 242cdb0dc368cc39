#pragma once
// fw::RadioButton: radio buttons with the same container form one group.
// Action is raised when the button becomes selected (by the user or by code).
#include "TextControl.h"

class QRadioButton;

namespace fw {

class RadioButton : public TextControl {
public:
    explicit RadioButton(ControlParent parent);

    String Caption() const;
    void Caption(const String& text);
    Boolean Value() const;
    void Value(Boolean v);

    std::function<void()> Action;

protected:
    virtual void Event_Action();

private:
    QRadioButton* Button() const;
};

} // namespace fw
