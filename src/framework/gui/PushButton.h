#pragma once
// fw::PushButton: a push button. The default button is pressed by Return and
// Enter, the cancel button by Escape and Ctrl+. (see WindowWidget).
#include "TextControl.h"

class QPushButton;

namespace fw {

class PushButton : public TextControl {
public:
    explicit PushButton(ControlParent parent);

    String Caption() const;
    void Caption(const String& text);
    Boolean Default() const { return m_default; }
    void Default(Boolean v);
    Boolean Cancel() const { return m_cancel; }
    void Cancel(Boolean v) { m_cancel = v; }
    // Raises Action as if clicked.
    void Push();

    std::function<void()> Action;

protected:
    virtual void Event_Action();

private:
    QPushButton* Button() const;
    bool m_default = false;
    bool m_cancel = false;
};

} // namespace fw
