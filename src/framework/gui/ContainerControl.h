#pragma once
// fw::ContainerControl: a plain area holding controls (anchored to it).
// Resizing follows each size step, Resized too.
#include "RectControl.h"
#include "framework/core/Color.h"

namespace fw {

class ContainerControl : public RectControl {
public:
    explicit ContainerControl(ControlParent parent);

    Boolean HasBackColor() const { return m_hasBackColor; }
    void HasBackColor(Boolean v);
    Color BackColor() const { return m_backColor; }
    void BackColor(Color c);

    std::function<void()> Resizing;
    std::function<void()> Resized;

protected:
    virtual void Event_Resizing();
    virtual void Event_Resized();
    bool FilterWidgetEvent(QEvent* e) override;

private:
    Boolean m_hasBackColor = false;
    Color m_backColor{0xFFFFFF};
};

} // namespace fw
