#pragma once
// fw::CheckBox: Value (checked) and State (0 unchecked, 1 checked, 2 mixed).
// Action is raised on every change of the state, by the user or by code, and
// only when it changes.
#include "TextControl.h"

class QCheckBox;

namespace fw {

class CheckBox : public TextControl {
public:
    enum CheckedStates : Integer { Unchecked = 0, Checked = 1, Indeterminate = 2 };

    explicit CheckBox(ControlParent parent);

    String Caption() const;
    void Caption(const String& text);
    Boolean Value() const { return m_state == Checked; }
    void Value(Boolean v) { State(v ? Checked : Unchecked); }
    Integer State() const { return m_state; }
    void State(Integer s);

    std::function<void()> Action;

protected:
    virtual void Event_Action();

private:
    QCheckBox* Box() const;
    void Changed(Integer newState);
    Integer m_state = Unchecked;
};

} // namespace fw
